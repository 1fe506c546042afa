/*
 * Walks a drawing and sorts its markup into a tree of cuts: clips, runs of plain paint, words,
 * touch areas and boxes, with a list of lights that cuts refer to by index. walk() picks a branch
 * for an element, walkClip() opens a new clip and walkContent() fills it, while Place carries the
 * clip, the transform and the timeline downwards. The walk follows drawing order, which decides
 * what paint joins and what a light falls on. The finished plan is moved out, so a Planner serves
 * for one plan.
 */
#include "tools/baker/cutting_plan.h"

#include "platform/core/split.h"
#include "tools/baker/attributes.h"
#include "tools/baker/typesetter.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace pellorin::baker {
namespace {

std::optional<Blend> blendOf(const Element& element) {
    static const std::map<std::string_view, Blend> blends{{"shade", Blend::Multiply},
                                                          {"light", Blend::Screen},
                                                          {"sunlit", Blend::Dodge},
                                                          {"veil", Blend::Normal}};
    for (const std::string_view name : split(element.get("class"), " "))
        if (blends.contains(name))
            return blends.at(name);
    return std::nullopt;
}

bool hasAttribute(const Element& element, bool (*test)(std::string_view)) {
    return std::ranges::any_of(element.attributes,
                               [test](const auto& it) { return test(it.first); });
}

bool isClip(const Element& element) {
    return hasAttribute(element, isClipAttribute) || element.has("data-area") ||
           element.has("data-field");
}

// An unnamed clip gets an empty name. data-spot counts here only beside data-area; without it,
// walkContent() gives that name to a box.
std::string nameOf(const Element& element) {
    for (const std::string_view attribute : {"data-name", "data-button", "data-field"})
        if (element.has(attribute))
            return std::string(element.get(attribute));
    if (!element.has("data-area"))
        return {};
    return std::string(element.get(element.has("data-spot") ? "data-spot" : "data-area"));
}

Touch touchOf(const Element& element) {
    if (element.has("data-button"))
        return Touch::Button;
    if (element.has("data-spot") && element.has("data-area"))
        return Touch::Spot;
    return element.has("data-solid") ? Touch::Solid : Touch::Through;
}

// opened() puts this text back into an element for transformOf() to read, and fmt writes enough
// digits for a float to come back unchanged.
std::string transformText(const Matrix& m) {
    return fmt::format("matrix({} {} {} {} {} {})", m.a, m.b, m.c, m.d, m.e, m.f);
}

// Reaches the cuts that exist when the light is met, that is, what was drawn before it in the
// clip.
void addLight(Cut& cut, std::size_t light) {
    cut.lights.push_back(light);
    for (Cut& child : cut.children)
        addLight(child, light);
}

class Planner {
public:
    Planner(const Document& document, const Translations& translations)
        : document_(document), translations_(translations) {}

    CuttingPlan plan() {
        const Element& svg = document_.root();
        checkAttributes(svg);
        plan_.root = clipFor(svg, {}, {});
        for (const Element& child : svg.children)
            walk(child, {&plan_.root, {}, plan_.root.art.frameCount});
        return std::move(plan_);
    }

private:
    /// Where the walk is: in which clip, under which transform, on a timeline of what length.
    struct Place {
        // Points at plan_.root or at a local of walkClip(), which joins its parent only once its
        // content is done. A pointer into a children vector would dangle when the vector grew.
        Cut* clip = nullptr;
        Matrix toCanvas;
        int frameCount = 0;
    };

    /// Whether the element is simply paint, with nothing in it to cut out.
    bool isPlain(const Element& element) {
        if (blendOf(element) ||
            hasAttribute(element, [](auto name) { return name.starts_with("data-"); }))
            return false;
        if (element.tag != "use")
            return std::ranges::all_of(element.children,
                                       [this](const Element& it) { return isPlain(it); });

        const Element& used = usedBy(element);
        // The empty value, set before recursing, marks an element as in progress. If a uses b and
        // b uses a, the search comes back to a, finds no value and throws instead of recursing for
        // ever.
        if (!plain_.contains(&used)) {
            plain_[&used] = std::nullopt;
            plain_[&used] = isPlain(used);
        }
        if (!plain_[&used])
            throw ArtError(element, "this uses itself");
        return *plain_[&used];
    }

    const Element& usedBy(const Element& use) const {
        if (!use.get("href").starts_with('#'))
            throw ArtError(use, "a <use> wants an href of the form #id");
        return document_.byId(use.get("href").substr(1));
    }

    /// A `<use>` as a group round a copy of what it uses. If both are clips they become one.
    Element opened(const Element& use) const {
        Element group{.tag = "g", .attributes = use.attributes, .source = use.source};
        // This matrix already includes x and y. They stay on the group without effect, since
        // transformOf() reads them only for a use.
        group.attributes["transform"] = transformText(transformOf(use));
        group.attributes.erase("href");
        Element& used = group.children.emplace_back(usedBy(use));
        if (use.has("data-name") || use.has("data-button"))
            std::erase_if(used.attributes, [&group](const auto& attribute) {
                // insert() keeps a value that is already there, so the use wins: data-name "left"
                // on it, with data-name "door" and data-frames 4 on what it uses, make one clip
                // called "left" with 4 frames.
                if (isClipAttribute(attribute.first))
                    group.attributes.insert(attribute);
                return isClipAttribute(attribute.first);
            });
        return group;
    }

    void walk(const Element& element, Place place) {
        if (element.tag == "defs" || element.tag == "style")
            return;
        checkAttributes(element);
        if (isPlain(element))
            paint(element, place);
        else if (element.tag == "use" && !element.has("data-area") && !isPlain(usedBy(element)))
            walkUse(element, place);
        else if (isClip(element))
            walkClip(element, place);
        else
            walkContent(element, place);
    }

    void walkUse(const Element& use, Place place) {
        // isPlain() stops at the first child that is not plain and can miss a loop behind it, so
        // the walk keeps watch too. Erasing afterwards lets a later sibling use the same element
        // again.
        if (!beingUsed_.insert(&usedBy(use)).second)
            throw ArtError(use, "this uses itself");
        walk(opened(use), place);
        beingUsed_.erase(&usedBy(use));
    }

    void walkClip(const Element& element, Place place) {
        // Includes the element's own transform. walkContent() and silhouetteOf() get the outer
        // matrix instead, because they bring in the element's transform themselves and it would
        // count twice.
        const Matrix toCanvas = place.toCanvas * transformOf(element);
        Cut clip = clipFor(element, place, toCanvas);
        if (element.has("data-area")) {
            clip.kind = Cut::Kind::Area;
            clip.sources = {silhouetteOf(element, place)};
        } else if (element.has("data-field")) {
            clip.art.content = fieldFor(element, Matrix::translation(clip.origin * -1) * toCanvas);
        } else {
            // A clip without frames of its own leaves its content on the outer timeline.
            const int ownFrames = clip.art.frameCount;
            walkContent(element,
                        {&clip, place.toCanvas, ownFrames > 0 ? ownFrames : place.frameCount});
        }
        place.clip->children.push_back(std::move(clip));
    }

    void walkContent(const Element& element, Place place) {
        if (const auto blend = blendOf(element)) {
            // The size before push_back is the index of the new light. The run of paint must end
            // here: later paint that joined an earlier picture would be lit by a light drawn
            // beneath it.
            addLight(*place.clip, plan_.lights.size());
            plan_.lights.push_back({inContext(element.markup()), *blend});
            runEnded_ = true;
        } else if (element.has("data-words")) {
            leaf(Cut::Kind::Words, place).sources = wordsFor(element);
        } else if (element.tag == "g") {
            // inContext() wraps whatever is cut out below in these tags, so push and pop must stay
            // paired.
            context_.push_back(element.openingTag());
            for (const Element& child : element.children)
                walk(child, {place.clip, place.toCanvas * transformOf(element), place.frameCount});
            context_.pop_back();
        } else {
            paint(element, place);
        }

        // context_ no longer holds this element's tag, which its markup brings along itself. With
        // data-area as well, walkClip() makes the spot and this is not reached.
        if (element.has("data-spot")) {
            Cut& spot = leaf(Cut::Kind::Box, place);
            spot.sources = {inContext(element.markup())};
            spot.art.name = element.get("data-spot");
            spot.art.touch = Touch::Spot;
        }
    }

    static Cut clipFor(const Element& element, const Place& place, const Matrix& toCanvas) {
        // On a whole unit, so that a clip at rest needs no rounding.
        const Point pivot = toCanvas.apply(pointOf(element, "data-pivot"));
        Cut clip{.origin = {std::round(pivot.x), std::round(pivot.y)}};

        ClipArt& art = clip.art;
        art.name = nameOf(element);
        // Relative to the parent clip: a pivot at 10.4, 20.6 rounds to 10, 21, which under a
        // parent at 100, 50 becomes -90, -29.
        art.origin = place.clip != nullptr ? clip.origin - place.clip->origin : clip.origin;
        art.touch = touchOf(element);
        art.condition = element.get("data-when");
        if (element.has("data-window"))
            art.window = (Matrix::translation(clip.origin * -1) * toCanvas)
                             .apply(rectOf(element, "data-window"));
        art.frameCount = static_cast<int>(numberOf(element, "data-frames"));
        // Labels lie on the clip's own timeline, but data-on and data-keys on the one it is placed
        // in, hence the two frame counts.
        art.labels = labelsOf(element, art.frameCount);
        art.loops = element.has("data-loop");
        art.frames = framesOf(element, place.frameCount);
        art.keys = keysOf(element, place.frameCount);
        const Matrix& parent = place.toCanvas;
        // Keeps the scale, turn and skew around the clip and leaves out the translation.
        art.keySpace = {parent.a, parent.b, parent.c, parent.d, 0, 0};
        return clip;
    }

    static Field fieldFor(const Element& element, const Matrix& toClip) {
        const Point size = pointOf(element, "data-box");
        // The element's x and y are the centre of the box: x 100 with width 40 runs from 80 to
        // 120. The font follows the box, so a height of 20 that becomes 30 takes size 16 to 24.
        const Rect box = toClip.apply(Rect{numberOf(element, "x") - size.x / 2,
                                           numberOf(element, "y") - size.y / 2, size.x, size.y});
        if (box.empty() || !element.has("font-size"))
            throw ArtError(element, "data-field wants a data-box and a font-size");
        return {.box = box,
                .fontSize = numberOf(element, "font-size") * box.height / size.y,
                .colour = colourOf(element, "fill"),
                .align = alignmentOf(element),
                .editableLength = static_cast<int>(numberOf(element, "data-editable"))};
    }

    std::vector<std::string> wordsFor(const Element& words) const {
        Element path{.tag = "path", .attributes = words.attributes};
        // Puts the stroke under the fill, so that a thick one does not eat into the letters.
        path.attributes["paint-order"] = "stroke";
        path.attributes["stroke-linejoin"] = "round";

        const std::string_view verbatim = words.get("data-verbatim");
        std::vector<std::string> sources;
        // Sources stand in the order of languages. Verbatim words get a single source: the text
        // for language 0, set by the locale that data-verbatim names.
        for (std::size_t i = 0; i < (verbatim.empty() ? languages.size() : 1); ++i) {
            path.attributes["d"] = typeset(words, translations_.of(words, static_cast<Language>(i)),
                                           verbatim.empty() ? languages[i].locale : verbatim)
                                       .outline;
            sources.push_back(inContext(path.markup()));
        }
        return sources;
    }

    // Works on a copy and drops its look, since a fill of none or an opacity of 0 would leave no
    // shape to see. The matrix replaces the groups of context_, which could pass such a look on.
    static std::string silhouetteOf(Element shape, const Place& place) {
        for (const char* look : {"fill", "stroke", "class", "opacity"})
            shape.attributes.erase(look);
        return fmt::format(R"(<g transform="{}">{}</g>)", transformText(place.toCanvas),
                           shape.markup());
    }

    /// Paint joins the picture before it, unless a clip or a light has come between.
    void paint(const Element& element, const Place& place) {
        auto& siblings = place.clip->children;
        // Areas and boxes are passed over, so paint, box, paint makes one picture, while paint,
        // words, paint makes two with the words between.
        const auto last =
            std::ranges::find_if(siblings.rbegin(), siblings.rend(), [](const Cut& cut) {
                return cut.kind != Cut::Kind::Area && cut.kind != Cut::Kind::Box;
            });
        // exchange() stands first so that the flag is cleared at each paint, whether or not it
        // joins.
        const bool joins = !std::exchange(runEnded_, false) && last != siblings.rend() &&
                           last->kind == Cut::Kind::Paint;
        Cut& picture = joins ? *last : leaf(Cut::Kind::Paint, place);
        picture.sources.resize(1);
        picture.sources[0] += inContext(element.markup());
    }

    // The reference holds until the next cut is added to the same clip.
    static Cut& leaf(Cut::Kind kind, const Place& place) {
        return place.clip->children.emplace_back(Cut{.kind = kind, .origin = place.clip->origin});
    }

    /// Inside the groups that the walk is in, so that it inherits what they set.
    std::string inContext(const std::string& markup) const {
        std::string wrapped = fmt::to_string(fmt::join(context_, "")) + markup;
        for (std::size_t i = 0; i < context_.size(); ++i)
            wrapped += "</g>";
        return wrapped;
    }

    const Document& document_;
    const Translations& translations_;
    CuttingPlan plan_;
    std::vector<std::string> context_;
    std::map<const Element*, std::optional<bool>> plain_; ///< No value while it is being found out.
    std::set<const Element*> beingUsed_;
    bool runEnded_ = false;
};

} // namespace

CuttingPlan planCuts(const Document& document, const Translations& translations) {
    return Planner(document, translations).plan();
}

} // namespace pellorin::baker
