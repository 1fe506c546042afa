#pragma once

// What the baker makes of an SVG file; docs/art.md tells how it is written. Every transform of the
// drawing is already in the pictures, so a clip at rest is only shifted against its parent, and all
// lengths are stage units.

#include "platform/core/bytes.h"
#include "platform/core/language.h"
#include "platform/display/geometry.h"

#include <optional>
#include <string>
#include <variant>

namespace pellorin {

/// Pixels to a stage unit in baked pictures.
inline constexpr int bakeScale = 2;

/// A region, one bit to a stage unit.
struct Shape {
    Rect bounds; ///< Whole units wide and high.
    /// Row after row without padding, lowest bit first. Empty: the whole of `bounds`.
    ByteView bits;

    bool contains(Point point) const;
};

struct Picture {
    std::uint64_t id = 0; ///< A hash of `webp`: equal pictures share a texture.
    ByteView webp;
    Rect place;  ///< Where the image lies; it has `bakeScale` pixels to a unit.
    Shape shape; ///< Where it is at least half opaque; shadows and halos are left out.
};

/// A text in every language, in the order of `languages`.
struct Words {
    std::vector<Picture> pictures;
};

/// Takes taps and drops, and is never painted.
struct Area {
    Shape shape;
};

/// One line of text that is set at run time, centred on the height of its box.
struct Field {
    enum class Align { Start, Middle, End };

    Rect box;
    float fontSize = 16;
    Colour colour;
    Align align = Align::Middle;
    int editableLength = 0; ///< How many characters the player may type; 0 if none.
};

/// How far a clip is from where it was drawn. Applied about its origin: scale, skew, turn, shift.
struct Pose {
    Point shift;
    float turn = 0;
    float skew = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
};

struct KeyFrame {
    /// The pace of the way to this key from the one before.
    enum class Pace { Smooth, Linear, In, Out };

    int frame = 1;
    Pose pose;
    Pace pace = Pace::Smooth;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// How a clip answers the pointer.
enum class Touch {
    Through, ///< Not at all; its buttons do.
    Solid,   ///< Its painted shape stops taps from reaching what lies under it.
    Spot,    ///< A target with a hand cursor.
    Button,  ///< A spot that dips while it is pressed.
};

/// The drawing of one clip. Its content is painted first, then its children in order.
struct ClipArt {
    std::string name; ///< Unnamed clips are looked through when a name is searched for.
    Point origin;     ///< In the parent's coordinates.
    Touch touch = Touch::Through;
    std::optional<Rect> window; ///< Its children show only inside this.
    std::string condition;      ///< As in `data-when`; empty if it always shows.

    /// The length of its own timeline; 0 if its children follow the timeline that it is on.
    int frameCount = 0;
    std::vector<FrameLabel> labels; ///< In frame order.
    bool loops = false;             ///< Plays by itself while it is seen.

    /// Of the timeline that it is on: the frames on which it exists (empty: all), and its motion.
    std::vector<FrameRange> frames;
    std::vector<KeyFrame> keys; ///< In frame order.
    Matrix keySpace;            ///< From the units of the keys to stage units; has no translation.

    std::variant<std::monostate, Picture, Words, Area, Field> content;
    std::vector<ClipArt> children;

    bool existsOn(int frame) const;
    Pose poseOn(int frame) const;
    /// The pose as a transform of the clip, in stage units.
    Matrix matrixOf(const Pose& pose) const;
    /// The descendant at a dotted path of names, on whichever frame it exists.
    const ClipArt* find(std::string_view path) const;
};

} // namespace pellorin
