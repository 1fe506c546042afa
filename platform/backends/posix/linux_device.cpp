/*
 * Describes the machine from `uname` and the firmware's files, and polls the network interfaces
 * every three seconds, signalling only when the answer differs from the last one.
 */
#include "platform/backends/posix/linux_device.h"

#include "platform/core/owned.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace pellorin {
namespace {

std::string firmwareSays(const std::string& what) {
    std::string line;
    // A file that cannot be read leaves the line empty.
    std::getline(std::ifstream("/sys/class/dmi/id/" + what), line);
    return line;
}

} // namespace

// The first answer is stored before the timer starts, so the first tick has something to compare
// with.
LinuxDevice::LinuxDevice(Scheduler& scheduler)
    : wasReachable_(isNetworkReachable()), watching_(scheduler.every(3s, [this] {
          const bool reachable = isNetworkReachable();
          if (std::exchange(wasReachable_, reachable) != reachable)
              reachabilityChanged.emit(reachable);
      })) {}

DeviceDetails LinuxDevice::details() const {
    utsname system{};
    uname(&system);
    return {std::string(system.sysname) + ' ' + system.release, firmwareSays("sys_vendor"),
            firmwareSays("product_name")};
}

bool LinuxDevice::isNetworkReachable() const {
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const Owned<ifaddrs, freeifaddrs> list(first);
    // If the call failed, `first` is still null and the answer is false.
    for (const ifaddrs* it = first; it != nullptr; it = it->ifa_next) {
        // An interface may have no address at all.
        const int family = it->ifa_addr != nullptr ? it->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) &&
            (it->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace pellorin
