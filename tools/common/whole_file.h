/*
 * Reads or writes a file as raw bytes in a single call.
 */
#pragma once

#include "platform/core/bytes.h"

#include <filesystem>
#include <fstream>

namespace pellorin {

/// Both throw `std::runtime_error` when they fail.
inline Bytes readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void writeWholeFile(const std::filesystem::path& path, ByteView contents) {
    // A bare file name has no parent; made absolute, it has the current folder, which
    // create_directories accepts.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!(file << asText(contents)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace pellorin
