/*
 * Sorts the files of a pack into drawings and sounds by their ending, and keeps each drawing once
 * it is decoded.
 */
#include "platform/display/art_library.h"

#include "platform/display/art_codec.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pellorin {

ArtLibrary::ArtLibrary(ByteView pack) {
    for (const auto& [file, contents] : readPack(pack)) {
        auto& shelf = file.ends_with(".drawing") ? packedDrawings_ : sounds_;
        // The name ends at the last dot. `emplace` keeps the first entry, so of the sounds "a.mp3"
        // and "a.ogg" only "a.mp3" is found.
        shelf.emplace(file.substr(0, file.rfind('.')), contents);
    }
}

bool ArtLibrary::has(std::string_view drawing) const {
    return packedDrawings_.contains(drawing);
}

const ClipArt& ArtLibrary::operator[](std::string_view drawing) const {
    if (const auto unpacked = drawings_.find(drawing); unpacked != drawings_.end())
        return unpacked->second;
    const auto packed = packedDrawings_.find(drawing);
    if (packed == packedDrawings_.end())
        throw std::out_of_range(fmt::format("no drawing '{}'", drawing));
    // A std::map leaves its entries in place as it grows, so references returned earlier stay
    // valid.
    return drawings_.emplace(drawing, readDrawing(packed->second)).first->second;
}

ByteView ArtLibrary::sound(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found != sounds_.end() ? found->second : ByteView();
}

} // namespace pellorin
