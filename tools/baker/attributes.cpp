/*
 * Turns the text of attributes into numbers, matrices, colours, frame ranges and keys, and throws
 * ArtError with the element when a value makes no sense. Lists of numbers go through numbersIn,
 * and frame numbers through frameIn, which checks them against the timeline length that the caller
 * passes in. An absent attribute often yields a neutral value such as zeros or an empty list, so a
 * caller that must tell absence from zero has to ask the element first.
 */
#include "tools/baker/attributes.h"

#include "platform/core/split.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pellorin::baker {
namespace {

constexpr std::string_view blanks = " \t\r\n";

[[noreturn]] void refuse(const Element& element, std::string_view what) {
    throw ArtError(element, fmt::format("cannot make sense of '{}'", what));
}

/// SVG lets a sign or a second point start the next number: "1-2.5.5".
std::vector<float> numbersIn(const Element& element, std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : split(text, ", \t\r\n"))
        for (const char* at = word.begin(); at != word.end();) {
            // from_chars stops at the first character that cannot continue the number, and the
            // next round starts there: 1-2.5.5 gives 1, -2.5 and 0.5. A round that reads nothing
            // reports an error, so the loop cannot stand still.
            const auto [next, error] = std::from_chars(at, word.end(), numbers.emplace_back());
            if (error != std::errc())
                refuse(element, text);
            at = next;
        }
    return numbers;
}

float numberIn(const Element& element, std::string_view text) {
    const std::vector<float> numbers = numbersIn(element, text);
    if (numbers.size() != 1)
        refuse(element, text);
    return numbers[0];
}

// Frames count from 1 to frameCount inclusive, and a fraction is cut off, so 2.7 means frame 2. A
// frameCount of 0 stands for no timeline, on which no frame number can be right.
int frameIn(const Element& element, std::string_view text, int frameCount) {
    if (frameCount == 0)
        throw ArtError(element, "there is no data-frames around this");
    const auto frame = static_cast<int>(numberIn(element, text));
    if (frame < 1 || frame > frameCount)
        throw ArtError(element, fmt::format("there is no frame {} of {}", frame, frameCount));
    return frame;
}

// The numbers between the brackets arrive in v. A matrix without exactly six of them matches no
// later name and is refused.
Matrix transformStep(const Element& element, std::string_view name, const std::vector<float>& v) {
    if (name == "matrix" && v.size() == 6)
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (v.empty())
        refuse(element, name);
    if (name == "translate")
        return Matrix::translation({v[0], v.size() > 1 ? v[1] : 0});
    // With one number v.back() is v[0], so scale(2) doubles both axes.
    if (name == "scale")
        return Matrix::scaling(v[0], v.back());
    if (name == "skewY")
        return Matrix::skewingY(v[0]);
    if (name == "skewX")
        return {1, 0, Matrix::skewingY(v[0]).b, 1, 0, 0};
    if (name != "rotate")
        refuse(element, name);
    const Point centre = v.size() == 3 ? Point{v[1], v[2]} : Point{};
    // The rightmost factor acts on a point first: the centre moves to the origin, the turn happens
    // there, and the centre moves back.
    return Matrix::translation(centre) * Matrix::rotation(v[0]) * Matrix::translation(centre * -1);
}

void readKeyWord(const Element& element, std::string_view word, KeyFrame& key) {
    using Pace = KeyFrame::Pace;
    static const std::map<std::string_view, Pace> paces{
        {"linear", Pace::Linear}, {"in", Pace::In}, {"out", Pace::Out}};
    if (paces.contains(word)) {
        key.pace = paces.at(word);
        return;
    }

    Pose& pose = key.pose;
    // The map points into this key's pose, so it is built anew on each call. A multimap can hold
    // scale twice, and the loop below then writes both factors. Words apply in the order written:
    // scale=2 sx=3 ends with scaleX 3 and scaleY 2.
    const std::multimap<std::string_view, float*> members{
        {"x", &pose.shift.x},    {"y", &pose.shift.y},    {"turn", &pose.turn},
        {"skew", &pose.skew},    {"sx", &pose.scaleX},    {"sy", &pose.scaleY},
        {"scale", &pose.scaleX}, {"scale", &pose.scaleY}, {"opacity", &pose.opacity}};
    const auto sides = split(word, "=");
    if (sides.size() != 2 || !members.contains(sides[0]))
        refuse(element, word);
    for (auto [member, end] = members.equal_range(sides[0]); member != end; ++member)
        *member->second = numberIn(element, sides[1]);
}

} // namespace

std::vector<float> numbersOf(const Element& element, std::string_view attribute,
                             std::size_t count) {
    if (!element.has(attribute))
        return std::vector<float>(count);
    std::vector<float> numbers = numbersIn(element, element.get(attribute));
    if (numbers.size() != count)
        throw ArtError(element, fmt::format("{} wants {} numbers", attribute, count));
    return numbers;
}

float numberOf(const Element& element, std::string_view attribute) {
    return numbersOf(element, attribute, 1)[0];
}

Point pointOf(const Element& element, std::string_view attribute) {
    const auto v = numbersOf(element, attribute, 2);
    return {v[0], v[1]};
}

Rect rectOf(const Element& element, std::string_view attribute) {
    const auto v = numbersOf(element, attribute, 4);
    // An absent attribute reads as four zeros and so is refused here, whereas numberOf and pointOf
    // let it pass.
    if (v[2] <= 0 || v[3] <= 0)
        throw ArtError(element, fmt::format("{} wants a rectangle", attribute));
    return {v[0], v[1], v[2], v[3]};
}

Colour colourOf(const Element& element, std::string_view attribute) {
    const std::string_view text = element.get(attribute);
    unsigned rgb = 0;
    if (text.size() != 7 || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end())
        throw ArtError(element, fmt::format("{} wants a colour such as #fbeecb", attribute));
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

Matrix transformOf(const Element& element) {
    Matrix matrix;
    // Cutting at the closing bracket leaves pieces such as "translate(5 6", which the opening
    // bracket divides into name and numbers. Steps multiply from left to right, so the last one
    // written acts on the shape first.
    for (const std::string_view step : split(element.get("transform"), ")")) {
        const auto parts = split(step, "(");
        if (parts.size() == 2)
            matrix = matrix * transformStep(element, split(parts[0], ", \t\r\n").at(0),
                                            numbersIn(element, parts[1]));
    }
    // Multiplied in last, so x and y shift the copy inside the element's own transform, as SVG has
    // it.
    if (element.tag == "use")
        matrix = matrix * Matrix::translation({numberOf(element, "x"), numberOf(element, "y")});
    return matrix;
}

Field::Align alignmentOf(const Element& element) {
    const std::string_view align = element.get("data-align");
    if (align.empty())
        return Field::Align::Middle;
    if (align != "start" && align != "end")
        refuse(element, align);
    return align == "start" ? Field::Align::Start : Field::Align::End;
}

std::vector<FrameRange> framesOf(const Element& element, int frameCount) {
    std::vector<FrameRange> ranges;
    for (const std::string_view range : split(element.get("data-on"), blanks)) {
        // On 10 frames, "3-7" gives 3 to 7, "5" gives 5 to 5 because front and back are the same
        // piece, and "4-" gives 4 to 10. A range that runs backwards is refused.
        const auto ends = split(range, "-");
        if (ends.empty())
            refuse(element, range);
        ranges.push_back(
            {frameIn(element, ends.front(), frameCount),
             range.ends_with('-') ? frameCount : frameIn(element, ends.back(), frameCount)});
        if (ranges.back().last < ranges.back().first)
            refuse(element, range);
    }
    return ranges;
}

std::vector<KeyFrame> keysOf(const Element& element, int frameCount) {
    std::vector<KeyFrame> keys;
    for (const std::string_view text : split(element.get("data-keys"), ";")) {
        const auto words = split(text, blanks);
        if (words.empty())
            continue;
        KeyFrame key{frameIn(element, words[0], frameCount)};
        // Frames must rise strictly, so two keys on one frame are refused as well.
        if (!keys.empty() && key.frame <= keys.back().frame)
            throw ArtError(element, "the keys are not in frame order");
        for (const std::string_view word : std::span(words).subspan(1))
            readKeyWord(element, word, key);
        keys.push_back(key);
    }
    return keys;
}

std::vector<FrameLabel> labelsOf(const Element& element, int frameCount) {
    std::vector<FrameLabel> labels;
    for (const std::string_view label : split(element.get("data-labels"), blanks)) {
        const auto sides = split(label, "=");
        if (sides.size() != 2)
            refuse(element, label);
        labels.push_back({std::string(sides[0]), frameIn(element, sides[1], frameCount)});
    }
    // Labels may be written in any order; those that share a frame keep theirs.
    std::ranges::stable_sort(labels, {}, &FrameLabel::frame);
    return labels;
}

// A new data- name must join this list or the one in checkAttributes, which otherwise refuses it.
// The choice matters: a name listed here makes its element a clip, and moves from a used element
// to its use when the two become one clip.
bool isClipAttribute(std::string_view name) {
    constexpr std::string_view names[]{"data-name",   "data-button", "data-solid", "data-frames",
                                       "data-labels", "data-loop",   "data-on",    "data-keys",
                                       "data-pivot",  "data-window", "data-when"};
    return std::ranges::count(names, name) > 0;
}

void checkAttributes(const Element& element) {
    constexpr std::string_view others[]{"data-spot",  "data-area",    "data-words",
                                        "data-align", "data-context", "data-verbatim",
                                        "data-field", "data-box",     "data-editable"};
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with("data-") && !isClipAttribute(name) &&
            !std::ranges::count(others, name))
            refuse(element, name);
}

} // namespace pellorin::baker
