/*
 * Describes the device and its network connection; reachability can be asked for at one moment or
 * followed through a signal.
 */
#pragma once

#include "platform/core/signal.h"

#include <string>

namespace pellorin {

struct DeviceDetails {
    std::string operatingSystem;
    std::string manufacturer;
    std::string model;
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceDetails details() const = 0;
    virtual bool isNetworkReachable() const = 0;

    Signal<bool> reachabilityChanged;
};

} // namespace pellorin
