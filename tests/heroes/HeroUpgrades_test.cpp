// The hero records the login data builds: the two upgrade timers, the preset definitions and
// the presets made from them.
#include "core/Game.h"
#include "core/ModelHooks.h"
#include "core/support/ModelFixture.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/HeroPresets.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "marches/PresetDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

// Builds the records straight from small JSON texts and checks the fields and the texts made from
// them, including what malformed input turns into. The timers look up names in shared data: the
// equipment test therefore adds its piece to the catalogue in Game::Instance() first. The preset
// tests hand parsed definitions to HeroPresets and then read them back, the last one together with
// local edits that take precedence over the saved levels.
class HeroUpgradesTest : public ModelTest {};

TEST_F(HeroUpgradesTest, TheSuppliesTimerReadsItsDetailsAndNamesTheSupply) {
    const UpgradeHeroSuppliesTimer timer(ParseJson(R"({"time_left": 30, "real_time": 60,
        "details": {"id": 1, "level": 3}, "helps_requested": 2, "helps_received": 1})"));
    EXPECT_EQ(timer.TimeLeft(), 30);
    EXPECT_EQ(timer.RealTime(), 60);
    EXPECT_EQ(timer.SuppliesId, 1);
    EXPECT_EQ(timer.Level, 3);
    EXPECT_TRUE(timer.isHelpRequested());
    EXPECT_EQ(timer.HelpsReceived, 1);
    // The JSON holds only id 1 and level 3, so the name in this text is looked up by the id.
    EXPECT_EQ(timer.Description(), "Upgrading Bandages to level 3");
    EXPECT_EQ(timer.GetStringType(), "upgradeSupply");
    EXPECT_EQ(timer.GetVideAdStringType(), "supply");

    // Details that are no object read as if absent: the id is 0, and without a count of requested
    // helps none has been requested.
    const UpgradeHeroSuppliesTimer bare(ParseJson(R"({"details": 4})"));
    EXPECT_EQ(bare.SuppliesId, 0);
    EXPECT_FALSE(bare.isHelpRequested());

    std::vector<std::string> logged;
    // The hook overwrites the list on every call, so the comparison below needs both texts to
    // arrive in a single call.
    ModelHooks::LogActionCityView = [&](const std::vector<std::string>& t) { logged = t; };
    timer.Log();
    EXPECT_EQ(logged, (std::vector<std::string>{"Request Help", "request Help Upgrade Supplies"}));
}

TEST_F(HeroUpgradesTest, TheEquipmentTimerNamesThePieceTypeFromTheCatalogue) {
    auto helmet = std::make_shared<EquipmentItemDefinition>();
    helmet->Init(ParseJson(R"({"id": 12, "type": "Helmet", "maxLevel": 5})"));
    // Without this entry id 12 would have no type to show in the description.
    Game::Instance().AvailableEquipmentItems.push_back(helmet);

    UpgradeHeroEquipmentTimer timer(
        ParseJson(R"({"time_left": 5, "details": {"id": 12, "level": 2}, "helps_requested": 1})"));
    EXPECT_EQ(timer.EquipmentId, 12);
    EXPECT_EQ(timer.Level, 2);
    EXPECT_EQ(timer.Description(), "Upgrading Helmet to level 2");
    EXPECT_EQ(timer.GetStringType(), "upgradeEquipment");
    EXPECT_EQ(timer.GetVideAdStringType(), "equipment");
    // A text that is set takes the place of the one built from type and level.
    timer.SetDescription("other");
    EXPECT_EQ(timer.Description(), "other");

    // An id beyond a byte, or text that is no whole number, reads 0; so does an unknown piece's
    // type, which the bar leaves out.
    const UpgradeHeroEquipmentTimer odd(ParseJson(R"({"details": {"id": 300, "level": "x"}})"));
    EXPECT_EQ(odd.EquipmentId, 0);
    EXPECT_EQ(odd.Level, 0);
    // The two spaces are intended: the empty type stands between them.
    EXPECT_EQ(odd.Description(), "Upgrading  to level 0");
}

TEST_F(HeroUpgradesTest, APresetDefinitionKeepsItsPairsInOrder) {
    PresetDefinition definition;
    // The slot comes from the argument, not from the JSON.
    definition.Init(3,
                    ParseJson(R"({"name": "Raid", "preset": {"7": 2, "1": 1, "x": 4, "7": 5}})"));
    EXPECT_EQ(definition.PresetSlot, 3);
    EXPECT_EQ(definition.PresetName, "Raid");
    // A repeated key keeps its first place with the later value; a key that is no number reads 0.
    EXPECT_EQ(definition.PresetsValues, (PresetDefinition::Values{{7, 5}, {1, 1}, {0, 4}}));

    // Reusing the same object shows that Init starts afresh: the name and the three pairs from
    // above must not survive. An array is no set of pairs and gives none.
    definition.Init(4, ParseJson(R"({"preset": [1, 2]})"));
    EXPECT_EQ(definition.PresetName, "");
    EXPECT_TRUE(definition.PresetsValues.empty());

    HeroPresets presets;
    // The definition is a temporary that ends with this statement, so the preset read below must
    // hold its own values.
    presets.AddSkillsPreset(
        PresetDefinition().Init(2, ParseJson(R"({"name": "Eco", "preset": {"12": 3, "4": 1}})")));
    presets.AddEquipmentPreset(
        PresetDefinition().Init(1, ParseJson(R"({"name": "War", "preset": {"30": 1, "31": 2}})")));
    ASSERT_EQ(presets.AvailableSkillsPresets.size(), 1u);
    EXPECT_EQ(presets.AvailableSkillsPresets[0]->SlotId, 2);
    EXPECT_EQ(presets.AvailableSkillsPresets[0]->SlotName, "Eco");
    EXPECT_EQ(presets.AvailableSkillsPresets[0]->AvailablePresetsSkills,
              (SkillsPresetDefinition::SkillLevels{{12, 3}, {4, 1}}));
    ASSERT_EQ(presets.AvailableEquipmentPresets.size(), 1u);
    EXPECT_EQ(presets.AvailableEquipmentPresets[0]->SlotName, "War");
    // These values are held in a std::map, so they are ordered by key and not by their place in
    // the JSON.
    EXPECT_EQ(presets.AvailableEquipmentPresets[0]->PresetValues,
              (std::map<std::int32_t, std::int32_t>{{30, 1}, {31, 2}}));
}

TEST_F(HeroUpgradesTest, ASkillLevelInAPresetReadsTheEditBeforeTheSavedPreset) {
    HeroPresets presets;
    presets.AddSkillsPreset(
        PresetDefinition().Init(2, ParseJson(R"({"name": "Eco", "preset": {"12": 3, "4": 1}})")));
    presets.AddSkillsPreset(
        PresetDefinition().Init(5, ParseJson(R"({"name": "War", "preset": {"12": 7}})")));
    // A reference to the live edits, so that what is written here is seen by the lookups below.
    auto& local = presets.SkillsPresetDefinition->LocalSkillsPresets;
    local[5] = {{4, 2}};

    struct Case {
        std::int32_t skill, slot, level;
    };
    // Slot 2 has no edit and reads its saved levels, with 0 for skill 9, which it lacks. Slot 5
    // saved level 7 for skill 12, but its edit holds only skill 4, so skill 12 reads 0.
    for (const Case c : {Case{12, 2, 3}, Case{4, 2, 1}, Case{9, 2, 0},
                         // The edit of slot 5 hides its saved levels, also of skills it lacks.
                         Case{4, 5, 2}, Case{12, 5, 0}})
        EXPECT_EQ(presets.GetSkillCurrentLevel(c.skill, c.slot), c.level)
            << "skill " << c.skill << " slot " << c.slot;
    // Reading a slot that has a saved preset must not begin an edit, since an empty edit would
    // hide the saved levels from then on. Using contains matters here, because operator[] would
    // itself add the entry.
    EXPECT_FALSE(local.contains(2));

    // A slot with neither begins an empty edit, which later reads take before anything saved.
    EXPECT_EQ(presets.GetSkillCurrentLevel(12, 7), 0);
    ASSERT_TRUE(local.contains(7));
    EXPECT_TRUE(local[7].empty());
}

}  // namespace
}  // namespace zolt::test
