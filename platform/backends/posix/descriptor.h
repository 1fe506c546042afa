#pragma once

#include "platform/core/bytes.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace pellorin {

/// An open file descriptor; or none, if it was made from a failed call's -1.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor();

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }
    /// Leaves it open for good.
    void release() { number_ = -1; }

    bool writeAll(ByteView bytes) const;

private:
    int number_;
};

std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Makes missing folders, and writes by way of a synced temporary file: whenever the process or the
/// power fails, the file is the old one or the new one.
bool replaceFile(const std::filesystem::path& path, ByteView contents);

} // namespace pellorin
