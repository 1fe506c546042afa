#pragma once

#include "platform/display/clip.h"
#include "platform/system/device.h"

namespace pellorin {

/// Shows while the device has no network. It stops nothing.
class NetworkNotice {
public:
    NetworkNotice(Clip& layer, Device& device);

    /// Also follows every change from now on.
    void check();
    void hide() { popup_.hide(); }

private:
    Clip& popup_;
    Device& device_;
    Handle following_;
};

} // namespace pellorin
