#pragma once

#include "platform/core/bytes.h"
#include "platform/core/handle.h"

#include <optional>
#include <string>

namespace pellorin {

struct Download {
    std::string url; ///< http or https; anything else fails.
    std::size_t sizeLimit = 0;
    /// `total` is 0 when the server does not say. May be left empty.
    std::function<void(std::size_t received, std::size_t total)> progress;
    /// The whole body, or nothing on any failure. Always called in a later event.
    std::function<void(std::optional<Bytes>)> done;
};

class Network {
public:
    virtual ~Network() = default;

    /// An HTTP GET without a time limit. Dropping the handle cancels it.
    virtual Handle download(Download request) = 0;
};

} // namespace pellorin
