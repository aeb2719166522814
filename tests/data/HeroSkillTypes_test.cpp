#include "data/HeroSkillTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

using zolt::HeroSkillTypes;
using zolt::ScriptLocalization;
using zolt::engine::LocalizationManager;
using Type = zolt::HeroSkillTypes::Type;

namespace {

// The rewards of a hero that has learnt exactly the given skills.
HeroSkillTypes::SkillRewards Learnt(std::map<int, float> rewards) {
    // The map moves into the closure, so the function stays usable after this call returns, also
    // when SetSkillRewards keeps it for later sums. A skill that is not in the map answers 0, as
    // one not learnt.
    return [rewards = std::move(rewards)](Type skill) {
        const auto found = rewards.find(static_cast<int>(skill));
        return found == rewards.end() ? 0.0f : found->second;
    };
}

TEST(HeroSkillTypes, RowsFollowTheChainsOfRanks) {
    const auto rows = HeroSkillTypes::HeroSkillDetails();
    // Ids 0 to 57, row 0 being the empty one. It is an assertion because the code below indexes
    // rows up to 56.
    ASSERT_EQ(rows.size(), 58u);
    const auto& none = rows[0];
    EXPECT_EQ(none.Rank, 0);
    EXPECT_EQ(none.Group, 0);
    EXPECT_EQ(none.Kind, HeroSkillTypes::KindHidden);
    EXPECT_EQ(none.Name, "");
    EXPECT_EQ(none.Details, "");
    EXPECT_FALSE(none.BonusEquivalent.has_value());

    // Each group holds ranks 1, 2, ... once: three for the five productions, two for groups 2 to
    // 18, one for groups 19 to 34.
    std::map<int, std::set<int>> ranks;
    for (std::size_t id = 1; id < rows.size(); ++id) {
        // The insert reports false for a rank its group already holds, so a duplicate is named by
        // its id.
        EXPECT_TRUE(ranks[rows[id].Group].insert(rows[id].Rank).second) << id;
        EXPECT_TRUE(rows[id].BonusEquivalent.has_value()) << id;
        EXPECT_FALSE(rows[id].Name.empty()) << id;
        EXPECT_FALSE(rows[id].Details.empty()) << id;
    }
    ASSERT_EQ(ranks.size(), 34u);
    for (const auto& [group, held] : ranks) {
        // The counts add up to the table: 5 groups of three, 13 of two and 16 of one give 15 + 26
        // + 16 = 57 rows, plus the empty row 0.
        const std::size_t expected = (group == 1 || (group >= 6 && group <= 9)) ? 3
                                     : group <= 18                              ? 2
                                                                                : 1;
        EXPECT_EQ(held.size(), expected) << "group " << group;
        // Ranks in a set are distinct, so a largest rank equal to the count rules out gaps: ranks
        // 1 and 3 would give a count of 2 but a largest of 3.
        EXPECT_EQ(*held.rbegin(), static_cast<int>(held.size())) << "group " << group;
    }

    struct Case {
        int id;
        int rank, group, kind, bonus;
    };
    // Ids do not run on within a group: 1, 19 and 37 are ranks 1 to 3 of group 1 and share bonus
    // type 4.
    const Case cases[] = {
        {1, 1, 1, 0, 4},     {19, 2, 1, 0, 4},   {37, 3, 1, 0, 4},  {15, 1, 15, 99, 20},
        {27, 2, 18, 99, 21}, {44, 1, 22, 0, 35}, {45, 1, 23, 1, 8}, {57, 1, 34, 1, 41},
    };
    for (const auto& c : cases) {
        const auto* row = HeroSkillTypes::Find(static_cast<Type>(c.id));
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->Rank, c.rank) << c.id;
        EXPECT_EQ(row->Group, c.group) << c.id;
        EXPECT_EQ(row->Kind, c.kind) << c.id;
        EXPECT_EQ(row->BonusEquivalent, c.bonus) << c.id;
    }
    // The first id past the table and a negative one must both give null instead of reading
    // outside the rows.
    EXPECT_EQ(HeroSkillTypes::Find(static_cast<Type>(58)), nullptr);
    EXPECT_EQ(HeroSkillTypes::Find(static_cast<Type>(-1)), nullptr);

    // Borrowed and irregular terms.
    EXPECT_EQ(rows[45].Name, ScriptLocalization::Translate("ResearchTroopLoad"));
    EXPECT_EQ(rows[50].Name, ScriptLocalization::Translate("ResearchTroopHealthDebuff"));
    EXPECT_EQ(rows[56].Details, ScriptLocalization::Translate("HeroSkillRallyTroopAttackTooltip"));
}

TEST(HeroSkillTypes, SumsTheHerosRewards) {
    struct Case {
        const char* what;
        std::map<int, float> learnt;
        int group;
        int bonusValue;
        int bonusType;
        float equivalent;
        float display;
    };
    // Skill 44 counts towards the resource sums but is shown only under its own type 35. With
    // skill 1 at 1.0 and skill 44 at 0.5, the equivalent is 1.5, the group value is 1 after the
    // fraction is cut, and the display value is 1.0.
    const Case cases[] = {
        {"all resources only", {{44, 2.5f}}, 1, 2, 4, 2.5f, 0.0f},
        {"all resources, own type", {{44, 2.5f}}, 22, 2, 35, 2.5f, 2.5f},
        {"food ranks 1 and 2", {{1, 1.5f}, {19, 2.0f}}, 1, 3, 4, 3.5f, 3.5f},
        {"food and all resources", {{1, 1.0f}, {44, 0.5f}}, 1, 1, 4, 1.5f, 1.0f},
        {"silver adds all resources", {{44, 1.0f}}, 9, 1, 12, 1.0f, 0.0f},
        {"no all resources for training", {{44, 3.0f}}, 5, 0, 1, 0.0f, 0.0f},
        {"a type no skill names", {{1, 1.0f}, {44, 1.0f}}, 1, 2, 29, 0.0f, 0.0f},
        {"trap building, in no view", {{15, 1.0f}, {26, 2.0f}}, 15, 3, 20, 3.0f, 3.0f},
        {"cut toward zero", {{5, 2.9f}}, 5, 2, 1, 2.9f, 2.9f},
        {"negative cut toward zero", {{5, -2.9f}}, 5, -2, 1, -2.9f, -2.9f},
        {"nothing learnt", {}, 1, 0, 4, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const auto rewards = Learnt(c.learnt);
        EXPECT_EQ(HeroSkillTypes::GetBonusValue(c.group, rewards), c.bonusValue) << c.what;
        EXPECT_FLOAT_EQ(HeroSkillTypes::GetBonusEquivalentValue(c.bonusType, rewards), c.equivalent)
            << c.what;
        EXPECT_FLOAT_EQ(HeroSkillTypes::GetDisplayBonusEquivalentValue(c.bonusType, rewards),
                        c.display)
            << c.what;
    }
}

TEST(HeroSkillTypes, TheEmptyRowNeverCountsAndWildRewardsStayInRange) {
    // Rewards even the empty row's skill, so the 0 for group 0 shows that the row is skipped, not
    // just unrewarded.
    const auto everything = [](Type) { return 5.0f; };
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(0, everything), 0);
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(1, everything), 20);  // three ranks and skill 44

    // Converting a float outside the integer's range is undefined in C++, so the sum has to be
    // clamped to the limits first, and NaN, which has no nearest limit, becomes 0.
    const auto huge = Learnt({{3, std::numeric_limits<float>::infinity()}});
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(3, huge), std::numeric_limits<std::int32_t>::max());
    const auto low = Learnt({{3, -1e20f}});
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(3, low), std::numeric_limits<std::int32_t>::min());
    const auto nan = Learnt({{3, std::nanf("")}});
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(3, nan), 0);
}

TEST(HeroSkillTypes, TheSlotFeedsTheSumsOfTheCurrentHero) {
    HeroSkillTypes::SetSkillRewards(Learnt({{44, 2.5f}}));
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(1), 2);
    EXPECT_FLOAT_EQ(HeroSkillTypes::GetBonusEquivalentValue(4), 2.5f);
    EXPECT_FLOAT_EQ(HeroSkillTypes::GetDisplayBonusEquivalentValue(4), 0.0f);

    // Each call reads the hero anew.
    float reward = 1.0f;
    // The lambda refers to a local variable, so the slot must be emptied before this test returns.
    HeroSkillTypes::SetSkillRewards(
        [&reward](Type skill) { return skill == Type::Construction_1 ? reward : 0.0f; });
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(3), 1);
    reward = 4.0f;
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(3), 4);

    // An empty function stands for no hero: the sums fall to 0 instead of calling it.
    HeroSkillTypes::SetSkillRewards({});
    EXPECT_EQ(HeroSkillTypes::GetBonusValue(3), 0);
    EXPECT_FLOAT_EQ(HeroSkillTypes::GetBonusEquivalentValue(3), 0.0f);
}

TEST(HeroSkillTypes, TooltipsWrapAtFortyCharactersInRightToLeftLanguages) {
    auto& localization = LocalizationManager::Instance();
    ASSERT_TRUE(
        localization.AddTerms("Term\tEnglish [en]\tArabic [ar, rtl]\n"
                              "HeroSkillAllResourcesToolTip\t\t"
                              "يزيد إنتاج جميع الموارد في مدينتك بنسبة كبيرة جدا\n",
                              "hero-skill-test.tsv"));
    ASSERT_TRUE(localization.SetLanguageAndCode("Arabic", {}, /*remember=*/false));
    HeroSkillTypes::RefreshNames();
    // The reference is used again after the second RefreshNames, so a refresh has to rewrite the
    // rows in place.
    const auto& row = HeroSkillTypes::HeroSkillDetails()[44];
    EXPECT_EQ(row.Details,
              localization.GetTranslation("HeroSkillAllResourcesToolTip", true, 40, true, false));
    // The long tooltip is broken into lines.
    EXPECT_NE(row.Details, localization.GetTranslation("HeroSkillAllResourcesToolTip"));
    EXPECT_EQ(row.Name, ScriptLocalization::Translate("HeroSkillAllResources"));

    // The manager is a single shared instance, so English is set again for whatever runs next. The
    // added term left its English cell blank, and the usual English text must still come back.
    localization.SetLanguageAndCode("English", {}, /*remember=*/false);
    HeroSkillTypes::RefreshNames();
    EXPECT_EQ(row.Name, "All Resource Production");
    EXPECT_EQ(row.Details, "Increases the production of all resources.");
}

}  // namespace
