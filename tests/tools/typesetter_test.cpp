/*
 * Typesets short texts through typeset() and checks where the lines break, leaving the outlines
 * aside. linesOf wraps a text in an element in which the box width varies from case to case, and
 * hands back the lines. The tests then search those lines for whole words, lone characters and
 * spaces.
 */
#include "tools/baker/typesetter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace pellorin::baker {
namespace {

std::vector<std::string> linesOf(std::string_view locale, const std::string& text, int width) {
    const Element words{.tag = "text",
                        .attributes = {{"data-words", fmt::format("{} 300", width)},
                                       {"x", "0"},
                                       {"y", "0"},
                                       {"font-size", "20"}}};
    return typeset(words, text, locale).lines;
}

// Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10, so a
// Korean syllable of three bytes counts as 1. The mask also drops any sign extension, so the
// result is the same whether or not char is signed.
std::size_t charactersIn(std::string_view line) {
    return std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; });
}

TEST(TypesetterTest, KoreanJapaneseAndChineseBreakOnlyBetweenWords) {
    struct Case {
        std::string_view locale;
        std::string text;
        int width;
        std::vector<std::string_view> whole; ///< Words that a line must not end inside.
    };
    const Case cases[]{
        {"ko",
         "물건을 끌어다 놓으세요. 잠시 기다려 주세요.",
         110,
         {"물건을", "놓으세요.", "기다려"}},
        {"ko", "복원하면 현재 진행 상황을 덮어씁니다.", 100, {"복원하면", "덮어씁니다."}},
        {"ja", "アイテムをドラッグして使います。", 110, {"ドラッグ", "使います。"}},
        {"ja",
         "リセットするにはダウンロードが必要です。",
         130,
         {"リセット", "ダウンロード", "必要です。"}},
        {"zh_CN", "找到钥匙后使用它打开门板。", 90, {"找到", "钥匙", "使用", "打开", "门板"}},
        {"zh_TW", "把物品拖到要使用的地方。", 90, {"物品", "拖到", "使用", "地方"}},
    };
    for (const Case& test : cases) {
        const std::vector<std::string> lines = linesOf(test.locale, test.text, test.width);
        const std::string shown = fmt::format("{} {}", test.locale, fmt::join(lines, " | "));
        // With a single line the checks below would pass without testing a break.
        EXPECT_GT(lines.size(), 1U) << shown;
        // A word split over two lines is found in neither of them.
        for (const std::string_view word : test.whole)
            EXPECT_TRUE(std::ranges::any_of(
                lines,
                [&](const std::string& line) { return line.find(word) != std::string::npos; }))
                << word << " is broken: " << shown;
        for (const std::string& line : lines)
            EXPECT_GT(charactersIn(line), 1U) << "a character alone: " << shown;
    }
}

TEST(TypesetterTest, ALastWordIsNotLeftAloneWhereTheBoxAllows) {
    for (const int width : {200, 240, 280}) {
        const std::vector<std::string> lines =
            linesOf("en", "The next gift is not ready yet", width);
        // A space in the last line stands for a second word on it.
        EXPECT_NE(lines.back().find(' '), std::string::npos)
            << width << ": " << fmt::format("{}", fmt::join(lines, " | "));
    }
    // Where one word fills the line, there is nothing to do.
    EXPECT_THAT(linesOf("en", "Unbreakable words", 120),
                testing::ElementsAre("Unbreakable", "words"));
}

} // namespace
} // namespace pellorin::baker
