#pragma once

#include "platform/core/bytes.h"
#include "platform/core/handle.h"

#include <optional>
#include <string>

namespace pellorin {

/// The device's files. A relative path lies in the application's own storage; an absolute one is a
/// fixed path of the device, such as "/mnt/sdcard/...". Missing folders are made as needed, and
/// whatever happens during a write, copy or move, the destination is the old file or the new one.
class Files {
public:
    /// Told whether it worked, in a later event, unless the handle was dropped first.
    using Done = std::function<void(bool succeeded)>;

    virtual ~Files() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<Bytes> read(const std::string& path) const = 0;
    virtual bool write(const std::string& path, ByteView contents) = 0;

    virtual Handle copy(const std::string& from, const std::string& to, Done done) = 0;
    virtual Handle move(const std::string& from, const std::string& to, Done done) = 0;
    virtual Handle remove(const std::string& path, Done done) = 0;

    /// Asks for access to shared storage; `answer` is told whether it was granted.
    virtual Handle requestPermission(Done answer) = 0;
};

} // namespace pellorin
