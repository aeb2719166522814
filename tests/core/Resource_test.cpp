// The resource snapshot: its reading of one resource object, the bonuses, the upkeep, the
// extrapolation of the amount, and the model slots it is stored in.
#include "core/Resource.h"

#include "core/Game.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

namespace {

using zolt::Game;
using zolt::Resource;
using zolt::engine::Json;
using zolt::engine::LogCapture;

// A text that fails to parse is reported but does not stop the test, since EXPECT lets it run on.
// The move is spelled out because the value is a member of a local, which a plain return would
// copy.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

// One resource object with every key; `extra` adds members ("upkeep", ...).
std::string Object(int type, const std::string& amount, const std::string& production,
                   const std::string& capacity, const std::string& extra = "",
                   const std::string& productionBonus = "0",
                   const std::string& capacityBonus = "0") {
    // Doubled braces print as single ones. The last placeholder takes `extra` with its own leading
    // comma, or nothing, so the object stays valid JSON both ways. Amounts and rates arrive as raw
    // text, which lets a row put a string, a list or an object where a number belongs.
    return fmt::format(R"({{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
        "production": {}, "productionBonus": {}, "capacity": {}, "capacityBonus": {}{}}})",
                       type, amount, production, productionBonus, capacity, capacityBonus,
                       extra.empty() ? "" : ", " + extra);
}

Resource Make(const std::string& text) {
    return Resource(Parse(text));
}

// The resource slots live in the Game singleton and outlast a test, so they are emptied before and
// after each one; a record left behind would show up in the slot checks of another test.
class ResourceTest : public zolt::test::EngineTest {
protected:
    void SetUp() override { Game::Instance().m_Resources = {}; }
    void TearDown() override { Game::Instance().m_Resources = {}; }
};

TEST_F(ResourceTest, AmountGrowsWithTheNetProductionAndStopsAtItsBounds) {
    // Rates are per hour: 100 over 18 s is a gain of 100 * 18 / 3600 = 0.5. For food the upkeep is
    // taken off first, so 100 - 400 = -300 per hour, which over 60 s turns 50 into 45.
    const struct {
        const char* what;
        int type;
        const char* amount;
        const char* production;
        const char* capacity;
        const char* extra;
        double seconds;
        std::uint64_t expected;
    } cases[] = {
        {"0.5 rounds to the even 0", 2, "1000", "100", "5000", "", 18, 1000},
        {"1 after 36 s", 2, "1000", "100", "5000", "", 36, 1001},
        {"1.5 rounds to 2", 2, "1000", "100", "5000", "", 54, 1002},
        {"stops at the capacity", 2, "4990", "3600", "5000", "", 20, 5000},
        {"above the capacity stays", 2, "6000", "100", "5000", "", 3600, 6000},
        {"food eats down to 0, never below", 4, "50", "100", "5000", R"("upkeep": 400)", 3600, 0},
        {"food eats part", 4, "50", "100", "5000", R"("upkeep": 400)", 60, 45},
        {"balanced food stays", 4, "70", "100", "5000", R"("upkeep": 100)", 3600, 70},
        {"no production stays", 1, "70", "0", "5000", "", 3600, 70},
        {"a huge gain saturates to the capacity", 5, "18446744073709549568", "4294967295",
         "18446744073709551615", "", 1e9, std::numeric_limits<std::uint64_t>::max()},
        {"months without a push empty the food", 4, "5000", "0", "5000", R"("upkeep": 4294967295)",
         1e8, 0},
    };
    for (const auto& c : cases) {
        const Resource r = Make(Object(c.type, c.amount, c.production, c.capacity, c.extra));
        // The clock is not set back between rows, yet each row expects only its own seconds to
        // count. The record therefore has to be built before this step, and the time of earlier
        // rows must not leak into it.
        clock.Advance(c.seconds);
        EXPECT_EQ(r.Amount(), c.expected) << c.what;
    }
}

TEST_F(ResourceTest, AClockSetBackCountsAsNoTimePassed) {
    const Resource wood = Make(Object(2, "1000", "3600", "5000"));
    const Resource food = Make(Object(4, "1000", "0", "5000", R"("upkeep": 3600)"));
    // Both records move by one unit per second, in opposite directions. Two hours of negative
    // time, taken at face value, would drain the wood to 0 and fill the food to its 5000; both
    // must keep 1000.
    clock.SetUtcNow(clock.UtcNow() - std::chrono::hours(2));
    EXPECT_EQ(wood.Amount(), 1000u);
    EXPECT_EQ(food.Amount(), 1000u);
}

TEST_F(ResourceTest, BonusesApplyInSinglePrecisionAndNegativeValuesCountAsZero) {
    // A bonus is a percentage on top: 333 with 10 gives 366.3, read as 366. A negative bonus
    // counts as 0, so 100 with -20 stays 100. The income is held in 32 bits and saturates for
    // 5000000000, while the 64-bit capacity takes that value unchanged.
    const struct {
        const char* production;
        const char* productionBonus;
        const char* capacity;
        const char* capacityBonus;
        std::uint32_t income;
        std::uint64_t capacityWithBonus;
    } cases[] = {
        {"333", "10", "5000", "10", 366, 5500},
        {"1000", "15", "1000", "15", 1150, 1150},
        {"-50", "10", "-1", "10", 0, 0},
        {"100", "-20", "100", "-20", 100, 100},
        {"100.5", "0", "2.5", "0", 100, 2},  // nearest, ties to even
        {"1e9", "0", "1e9", "0", 0, 0},      // exponents are not numbers here
        {"{}", "0", "[]", "0", 0, 0},
        {"5000000000", "0", "5000000000", "0", std::numeric_limits<std::uint32_t>::max(),
         5'000'000'000u},
    };
    for (const auto& c : cases) {
        const Resource r =
            Make(Object(1, "0", c.production, c.capacity, "", c.productionBonus, c.capacityBonus));
        EXPECT_EQ(r.OverallHourlyIncome(), c.income) << c.production << " +" << c.productionBonus;
        EXPECT_EQ(r.Capacity(), c.capacityWithBonus) << c.capacity << " +" << c.capacityBonus;
    }
}

TEST_F(ResourceTest, UpkeepIsFoodsAloneAfterItsReduction) {
    // The reduction is a percentage: 1000 less 25 % is 750. At 150 % the result stops at 0,
    // because a negative value has no place in the unsigned field, and a negative reduction does
    // not raise the upkeep.
    const struct {
        int type;
        const char* extra;
        std::uint32_t upkeep;
    } cases[] = {
        {4, R"("upkeep": 1000, "upkeepReductionBonus": 25)", 750},
        {2, R"("upkeep": 1000, "upkeepReductionBonus": 25)", 0},
        {4, R"("upkeep": 1000)", 1000},
        {4, R"("upkeepReductionBonus": 25)", 0},
        {4, R"("upkeep": 1000, "upkeepReductionBonus": -10)", 1000},
        {4, R"("upkeep": 1000, "upkeepReductionBonus": 150)", 0},
        {4, R"("upkeep": -5)", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Make(Object(c.type, "0", "0", "0", c.extra)).Upkeep(), c.upkeep) << c.extra;
}

TEST_F(ResourceTest, AnyOfTheSevenKeysMissingGivesTheEmptyRecord) {
    for (const char* key : {"type", "amount", "updated_at", "production", "productionBonus",
                            "capacityBonus", "capacity"}) {
        // The object is of type 4 and has an upkeep, so a reader that gave up late would leave
        // some of it visible below. Upkeep itself is not among the required keys.
        Json node = Parse(Object(4, "1000", "100", "5000", R"("upkeep": 50)"));
        // Guards the test itself: a misspelt key would remove nothing and leave a complete record.
        ASSERT_TRUE(node.Remove(key));
        const Resource r(node);
        EXPECT_EQ(r.Type(), 0) << key;
        EXPECT_FALSE(r.Name().has_value()) << key;
        EXPECT_EQ(r.Amount(), 0u) << key;
        EXPECT_EQ(r.Capacity(), 0u) << key;
        EXPECT_EQ(r.OverallHourlyIncome(), 0u) << key;
        EXPECT_EQ(r.Upkeep(), 0u) << key;
        EXPECT_EQ(r.LabelText(), "0") << key;
    }
    for (const char* text : {"{}", "null", "[1]", "\"wood\""})
        EXPECT_EQ(Make(text).Type(), 0) << text;
}

TEST_F(ResourceTest, AmountReadsStrictlyAndOutsideValuesAreKeptSafe) {
    const struct {
        const char* amount;
        std::uint64_t expected;
        // Log lines expected to name the key. Rounding 12.5 to 12 is silent, while unreadable,
        // negative and too large amounts cost one line each.
        std::size_t lines;
    } cases[] = {
        {"1000", 1000, 0},
        {"\"1.5E3\"", 1500, 0},
        {"12.5", 12, 0},
        {"\"abc\"", 0, 1},
        {"{}", 0, 1},
        {"-5", 0, 1},
        {"1e30", std::numeric_limits<std::uint64_t>::max(), 1},
    };
    for (const auto& c : cases) {
        // A new capture for each row starts the count at zero, and it has to exist before the
        // record is built to catch the lines of the reading.
        LogCapture log;
        const Resource r = Make(Object(3, c.amount, "0", "0"));
        EXPECT_EQ(r.Type(), 3) << c.amount;
        EXPECT_EQ(r.Amount(), c.expected) << c.amount;
        EXPECT_EQ(log.Count("\"amount\""), c.lines) << c.amount;
    }
}

TEST_F(ResourceTest, NamesAndLabelTextFollowTheType) {
    const char* names[] = {"Stone", "Wood", "Iron", "Food", "Silver"};
    // Types count from 1 and the array from 0, hence the shift by one; 0 and 6 lie just outside
    // and have no name.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(Make(Object(type, "0", "0", "0")).Name(), names[type - 1]);
    EXPECT_FALSE(Make(Object(6, "0", "0", "0")).Name().has_value());
    EXPECT_FALSE(Make(Object(0, "0", "0", "0")).Name().has_value());
    // 12345 is 12.345 thousand and shows as 12.34k, not 12.35k, while 9999 is still written out in
    // full with a separator.
    EXPECT_EQ(Make(Object(1, "12345", "0", "0")).LabelText(), "12.34k");
    EXPECT_EQ(Make(Object(1, "9999", "0", "0")).LabelText(), "9,999");
}

TEST_F(ResourceTest, TheModelStoresARecordInTheSlotOfItsOwnType) {
    Game& game = Game::Instance();
    auto wood = std::make_shared<Resource>(Parse(Object(2, "10", "0", "0")));
    game.setResource(wood);
    EXPECT_EQ(game.getResource(2), wood);
    EXPECT_EQ(game.getResource(1), nullptr);

    LogCapture log;
    game.setResource(std::make_shared<Resource>());  // empty: type 0
    game.setResource(std::make_shared<Resource>(Parse(Object(6, "10", "0", "0"))));
    game.setResource(nullptr);
    // The two lines are for types 0 and 6, which have no slot. Storing null adds no line.
    EXPECT_EQ(log.Count("not stored"), 2u);
    EXPECT_EQ(game.getResource(0), nullptr);
    // The smallest int is included because index arithmetic such as type - 1 would overflow on it
    // before a late range check could help.
    for (int type : {-1, 6, 100, std::numeric_limits<int>::min()})
        EXPECT_EQ(game.getResource(type), nullptr);
}

TEST_F(ResourceTest, AFinishedConstructionStoresItsResourceObject) {
    Game& game = Game::Instance();
    auto before = std::make_shared<Resource>(Parse(Object(2, "10", "0", "0")));
    game.setResource(before);

    // Three refusals: no resource at all, one that is not an object, and one that lacks required
    // keys. The last does name type 2, so the pointer check after them shows that a partial record
    // does not push out the stored wood.
    EXPECT_FALSE(Resource::StoreConstructionResource(Parse(R"({"tileId": 3})")));
    EXPECT_FALSE(Resource::StoreConstructionResource(Parse(R"({"resource": 5})")));
    EXPECT_FALSE(Resource::StoreConstructionResource(Parse(R"({"resource": {"type": 2}})")));
    EXPECT_EQ(game.getResource(2), before);

    ASSERT_TRUE(Resource::StoreConstructionResource(
        Parse("{\"resource\": " + Object(2, "800", "0", "0") + "}")));
    // Fatal on purpose, as the next line dereferences the slot.
    ASSERT_NE(game.getResource(2), nullptr);
    EXPECT_EQ(game.getResource(2)->Amount(), 800u);
}

}  // namespace
