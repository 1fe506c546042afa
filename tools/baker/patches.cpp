/*
 * Splits a raster by laying a grid of square tiles over the canvas. Tiles with any paint go into a
 * set, joined groups are taken out of it until it is empty, and the pixels of each group are
 * copied into a cropped raster of their own.
 */
#include "tools/baker/patches.h"

#include <algorithm>
#include <set>

namespace pellorin::baker {
namespace {

constexpr int tileSide = 16;

struct Tile {
    int row, column;

    auto operator<=>(const Tile&) const = default; // NOLINT(modernize-use-nullptr)
};

// Boxes that do not meet give a width or height of zero or less, so loops over the result do not
// run.
PixelBox within(const PixelBox& a, const PixelBox& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

PixelBox boxOf(Tile tile) {
    return {tile.column * tileSide, tile.row * tileSide, tileSide, tileSide};
}

/// Takes out the first tile and all that are joined to it.
std::vector<Tile> takeGroup(std::set<Tile>& tiles) {
    std::vector<Tile> group{tiles.extract(tiles.begin()).value()};
    // The group is also the queue of tiles whose neighbours are still to be looked at. Erasing a
    // tile as it joins keeps it from being added twice.
    for (std::size_t i = 0; i < group.size(); ++i)
        for (int around = 0; around < 9; ++around) {
            // Covers the three by three block round the tile: 5 means the same row and the next
            // column. Diagonal neighbours count as joined.
            const Tile next{group[i].row + around / 3 - 1, group[i].column + around % 3 - 1};
            if (tiles.erase(next) > 0)
                group.push_back(next);
        }
    return group;
}

} // namespace

std::vector<Raster> patchesOf(const Raster& raster) {
    std::set<Tile> painted;
    for (int row = 0; row * tileSide < raster.box().bottom(); ++row)
        for (int column = 0; column * tileSide < raster.box().right(); ++column)
            if (paintsIn(raster, boxOf({row, column})))
                painted.insert({row, column});

    std::vector<Raster> patches;
    while (!painted.empty()) {
        Raster patch(raster.box());
        for (const Tile tile : takeGroup(painted)) {
            // Tiles at the edge can reach beyond the raster, where there are no pixels to copy.
            const PixelBox box = within(boxOf(tile), raster.box());
            for (int y = box.y; y < box.bottom(); ++y)
                std::copy_n(&raster.at(box.x, y), box.width, &patch.at(box.x, y));
        }
        patches.push_back(patch.cropped());
    }
    return patches;
}

bool paintsIn(const Raster& raster, const PixelBox& box) {
    const PixelBox common = within(box, raster.box());
    for (int y = common.y; y < common.bottom(); ++y)
        for (int x = common.x; x < common.right(); ++x)
            if (raster.at(x, y).alpha != 0)
                return true;
    return false;
}

} // namespace pellorin::baker
