#pragma once

#include "platform/core/scheduler.h"
#include "platform/system/device.h"

namespace pellorin {

/// The network counts as reachable while any interface but the loopback is up and has an address.
class LinuxDevice final : public Device {
public:
    explicit LinuxDevice(Scheduler& scheduler);

    DeviceDetails details() const override;
    bool isNetworkReachable() const override;

private:
    bool wasReachable_;
    Handle watching_;
};

} // namespace pellorin
