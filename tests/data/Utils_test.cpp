/*
 * Runs the number, duration, text, colour and digest helpers of Utils over sample inputs and
 * compares the results with literal text; the table loops stream the input into each check, so a
 * failing row names itself. Culture and language are process-wide state, which two scope guards
 * change through Device and LocalizationManager and put back when they are destroyed. A guard must
 * therefore exist before the call it is meant to affect. Tests without a guard count on the
 * defaults, such as the English unit words in the duration table.
 */
#include "data/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/LocalizationManager.h"
#include "engine/Md5.h"
#include "engine/support/TempFolder.h"

using zolt::Color32;
using zolt::QueryParameters;
using zolt::Utils;
using zolt::engine::Color;
using zolt::engine::Device;
using zolt::engine::DeviceSettings;
using zolt::engine::LocalizationManager;

namespace {

// Sets the device's culture for one test and puts the default back.
class ScopedCulture {
public:
    // Only the culture name is filled in; the rest of the settings passed to the device are those
    // of a fresh DeviceSettings.
    explicit ScopedCulture(std::string name) {
        DeviceSettings settings;
        settings.cultureName = std::move(name);
        Device::Configure(settings);
    }
    // Runs on an early return from a failed ASSERT too, so the culture does not leak into later
    // tests. Guards do not nest: the inner one goes back to the default, not to the outer culture.
    ~ScopedCulture() { Device::Reset(); }
};

// Switches the game's language for one test and puts English back.
class ScopedLanguage {
public:
    explicit ScopedLanguage(std::string_view name) {
        LocalizationManager::Instance().SetLanguageAndCode(name, {}, /*remember=*/false);
    }
    // English is set by name rather than the previous language being saved, so a nested guard
    // would not bring back the outer language.
    ~ScopedLanguage() {
        LocalizationManager::Instance().SetLanguageAndCode("English", {}, /*remember=*/false);
    }
};

// The value is signed, so amounts above INT64_MAX need checks of their own outside these tables.
struct IntCase {
    std::int64_t value;
    const char* text;
};

}  // namespace

TEST(UtilsNumbers, KiloSwitchesSuffixAtTheRowLimitsOnly) {
    ScopedCulture culture("en-US");
    // The unit is picked from the amount before rounding, which is why 999'999 stays in thousands:
    // 999.999 rounds to 1000 and reads "1000k", not "1M". Below 10'000 the number is grouped in
    // full, and negative amounts stay that way at any size listed here. Larger quotients lose
    // precision: 123'456'789'012 is 123.456789012 billions and shows one decimal, "123.5B", while
    // 12'340 keeps two as "12.34k".
    const IntCase cases[] = {
        {0, "0"},
        {9'999, "9,999"},
        {10'000, "10k"},
        {12'340, "12.34k"},
        {12'345, "12.34k"},  // 12.345 scaled by 100 is the midpoint 1234.5: to even
        {99'999, "100k"},
        {100'000, "100k"},
        {150'000, "150k"},
        {999'999, "1000k"},
        {1'250'000, "1.25M"},
        {99'999'999, "100M"},
        {999'999'999, "1000M"},
        {2'500'000'000, "2.5B"},
        {123'456'789'012, "123.5B"},
        {-50'000, "-50,000"},
        {-9'999'999'999, "-9,999,999,999"},
        {INT64_MAX, "9223372036.9B"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumberKilo(c.value), c.text) << c.value;
}

TEST(UtilsNumbers, KiloRoundsTheQuotientHalfToEven) {
    ScopedCulture culture("en-US");
    // 1 012 500 / 10^6 = 1.0125 exactly: the even neighbour 1.01 wins over 1.02.
    EXPECT_EQ(Utils::FormatNumberKilo(1'012'500), "1.01M");
    // 1.0175 lies above 1.015, so it goes up to 1.02, while 1.0125 above lies below that point and
    // goes down to 1.01.
    EXPECT_EQ(Utils::FormatNumberKilo(1'017'500), "1.02M");
    // A whole quotient carries neither a decimal mark nor trailing zeros.
    EXPECT_EQ(Utils::FormatNumberKilo(250'000'000), "250M");
    EXPECT_EQ(Utils::FormatNumberKilo(100'050'000), "100M");  // 100.05 is below the midpoint
}

TEST(UtilsNumbers, KiloOfAnUnsignedAmountAboveTheSignedRangeSaturates) {
    ScopedCulture culture("en-US");
    EXPECT_EQ(Utils::FormatNumberKilo(std::uint64_t{12'340}), "12.34k");
    // Compares with the signed result instead of a literal: the unsigned maximum must be clamped
    // to INT64_MAX, since a plain conversion would turn it into -1 and print a negative number.
    EXPECT_EQ(Utils::FormatNumberKilo(UINT64_MAX), Utils::FormatNumberKilo(INT64_MAX));
}

TEST(UtilsNumbers, IndicatorDropsTheSuffix) {
    ScopedCulture culture("en-US");
    // Scaling starts at 1'000 here, not at 10'000 as in the kilo form, and leaves no decimals.
    // Midpoints go to the even neighbour: 1.5 gives "2" and 2.5 also gives "2", as 12.5 gives
    // "12". Without a suffix the text is ambiguous, since 1'000 and 1'000'000 both read "1".
    // Negative amounts are not scaled.
    const IntCase cases[] = {
        {999, "999"},      {1'000, "1"},     {1'500, "2"},       {2'500, "2"},
        {999'999, "1000"}, {1'000'000, "1"}, {12'500'000, "12"}, {-4'000, "-4,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumberIndicator(c.value), c.text) << c.value;
}

TEST(UtilsNumbers, GroupedNumbersFollowTheDeviceCulture) {
    struct Case {
        const char* culture;
        std::int64_t value;
        float decimal;
        const char* integer;
        const char* twoDecimals;
        const char* kilo;
    };
    // The float samples, such as 1234.5 and 9999.25, are exact in binary, so a mismatch points to
    // the culture's marks and not to rounding. An unknown culture name gives the same marks as the
    // invariant one. In the Spanish and last rows the kilo text equals the integer text because
    // the amount is below 10'000.
    const Case cases[] = {
        {"en-US", 1'234'567, 1234.5f, "1,234,567", "1,234.50", "1.23M"},
        {"de-DE", 1'234'567, 1234.5f, "1.234.567", "1.234,50", "1,23M"},
        {"es-ES", 9'999, 9999.25f, "9.999", "9.999,25", "9.999"},  // grouped from four digits
        {"fr-FR", 1'234'567, 0.5f, "1\u202f234\u202f567", "0,50", "1,23M"},
        {"ar-SA", 1'234'567, 2.25f, "1,234,567", "2.25", "1.23M"},  // Latin digits
        {"", 1'234'567, 1.5f, "1,234,567", "1.50", "1.23M"},        // invariant
        {"not a culture", 1'234, 1.5f, "1,234", "1.50", "1,234"},
    };
    for (const auto& c : cases) {
        // Built inside the loop so that each row's culture is undone before the next row sets its
        // own.
        ScopedCulture culture(c.culture);
        EXPECT_EQ(Utils::FormatNumber(c.value), c.integer) << c.culture;
        EXPECT_EQ(Utils::FormatNumberDecimal(c.decimal, 2), c.twoDecimals) << c.culture;
        EXPECT_EQ(Utils::FormatNumberKilo(c.value), c.kilo) << c.culture;
    }
}

TEST(UtilsNumbers, FormatNumberTakesEveryIntegerWidth) {
    ScopedCulture culture("en-US");
    EXPECT_EQ(Utils::FormatNumber(-1234), "-1,234");
    EXPECT_EQ(Utils::FormatNumber(1234u), "1,234");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so a formatter that
    // simply negated the value would overflow here.
    EXPECT_EQ(Utils::FormatNumber(INT64_MIN), "-9,223,372,036,854,775,808");
    // Must be formatted as unsigned all the way: passed through a signed type, this value would
    // print as -1.
    EXPECT_EQ(Utils::FormatNumber(UINT64_MAX), "18,446,744,073,709,551,615");
}

// Numbers shown again and again (a long list's amounts) read the same each time, in the culture
// of the moment, whatever was shown in between.
TEST(UtilsNumbers, GroupedNumbersShownAgainKeepTheirTextAndTheCulture) {
    std::vector<std::string> first;
    {
        ScopedCulture culture("en-US");
        // Stores 600 texts for the multiples from -300300 to 299299, with v at index v + 300: -300
        // goes to 0 and 299 to 599. The second pass compares against these, so it proves only that
        // the text is stable; the literal checks after it prove that it is right.
        for (std::int64_t v = -300; v < 300; ++v) first.push_back(Utils::FormatNumber(v * 1001));
        for (std::int64_t v = -300; v < 300; ++v)
            EXPECT_EQ(Utils::FormatNumber(v * 1001), first[static_cast<std::size_t>(v + 300)]);
        // 5005 was already shown as a signed value (v = 5) in the loops. Asking for it as
        // unsigned, then negated, then signed again catches text reused across type or sign.
        EXPECT_EQ(Utils::FormatNumber(std::uint64_t{5005}), "5,005");
        EXPECT_EQ(Utils::FormatNumber(std::int64_t{-5005}), "-5,005");
        EXPECT_EQ(Utils::FormatNumber(std::int64_t{5005}), "5,005");
    }
    {
        ScopedCulture culture("de-DE");
        EXPECT_EQ(Utils::FormatNumber(std::int64_t{1'234'567}), "1.234.567");
        // The same amount as under en-US, so text kept from that culture would show up here as a
        // comma. The last check of the test covers the way back.
        EXPECT_EQ(Utils::FormatNumber(std::int64_t{5005}), "5.005");
    }
    ScopedCulture culture("en-US");
    EXPECT_EQ(Utils::FormatNumber(std::int64_t{5005}), "5,005");
}

TEST(UtilsNumbers, DecimalsRoundMidpointsAwayFromZero) {
    ScopedCulture culture("en-US");
    struct Case {
        float value;
        unsigned decimals;
        const char* text;
    };
    // The ties 0.125, 2.5 and 12.75 are exact in binary, so they really test the midpoint rule. It
    // differs from the indicator form above: 2.5 becomes "3" here but "2" there.
    const Case cases[] = {
        {0.125f, 2, "0.13"}, {-0.125f, 2, "-0.13"},
        {2.5f, 0, "3"},      {1.005f, 2, "1.00"},  // the float lies below 1.005
        {12.75f, 1, "12.8"}, {1234567.0f, 1, "1,234,567.0"},
        {0.1f, 0, "0"},      {3.0f, 3, "3.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::FormatNumberDecimal(c.value, c.decimals), c.text) << c.value;
    // Only the length is checked: one digit, the decimal mark and 99 decimals make 101.
    EXPECT_EQ(Utils::FormatNumberDecimal(1.0f, 1000).size(), 101u);  // capped at 99 decimals
}

TEST(UtilsNumbers, AFloatsPlainTextIsItsShortestFormWithTheCulturesMark) {
    struct Case {
        const char* culture;
        float value;
        const char* text;
    };
    // Shortest means the fewest digits that still identify the float, so 0.1f gives "0.1" and not
    // the longer digits of its value widened to double. There is no grouping and no exponent, as
    // 1e7 shows.
    const Case cases[] = {
        {"en-US", 12.5f, "12.5"}, {"en-US", 3.0f, "3"},         {"en-US", 0.1f, "0.1"},
        {"en-US", 1e7f, "10000000"}, {"en-US", -2.25f, "-2.25"}, {"de-DE", 12.5f, "12,5"},
    };
    for (const auto& c : cases) {
        ScopedCulture culture(c.culture);
        EXPECT_EQ(Utils::FormatFloat(c.value), c.text) << c.culture << " " << c.value;
    }
}

TEST(UtilsDurations, CountdownForms) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are rounded before they are split into fields, so the carry reaches the larger
    // units: 3599.6 becomes 3600 and switches to the form with hours, and 59.5 becomes "01:00".
    // Days appear from 86'400 on, padded to two digits but free to grow. Negative and NaN inputs
    // read as zero. The last row is 2'147'483'647 seconds: 24'855 days take 2'147'472'000, and the
    // remaining 11'647 are 3 h 14 min 7 s.
    const Case cases[] = {
        {0.0f, "00:00"},
        {0.5f, "00:00"},  // half to even
        {1.5f, "00:02"},
        {59.5f, "01:00"},
        {3599.4f, "59:59"},
        {3599.6f, "01:00:00"},
        {3661.0f, "01:01:01"},
        {86399.0f, "23:59:59"},
        {86400.0f, "01d 00:00:00"},
        {90061.0f, "01d 01:01:01"},
        {100.0f * 86400.0f, "100d 00:00:00"},
        {-5.0f, "00:00"},
        {std::nanf(""), "00:00"},
        {3e9f, "24855d 03:14:07"},  // saturates at the largest whole second count
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(UtilsDurations, CoarseCountsUpToTheNextWholeUnit) {
    struct Case {
        float seconds;
        const char* friendly;
        const char* shortForm;
        const char* count;
    };
    // The upper limit of each unit still belongs to it: 3'600 is "60 Minutes", and one second more
    // divides by 3'600 and rounds up to "2 Hours"; 86'400 and 86'401 do the same for days. The
    // singular word goes with inputs under 60 seconds, so exactly 60 gives the plural word with a
    // count of 1. Negative input counts as under a minute.
    const Case cases[] = {
        {0.0f, "1 Minute", "1M", "1"},        {30.0f, "1 Minute", "1M", "1"},
        {59.0f, "1 Minute", "1M", "1"},       {60.0f, "1 Minutes", "1M", "1"},
        {61.0f, "2 Minutes", "2M", "2"},      {300.0f, "5 Minutes", "5M", "5"},
        {3600.0f, "60 Minutes", "60M", "60"}, {3601.0f, "2 Hours", "2H", "2"},
        {28800.0f, "8 Hours", "8H", "8"},     {86400.0f, "24 Hours", "24H", "24"},
        {86401.0f, "2 Days", "2D", "2"},      {172800.0f, "2 Days", "2D", "2"},
        {-10.0f, "1 Minute", "1M", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatTimeFriendly(c.seconds), c.friendly) << c.seconds;
        EXPECT_EQ(Utils::FormatTimeShortFriendly(c.seconds), c.shortForm) << c.seconds;
        EXPECT_EQ(Utils::FormatTimeIndicator(c.seconds), c.count) << c.seconds;
    }
}

TEST(UtilsDurations, FriendlyUnitIsTheTermOfTheCurrentLanguageUnfixed) {
    {
        // Each language has its own block, so English is back before the next guard is built.
        ScopedLanguage language("Spanish");
        EXPECT_EQ(Utils::FormatTimeFriendly(3601.0f), "2 Horas");
        // Under a minute the singular term is looked up, a different word from the plural used for
        // larger spans.
        EXPECT_EQ(Utils::FormatTimeFriendly(30.0f), "1 Minuto");
    }
    {
        // Right to left, but the unit word keeps its logical order: the fix is off here.
        ScopedLanguage language("Arabic");
        EXPECT_EQ(Utils::FormatTimeFriendly(86401.0f), "2 أيام");
    }
}

TEST(UtilsTexts, Checks) {
    struct Case {
        const char* text;
        bool email;
        bool alphanumeric;
        bool arabic;
    };
    // The alphanumeric check accepts blanks, underscores and the empty string, and rejects letters
    // outside ASCII. The Arabic check needs only one matching character anywhere, and the rows
    // around U+FC3F pin the edge of a range. Ill-formed UTF-8 must yield false for all three.
    const Case cases[] = {
        {"", false, true, false},
        {"My Alliance_1", false, true, false},
        {"Ally!", false, false, false},
        {"someone@example.com", true, false, false},
        {"mail me: a.b+c@mail.example.org now", true, false, false},  // anywhere in the text
        {"a@b.c", false, false, false},
        {"no at sign.com", false, false, false},
        {"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7", false, false, true},  // U+0645...
        {"x\xef\xb1\x80", false, false, false},                            // U+FC40 only
        {"x\xef\xb0\xbf", false, false, true},                             // U+FC3F
        {"\xef\xbb\xbc", false, false, true},                              // U+FEFC
        {"\xc3\xa9t\xc3\xa9", false, false, false},                        // é is not ASCII
        {"\xff\xfe", false, false, false},                                 // ill-formed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::IsEmailValid(c.text), c.email) << c.text;
        EXPECT_EQ(Utils::IsAlphaNumberic(c.text), c.alphanumeric) << c.text;
        EXPECT_EQ(Utils::HasArabicGlyphs(c.text), c.arabic) << c.text;
    }
}

TEST(UtilsTexts, UppercaseFirstFollowsTheCulture) {
    struct Case {
        const char* culture;
        const char* text;
        const char* upper;
    };
    // Only the first character changes, and it may take several bytes. Text that starts with a
    // digit or an ill-formed byte comes back as it was. The last row's literals are split because
    // a hex escape takes every hex digit that follows, so "abc" would otherwise become part of it.
    const Case cases[] = {
        {"en-US", "", ""},
        {"en-US", "hello world", "Hello world"},
        {"en-US", "\xc3\xa9t\xc3\xa9", "\xc3\x89t\xc3\xa9"},  // été -> Été
        {"en-US", "istanbul", "Istanbul"},
        {"tr-TR", "istanbul", "\xc4\xb0stanbul"},  // İstanbul
        {"en-US", "1st", "1st"},
        {"en-US",
         "\xff"
         "abc",
         "\xff"
         "abc"},
    };
    for (const auto& c : cases) {
        ScopedCulture culture(c.culture);
        EXPECT_EQ(Utils::UppercaseFirst(c.text), c.upper) << c.text;
    }
}

TEST(UtilsTexts, CamelCaseSplitsAtCapitalsInsideWords) {
    struct Case {
        const char* text;
        bool first;
        const char* words;
    };
    // A capital inside a word gets a blank before it and is lowered; the flag only decides whether
    // the first letter is raised. An initial capital is kept even with the flag off, hence "A b
    // c". An underscore does not count as a blank, so a capital after it is still split off.
    const Case cases[] = {
        {"collectionLimit", true, "Collection limit"},
        {"collectionLimit", false, "collection limit"},
        {"tradeMarchSpeed", false, "trade march speed"},
        {"ABC", false, "A b c"},
        {"max Power", false, "max Power"},  // a capital after a blank starts a word
        {"level2Up", false, "level2 up"},
        {"snake_Case", false, "snake_ case"},
        {"\xc3\xa9tatMajor", true, "\xc3\xa9tat major"},  // non-ASCII first letter stays
        {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::FormatCamelCaseStrings(c.text, c.first), c.words) << c.text;
}

TEST(UtilsTexts, QueryParameters) {
    struct Case {
        const char* link;
        QueryParameters parameters;
    };
    // The query is the text between the first "?" and the next one, split at "&" and then at "=";
    // of "c=2=3" only the "2" is kept. Nothing is decoded, so "%41+" stays as it is. Repeated keys
    // keep their order, and an empty piece between two "&" counts as a pair, though an empty query
    // gives none.
    const Case cases[] = {
        {"x?a=1&b&c=2=3", {{"a", "1"}, {"b", ""}, {"c", "2"}}},
        {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},  // no "?": the whole text
        {"https://host/p?x=%41+&y=", {{"x", "%41+"}, {"y", ""}}},
        {"x?a=1?b=2", {{"a", "1"}}},
        {"x?", {}},
        {"", {}},
        {"x?a&&b", {{"a", ""}, {"", ""}, {"b", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::GetQueryParameters(c.link), c.parameters) << c.link;
}

TEST(UtilsColours, HexRoundTrip) {
    EXPECT_EQ(Utils::ColorToHex(Color32{255, 128, 0, 255}), "FF8000");
    // Alpha is left out of the text, and small channels are padded to two digits: 1, 2 and 171
    // give 01, 02 and AB.
    EXPECT_EQ(Utils::ColorToHex(Color32{1, 2, 171, 0}), "0102AB");

    auto color = Utils::HexToColor("FF8000");
    // ASSERT, not EXPECT, because the next line dereferences the result.
    ASSERT_TRUE(color);
    // The extra parentheses keep the macro from splitting the braced list at its commas. Alpha is
    // 1 because the text carries none.
    EXPECT_EQ(*color, (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Utils::HexToColor("ff8000xyz"), color);  // beyond the sixth is ignored

    // "FF 800" has the right length and fails only because a blank is not a hex digit.
    for (const char* bad : {"#FF8000", "FF80", "", "GG8000", "FF 800"})
        EXPECT_FALSE(Utils::HexToColor(bad)) << bad;
}

TEST(UtilsDigests, GravatarKeyIsTheDigestOfTheLowerCaseAddress) {
    // The avatar service's own example address.
    const std::string expected = "0bc83cb571cd1c50ba6f3e8a78ef1346";
    EXPECT_EQ(Utils::HashEmailForGravatar("myemailaddress@example.com"), expected);
    EXPECT_EQ(Utils::HashEmailForGravatar("MyEmailAddress@example.com"), expected);
    // Turkish lower-casing turns "I" into a dotless letter, which would change the digest, so the
    // address must be lowered without regard to the device culture.
    ScopedCulture culture("tr-TR");
    EXPECT_EQ(Utils::HashEmailForGravatar("MYEMAILADDRESS@EXAMPLE.COM"), expected);
}

TEST(UtilsDigests, FileDigest) {
    zolt::test::TempFolder dir;
    // Byte i is i * 7 modulo 256, which runs through all 256 values, zero and line ends included;
    // hence the binary mode.
    std::string bytes(200'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(dir / "blob", std::ios::binary) << bytes;
    EXPECT_EQ(Utils::GetMD5File(dir / "blob"), zolt::engine::Md5::HexOf(bytes));
    std::ofstream(dir / "empty", std::ios::binary);
    // An empty file still has a digest; only a failed read gives an empty result.
    EXPECT_EQ(Utils::GetMD5File(dir / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_FALSE(Utils::GetMD5File(dir / "missing"));
    EXPECT_FALSE(Utils::GetMD5File(dir.path()));  // a folder cannot be read
}
