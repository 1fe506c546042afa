#include "tools/baker/typesetter.h"

#include "platform/core/owned.h"
#include "tools/baker/attributes.h"
#include "tools/baker/line_breaks.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace pellorin::baker {
namespace {

constexpr float lineHeight = 1.22F;
constexpr int smallestPercent = 60;
/// Text is set this much larger and scaled down, so that no position is rounded to a whole unit.
constexpr float magnification = 16;

std::string familiesFor(std::string_view locale) {
    static const std::map<std::string_view, std::string_view> regions{
        {"ko", "KR"}, {"zh_CN", "SC"}, {"zh_TW", "TC"}};
    const auto region = regions.find(locale);
    return fmt::format("Noto Serif, Noto Naskh Arabic, Noto Serif CJK {}",
                       region != regions.end() ? region->second : "JP");
}

int pangoUnits(float stageUnits) {
    return pango_units_from_double(stageUnits * magnification);
}

void setFont(PangoLayout* layout, const Element& words, std::string_view locale, float size) {
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    const bool regular = words.get("font-weight") == "400" || words.get("font-weight") == "normal";
    pango_font_description_set_family(font.get(), familiesFor(locale).c_str());
    pango_font_description_set_weight(font.get(),
                                      regular ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), pangoUnits(size));
    pango_layout_set_font_description(layout, font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const float leading = locale == "ar" ? 1.15F : 1; // Room for the dots above and below.
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(
                                                 pangoUnits(size * lineHeight * leading)));
    pango_attr_list_insert(attributes.get(), pango_attr_language_new(pango_language_from_string(
                                                 std::string(locale).c_str())));
    pango_layout_set_attributes(layout, attributes.get());
}

/// Makes the text smaller until it fits; false if it never does.
bool fit(PangoLayout* layout, const Element& words, std::string_view locale, Point box) {
    for (int percent = 100; percent >= smallestPercent; percent -= 4) {
        setFont(layout, words, locale, numberOf(words, "font-size") * percent / 100);
        PangoRectangle extent;
        pango_layout_get_extents(layout, nullptr, &extent);
        if (extent.width <= pangoUnits(box.x) && extent.height <= pangoUnits(box.y))
            return true;
    }
    return false;
}

std::string pathData(const cairo_path_t& path, Point corner) {
    constexpr std::string_view commands = "MLCZ"; // In the order of cairo_path_data_type_t.
    std::string data;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        data += commands[path.data[i].header.type];
        for (int p = i + 1; p < i + path.data[i].header.length; ++p)
            data += fmt::format("{:.2f} {:.2f} ", corner.x + path.data[p].point.x / magnification,
                                corner.y + path.data[p].point.y / magnification);
    }
    return data;
}

/// How much of the room that narrower lines leave goes to their left.
float shareOnTheLeft(PangoLayout* layout) {
    const PangoAlignment alignment = pango_layout_get_alignment(layout);
    if (alignment == PANGO_ALIGN_CENTER)
        return 0.5F;
    const bool fromTheRight = pango_layout_get_direction(layout, 0) == PANGO_DIRECTION_RTL;
    return (alignment == PANGO_ALIGN_RIGHT) != fromTheRight ? 1 : 0;
}

/// A line as set, with where it ends in the text without word joiners.
struct SetLine {
    std::string text;
    std::size_t end;
};

std::vector<SetLine> linesOf(PangoLayout* layout) {
    const std::string_view text = pango_layout_get_text(layout);
    std::vector<SetLine> lines;
    std::size_t end = 0;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr;
         line = line->next) {
        const auto* set = static_cast<const PangoLayoutLine*>(line->data);
        std::string shown(text.substr(set->start_index, set->length));
        for (std::size_t at; (at = shown.find(wordJoiner)) != std::string::npos;)
            shown.erase(at, wordJoiner.size());
        end += shown.size();
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        lines.push_back({std::move(shown), end});
    }
    return lines;
}

int lineCount(PangoLayout* layout) {
    return pango_layout_get_line_count(layout);
}

/// Narrows the lines, keeping their number, until the last holds more than one word. Gives how much
/// narrower than the box they became, or 0 where the box does not allow it.
int keepLastWordCompany(PangoLayout* layout, const std::string& text, std::string_view locale) {
    const auto lonely = [&] {
        const std::vector<SetLine> lines = linesOf(layout);
        return lines.size() > 1 &&
               lineBreaks(std::string_view(text).substr(lines[lines.size() - 2].end), locale)
                       .size() == 1;
    };
    if (!lonely())
        return 0;

    // The narrowest width that keeps the number of lines sets them as evenly as they can be.
    const int box = pango_layout_get_width(layout);
    const int lines = lineCount(layout);
    int wide = box;
    for (int narrow = box / 2; wide - narrow > pangoUnits(1);) {
        const int middle = (narrow + wide) / 2;
        pango_layout_set_width(layout, middle);
        (lineCount(layout) == lines ? wide : narrow) = middle;
    }
    pango_layout_set_width(layout, wide);
    if (lonely()) {
        pango_layout_set_width(layout, box);
        return 0;
    }
    return box - wide;
}

/// Where a line was broken inside a word, in spite of the joiners.
void checkBreaks(const std::vector<SetLine>& lines, const std::string& text,
                 std::string_view locale, const Element& words) {
    if (!breaksOnlyBetweenWords(locale))
        return;
    const std::vector<std::size_t> allowed = lineBreaks(text, locale);
    for (const SetLine& line : lines)
        if (!std::ranges::binary_search(allowed, line.end))
            throw ArtError(words, fmt::format("\"{}\" ({}) is broken inside a word after \"{}\"",
                                              text, locale, line.text));
}

} // namespace

SetText typeset(const Element& words, const std::string& text, std::string_view locale) {
    if (!words.has("font-size"))
        throw ArtError(words, "data-words wants a font-size");
    // Unbounded, because cairo leaves out the glyphs that lie far outside a surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));

    // Pango swaps left and right by itself for a text that runs from right to left.
    constexpr PangoAlignment alignments[]{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    const Point box = pointOf(words, "data-words");
    pango_layout_set_alignment(layout.get(), alignments[static_cast<int>(alignmentOf(words))]);
    pango_layout_set_width(layout.get(), pangoUnits(box.x));
    pango_layout_set_text(layout.get(), joinWithinWords(text, locale).c_str(), -1);

    if (!fit(layout.get(), words, locale, box))
        throw ArtError(words, fmt::format("\"{}\" ({}) does not fit its box", text, locale));
    const float narrowed =
        static_cast<float>(pango_units_to_double(keepLastWordCompany(layout.get(), text, locale))) /
        magnification;
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw ArtError(words,
                       fmt::format("no font has all the glyphs of \"{}\" ({})", text, locale));

    const std::vector<SetLine> lines = linesOf(layout.get());
    checkBreaks(lines, text, locale, words);

    PangoRectangle extent;
    pango_layout_get_extents(layout.get(), nullptr, &extent);
    const auto height = static_cast<float>(pango_units_to_double(extent.height)) / magnification;
    pango_cairo_layout_path(cairo.get(), layout.get());
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo.get()));
    const float left = numberOf(words, "x") - box.x / 2 + narrowed * shareOnTheLeft(layout.get());

    SetText set{.outline = pathData(*path, {left, numberOf(words, "y") - height / 2})};
    for (const SetLine& line : lines)
        set.lines.push_back(line.text);
    return set;
}

} // namespace pellorin::baker
