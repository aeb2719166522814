/*
 * Checks parsing, lookup, editing and writing of JSON documents. Numbers keep the text they came
 * with from parsing to writing, and objects keep the order in which their keys first appeared, so
 * a document can be written again without changing its values. Refused input gives a null value
 * and an error text; Parse also logs the refusal, while TryParse stays quiet. Most tests go from
 * text to a document through one helper and then compare kinds, texts or the written form.
 */
#include "engine/Json.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace zolt::engine;

namespace {

// A failed parse marks the test as failed but does not stop it; the caller then goes on with the
// value held by the result.
Json MustParse(std::string_view text) {
    auto r = Json::Parse(text);
    EXPECT_TRUE(r.ok()) << text << ": " << r.error;
    return std::move(r.value);
}

}  // namespace

TEST(Json, ScalarsKeepTheirExactTextAndKind) {
    struct Case {
        const char* text;
        JsonKind kind;
        const char* value;
    };
    // Numbers must not pass through a floating-point type, which would lose the trailing zero of
    // 1.50, the sign of -0 and digits of the long integer. Strings are unescaped to UTF-8, and an
    // escaped surrogate pair gives the same four bytes as the character written directly.
    const Case cases[] = {
        {"1.50", JsonKind::Number, "1.50"},
        {"-0", JsonKind::Number, "-0"},
        {"1E5", JsonKind::Number, "1E5"},
        {"12345678901234567890123", JsonKind::Number, "12345678901234567890123"},
        {"0.000000000000000000001", JsonKind::Number, "0.000000000000000000001"},
        {"true", JsonKind::True, "true"},
        {"false", JsonKind::False, "false"},
        {"null", JsonKind::Null, "null"},
        {" \"a\\\"b\\\\c\\/d\\n\" ", JsonKind::String, "a\"b\\c/d\n"},
        {"\"\\u00e9\\u20AC\"", JsonKind::String, "\xC3\xA9\xE2\x82\xAC"},
        {"\"\\ud83d\\ude00\"", JsonKind::String, "\xF0\x9F\x98\x80"},  // surrogate pair
        {"\"\xF0\x9F\x98\x80\"", JsonKind::String, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        Json j = MustParse(c.text);
        EXPECT_EQ(j.Kind(), c.kind) << c.text;
        EXPECT_EQ(j.Text(), c.value) << c.text;
    }
    // Inside containers the number text stays as sent too.
    Json doc = MustParse(R"({"price":1.50,"list":[2.0, 1e2]})");
    EXPECT_EQ(doc.Find("price")->Text(), "1.50");
    EXPECT_EQ(doc.Find("list")->At(0)->Text(), "2.0");
    EXPECT_EQ(doc.Find("list")->At(1)->Text(), "1e2");
    // Text is for scalars; a container has none of its own.
    EXPECT_EQ(doc.Text(), "");
}

TEST(Json, ObjectsKeepMemberOrderAndFindByKeyAtAnySize) {
    Json doc = MustParse(R"({"z":1,"a":2,"m":{"k":"v"},"a":3})");
    ASSERT_TRUE(doc.IsObject());
    ASSERT_EQ(doc.Size(), 3u);  // a repeated key replaces the value in its first place
    std::string keys;
    for (const auto& m : doc.Members()) keys += m.key;
    EXPECT_EQ(keys, "zam");
    EXPECT_EQ(doc.Find("a")->Text(), "3");
    EXPECT_EQ(doc.Find("m")->Find("k")->Text(), "v");
    EXPECT_EQ(doc.Find("missing"), nullptr);
    // Find and At on the wrong kind return null, so a lookup on a document of unexpected shape
    // gives null too.
    EXPECT_EQ(doc.Find("z")->Find("x"), nullptr);  // not an object
    EXPECT_EQ(doc.At(0), nullptr);                 // not an array

    // Large objects go through the hash index; every key stays reachable through growth and
    // removal, and order is still insertion order.
    Json big = Json::Object();
    for (int i = 0; i < 5000; ++i) big.Set("key" + std::to_string(i), Json::Number(i));
    ASSERT_EQ(big.Size(), 5000u);
    for (int i = 0; i < 5000; i += 7)
        ASSERT_EQ(big.Find("key" + std::to_string(i))->Text(), std::to_string(i));
    EXPECT_TRUE(big.Remove("key10"));
    EXPECT_FALSE(big.Remove("key10"));
    EXPECT_EQ(big.Find("key10"), nullptr);
    EXPECT_EQ(big.Find("key11")->Text(), "11");
    // Removing key10 from place 10 moves each later member forward by one. The lookups of key11
    // and key12 must still land on the right members after that shift.
    EXPECT_EQ(big.Members()[10].key, "key11");
    big.Set("key12", Json::String("x"));
    // Setting key12 replaces its value and adds no member: 5000 less the one removed.
    EXPECT_EQ(big.Size(), 4999u);
    EXPECT_EQ(big.Find("key12")->Text(), "x");

    // Parsed large objects are indexed the same way.
    std::string text = "{";
    // Gives {"k0":0,"k1":1,...}, with a comma before each member but the first.
    for (int i = 0; i < 300; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    Json parsed = MustParse(text);
    EXPECT_EQ(parsed.Find("k299")->Text(), "299");
    EXPECT_EQ(parsed.Members().back().key, "k299");

    // Repeated keys in a parsed object above the index threshold, then members added to it.
    Json dup = MustParse(R"({"a":1,"b":2,"a":3,"c":4,"b":5,"d":6,"a":7,"e":8,"c":9,"f":10})");
    ASSERT_EQ(dup.Size(), 6u);
    // Ten members in the text shrink to six. Each key has its last value in its first place: b
    // reads 2, then 5, and is written second.
    EXPECT_EQ(dup.Write(), R"({"a":7, "b":5, "c":9, "d":6, "e":8, "f":10})");
    for (const char* k : {"g", "h", "i", "j", "k", "l", "m"}) dup.Set(k, Json::String(k));
    // Checks the keys from the text as well as the added ones, since the index has to be right
    // after both the merging of repeats and the growth to 13 members.
    for (const char* k : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"})
        ASSERT_NE(dup.Find(k), nullptr) << k;
    EXPECT_EQ(dup.Find("m")->Text(), "m");
}

TEST(Json, MalformedTextGivesAnErrorAndOneLogLine) {
    // Covers cut-off text, trailing content, leading zeros, a lone surrogate, raw control
    // characters, invalid UTF-8 and comments. The last entry is well-formed as a number but is
    // refused for its huge exponent.
    const char* cases[] = {
        "",      "{",           "{\"a\":}", "[1,]",           "{\"a\" 1}",
        "nul",   "01",          "1.",       "\"unterminated", "{} {}",
        "[1] x", "\"\\ud800\"", "\"\\x\"",  "\"a\x01\"",      "'a'",
        "{a:1}", "\xFF",        "// c\n1",  "1e999999999999",
    };
    for (const char* text : cases) {
        // A new capture for each text, so that exactly one line can be expected per failure.
        LogCapture capture;
        auto r = Json::Parse(text);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_TRUE(r.value.IsNull()) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_EQ(capture.Lines().size(), 1u) << text;
        EXPECT_TRUE(capture.Contains("Malformed JSON")) << text;
    }
    LogCapture quiet;
    EXPECT_FALSE(Json::TryParse("{").ok());
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST(Json, NestingDeeperThanTheLimitIsRefused) {
    // The limit is inclusive: kMaxDepth nested arrays parse and one more is refused.
    std::string ok(Json::kMaxDepth, '[');
    ok += std::string(Json::kMaxDepth, ']');
    EXPECT_TRUE(Json::Parse(ok).ok());

    std::string deep(Json::kMaxDepth + 1, '[');
    deep += std::string(Json::kMaxDepth + 1, ']');
    LogCapture capture;
    EXPECT_FALSE(Json::Parse(deep).ok());
    EXPECT_EQ(capture.Lines().size(), 1u);

    // Far past the limit (no stack growth on the way to the refusal).
    std::string huge(1'000'000, '[');
    // The text is unclosed as well and would fail anyway; what matters is that a million open
    // brackets end in an ordinary error.
    EXPECT_FALSE(Json::Parse(huge).ok());
    std::string objects;
    // Nesting through object members has to meet the same limit as nesting through arrays.
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(Json::Parse(objects).ok());
}

TEST(Json, ANodeBudgetRefusesDocumentsThatWouldBuildMore) {
    // Five values: the object, the array, its two numbers and the null.
    const std::string_view text = R"({"a":[1,2],"b":null})";
    // The budget is inclusive: five values fit a budget of 5, and with 4 the fifth is refused.
    // Containers count as values just as scalars do, and keys do not.
    EXPECT_TRUE(Json::TryParse(text, 5).ok());
    LogCapture log;
    JsonResult over = Json::Parse(text, 4);
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.error, "more than 4 values in 20 bytes");
    EXPECT_TRUE(over.value.IsNull());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(Json::TryParse("[[[]]]", 2).ok());
    EXPECT_TRUE(Json::TryParse("7", 1).ok());
    // A budget of 0 means no values at all, not "unlimited".
    EXPECT_FALSE(Json::TryParse("7", 0).ok());
}

TEST(Json, WriterProducesTheWireTextByteForByte) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The written spacing is part of the format: a comma is followed by a space, a colon is not,
    // and an array has a space before its closing bracket even when empty, while an empty object
    // is "{}".
    const Case cases[] = {
        {R"({"a":1,"b":"x","c":true,"d":null})", R"({"a":1, "b":"x", "c":true, "d":null})"},
        {R"({})", R"({})"},
        {R"([])", R"([ ])"},
        {R"([1])", R"([1 ])"},
        {R"([1,2,3])", R"([1, 2, 3 ])"},
        {R"([[],{},[1,[2]]])", R"([[ ], {}, [1, [2 ] ] ])"},
        {R"({"n":{"m":[1.50,-0,2E3]}})", R"({"n":{"m":[1.50, -0, 2E3 ]}})"},
        // The seven short escapes; the other control characters as \u00XX (lower-case hex);
        // '/', non-ASCII and DEL unchanged.
        {R"("q\"b\\s\/b\bt\tn\nf\fr\r")", "\"q\\\"b\\\\s/b\\bt\\tn\\nf\\fr\\r\""},
        {R"("\u00e9\u0001\u007f")", "\"\xC3\xA9\\u0001\x7F\""},
        {R"(["\u0000\u000b\u001f\u001a", {"\u0002k":"\u0010"}])",
         R"(["\u0000\u000b\u001f\u001a", {"\u0002k":"\u0010"} ])"},
        {R"({"k\"ey":"v"})", R"({"k\"ey":"v"})"},
    };
    for (const auto& c : cases) {
        Json j = MustParse(c.in);
        EXPECT_EQ(j.Write(), c.out) << c.in;
        // WrittenSize has to match the written text byte for byte, escapes included.
        EXPECT_EQ(j.WrittenSize(), std::string(c.out).size()) << c.in;
    }
    EXPECT_EQ(Json().Write(), "null");

    // Every control character survives the round trip, so a cached document stays readable.
    std::string all;
    // Includes the zero byte, so the text must be handled by its length and not as a
    // zero-terminated string.
    for (int c = 0; c < 0x20; ++c) all += static_cast<char>(c);
    Json text = Json::String(all);
    JsonResult back = Json::TryParse(text.Write());
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value.Text(), all);
}

TEST(Json, BuildingApiMakesEveryKind) {
    Json body = Json::Object();
    body.Set("id", Json::Number(42));
    // The largest 64-bit unsigned value; going through a double would round it and change its
    // digits.
    body.Set("big", Json::Number(std::uint64_t{18446744073709551615u}));
    body.Set("neg", Json::Number(-7LL));
    body.Set("ratio", Json::Number(0.1));
    body.Set("huge", Json::Number(1e20));
    // A float is written with the digits it needs as a float. Widened to double first, 0.1f would
    // show as 0.10000000149011612.
    body.Set("f", Json::Number(0.1f));
    // JSON has no notation for NaN, so it is written as null.
    body.Set("nan", Json::Number(std::numeric_limits<double>::quiet_NaN()));
    body.Set("text", Json::NumberText("1.50"));
    body.Set("name", Json::String("a\"b"));
    body.Set("on", Json::Bool(true));
    body.Set("off", Json::Bool(false));
    // Set returns the stored value itself, so the pushes below fill the list already inside body.
    Json& list = body.Set("list", Json::Array());
    list.Push(Json::Number(1));
    list.Push(Json::Null());
    EXPECT_EQ(body.Write(), R"({"id":42, "big":18446744073709551615, "neg":-7, "ratio":0.1, )"
                            R"("huge":100000000000000000000, "f":0.1, "nan":null, "text":1.50, )"
                            R"("name":"a\"b", "on":true, "off":false, "list":[1, null ]})");
    {
        LogCapture capture;
        // Text that is not a valid JSON number gives null and one log line, so it cannot end up in
        // a written document.
        EXPECT_TRUE(Json::NumberText("1.").IsNull());
        EXPECT_TRUE(Json::NumberText("abc").IsNull());
        EXPECT_EQ(capture.Lines().size(), 2u);
    }

    // Move leaves null behind; Clone is deep and equal.
    Json copy = body.Clone();
    EXPECT_TRUE(copy == body);
    // If the clone shared its list with body, both would change here and still compare equal.
    copy.Find("list")->Push(Json::Number(2));
    EXPECT_FALSE(copy == body);
    Json moved = std::move(copy);
    EXPECT_TRUE(copy.IsNull());  // NOLINT: reading the moved-from node is defined
    EXPECT_EQ(moved.Find("list")->Size(), 3u);

    // Setting on a scalar turns it into an object; pushing turns it into an array.
    Json s = Json::String("x");
    // The old string is discarded, not kept as a member; the push further down drops the object's
    // member in the same way.
    s.Set("a", Json::Number(1));
    EXPECT_EQ(s.Write(), R"({"a":1})");
    s.Push(Json::Number(2));
    EXPECT_EQ(s.Write(), "[2 ]");
}

TEST(Json, WrittenTextParsesBackToTheSameDocument) {
    const char* texts[] = {
        R"({"route":"connector.entryHandler.entry","msg":{"a":[1,2.50,{"b":"\"\\\n"}],"c":{}}})",
        R"([true,false,null,"",[],{}])",
        R"("\ud83d\ude00 \u00e9")",
    };
    for (const char* t : texts) {
        Json a = MustParse(t);
        Json b = MustParse(a.Write());
        // Documents are compared, not texts, because the writer's spacing differs from the
        // input's.
        EXPECT_TRUE(a == b) << t;
    }
}

TEST(Json, SharedDocumentsKeepSubNodesAlive) {
    JsonPtr sub;
    {
        JsonPtr doc = Share(MustParse(R"({"config":{"level":5}})"));
        // The pointer shares ownership of the whole document but points at the "config" node. When
        // doc goes out of scope, sub alone keeps the document, and with it the node, alive.
        sub = JsonPtr(doc, doc->Find("config"));
    }
    EXPECT_EQ(sub->Find("level")->Text(), "5");
}
