#pragma once

// The bytes that the baker writes and the game reads. They are part of the build that made them, or
// of a signed module, so they carry no version and are laid out as this machine's numbers are.

#include "platform/display/art.h"

#include <map>

namespace pellorin {

Bytes writeDrawing(const ClipArt& drawing);
/// The result points into `bytes`. Throws `std::runtime_error` if they end too soon.
ClipArt readDrawing(ByteView bytes);

/// Files by name: "<name>.drawing", or a sound.
using Pack = std::map<std::string, ByteView, std::less<>>;

Bytes writePack(const Pack& pack);
Pack readPack(ByteView bytes);

} // namespace pellorin
