#pragma once

#include "platform/display/art.h"

#include <map>

namespace pellorin {

/// The baked drawings and the sounds of one program or module, each named after its file. The build
/// embeds the pack (see cmake/art.cmake); a drawing is unpacked when it is first asked for.
class ArtLibrary {
public:
    /// `pack` must outlive the library and everything taken from it.
    explicit ArtLibrary(ByteView pack);

    bool has(std::string_view drawing) const;
    /// Throws `std::out_of_range` if there is no such drawing.
    const ClipArt& operator[](std::string_view drawing) const;

    /// The bytes of a sound file; empty if there is none of that name.
    ByteView sound(std::string_view name) const;

private:
    std::map<std::string, ByteView, std::less<>> packedDrawings_;
    std::map<std::string, ByteView, std::less<>> sounds_;
    mutable std::map<std::string, ClipArt, std::less<>> drawings_;
};

} // namespace pellorin
