#pragma once

#include "platform/data/xml.h"
#include "platform/platform.h"

namespace pellorin {

/// The maker's own server. With no address set, nothing is ever asked of it.
class MakerServer {
public:
    MakerServer(const Platform& platform, std::string address)
        : network_(platform.network),
          scheduler_(platform.stage.scheduler()),
          address_(std::move(address)) {}

    /// Any failure is silent: `arrived` then never runs.
    Handle fetch(std::string_view file, std::size_t sizeLimit,
                 std::function<void(ByteView)> arrived) const;
    Handle fetchRecord(std::string_view file, std::function<void(const XmlRecord&)> arrived) const;

private:
    Network& network_;
    const Scheduler& scheduler_;
    std::string address_;
};

} // namespace pellorin
