/*
 * Turns a cutting plan into the bytes of a drawing. The lights are rendered once at the start;
 * then each cut's sources are rendered, lit where they are paint or words, and encoded as pictures
 * or reduced to shapes. Rasters stay in canvas pixels, bakeScale of them to a stage unit, until
 * placeOf converts them to the coordinates of a cut. The baked art points into bytes that the Oven
 * holds, so the drawing must be written while it exists. The fingerprint walks the same plan
 * without rendering it.
 */
#include "tools/baker/oven.h"

#include "platform/display/art_codec.h"
#include "tools/baker/patches.h"

#include <fmt/format.h>

#include <cmath>
#include <list>

namespace pellorin::baker {
namespace {

// The alpha from which a pixel counts as inside a shape or box.
constexpr int halfOpaque = 128;

/// All that a clip can ever paint, in its parent's coordinates.
Rect reachOf(const ClipArt& art) {
    Rect own;
    if (const auto* picture = std::get_if<Picture>(&art.content))
        own = picture->place;
    else if (const auto* field = std::get_if<Field>(&art.content))
        own = field->box;
    else if (const auto* words = std::get_if<Words>(&art.content))
        for (const Picture& each : words->pictures)
            own = own.united(each.place);
    for (const ClipArt& child : art.children)
        own = own.united(reachOf(child));
    if (art.window)
        own = *art.window; // Code may fill it.
    if (own.empty())
        return own;

    // Unites the poses of all frames up to the last key, because a moving clip can cross places
    // that neither its first nor its last pose touches. With a last key on frame 10, ten poses are
    // united; without keys, frame 1 stands for all.
    Rect reach;
    for (int frame = 1; frame <= (art.keys.empty() ? 1 : art.keys.back().frame); ++frame)
        reach = reach.united(
            (Matrix::translation(art.origin) * art.matrixOf(art.poseOn(frame))).apply(own));
    return reach;
}

class Oven {
public:
    Oven(const Document& document, const CuttingPlan& plan)
        : document_(document),
          plan_(plan),
          canvas_(document.canvas()),
          pixels_{0, 0, int(canvas_.width) * bakeScale, int(canvas_.height) * bakeScale} {
        // Kept in the plan's order, since cuts name their lights by index.
        for (const Light& light : plan.lights)
            lights_.push_back(render(light.source));
    }

    /// Paint outside any clip sinks into the background, except where something lies under it.
    ClipArt bakeRoot() {
        const Cut& root = plan_.root;
        ClipArt art = root.art;
        Raster background(pixels_);
        for (const Cut& cut : root.children) {
            if (cut.kind != Cut::Kind::Paint) {
                art.children.push_back(bakeClip(cut));
                continue;
            }
            // Taken anew for each paint cut, because the clips and patches added so far lie under
            // it. A patch that meets one of them has to stay a child above it; in the background
            // it would sink beneath. Patches of the same cut share no pixels, so they need no
            // check against each other.
            const std::vector<PixelBox> taken = reachesOf(art.children);
            for (const Raster& patch : patchesOf(renderLit(cut, cut.sources[0]))) {
                if (std::ranges::any_of(taken,
                                        [&](const PixelBox& box) { return paintsIn(patch, box); }))
                    art.children.push_back({.content = pictureOf(patch, root.origin)});
                else
                    background.paint(patch);
            }
        }
        // Inserting at the front puts the background beneath the other children. This reverses the
        // order of its patches, which does no harm, as they do not overlap.
        for (const Raster& patch : patchesOf(background))
            art.children.insert(art.children.begin(), {.content = pictureOf(patch, root.origin)});
        return art;
    }

private:
    ClipArt bakeClip(const Cut& cut) {
        ClipArt art = cut.art;
        switch (cut.kind) {
        case Cut::Kind::Group:
            for (const Cut& child : cut.children)
                art.children.push_back(bakeClip(child));
            break;
        case Cut::Kind::Paint:
        case Cut::Kind::Words:
            bakePictures(cut, art);
            break;
        case Cut::Kind::Area:
            art.content = Area{shapeOf(render(cut.sources[0]), cut.origin)};
            break;
        case Cut::Kind::Box:
            // A box keeps just the rectangle. Without bits the whole of it counts, as in the
            // shapes that shapeOf finds completely filled.
            art.content = Area{{placeOf(render(cut.sources[0]).boxOf(halfOpaque), cut.origin)}};
            break;
        }
        return art;
    }

    void bakePictures(const Cut& cut, ClipArt& art) {
        Words words;
        for (const std::string& source : cut.sources)
            words.pictures.push_back(pictureOf(renderLit(cut, source), cut.origin));
        // With several sources, an empty picture keeps its place in the list, so that indices
        // still match the sources. A single empty picture leaves the content as the plan gave it.
        if (words.pictures.size() > 1)
            art.content = std::move(words);
        else if (!words.pictures[0].webp.empty())
            art.content = words.pictures[0];
    }

    Raster render(const std::string& source) const {
        return Raster(document_.standAlone(source), pixels_.width, pixels_.height).cropped();
    }

    Raster renderLit(const Cut& cut, const std::string& source) const {
        Raster raster = render(source);
        // Applied in the cut's order, each light on the result of the one before. Alpha does not
        // change, so the crop made by render still fits.
        for (const std::size_t light : cut.lights)
            raster.relight(lights_[light], plan_.lights[light].blend);
        return raster;
    }

    Picture pictureOf(const Raster& raster, Point origin) {
        if (raster.box().empty())
            return {};
        // The views in the art stay valid while more bytes are added, because kept_ is a list. The
        // id comes from the encoded bytes, so equal encodings share an id.
        const Bytes& webp = kept_.emplace_back(raster.toWebp());
        return {.id = std::hash<std::string_view>()(asText(webp)),
                .webp = webp,
                .place = placeOf(raster.box(), origin),
                .shape = shapeOf(raster, origin)};
    }

    Shape shapeOf(const Raster& raster, Point origin) {
        const PixelBox box = raster.boxOf(halfOpaque);
        // One bit for each stage unit, rounded up to whole bytes: 5 by 3 units need 15 bits, and
        // (15 + 7) / 8 gives 2 bytes.
        Bytes bits((box.width / bakeScale * (box.height / bakeScale) + 7) / 8);
        std::size_t bit = 0;
        bool whole = true;
        // Goes row by row and fills each byte from its lowest bit: unit 10 is bit 2 of byte 1.
        for (int y = box.y; y < box.bottom(); y += bakeScale)
            for (int x = box.x; x < box.right(); x += bakeScale, ++bit) {
                const bool inside = std::max({raster.at(x, y).alpha, raster.at(x + 1, y).alpha,
                                              raster.at(x, y + 1).alpha,
                                              raster.at(x + 1, y + 1).alpha}) >= halfOpaque;
                bits[bit / 8] |= inside ? 1U << (bit % 8) : 0;
                whole = whole && inside;
            }
        // A filled rectangle is stored without bits. An empty box comes out the same way, with a
        // place of no size.
        return {placeOf(box, origin), whole ? ByteView() : kept_.emplace_back(std::move(bits))};
    }

    Rect placeOf(const PixelBox& box, Point origin) const {
        // A float, so that the divisions below keep their fractions. With a canvas that starts at
        // x = -100 and an origin at 40, a box three units in from the canvas's edge is placed at
        // -100 + 3 - 40 = -137.
        constexpr float unit = bakeScale;
        return {canvas_.x + box.x / unit - origin.x, canvas_.y + box.y / unit - origin.y,
                box.width / unit, box.height / unit};
    }

    std::vector<PixelBox> reachesOf(const std::vector<ClipArt>& clips) const {
        // The way back from placeOf: from the root's coordinates to canvas pixels.
        const Point corner = plan_.root.origin - Point{canvas_.x, canvas_.y};
        const Matrix toPixels = Matrix::scaling(bakeScale, bakeScale) * Matrix::translation(corner);
        std::vector<PixelBox> boxes;
        // The margins make up for what the conversion to int cuts off. A reach from 10.6 with a
        // width of 5.8 ends at 16.4; its box starts at 9, is 8 wide and ends at 17. Clips that
        // paint nothing are left out.
        for (const ClipArt& clip : clips)
            if (const Rect reach = toPixels.apply(reachOf(clip)); !reach.empty())
                boxes.push_back({int(reach.x) - 1, int(reach.y) - 1, int(reach.width) + 3,
                                 int(reach.height) + 3});
        return boxes;
    }

    const Document& document_;
    const CuttingPlan& plan_;
    Rect canvas_;
    // Computed from canvas_, so it must be declared after it, and before lights_, whose rendering
    // needs its size.
    PixelBox pixels_;
    std::vector<Raster> lights_;
    std::list<Bytes> kept_; ///< What the baked art points into.
};

// Collects structure and sources apart, so that all the sources can later go through the document
// as one body. The brackets record which cut is whose child.
void describe(const Cut& cut, std::string& structure, std::string& sources) {
    structure += fmt::format("({} {} {} {}", static_cast<int>(cut.kind), cut.origin.x, cut.origin.y,
                             fmt::join(cut.lights, " "));
    structure += asText(writeDrawing(cut.art));
    sources += fmt::format("{}\n", fmt::join(cut.sources, "\n"));
    for (const Cut& child : cut.children)
        describe(child, structure, sources);
    structure += ')';
}

} // namespace

Bytes bake(const Document& document, const CuttingPlan& plan) {
    Oven oven(document, plan);
    return writeDrawing(oven.bakeRoot());
}

std::string fingerprintOf(const Document& document, const CuttingPlan& plan) {
    std::string structure;
    std::string sources;
    describe(plan.root, structure, sources);
    for (const Light& light : plan.lights)
        sources += light.source;
    // Passing the sources through standAlone brings in the styles and the definitions they need,
    // so a change to one of those changes the fingerprint too.
    return structure + document.standAlone(sources);
}

} // namespace pellorin::baker
