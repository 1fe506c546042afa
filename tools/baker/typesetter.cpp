#include "tools/baker/typesetter.h"

#include "platform/core/owned.h"
#include "tools/baker/attributes.h"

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

} // namespace

std::string outlineOf(const Element& words, const std::string& text, std::string_view locale) {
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
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    if (!fit(layout.get(), words, locale, box))
        throw ArtError(words, fmt::format("\"{}\" ({}) does not fit its box", text, locale));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw ArtError(words,
                       fmt::format("no font has all the glyphs of \"{}\" ({})", text, locale));

    PangoRectangle extent;
    pango_layout_get_extents(layout.get(), nullptr, &extent);
    const auto height = static_cast<float>(pango_units_to_double(extent.height)) / magnification;
    pango_cairo_layout_path(cairo.get(), layout.get());
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo.get()));
    return pathData(*path, {numberOf(words, "x") - box.x / 2, numberOf(words, "y") - height / 2});
}

} // namespace pellorin::baker
