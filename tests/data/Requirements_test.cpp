/*
 * Runs one JSON configuration through Requirements::FromConfiguration and checks the building
 * table, the research table and the front that chooses between them. Much of it pins down what a
 * lookup answers when a step is missing, because null, empty, 0, -1 and 1000 each mean something
 * different to callers. The player's research levels and the extra vault capacity come in through
 * static callbacks, which the fixture points at its own members and clears after each test.
 */
#include "data/Requirements.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ConstructionRequirements.h"
#include "data/ResearchRequirements.h"
#include "data/ResearchTypes.h"
#include "engine/Json.h"

using zolt::ConstructionRequirements;
using zolt::JsonPairs;
using zolt::Requirements;
using zolt::ResearchRequirements;
using zolt::ResearchTypes;
using zolt::engine::Json;
using zolt::engine::JsonPtr;
using Type = Requirements::RequirementType;

namespace {

// A bad document is reported with its text, but the test carries on, since EXPECT_TRUE is not
// fatal.
JsonPtr Document(const char* text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return zolt::engine::Share(std::move(parsed.value));
}

// Castle (1), storehouse (4), house (5), watchtower (13), gold mine (15) and a kind whose level
// holds its nodes in the wrong shapes (2).
constexpr const char* kConfiguration = R"({
  "buildings": {
    "1": {"canDemolish": false, "canBuildMoreThanOne": false, "levels": {
      "1": {"resources": {"1": 100, "2": 50}, "buildings": {}, "time": 60.5,
            "rewards": {"power": 10}, "marchCapacity": 1000, "activeMarchesCapacity": 2,
            "requirements": {"items": [{"id": "hammer", "amount": 1}]}, "totalPower": 10},
      "2": {"resources": {"1": 200}, "buildings": {"2": 1}, "time": "61.5",
            "requirements": {"items": {"id": "hammer"}}}}},
    "2": {"canDemolish": true, "levels": {
      "1": {"resources": 5, "requirements": {"items": 3}, "time": "soon"}}},
    "4": {"levels": {"1": {"capacity": {"5": 1000}}}},
    "5": {"canDemolish": "TRUE", "canBuildMoreThanOne": true, "levels": {
      "1": {"bonuses": {"trainingSpeed": 0}, "totalBonuses": {"trainingSpeed": 15}},
      "2": {"bonuses": {"trainingSpeed": 3}, "totalBonuses": {"trainingSpeed": 18}},
      "3": {"bonuses": {"trainingSpeed": 3}},
      "4": {"time": 1},
      "5": {"totalBonuses": {"trainingSpeed": 21}},
      "6": {"bonuses": {"trainingSpeed": 0}}}},
    "13": {"levels": {"1": {}, "2": {"totalScout": 0}, "3": {"totalScout": 250}}},
    "15": {"levels": {"3": {"totalCollectionLimit": 4500}}}
  },
  "researches": {
    "10": {"1": {"requirements": {"resources": {"1": 10}, "buildings": {"11": 1},
                                  "researches": {"9": 2}},
                 "timeToComplete": 30, "rewards": {"power": 5}, "bonus": 5,
                 "totalBonus": 5.5, "benefits": 1.25},
           "2": {"time": 90}},
    "34": {"1": {"totalBenefits": 250}},
    "38": {"1": {"totalBenefits": 1}, "2": {"totalBenefits": 2.5}, "3": {"totalBenefits": 3.5}},
    "39": {"1": {"totalBenefits": 0}, "2": {"totalBenefits": 1}}
  }
})";

class RequirementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        front = Requirements::FromConfiguration(Document(kConfiguration));
        // The callback is static but captures this fixture, so it must be cleared in TearDown;
        // otherwise it would be left pointing at a destroyed object.
        ResearchRequirements::SetResearchLevel([this](std::int32_t research) -> std::uint8_t {
            const auto found = levels.find(research);
            // A research that is not in the map counts as level 0, meaning not researched. Tests
            // unlock one simply by writing to levels.
            return found == levels.end() ? 0 : found->second;
        });
    }
    void TearDown() override {
        ResearchRequirements::SetResearchLevel(nullptr);
        ConstructionRequirements::SetExtraVaultCapacity(nullptr);
    }
    const ConstructionRequirements& Buildings() const { return front->ConstructionRequirements(); }
    const ResearchRequirements& Researches() const { return front->ResearchRequirements(); }

    std::shared_ptr<Requirements> front;
    std::map<std::int32_t, std::uint8_t> levels;
};

// Keeps the order of the pairs, so comparing the result also checks that they come in document
// order.
std::vector<std::string> Keys(const JsonPairs& pairs) {
    std::vector<std::string> keys;
    for (const auto pair : pairs) keys.emplace_back(pair.key);
    return keys;
}

TEST_F(RequirementsTest, BuildingLevelsGiveTheirNodesInOrder) {
    const auto resources = Buildings().getResourcesNeeded(1, 1);
    ASSERT_TRUE(resources);
    EXPECT_EQ(Keys(resources), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(resources[1].value->Text(), "50");
    // True means that the node exists, even as an empty object. Whether it holds anything is a
    // separate question, answered by empty() below.
    EXPECT_TRUE(Buildings().getBuildingsNeeded(1, 1));
    EXPECT_TRUE(Buildings().getBuildingsNeeded(1, 1).empty());
    EXPECT_EQ(Keys(Buildings().getRewards(1, 1)), (std::vector<std::string>{"power"}));
    ASSERT_NE(Buildings().GetItems(1, 1), nullptr);
    EXPECT_EQ(Buildings().GetItems(1, 1)->Size(), 1u);
    EXPECT_EQ(Buildings().getTimeNeeded(1, 1), 60);  // 60.5 rounds to even
    EXPECT_EQ(Buildings().getTimeNeeded(1, 2), 62);  // "61.5" likewise
    // Takes only a level, because the building is fixed: march sizes are read from the castle,
    // kind 1.
    EXPECT_EQ(Buildings().GetMarchSize(1), 1000u);
    EXPECT_EQ(Buildings().GetActiveMarchesCapacity(1), 2);
    EXPECT_EQ(Buildings().GetTotalPower(1, 1), 10u);
    EXPECT_EQ(Buildings().GetMaxLevel(1), 2);
    EXPECT_EQ(Buildings().GetMaxLevel(5), 6);
    // Likewise tied to one building: 3 is a level of the gold mine, kind 15.
    EXPECT_EQ(Buildings().GetTotalCollectionLimit(3), 4500u);
    EXPECT_TRUE(Buildings().CanDemolish(2));
    EXPECT_TRUE(Buildings().CanDemolish(5));  // any letter case
    EXPECT_FALSE(Buildings().CanDemolish(1));
    EXPECT_TRUE(Buildings().CanBuildMultiple(5));
    // Level 1 has a "bonuses" node and level 4 has only a time, and that is what separates the two
    // answers.
    EXPECT_TRUE(Buildings().DisplayDetailsAsBonus(5, 1));
    EXPECT_FALSE(Buildings().DisplayDetailsAsBonus(5, 4));
}

TEST_F(RequirementsTest, MissingStepsGiveTheFixedResults) {
    // Kind 9 is absent; level 0, -1 and 3 of the castle are absent; kind 2 holds wrong shapes.
    for (const std::int32_t kind : {9, 1}) {
        for (const std::int32_t level : {0, -1, 3}) {
            // Gives each pair its own number in a failure message, for example 903 for kind 9 at
            // level 3 and 99 for kind 1 at level -1.
            SCOPED_TRACE(kind * 100 + level);
            EXPECT_FALSE(Buildings().getResourcesNeeded(kind, level));
            EXPECT_FALSE(Buildings().getBonuses(kind, level));
            EXPECT_EQ(Buildings().GetItems(kind, level), nullptr);
            EXPECT_EQ(Buildings().getTimeNeeded(kind, level), 0);
            EXPECT_EQ(Buildings().GetCapacity(kind, level), 0u);
            EXPECT_EQ(Buildings().GetAttribute(kind, level, "time"), nullptr);
            // These two take the level before the kind, the reverse of the calls above. Level 3 is
            // fixed, and neither kind 9 nor the castle has it, hence -1.
            EXPECT_EQ(Buildings().GetTotalBonusesValue("troopAttack", 3, kind, false), -1);
            EXPECT_EQ(Buildings().GetBonusesValue("troopAttack", 3, kind), -1);
        }
    }
    EXPECT_FALSE(Buildings().CanDemolish(9));
    EXPECT_FALSE(Buildings().CanBuildMultiple(9));
    EXPECT_EQ(Buildings().GetMaxLevel(9), 0);
    // The 7 is a castle level that does not exist, not a kind of building.
    EXPECT_EQ(Buildings().GetMarchSize(7), 0u);
    EXPECT_FALSE(Buildings().getResourcesNeeded(2, 1));  // a number, not an object
    EXPECT_EQ(Buildings().GetItems(2, 1), nullptr);      // "items" a number
    EXPECT_EQ(Buildings().GetItems(1, 2), nullptr);      // "items" an object
    EXPECT_EQ(Buildings().getTimeNeeded(2, 1), 0);       // text that does not parse

    // No "buildings" or "researches" at all, and no configuration.
    for (const auto& empty : {Requirements::FromConfiguration(Document("{}")),
                              Requirements::FromConfiguration(nullptr)}) {
        // Without a configuration the front still hands out both tables, and each lookup falls
        // back to its usual answer for a missing step.
        EXPECT_FALSE(empty->ConstructionRequirements().getRewards(1, 1));
        EXPECT_EQ(empty->ConstructionRequirements().GetScoutCost(1), 1000u);
        EXPECT_EQ(empty->ResearchRequirements().getTimeNeeded(10, 1), 0);
        EXPECT_TRUE(empty->ResearchRequirements().getBonus(10, 1).empty());
    }
}

TEST_F(RequirementsTest, ScoutCostIsAThousandOnlyWhenTheValueIsMissing) {
    struct Case {
        std::uint8_t level;
        std::uint32_t cost;
    };
    // Level 1 exists without "totalScout" and level 4 does not exist, so both cost 1000. Level 2
    // states 0, and a stated 0 is kept.
    const Case cases[] = {{1, 1000}, {2, 0}, {3, 250}, {4, 1000}};
    // The plus sign turns the uint8_t into an int, so that a failure prints the level as a number
    // and not as a character.
    for (const auto& c : cases) EXPECT_EQ(Buildings().GetScoutCost(c.level), c.cost) << +c.level;
    const ConstructionRequirements none;
    EXPECT_EQ(none.GetScoutCost(1), 1000u);
}

TEST_F(RequirementsTest, TotalBonusesFollowTheIncreaseAndTheNodesPresent) {
    struct Case {
        std::uint8_t level;
        bool skip;
        std::int32_t total;
    };
    // Without skip, a stated total is returned, 0 means that both nodes are missing, and -1 that
    // "bonuses" stands without a total. With skip, a level must also add something to count: level
    // 1 adds 0, so its total of 15 turns into -1, while level 2 adds 3 and keeps 18.
    const Case cases[] = {
        {1, false, 15}, {1, true, -1},  // adds 0: skipped only on request
        {2, false, 18}, {2, true, 18},  // adds 3
        {3, false, -1}, {3, true, -1},  // "bonuses" without "totalBonuses"
        {4, false, 0},  {4, true, -1},  // neither node
        {5, false, 21}, {5, true, -1},  // only "totalBonuses"
        {6, false, -1}, {6, true, -1},  // adds 0 and no total
    };
    for (const auto& c : cases)
        EXPECT_EQ(Buildings().GetTotalBonusesValue("trainingSpeed", c.level, 5, c.skip), c.total)
            << +c.level << " " << c.skip;
    // Both nodes exist but neither has this key, which gives 0 and not -1.
    EXPECT_EQ(Buildings().GetTotalBonusesValue("troopAttack", 2, 5, false), 0);  // key absent
    EXPECT_EQ(Buildings().GetBonusesValue("trainingSpeed", 2, 5), 3);
    EXPECT_EQ(Buildings().GetBonusesValue("troopAttack", 2, 5), 0);
    // Level 4 has no "bonuses" node at all, so the answer is -1. An absent key in an existing node
    // gives 0, as on the line above.
    EXPECT_EQ(Buildings().GetBonusesValue("trainingSpeed", 4, 5), -1);
}

TEST_F(RequirementsTest, VaultCapacityAddsTheAdvancedVaultOnlyToAPresentEntry) {
    // Captures the fixture like the research callback does, and is cleared in TearDown for the
    // same reason.
    ConstructionRequirements::SetExtraVaultCapacity(
        [this] { return front->ResearchRequirements().GetExtraVaultCapacity(); });
    EXPECT_EQ(Buildings().GetVaultCapacity(5, 1), 1000);  // research 34 not researched
    levels[34] = 1;
    // The storehouse holds 1000 of resource 5 at level 1, and research 34 at level 1 adds its
    // total benefit of 250.
    EXPECT_EQ(Buildings().GetVaultCapacity(5, 1), 1250);
    EXPECT_EQ(Buildings().GetVaultCapacity(1, 1), 0);  // no entry: no bonus either
    EXPECT_EQ(Buildings().GetVaultCapacity(5, 2), 0);
    // The sum would pass the 32-bit maximum, so it is held there instead of wrapping to a negative
    // number.
    EXPECT_EQ(Buildings().GetVaultCapacity(5, 1, INT32_MAX), INT32_MAX);  // saturates
}

TEST_F(RequirementsTest, ResearchLevelsGiveTheirNodes) {
    EXPECT_EQ(Keys(Researches().getResourcesNeeded(10, 1)), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Keys(Researches().getBuildingsNeeded(10, 1)), (std::vector<std::string>{"11"}));
    const auto needed = Researches().getResearchesNeeded(10, 1);
    ASSERT_EQ(needed.size(), 1u);
    EXPECT_EQ(needed[0].key, "9");
    EXPECT_EQ(needed[0].value->Text(), "2");
    EXPECT_EQ(Keys(Researches().getRewards(10, 1)), (std::vector<std::string>{"power"}));
    EXPECT_EQ(Researches().getTimeNeeded(10, 1), 30);
    EXPECT_EQ(Researches().getTimeNeeded(10, 2), 0);  // "time" is the building key
    EXPECT_FLOAT_EQ(Researches().getTotalBonus(10, 1), 5.5f);
    EXPECT_FLOAT_EQ(Researches().getBenefits(10, 1), 1.25f);
    EXPECT_FLOAT_EQ(Researches().getTotalBenefits(38, 2), 2.5f);
    // Level 0 has no entry, so a research not yet begun gives a benefit of 0.
    EXPECT_EQ(Researches().getTotalBenefits(38, 0), 0.0f);
    EXPECT_FALSE(Researches().getResourcesNeeded(10, 2));
    EXPECT_FALSE(Researches().getRewards(11, 1));
    EXPECT_EQ(Researches().GetAttribute(10, 1, "bonus")->Text(), "5");

    const auto bonus = Researches().getBonus(10, 1);
    ASSERT_TRUE(bonus);
    ASSERT_EQ(bonus.size(), 1u);
    // The key of the pair is the text that ResearchTypes gives for the research, not a key from
    // the document. The value comes from "bonus" (5), not from "totalBonus" (5.5).
    EXPECT_EQ(bonus[0].key, ResearchTypes::Details(ResearchTypes::Type::Military_Scout));
    EXPECT_EQ(bonus[0].value->Text(), "5");
    const auto none = Researches().getBonus(10, 2);
    EXPECT_TRUE(none);  // empty, not null
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(Researches().getBonus(500, 1).empty());
}

TEST_F(RequirementsTest, UnlocksReadTheTotalBenefitAtThePlayersLevel) {
    struct Case {
        std::uint8_t level;
        std::int32_t slots;
    };
    // Benefits are rounded to whole slots: 2.5 at level 2 gives 2, and 3.5 at level 3 gives 4.
    // Levels 0 and 4 have no entry and give 0.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 0}};  // half to even
    for (const auto& c : cases) {
        levels[38] = c.level;
        EXPECT_EQ(Researches().GetExtraMarchSlot(), c.slots) << +c.level;
    }
    // Research 39 is not in the map yet, so this is the locked state at level 0. The next check
    // shows that being researched is not enough while the benefit is 0.
    EXPECT_FALSE(Researches().ExtraEquipmentSlotUnlocked());
    levels[39] = 1;
    EXPECT_FALSE(Researches().ExtraEquipmentSlotUnlocked());  // a benefit of 0
    levels[39] = 2;
    EXPECT_TRUE(Researches().ExtraEquipmentSlotUnlocked());
    EXPECT_EQ(Researches().GetUnlockedHeroPresets(), 0);
    EXPECT_EQ(Researches().GetAttackRallyCapacity(), 0u);

    // Static, so it has no table to consult: the player's level alone decides, and any benefit in
    // the configuration plays no part.
    EXPECT_FALSE(ResearchRequirements::SuppliesSlotUnlocked(59));
    levels[59] = 1;  // the table holds nothing for it
    EXPECT_TRUE(ResearchRequirements::SuppliesSlotUnlocked(59));

    // The map still holds level 1 for research 59, yet the slot is locked again, because without a
    // callback each research counts as level 0.
    ResearchRequirements::SetResearchLevel(nullptr);
    EXPECT_EQ(Researches().GetExtraMarchSlot(), 0);
    EXPECT_FALSE(ResearchRequirements::SuppliesSlotUnlocked(59));
}

TEST_F(RequirementsTest, TheFrontChoosesTheTableByType) {
    // The same call reaches different tables: the castle's first level needs two resources, while
    // research 10 needs one.
    EXPECT_EQ(front->getResourcesNeeded(Type::Construction, 1, 1).size(), 2u);
    EXPECT_EQ(front->getResourcesNeeded(Type::Research, 10, 1).size(), 1u);
    EXPECT_EQ(front->getBuildingsNeeded(Type::Research, 10, 1).size(), 1u);
    EXPECT_EQ(front->getRewards(Type::Construction, 1, 1).size(), 1u);
    EXPECT_EQ(front->getTimeNeeded(Type::Construction, 1, 1), 60);
    EXPECT_EQ(front->getTimeNeeded(Type::Research, 10, 1), 30);
    EXPECT_NE(front->GetItemsNeeded(Type::Construction, 1, 1), nullptr);

    // A building level without "bonuses": null; a research level without "bonus": empty.
    EXPECT_FALSE(front->getBonuses(Type::Construction, 1, 1));
    const auto research = front->getBonuses(Type::Research, 10, 2);
    EXPECT_TRUE(research);
    EXPECT_TRUE(research.empty());
    EXPECT_EQ(front->getBonuses(Type::Research, 10, 1).size(), 1u);
    // Researches need no items, even with "requirements".
    EXPECT_EQ(front->GetItemsNeeded(Type::Research, 10, 1), nullptr);

    // None and the out-of-range value 3 choose no table. The front then answers null or 0 and does
    // not fall back to either table, although kind 1 and research 10 both exist.
    for (const auto type : {Type::None, static_cast<Type>(3)}) {
        EXPECT_FALSE(front->getResourcesNeeded(type, 1, 1));
        EXPECT_FALSE(front->getBuildingsNeeded(type, 1, 1));
        EXPECT_FALSE(front->getRewards(type, 1, 1));
        EXPECT_FALSE(front->getBonuses(type, 10, 1));
        EXPECT_EQ(front->GetItemsNeeded(type, 1, 1), nullptr);
        EXPECT_EQ(front->getTimeNeeded(type, 1, 1), 0);
    }
}

// The keys "x1" to "x25" are not numbers, so 25 can only come from counting the entries. The
// highest level number is not looked for.
TEST(ConstructionRequirements, MaxLevelCountsEveryEntryOfLevels) {
    std::string text = R"({"3": {"levels": {)";
    // Builds "x1": {}, "x2": {} and so on, with a comma before each entry but the first, as JSON
    // allows no trailing comma.
    for (int level = 1; level <= 25; ++level)
        text += (level > 1 ? ", \"x" : "\"x") + std::to_string(level) + "\": {}";
    text += "}}}";
    const ConstructionRequirements table(Document(text.c_str()));
    EXPECT_EQ(table.GetMaxLevel(3), 25);
}

TEST(ConstructionRequirements, TablesKeepTheirNodeAfterTheConfigurationIsDropped) {
    auto configuration = Document(kConfiguration);
    const auto front = Requirements::FromConfiguration(configuration);
    // Drops the test's own reference. The march size read below can then only come from a node
    // that the tables themselves keep alive.
    configuration.reset();
    EXPECT_EQ(front->ConstructionRequirements().GetMarchSize(1), 1000u);
}

}  // namespace
