// The shared collection, text, number and wait helpers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ActionExtensions.h"
#include "data/ArrayExtensions.h"
#include "data/DictionaryExtensions.h"
#include "data/LinqExtensions.h"
#include "data/NumberExtensions.h"
#include "data/StringExtensions.h"
#include "data/TypeHelper.h"
#include "data/Yielders.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace zolt;
using engine::Device;
using engine::DeviceSettings;
using engine::LogCapture;

namespace {

// Sets the device culture for the length of a scope. The end of the scope calls Device::Reset and
// does not bring back the culture set before, so an outer scope should not be relied on after an
// inner one has ended.
class ScopedCulture {
public:
    explicit ScopedCulture(std::string name) {
        DeviceSettings settings;
        settings.cultureName = std::move(name);
        Device::Configure(settings);
    }
    ~ScopedCulture() { Device::Reset(); }
};

}  // namespace

TEST(ActionExtensions, FiresOnlyASetCallback) {
    std::function<void(int, const std::string&)> empty;
    // Calling an empty std::function directly throws std::bad_function_call, so Fire has to test
    // it first.
    ActionExtensions::Fire(empty, 1, "x");  // nothing happens, nothing is raised
    int sum = 0;
    std::function<void(int, int, int, int)> four = [&](int a, int b, int c, int d) {
        sum = a + b + c + d;
    };
    ActionExtensions::Fire(four, 1, 2, 3, 4);
    EXPECT_EQ(sum, 10);
    bool called = false;
    std::function<void()> none = [&] { called = true; };
    ActionExtensions::Fire(none);
    EXPECT_TRUE(called);
}

TEST(DictionaryExtensions, LookupsWithDefaults) {
    std::map<std::string, int> counts;
    DictionaryExtensions::UpdateOrInsert(counts, "a", 1);
    // The call returns the map itself and not a copy, otherwise "b" would be missing from counts
    // in the next check.
    DictionaryExtensions::UpdateOrInsert(counts, "a", 5).emplace("b", 2);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));

    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, "a", -1), 5);
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, "z", -1), -1);
    // Asking for a missing key must not add it, as operator[] would.
    EXPECT_EQ(counts.count("z"), 0u);

    // The reference leads into the map: the 7 written through it is what the second call finds, so
    // an existing entry is not replaced.
    int& fresh = DictionaryExtensions::GetOrInsertNew(counts, "n");
    EXPECT_EQ(fresh, 0);
    fresh = 7;
    EXPECT_EQ(DictionaryExtensions::GetOrInsertNew(counts, "n"), 7);

    std::unordered_map<int, std::vector<int>> lists;
    DictionaryExtensions::GetOrInsertNew(lists, 3).push_back(9);
    EXPECT_EQ(lists.at(3), std::vector<int>{9});
}

TEST(TypeHelper, DefaultsOfEachKind) {
    EXPECT_TRUE(TypeHelper::IsDefault(0));
    EXPECT_FALSE(TypeHelper::IsDefault(3));
    EXPECT_TRUE(TypeHelper::IsDefault(std::string()));
    // A pair counts as default only when both parts do: {0, "x"} fails because of its text.
    EXPECT_TRUE(TypeHelper::IsDefault(std::pair<int, std::string>{}));
    EXPECT_FALSE(TypeHelper::IsDefault(std::pair<int, std::string>{0, "x"}));
    const int* none = nullptr;
    EXPECT_TRUE(TypeHelper::IsDefault(none));
    EXPECT_TRUE(TypeHelper::IsDefault(std::shared_ptr<int>()));
    int value = 1;
    EXPECT_FALSE(TypeHelper::IsDefault(&value));
}

TEST(ArrayExtensions, ToListKeepsOrder) {
    int values[] = {3, 1, 2};
    EXPECT_EQ(ArrayExtensions::ToList(values), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ArrayExtensions::ToList(std::span<const int>(values)), (std::vector<int>{3, 1, 2}));
}

TEST(LinqExtensions, ChunkBy) {
    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int size;
        std::vector<std::size_t> chunks;
    };
    // Size 0 gives one chunk with everything, and -4 works like 4. The smallest int has no
    // positive counterpart in int, so negating it would overflow; it also gives a single chunk.
    // Empty input gives no chunks at all, even for size 0.
    for (const Case& c : {Case{4, {4, 4, 2}}, Case{0, {10}}, Case{10, {10}}, Case{11, {10}},
                          Case{1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, Case{-4, {4, 4, 2}},
                          Case{std::numeric_limits<int>::min(), {10}}}) {
        auto chunks = LinqExtensions::ChunkBy(ten, c.size);
        std::vector<std::size_t> sizes;
        for (auto& chunk : chunks) sizes.push_back(chunk.size());
        EXPECT_EQ(sizes, c.chunks) << "chunk size " << c.size;
    }
    auto chunks = LinqExtensions::ChunkBy(ten, 4);
    EXPECT_EQ(chunks[2], (std::vector<int>{8, 9}));
    EXPECT_TRUE(LinqExtensions::ChunkBy(std::vector<int>{}, 4).empty());
    EXPECT_TRUE(LinqExtensions::ChunkBy(std::vector<int>{}, 0).empty());
}

TEST(LinqExtensions, MinByAndMaxByKeepTheEarlierOfTies) {
    struct Item {
        int id;
        int key;
    };
    auto key = [](const Item& i) { return i.key; };
    // Items 1 and 2 share the smallest key, and the earlier one has to win.
    std::vector<Item> mins{{0, 3}, {1, 1}, {2, 1}};
    EXPECT_EQ(LinqExtensions::MinBy(mins, key)->id, 1);
    std::vector<Item> maxes{{0, 2}, {1, 5}, {2, 5}};
    EXPECT_EQ(LinqExtensions::MaxBy(maxes, key)->id, 1);

    // No key: a keyless best is replaced, a keyless element never wins.
    auto maybe = [](const Item& i) { return i.key < 0 ? std::nullopt : std::optional<int>(i.key); };
    std::vector<Item> gaps{{0, -1}, {1, 4}, {2, -1}, {3, 2}};
    // Item 0 has no key and gives way to item 1 with key 4; item 2 is passed over, and item 3 wins
    // with key 2.
    EXPECT_EQ(LinqExtensions::MinBy(gaps, maybe)->id, 3);
    EXPECT_EQ(LinqExtensions::MaxBy(gaps, maybe)->id, 1);

    // An empty best (null) is replaced; a null element is passed over.
    Item a{0, 9}, b{1, 4};
    std::vector<const Item*> pointers{nullptr, &a, nullptr, &b};
    // Reads through the pointer without a test, so MinBy must not call it for the null elements.
    auto deref = [](const Item* i) { return i->key; };
    // The result holds an element, which is itself a pointer here, so one dereference gives the
    // address to compare. Key 4 of b beats key 9 of a.
    EXPECT_EQ(*LinqExtensions::MinBy(pointers, deref), &b);
}

TEST(LinqExtensions, MinByFailuresAreResults) {
    LogCapture log;
    std::function<int(int)> noSelector;
    std::vector<int> some{1};
    // Both arguments are unusable in this call, so the logged message shows which one was tested
    // first.
    EXPECT_FALSE(LinqExtensions::MinBy(static_cast<const std::vector<int>*>(nullptr), noSelector));
    EXPECT_TRUE(log.Contains("The source is null"));  // the sequence is tested first
    EXPECT_FALSE(LinqExtensions::MaxBy(some, noSelector));
    EXPECT_TRUE(log.Contains("The selector is null"));
    EXPECT_FALSE(LinqExtensions::MinBy(std::vector<int>{}, [](int v) { return v; }));
    EXPECT_TRUE(log.Contains("no elements"));
}

TEST(StringExtensions, UnicodeSafeSubstring) {
    const std::string pair = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    const std::string accented = "e\xCC\x81";     // e + combining acute, two units
    struct Case {
        std::string text;
        int start, length;
        std::string expected;
    };
    // Start and length count UTF-16 units, not bytes. In the first text a and b are units 0 and 1
    // and the pair is units 2 and 3, so a length of 3 would split the pair and it is left out
    // whole. A start inside an element moves on to the next one, and a start outside the text
    // gives an empty result. The last literal is broken after \xFF because a hex escape also
    // swallows following hex digits, and b is one.
    for (const Case& c : {
             Case{"ab" + pair + "c", 0, 3, "ab"},  // the pair does not fit
             Case{"ab" + pair + "c", 0, 4, "ab" + pair},
             Case{"ab" + pair + "c", 0, 99, "ab" + pair + "c"},
             Case{"ab" + pair + "c", 3, 2, "c"},  // starts on the low surrogate
             Case{"ab" + pair + "c", 2, 2, pair},
             Case{accented + "x", 1, 2, "x"},  // starts on the combining mark
             Case{accented + "x", 0, 1, ""},   // the element is two units
             Case{accented + "x", 0, 2, accented},
             Case{"abc", 3, 1, ""},  // start equal to the length
             Case{"abc", 4, 1, ""}, Case{"abc", -1, 2, ""}, Case{"abc", 0, 0, ""},
             Case{"abc", 1, 1, "b"}, Case{"", 0, 5, ""},
             Case{"a\xFF"
                  "b",
                  0, 3,
                  "a\xEF\xBF\xBD"
                  "b"},  // ill-formed byte reads as U+FFFD
         }) {
        EXPECT_EQ(StringExtensions::UnicodeSafeSubstring(c.text, c.start, c.length), c.expected)
            << c.text << " " << c.start << " " << c.length;
    }
    EXPECT_EQ(
        StringExtensions::UnicodeSafeSubstring(static_cast<const std::string*>(nullptr), 0, 3), "");
}

TEST(StringExtensions, TimeFormats) {
    // 75.25 seconds are 1 minute and 15 seconds; the micro format shows the seconds and the 250
    // milliseconds instead.
    EXPECT_EQ(StringExtensions::ToTimeFormat(75.25f), "01 : 15");
    EXPECT_EQ(StringExtensions::ToMicroTimeFormat(75.25f), "15 : 250");
    EXPECT_EQ(StringExtensions::ToTimeFormat(0), "00 : 00");
    EXPECT_EQ(StringExtensions::ToMicroTimeFormat(0.005f), "00 : 005");
    // Minutes are padded to two digits but not limited to them, and there is no hours part: 6000 /
    // 60 = 100.
    EXPECT_EQ(StringExtensions::ToTimeFormat(6000), "100 : 00");
    // Both parts carry the sign: -65 splits into -1 minute and -5 seconds.
    EXPECT_EQ(StringExtensions::ToTimeFormat(-65), "-01 : -05");
    // Converting NaN or an out-of-range float to int is undefined in C++, so these inputs need
    // fixed answers: zero for NaN, the largest int for infinity.
    EXPECT_EQ(StringExtensions::ToTimeFormat(std::numeric_limits<float>::quiet_NaN()), "00 : 00");
    EXPECT_EQ(StringExtensions::ToTimeFormat(std::numeric_limits<float>::infinity()),
              "2147483647 : 00");
}

TEST(StringExtensions, NullAwareChecks) {
    const std::string empty, text = "Ab";
    EXPECT_TRUE(StringExtensions::emptyOrNull(nullptr));
    EXPECT_TRUE(StringExtensions::emptyOrNull(&empty));
    EXPECT_FALSE(StringExtensions::emptyOrNull(&text));
    EXPECT_TRUE(StringExtensions::equals(nullptr, nullptr));
    // An empty text and null are different here, although emptyOrNull accepts both.
    EXPECT_FALSE(StringExtensions::equals(&empty, nullptr));
    EXPECT_TRUE(StringExtensions::equals(std::string_view("Ab"), text));
    EXPECT_FALSE(StringExtensions::equals(std::string_view("ab"), text));  // ordinal
    EXPECT_EQ(StringExtensions::FirstCharToUpper("daily"), "Daily");
}

TEST(NumberExtensions, ParseByTheCurrentCulture) {
    ScopedCulture english("en-US");
    EXPECT_EQ(IntExtensions::TryIntParse(" -42 "), -42);
    EXPECT_EQ(IntExtensions::TryIntParse("+7"), 7);
    EXPECT_EQ(IntExtensions::TryIntParse("2147483647"), 2147483647);
    // Whole numbers allow outer spaces and one sign directly before the digits, but no group
    // separators. 2147483648 is one more than an int can hold.
    for (const char* bad : {"", " ", "1.5", "1,000", "2147483648", "12a", "--1", "- 1", "0x10"})
        EXPECT_FALSE(IntExtensions::TryIntParse(bad)) << bad;
    EXPECT_FALSE(IntExtensions::TryIntParse(static_cast<const std::string*>(nullptr)));

    EXPECT_EQ(FloatExtensions::TryFloatParse("1,234.5"), 1234.5f);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse(" -2.5e3 "), -2500.0);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse(".5"), 0.5);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("5."), 5.0);
    // A group separator must have digits on both sides, an exponent needs digits, and the names of
    // special values are refused. 1e999 is too large for a double.
    for (const char* bad : {"", ".", "1e", "1,", ",1", "1.2.3", "NaN", "Infinity", "1e999", "abc"})
        EXPECT_FALSE(DoubleExtensions::TryDoubleParse(bad)) << bad;
    // The same text would fit a double, but the largest float is about 3.4e38.
    EXPECT_FALSE(FloatExtensions::TryFloatParse("1e39"));  // beyond float

    // Replaces the English culture for the rest of the test. The separators swap roles, so "1,2,3"
    // now holds two decimal marks and is refused.
    ScopedCulture german("de-DE");
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("1.234,5"), 1234.5);
    EXPECT_FALSE(DoubleExtensions::TryDoubleParse("1,2,3"));
}

class YieldersTest : public test::EngineTest {
protected:
    // Counts how often it has been resumed, first after the timed wait and then after the end of
    // the frame. The counter belongs to the caller and must outlive the routine.
    engine::Routine WaitTwice(int* resumed) {
        co_await Yielders::Get(0.1f);
        ++*resumed;
        co_await Yielders::EndOfFrame();
        ++*resumed;
    }
};

TEST_F(YieldersTest, OneSharedWaitPerDuration) {
    // Addresses are compared, since the point is that the same wait object is handed out again,
    // not an equal one.
    EXPECT_EQ(&Yielders::Get(1.0f), &Yielders::Get(1.0f));
    EXPECT_NE(&Yielders::Get(1.0f), &Yielders::Get(1.5f));
    // The two zeros compare equal but differ in their bits, so a cache keyed on the bits would
    // fail here.
    EXPECT_EQ(&Yielders::Get(0.0f), &Yielders::Get(-0.0f));
    EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());

    auto& holder = MakeObject("holder");
    struct Host : engine::Component {};
    Host* host = holder.AddComponent<Host>();
    int resumed = 0;
    host->StartRoutine(WaitTwice(&resumed));
    Step();  // 1/30 s
    EXPECT_EQ(resumed, 0);
    // Four steps make about 0.133 s. The routine passes the 0.1 s wait in the last of them and is
    // resumed again at the end of that same frame, which gives 2.
    Step(3);  // past 0.1 s, then the end of that frame
    EXPECT_EQ(resumed, 2);
}
