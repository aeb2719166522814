#include "engine/RightToLeft.h"

#include <gtest/gtest.h>

#include <string>

using namespace zolt::engine;

namespace {

// Code points of a UTF-8 text, for readable expectations on presentation forms.
std::u32string Points(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// "أيام" (days) in display order: meem isolated, alef final, yeh initial, alef-hamza isolated.
const std::u32string kDaysVisual = U"\uFEE1\uFE8E\uFEF3\uFE83";
const std::string kDays = "\u0623\u064A\u0627\u0645";

}  // namespace

TEST(RightToLeft, ShapesArabicLettersAndReordersForDisplay) {
    EXPECT_EQ(Points(RightToLeft::Fix(kDays)), kDaysVisual);

    // Lam followed by alef becomes one ligature: "لا" (no).
    EXPECT_EQ(Points(RightToLeft::Fix("\u0644\u0627")), U"\uFEFB");
    // "العربية": alef, lam-initial, ain-medial, reh-final, beh-initial, yeh-medial, teh
    // marbuta-final, drawn from the right.
    EXPECT_EQ(Points(RightToLeft::Fix("\u0627\u0644\u0639\u0631\u0628\u064A\u0629")),
              U"\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D");

    // Two words: word order reversed, each word's letters too; every letter is a presentation form.
    const auto two = Points(RightToLeft::Fix(kDays + " " + kDays));
    EXPECT_EQ(two, kDaysVisual + U" " + kDaysVisual);
    for (char32_t c : two)
        if (c != U' ') EXPECT_TRUE(c >= 0xFE70 && c <= 0xFEFF) << std::hex << unsigned(c);
}

TEST(RightToLeft, TextWithoutRightToLeftLettersIsUnchanged) {
    for (const std::string text : {"", "Hello World!", "[ff0000]Level[-] 12 (3/4)",
                                   "Días: 5\nZeile 2", "123 - 456", "\xFF\xFE broken utf-8"}) {
        EXPECT_EQ(RightToLeft::Fix(text), text);
        EXPECT_EQ(RightToLeft::Fix(text, 4), text);
    }
}

TEST(RightToLeft, DigitsKeepTheirOrder) {
    // "لديك 150 ذهب" (you have 150 gold): the number stays "150", the words swap sides.
    const std::string have = "\u0644\u062F\u064A\u0643";
    const std::string gold = "\u0630\u0647\u0628";
    const auto fixed = RightToLeft::Fix(have + " 150 " + gold);
    EXPECT_EQ(fixed, RightToLeft::Fix(gold) + " 150 " + RightToLeft::Fix(have));

    // A date after an Arabic letter: protected it reads as written; without protection the
    // bidirectional algorithm alone puts its groups in right-to-left order (each group intact).
    const std::string ain = "\u0639";
    EXPECT_EQ(RightToLeft::Fix(ain + " 2024-01-02"), "2024-01-02 " + RightToLeft::Fix(ain));
    EXPECT_EQ(RightToLeft::Fix(ain + " 2024-01-02", 0, RtlNumbers::Plain),
              "02-01-2024 " + RightToLeft::Fix(ain));
    // Signs, separators and percent stay with their number; Arabic-Indic digits too.
    EXPECT_EQ(RightToLeft::Fix(ain + " -12.5% 1,000 12:30 \u0661\u0662\u0663"),
              "\u0661\u0662\u0663 12:30 1,000 -12.5% " + RightToLeft::Fix(ain));
}

TEST(RightToLeft, PlaceholdersAndLatinWordsSurviveAndTheParagraphReadsFromTheRight) {
    const std::string have = "\u0644\u062F\u064A\u0643";
    const std::string gold = "\u0630\u0647\u0628";
    EXPECT_EQ(RightToLeft::Fix(have + " {AMOUNT} " + gold),
              RightToLeft::Fix(gold) + " {AMOUNT} " + RightToLeft::Fix(have));
    // Starting with a placeholder or a Latin word, the text still reads from the right.
    EXPECT_EQ(RightToLeft::Fix("{PLAYER_NAME} " + gold), RightToLeft::Fix(gold) + " {PLAYER_NAME}");
    EXPECT_EQ(RightToLeft::Fix("VIP " + gold + "!"), "!" + RightToLeft::Fix(gold) + " VIP");
}

TEST(RightToLeft, MarkupKeepsItsCharactersAndBracketsAreMirrored) {
    // The colour still covers the word it covered, its tags are not reversed or mirrored.
    EXPECT_EQ(RightToLeft::Fix("[ff0000]" + kDays + "[-] 5"),
              "5 [ff0000]" + Utf8(kDaysVisual) + "[-]");
    // Markup inside a word does not break the joining of its letters.
    EXPECT_EQ(Points(RightToLeft::Fix("\u0623\u064A[b]\u0627[/b]\u0645")),
              U"\uFEE1[b]\uFE8E[/b]\uFEF3\uFE83");
    // A colour left open stays open for text that the caller appends; an unmatched close is kept.
    EXPECT_EQ(RightToLeft::Fix("[CDEB8BFF]" + kDays), "[CDEB8BFF]" + Utf8(kDaysVisual));
    EXPECT_EQ(RightToLeft::Fix(kDays + "[-]"), Utf8(kDaysVisual) + "[-]");
    // Plain brackets are text: mirrored in a right-to-left run, so they still enclose the word.
    EXPECT_EQ(RightToLeft::Fix("(" + kDays + ")"), "(" + Utf8(kDaysVisual) + ")");
    EXPECT_EQ(RightToLeft::Fix("[" + kDays + "]"), "[" + Utf8(kDaysVisual) + "]");
}

TEST(RightToLeft, BreaksLinesAtBlanksBeforeReorderingEachLine) {
    const std::string hours = "\u0633\u0627\u0639\u0627\u062A";  // 5 letters
    const auto d = RightToLeft::Fix(kDays);
    const auto h = RightToLeft::Fix(hours);
    // 4 + 1 + 5 = 10 characters fit; the third word goes to a second line.
    EXPECT_EQ(RightToLeft::Fix(kDays + " " + hours + " " + hours, 10), h + " " + d + "\n" + h);
    EXPECT_EQ(RightToLeft::Fix(kDays + " " + hours + " " + hours, 0), h + " " + h + " " + d);
    // A word longer than the line stays whole; existing line breaks are kept.
    EXPECT_EQ(RightToLeft::Fix(hours + " " + kDays, 3), h + "\n" + d);
    EXPECT_EQ(RightToLeft::Fix(kDays + "\n" + hours), d + "\n" + h);
    // Markup does not count towards the length.
    EXPECT_EQ(RightToLeft::Fix("[ff0000]" + kDays + "[-] " + hours, 10),
              h + " [ff0000]" + d + "[-]");
}

TEST(RightToLeft, MarksStayWithTheirLetters) {
    // A combining mark follows its letter in the output too (Hebrew: bet with qamats, then alef).
    EXPECT_EQ(Points(RightToLeft::Fix("\u05D1\u05B8\u05D0")), U"\u05D0\u05D1\u05B8");
    // Arabic shaping turns a fatha inside a word into its spacing medial form, which then sits
    // between its letter and the next one in display order.
    EXPECT_EQ(Points(RightToLeft::Fix("\u0628\u064E\u0627")), U"\uFE8E\uFE77\uFE91");
}
