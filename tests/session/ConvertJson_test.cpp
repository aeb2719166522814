// Value conversions, record fields and the tried lookup.
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "session/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zolt;
using engine::Json;
using engine::LogCapture;

namespace {

// Wraps raw text in a string node without going through the parser, so a case can hold text that
// is hard to write as JSON, such as tabs, embedded NULs or a lone sign.
Json S(std::string text) {
    return Json::String(std::move(text));
}

}  // namespace

TEST(ConvertJson, NumberStyleTexts) {
    struct Case {
        const char* text;
        double number;  // ToDouble
        std::int32_t rounded;
    };
    // Accepted are white space around the number, one sign before or after it, commas once a digit
    // has come, and one decimal point. The size of comma groups is not checked, so "1,,000.5"
    // reads as 1000.5, but a comma after the point spoils the text. A space may stand before a
    // trailing sign, not after a leading one.
    const Case cases[] = {
        {"42", 42, 42},
        {" 42 ", 42, 42},
        {"\t42\n", 42, 42},
        {"+42", 42, 42},
        {"42+", 42, 42},
        {"-42", -42, -42},
        {"42-", -42, -42},
        {" 42 - ", -42, -42},
        {"1,000", 1000, 1000},
        {"1,,000.5", 1000.5, 1000},
        {"1,", 1, 1},
        {"2.5", 2.5, 2},
        {"3.5", 3.5, 4},
        {"0.5", 0.5, 0},
        {"1.5", 1.5, 2},
        {"-2.5", -2.5, -2},
        {"-3.5", -3.5, -4},
        {".5", 0.5, 0},
        {"5.", 5, 5},
        {"1.50", 1.5, 2},
        {"007", 7, 7},
        // Not the Number style: 0.
        {"1.5E3", 0, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {" ", 0, 0},
        {"+-42", 0, 0},
        {"-42-", 0, 0},
        {"- 42", 0, 0},
        {",5", 0, 0},
        {"1,000.5,5", 0, 0},
        {"1.2.3", 0, 0},
        {".", 0, 0},
        {"0x10", 0, 0},
        {"(5)", 0, 0},
        {"$5", 0, 0},
        {"Infinity", 0, 0},
        {"NaN", 0, 0},
        {"true", 0, 0},
        {"4 2", 0, 0},
    };
    for (const auto& c : cases) {
        Json node = S(c.text);
        EXPECT_EQ(ConvertJson::ToDouble(node), c.number) << '"' << c.text << '"';
        auto r = ConvertJson::ToInt32(node);
        EXPECT_TRUE(r.ok()) << c.text;
        EXPECT_EQ(r.value, c.rounded) << '"' << c.text << '"';
    }
    // The length is passed because a string built from the bare literal would stop at the first
    // NUL.
    EXPECT_EQ(ConvertJson::ToInt32(S(std::string("42\0\0", 4))).value, 42);  // trailing NULs
    // The literal is in two pieces because "\02" would be read as a single octal escape. A NUL
    // between digits makes the whole text unreadable, while NULs after the number are ignored.
    EXPECT_EQ(ConvertJson::ToInt32(S(std::string("4\0"
                                                 "2",
                                                 3)))
                  .value,
              0);
    // A number node reads its exact text the same way.
    EXPECT_EQ(ConvertJson::ToInt32(Json::Parse("2.5").value).value, 2);
    EXPECT_EQ(ConvertJson::ToDouble(Json::Parse("1E3").value),
              0);  // exponents are not Number style
    EXPECT_EQ(ConvertJson::ToFloat(S("0.1")), 0.1f);
    // Fifty nines lie beyond the float limit of about 3.4e38 and give infinity with the sign kept,
    // not an error. At the other end 1e-61 is too small for a float and becomes 0.
    EXPECT_EQ(ConvertJson::ToFloat(S(std::string(50, '9'))),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(ConvertJson::ToFloat(S("-" + std::string(50, '9'))),
              -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ConvertJson::ToFloat(S("0." + std::string(60, '0') + "1")), 0.0f);
    // The double limit is about 1.8e308, so it takes 400 digits to reach infinity here.
    EXPECT_TRUE(std::isinf(ConvertJson::ToDouble(S(std::string(400, '9')))));
}

// Rounding comes before the range check. 65535.4 rounds to 65535 and fits 16 unsigned bits, while
// 65535.5 goes to the even 65536 and fails.
TEST(ConvertJson, RoundedConversionsFailOutsideTheirType) {
    struct Case {
        const char* text;
        bool int16, uint16, int32, uint32, int64;  // true: converts
    };
    // Text passes through a double even for the 64-bit target. Doubles just below 2^63 are 1024
    // apart, so 9223372036854775807 becomes 2^63 and overflows, while 9223372036854774784, which
    // is 2^63 - 1024, has a double of its own and converts exactly.
    const Case cases[] = {
        {"0", true, true, true, true, true},
        {"-0.5", true, true, true, true, true},  // rounds to 0
        {"-1", true, false, true, false, true},
        {"32767", true, true, true, true, true},
        {"32768", false, true, true, true, true},
        {"-32768", true, false, true, false, true},
        {"-32769", false, false, true, false, true},
        {"65535.4", false, true, true, true, true},
        {"65535.5", false, false, true, true, true},
        {"2147483647", false, false, true, true, true},
        {"2147483647.5", false, false, false, true, true},
        {"-2147483648.5", false, false, true, false, true},  // halfway to the even -2147483648
        {"-2147483649", false, false, false, false, true},
        {"3,000,000,000", false, false, false, true, true},
        {"4294967295", false, false, false, true, true},
        {"4294967296", false, false, false, false, true},
        {"9223372036854775807", false, false, false, false, false},  // 2^63 as a double
        {"9223372036854774784", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        Json n = S(c.text);
        EXPECT_EQ(ConvertJson::ToInt16(n).ok(), c.int16) << c.text;
        EXPECT_EQ(ConvertJson::ToUInt16(n).ok(), c.uint16) << c.text;
        EXPECT_EQ(ConvertJson::ToInt32(n).ok(), c.int32) << c.text;
        EXPECT_EQ(ConvertJson::ToUInt32(n).ok(), c.uint32) << c.text;
        EXPECT_EQ(ConvertJson::ToInt64(n).ok(), c.int64) << c.text;
    }
    // A failed conversion leaves value at 0, so the error has to be looked at to tell it from a
    // real 0. The message names the target type.
    auto minus = ConvertJson::ToUInt32(S("-1"));
    EXPECT_EQ(minus.error, ConvertError::Overflow);
    EXPECT_EQ(minus.value, 0u);
    EXPECT_EQ(minus.message, "Value was either too large or too small for a UInt32.");
    EXPECT_EQ(ConvertJson::ToInt32(S("-2147483648.5")).value,
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ConvertJson::ToInt64(S("9223372036854774784")).value, 9223372036854774784);
    // On failure value_or gives the caller's fallback, where value would give 0.
    EXPECT_EQ(ConvertJson::ToInt32(S("3000000000")).value_or(-1), -1);
}

// The two readers follow different rules. To_UInt64 accepts an exponent, goes through a double and
// rounds halves to even, so 12.5 gives 12. ToUInt64 refuses exponents and fractions other than
// zeros, but keeps all 64 bits. Both fail on unreadable text, where ToInt32 would give 0 and ok.
TEST(ConvertJson, UnsignedSixtyFourBitReaders) {
    struct Case {
        const char* text;
        bool strictOk;  // To_UInt64
        std::uint64_t strict;
        bool numberOk;  // ToUInt64
        std::uint64_t number;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: To_UInt64 lands on the even
    // neighbour 2^53 and ToUInt64 keeps the last digit. For To_UInt64 an exponent that is too
    // large fails, while one that is too small gives 0.
    const Case cases[] = {
        {"1500", true, 1500, true, 1500},
        {"1.5E3", true, 1500, false, 0},
        {"1.5e+3", true, 1500, false, 0},
        {"2.5", true, 2, false, 0},
        {"12.00", true, 12, true, 12},
        {"12.5", true, 12, false, 0},
        {" 1,000 ", true, 1000, true, 1000},
        {"-0", true, 0, true, 0},
        {"-1", false, 0, false, 0},
        {"5-", false, 0, false, 0},
        {"abc", false, 0, false, 0},
        {"", false, 0, false, 0},
        {"1e", false, 0, false, 0},
        {"18446744073709551615", false, 0, true, 18446744073709551615u},  // 2^64 as a double
        {"18446744073709551616", false, 0, false, 0},
        {"9007199254740993", true, 9007199254740992u, true, 9007199254740993u},  // past 2^53
        {"1e400", false, 0, false, 0},
        {"1e-400", true, 0, false, 0},
    };
    for (const auto& c : cases) {
        Json n = S(c.text);
        auto strict = ConvertJson::To_UInt64(n);
        EXPECT_EQ(strict.ok(), c.strictOk) << c.text;
        EXPECT_EQ(strict.value, c.strict) << c.text;
        auto number = ConvertJson::ToUInt64(n);
        EXPECT_EQ(number.ok(), c.numberOk) << c.text;
        EXPECT_EQ(number.value, c.number) << c.text;
        // The message quotes the text as it came. For empty text both spaces around it remain, as
        // in "Cannot parse  to ulong".
        if (!number.ok())
            EXPECT_EQ(number.message, std::string("Cannot parse ") + c.text + " to ulong");
    }
}

TEST(ConvertJson, BytesBooleansAndTexts) {
    struct ByteCase {
        const char* text;
        std::uint8_t value;
    };
    // Bytes have a stricter style than the wider types: digits with a leading sign and white space
    // around them. A point, a comma or a trailing sign gives 0, and so does a number past 255,
    // which is neither clamped nor wrapped.
    const ByteCase bytes[] = {{"7", 7},  {" +7 ", 7}, {"255", 255}, {"256", 0},
                              {"-1", 0}, {"-0", 0},   {"7.0", 0},   {"1,0", 0},
                              {"7-", 0}, {"abc", 0},  {"0007", 7},  {"99999999999999999999", 0}};
    for (const auto& c : bytes) EXPECT_EQ(ConvertJson::ToByte(S(c.text)), c.value) << c.text;

    struct BoolCase {
        const char* text;
        bool value;
    };
    // The word has to be whole, but its letter case and the white space around it do not matter in
    // these cases. Numbers as text are not truth values, so "1" is false.
    const BoolCase bools[] = {{"true", true}, {"True", true},   {"TRUE", true}, {" true\t", true},
                              {"1", false},   {"false", false}, {"yes", false}, {"tru", false},
                              {"", false},    {"t rue", false}};
    for (const auto& c : bools) EXPECT_EQ(ConvertJson::ToBoolean(S(c.text)), c.value) << c.text;
    EXPECT_TRUE(ConvertJson::ToBoolean(Json::Bool(true)));
    // A number node is judged like the text "1" and is false, unlike a plain C++ integer, where 2
    // counts as true in the next test.
    EXPECT_FALSE(ConvertJson::ToBoolean(Json::Number(1)));

    EXPECT_EQ(ConvertJson::ToString(S("abc")), "abc");
    EXPECT_EQ(ConvertJson::ToInt32(S("abc")).value, 0);
    // A number node gives back the text it was written with, trailing zero included.
    EXPECT_EQ(ConvertJson::ToString(Json::Parse("1.50").value), "1.50");
    EXPECT_EQ(ConvertJson::ToString(Json::Parse(R"({"a":1})").value), "");
    EXPECT_EQ(ConvertJson::ToString(nullptr), "");

    // Objects and arrays have the empty value text.
    Json empty = Json::Parse("{}").value, full = Json::Parse(R"({"a":1})").value;
    Json list = Json::Parse("[1]").value;
    EXPECT_EQ(ConvertJson::ToInt32(full).value, 0);
    EXPECT_TRUE(ConvertJson::ToInt32(full).ok());
    EXPECT_FALSE(ConvertJson::HasChildNodes(empty));
    EXPECT_TRUE(ConvertJson::HasChildNodes(full));
    EXPECT_TRUE(ConvertJson::HasChildNodes(list));
    EXPECT_FALSE(ConvertJson::HasChildNodes(S("x")));
    EXPECT_FALSE(ConvertJson::HasChildNodes(5));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(full));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(S("")));
    EXPECT_FALSE(ConvertJson::HasEmptyValue(S("x"), true));
    // Empty is about a node's text, not about the amount: the plain integer 7 counts as empty too.
    EXPECT_TRUE(ConvertJson::HasEmptyValue(7));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(nullptr));
}

// The same conversions on C++ values instead of nodes. A null pointer reads as 0, floating values
// round half to even, and both kinds of C++ string follow the text rules, so "42-" is -42.
TEST(ConvertJson, PlainValues) {
    EXPECT_EQ(ConvertJson::ToDouble(nullptr), 0);
    EXPECT_EQ(ConvertJson::ToInt32(nullptr).value, 0);
    EXPECT_EQ(ConvertJson::ToInt32(2.5).value, 2);
    EXPECT_EQ(ConvertJson::ToInt32(3.5f).value, 4);
    EXPECT_EQ(ConvertJson::ToInt32(true).value, 1);
    EXPECT_EQ(ConvertJson::ToInt32("42-").value, -42);
    EXPECT_EQ(ConvertJson::ToInt32(std::string("1,000")).value, 1000);
    EXPECT_FALSE(ConvertJson::ToInt32(3000000000LL).ok());
    EXPECT_FALSE(ConvertJson::ToUInt32(-1).ok());
    // A real NaN fails, unlike the text "NaN", which reads as 0.
    EXPECT_FALSE(ConvertJson::ToInt32(std::nan("")).ok());
    // Through a double this value would become 2^63 and overflow, as the same digits do when they
    // come as text.
    EXPECT_EQ(ConvertJson::ToInt64(std::numeric_limits<std::int64_t>::max()).value,
              std::numeric_limits<std::int64_t>::max());  // integers stay exact
    EXPECT_EQ(ConvertJson::ToUInt32(4294967295u).value, 4294967295u);
    EXPECT_EQ(ConvertJson::ToFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ConvertJson::ToString(true), "True");
    EXPECT_EQ(ConvertJson::ToString(-7), "-7");
    EXPECT_EQ(ConvertJson::ToString(0.1), "0.1");
    // Out of range gives 0, not the 44 that a plain cast of 300 to a byte would leave.
    EXPECT_EQ(ConvertJson::ToByte(300), 0);
    // A floating value is rounded, here to the even 8, although the text "7.0" is refused.
    EXPECT_EQ(ConvertJson::ToByte(7.5), 8);
    EXPECT_TRUE(ConvertJson::ToBoolean(2));
    EXPECT_TRUE(ConvertJson::ToBoolean("True"));
    EXPECT_EQ(ConvertJson::To_UInt64(1500).value, 1500u);
    // Null is a failure for this reader, where ToInt32 takes it as 0.
    EXPECT_FALSE(ConvertJson::ToUInt64(nullptr).ok());
}

// The lookup keeps a key that holds null apart from one that is absent: "n" gives a null node, "x"
// a null pointer. A missing document, or one that is a scalar such as the number under "b", also
// gives a null pointer.
TEST(DictionaryExtensions, GetValue) {
    Json doc = Json::Parse(R"({"a":{"b":2},"n":null})").value;
    EXPECT_EQ(DictionaryExtensions::GetValue(doc, "a")->Find("b")->Text(), "2");
    EXPECT_TRUE(DictionaryExtensions::GetValue(doc, "n")->IsNull());
    EXPECT_EQ(DictionaryExtensions::GetValue(doc, "x"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(nullptr, "a"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(doc.Find("a")->Find("b"), "a"), nullptr);
}

// ReadField returns true when it has set the variable. An absent or null field returns false and
// logs nothing, so the default the caller put in the variable stays. A number beyond the type is
// stored as the nearest limit, and one log line names the key.
TEST(RecordField, AbsentKeepsDefaultsAndOverflowClampsWithOneLine) {
    Json record = Json::Parse(R"({
        "level": 12, "power": "3,000,000,000", "debt": -5, "small": 70000, "tiny": -70000,
        "gold": 2.5, "neg64": "-1", "frac64": "12.5", "huge64": "99999999999999999999",
        "id64": "18446744073709551615", "flag": "True", "name": "Zed", "ratio": "0.25",
        "nothing": null, "obj": {"a":1}, "byte": "300", "rate": "1.5E3"
    })")
                      .value;

    struct IntCase {
        const char* key;
        std::int64_t expected;
        int lines;
    };
    LogCapture capture;
    std::int32_t level = -1;
    EXPECT_TRUE(ReadField(record, "level", level));
    EXPECT_EQ(level, 12);
    std::int32_t missing = 77;
    EXPECT_FALSE(ReadField(record, "missing", missing));
    EXPECT_FALSE(ReadField(record, "nothing", missing));
    EXPECT_EQ(missing, 77);
    EXPECT_TRUE(capture.Lines().empty());

    // The field comes by value, so its type selects the conversion under test. Its start value
    // differs from the expected one in each call below, which would expose a read that stored
    // nothing. Clearing first makes the count of one belong to this read alone.
    const auto clamped = [&](auto field, const char* key, auto expected) {
        capture.Clear();
        EXPECT_TRUE(ReadField(record, key, field)) << key;
        EXPECT_EQ(field, expected) << key;
        EXPECT_EQ(capture.Lines().size(), 1u) << key;
        EXPECT_TRUE(capture.Contains(key)) << key;
    };
    // 3,000,000,000 is past the int32 limit of 2147483647 but fits uint32 and int64, so the same
    // field reads exactly and without a log line further down.
    clamped(std::int32_t{0}, "power", std::numeric_limits<std::int32_t>::max());
    clamped(std::uint32_t{9}, "debt", 0u);
    clamped(std::int16_t{0}, "small", std::numeric_limits<std::int16_t>::max());
    clamped(std::int16_t{0}, "tiny", std::numeric_limits<std::int16_t>::min());
    clamped(std::uint16_t{0}, "small", std::numeric_limits<std::uint16_t>::max());
    clamped(std::uint64_t{9}, "neg64", std::uint64_t{0});
    clamped(std::uint64_t{9}, "huge64", std::numeric_limits<std::uint64_t>::max());

    // None of the reads in this group may log, including those that end in 0.
    capture.Clear();
    EXPECT_EQ(GetField<std::uint32_t>(record, "power"), 3000000000u);
    EXPECT_EQ(GetField<std::int64_t>(record, "power"), 3000000000);
    EXPECT_EQ(GetField<std::int32_t>(record, "gold"), 2);
    EXPECT_EQ(GetField<std::uint64_t>(record, "id64"), 18446744073709551615u);
    // The default 5 is for an absent field. This one is present, so having no number in it gives
    // 0.
    EXPECT_EQ(GetField<std::int32_t>(record, "obj", 5), 0);   // an object's value text is empty
    EXPECT_EQ(GetField<std::int32_t>(record, "rate", 5), 0);  // unparsable: 0, as ToInt32
    EXPECT_TRUE(GetField<bool>(record, "flag"));
    EXPECT_EQ(GetField<std::string>(record, "name"), "Zed");
    EXPECT_EQ(GetField<std::string>(record, "missing", "dflt"), "dflt");
    EXPECT_EQ(GetField<float>(record, "ratio"), 0.25f);
    EXPECT_EQ(GetField<double>(record, "ratio"), 0.25);
    // Bytes do not clamp: "300" gives 0 with no log line, neither 255 nor the default 4.
    EXPECT_EQ(GetField<std::uint8_t>(record, "byte", 4), 0);
    EXPECT_TRUE(capture.Lines().empty());

    // A 64-bit unsigned field that is not an integer keeps its value, with one line.
    std::uint64_t kept = 42;
    // The result is false as for an absent field; the log line is what tells the two apart.
    EXPECT_FALSE(ReadField(record, "frac64", kept));
    EXPECT_EQ(kept, 42u);
    EXPECT_EQ(capture.Lines().size(), 1u);

    // Values at hand: array elements.
    Json list = Json::Parse(R"([1, "x", 99999999999])").value;
    EXPECT_EQ(GetValue<std::int32_t>(list.At(0), "list[0]"), 1);
    EXPECT_EQ(GetValue<std::int32_t>(list.At(1), "list[1]", 3), 0);
    EXPECT_EQ(GetValue<std::int32_t>(list.At(2), "list[2]"),
              std::numeric_limits<std::int32_t>::max());
    // Past the end of the array the element is absent and the default comes back, while the
    // unreadable "x" above gives 0 in spite of its default.
    EXPECT_EQ(GetValue<std::int32_t>(list.At(9), "list[9]", 3), 3);
}
