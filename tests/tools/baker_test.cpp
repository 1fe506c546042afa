/*
 * Bakes scraps of SVG through a `Bakery` and checks the error text, the fingerprint or the
 * geometry of what comes out. Lettering is judged by its ink: `inkRuns` samples a baked shape and
 * counts the separate stretches, so letters or lines can be counted without a stored picture.
 * Translations and included files are written to the bakery's folder first, since the bake that
 * follows reads them from there. Each test gets a fresh fixture, so no file is left over from
 * another.
 */
#include "tests/tools/bakery.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pellorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The box is centred on (100, 60), so the default one reaches from 10 to 190 across. `text` and
// `more` go into the markup as they are and must already be valid XML.
std::string words(std::string_view text, std::string_view more, std::string_view box = "180 100") {
    return fmt::format(R"(<text data-words="{}" x="100" y="60" font-size="24" {}>{}</text>)", box,
                       more, text);
}

/// The lengths of the stretches of ink met along one axis: across for words, down for lines.
std::vector<int> inkRuns(const Shape& shape, bool across) {
    // Ink in columns 1, 2 and 4 but not in 3 gives {2, 1}. Measuring starts at the shape's own
    // bounds, so blank space around it adds no run.
    const Rect& box = shape.bounds;
    std::vector<int> runs;
    bool inRun = false;
    // Samples lie in the middle of each unit, so a gap narrower than one unit may go unseen.
    for (float along = 0.5F; along < (across ? box.width : box.height); ++along) {
        bool ink = false;
        // One inked sample anywhere along the other axis marks the whole step. Letters are
        // therefore told apart only where a clear column runs the full height, and lines only
        // where a clear row runs the full width.
        for (float other = 0.5F; other < (across ? box.height : box.width); ++other)
            ink |= shape.contains(Point{box.x, box.y} +
                                  (across ? Point{along, other} : Point{other, along}));
        if (ink && !inRun)
            runs.push_back(0);
        // The single `=` is meant: `inRun` takes over this step's state before `ink` is tested.
        if (inRun = ink; ink)
            ++runs.back();
    }
    return runs;
}

class BakerTest : public testing::Test {
protected:
    // The handler belongs to the whole function body. "none" contains none of the expected places,
    // so a bake that wrongly succeeds fails the comparison.
    std::string errorIn(const std::string& body) try {
        bakery.bake(body);
        return "none";
    } catch (const std::runtime_error& error) {
        return error.what();
    }

    // Works only for a drawing whose first child is a plain picture; `std::get` throws for
    // translated words, which hold one picture per language.
    Shape shapeOf(const std::string& body) {
        return std::get<Picture>(bakery.bake(body).children.at(0).content).shape;
    }

    void translate(std::string_view locale, std::string_view entries,
                   std::string_view domain = "po") {
        // The entry with the empty msgid is the PO header, which declares the encoding of the
        // entries after it. Its `\n` stands in a raw string and reaches the file as an escape,
        // while those of the next literal are real line ends.
        bakery.write(fmt::format("{}/{}.po", domain, locale),
                     fmt::format(R"(msgid "" msgstr "Content-Type: text/plain; charset=UTF-8\n")"
                                 "\n{}\n",
                                 entries));
    }
    void translateAll(std::string_view entries, std::string_view domain = "po") {
        for (const LanguageNames& language : languages)
            translate(language.locale, entries, domain);
    }

    Bakery bakery;
};

TEST_F(BakerTest, AMistakeIsToldWithItsFileAndLine) {
    const auto timeline = [](std::string_view attribute) {
        return fmt::format(R"(<g data-frames="3"><g {}/></g>)", attribute);
    };
    // The first case has no reason of its own, so only the place is checked. Bodies that contain
    // `)"` need a raw string with a delimiter such as `svg` or `x`, or the literal would end too
    // early.
    const std::pair<std::string, std::string> cases[]{
        {"<g></rect>", ""},
        {R"(<use href="#lamp"/>)", "nothing has the id 'lamp'"},
        {R"svg(<rect fill="url(#oak)"/>)svg", "nothing has the id 'oak'"},
        {R"(<g id="a"/><g id="a"/>)", "the id 'a' is taken"},
        {R"(<g id="a"><use href="#a"/></g>)", "this uses itself"},
        {R"(<g id="a" data-name="a"><use href="#a"/></g>)", "this uses itself"},
        {R"(<xi:include href="none.svg"/>)", "there is no file 'none.svg'"},
        {R"(<g data-nmae="a"/>)", "cannot make sense of 'data-nmae'"},
        {R"(<g data-on="2"/>)", "there is no data-frames around this"},
        {timeline(R"(data-on="2-4")"), "there is no frame 4 of 3"},
        {timeline(R"(data-on="3-2")"), "cannot make sense of '3-2'"},
        {timeline(R"(data-keys="2; 1")"), "the keys are not in frame order"},
        {timeline(R"(data-keys="1; 2 spin=9")"), "cannot make sense of 'spin=9'"},
        {R"(<g data-frames="3" data-labels="open"/>)", "cannot make sense of 'open'"},
        {R"(<g data-pivot="1"/>)", "data-pivot wants 2 numbers"},
        {R"(<text data-field="n"/>)", "data-field wants a data-box"},
        {words("Play", ""), R"("Play" is not in ar.po)"},
        {words("a\U0010FFFD", R"(data-verbatim="en")"), "no font has all the glyphs"},
        {words("Unbreakable", R"(data-verbatim="en")", "60 100"),
         R"x("Unbreakable" (en) does not fit)x"},
        {words("a b c d e f g h", R"(data-verbatim="en")", "40 30"),
         R"x("a b c d e f g h" (en) does not fit)x"},
    };
    for (const auto& [body, error] : cases)
        EXPECT_THAT(errorIn(body), HasSubstr("scene.svg:2: " + error)) << body;

    bakery.write("props.svg", "<svg>\n\n<use href='#lamp'/></svg>");
    EXPECT_THAT(errorIn(R"(<xi:include href="props.svg"/>)"), HasSubstr("props.svg:3: nothing"));
}

TEST_F(BakerTest, OnlyWhatADrawingUsesDecidesWhetherItIsBakedAgain) {
    // props.svg is rewritten on each call, so the equal pair also shows that a fresh write alone
    // changes nothing. Circle "b" is included but never used, so its radius must not count.
    const auto fingerprint = [this](int used, int unused, int frames) {
        bakery.write("props.svg",
                     fmt::format(R"(<svg><circle id="a" r="{}"/><circle id="b" r="{}"/></svg>)",
                                 used, unused));
        return bakery.fingerprint(fmt::format(
            R"(<xi:include href="props.svg"/><use href="#a"/><g data-frames="{}"/>)", frames));
    };
    EXPECT_EQ(fingerprint(1, 1, 1), fingerprint(1, 2, 1));
    EXPECT_NE(fingerprint(1, 1, 1), fingerprint(2, 1, 1));
    EXPECT_NE(fingerprint(1, 1, 1), fingerprint(1, 1, 2));
}

TEST_F(BakerTest, EachLanguageGetsItsOwnTextInItsContext) {
    // The entry without a context has four letters, a number that no language expects below, so
    // ignoring the context would show.
    translateAll(R"(msgid "I" msgstr "I I I I" msgctxt "door" msgid "I" msgstr "I I")");
    translate("nl", R"(msgctxt "door" msgid "I" msgstr "I I I")");
    const ClipArt& art = bakery.bake(words("I", R"(data-context="door")"));
    const auto& pictures = std::get<Words>(art.children.at(0).content).pictures;
    // The blanks between the letters keep their ink apart, so the number of runs is the number of
    // letters. English shows the msgid itself.
    for (const auto& [language, letters] :
         {std::pair(Language::English, 1), {Language::German, 2}, {Language::Dutch, 3}})
        EXPECT_THAT(inkRuns(pictures.at(indexOf(language)).shape, true), SizeIs(letters));
}

TEST_F(BakerTest, AnAreasOwnTextsAreNotHiddenByAnothers) {
    bakery.domains = {"po", "panels"};
    translateAll(R"(msgid "I" msgstr "I I")");
    translateAll(R"(msgid "I" msgstr "I I I" msgid "Play" msgstr "I I I I")", "panels");
    // "I" is in both folders and the first one wins, giving 2 letters and not 3. "Play" is only in
    // "panels", which must still be searched, giving 4.
    for (const auto& [english, letters] : {std::pair("I", 2), {"Play", 4}}) {
        const ClipArt& art = bakery.bake(words(english, ""));
        const auto& pictures = std::get<Words>(art.children.at(0).content).pictures;
        for (const Language language : {Language::Japanese, Language::Korean, Language::Turkish})
            EXPECT_THAT(inkRuns(pictures.at(indexOf(language)).shape, true), SizeIs(letters))
                << english << " in " << languages[indexOf(language)].locale;
    }
}

TEST_F(BakerTest, AnEmptyOrDoubtfulTranslationIsMissing) {
    translateAll(R"(msgid "Play" msgstr "Go")");
    // The second entry is an ordinary literal because its flag needs a real line end after it.
    for (const char* entry :
         {R"(msgid "Play" msgstr "")", "#, fuzzy\nmsgid \"Play\" msgstr \"Los\""}) {
        // The other languages keep "Go", so German is the one that can be reported.
        translate("de", entry);
        EXPECT_THAT(errorIn(words("Play", "")), HasSubstr(R"("Play" is not in de.po)"));
    }
}

TEST_F(BakerTest, ArabicIsJoinedAndRunsFromTheRight) {
    // Four letters that join into one long stroke, then one thin letter by itself.
    const Shape shape = shapeOf(words("سلسل ا", R"(data-verbatim="ar" data-align="start")"));
    // Runs are listed from the left, so the thin letter, last in the text, comes first.
    EXPECT_THAT(inkRuns(shape, true), ElementsAre(testing::Lt(8), testing::Gt(40)));
    // The start of a line that runs from the right is the right edge of the box, 100 + 90.
    EXPECT_NEAR(shape.bounds.right(), 190, 3);
}

TEST_F(BakerTest, TextWithoutBlanksWrapsWithinItsBox) {
    for (const char* locale : {"ja", "zh_CN", "zh_TW"}) {
        const Shape shape = shapeOf(
            words("国国国国国国国国国", fmt::format(R"(data-verbatim="{}")", locale), "80 100"));
        // Chinese keeps words of one character in twos and threes, so it takes more lines.
        const bool chinese = std::string_view(locale).starts_with("zh");
        // At size 24 three characters take 72 of the 80 units, so nine fill three lines.
        EXPECT_THAT(inkRuns(shape, false), SizeIs(chinese ? 4 : 3)) << locale;
        // Three equal lines have their gaps in the same columns. Centred lines of two and of three
        // characters cover each other's gaps, which leaves one run.
        EXPECT_THAT(inkRuns(shape, true), SizeIs(chinese ? 1 : 3)) << locale;
        // A shape that equals its cut with the box lies wholly within it.
        EXPECT_EQ(shape.bounds.intersected({60, 10, 80, 100}), shape.bounds) << locale;
    }
}

TEST_F(BakerTest, TextIsMadeSmallerToFit) {
    const auto widthIn = [this](std::string_view box) {
        return shapeOf(words("Unbreakable", R"(data-verbatim="en")", box)).bounds.width;
    };
    // At full size the word is wider than 140, so a box of 120 forces it to shrink until it nearly
    // fills the width. Shrinking has a limit: in a box of 60 the same word is an error above.
    EXPECT_GT(widthIn("190 40"), 140);
    EXPECT_NEAR(widthIn("120 40"), 115, 5);
}

} // namespace
} // namespace pellorin

/// These libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its C name, so it stays outside the namespace. Each
    // line is one suppression.
    return "leak:libfontconfig\nleak:libgettextpo\n";
}
