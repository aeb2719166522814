/*
 * Pins down how a research id connects to its enumerator name, category, string id and translated
 * texts. Keys are turned into ids, ids index the three tables, and the checked accessors also take
 * ids that lie outside them. Id 0 stands for no research and holds empty texts. The last test
 * switches the language of the shared localization manager, so it has to put English back for
 * tests that read English names.
 */
#include "data/ResearchTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

using zolt::ResearchTypes;
using zolt::ScriptLocalization;
using zolt::engine::LocalizationManager;
using Type = zolt::ResearchTypes::Type;
using Category = zolt::ResearchTypes::Category;

namespace {

// Casts without a range check, so the tests can also pass ids that have no enumerator, such as 71
// and -1.
Type Research(int id) {
    return static_cast<Type>(id);
}

// The order matters because string ids repeat: "equipmentSlot" must give 39 although 47, 52 and 59
// carry it too, while "EquipmentSlot2" still reaches 52. A key that matches nothing gives 0, the
// same answer as "None".
TEST(ResearchTypes, KeysNameResearchesByShortNameFirstThenByStringId) {
    struct Case {
        const char* key;
        int id;
    };
    const Case cases[] = {
        {"equipmentSlot", 39},  // never 47, 52 or 59, which share the string id
        {"EquipmentSlot2", 52},
        {"SCOUTING", 10},  // a string id, in capitals
        {"sCoUt", 10},     // the short name of Military_Scout, in any case
        {"suppliesActiveTime", 48},
        {"SuppliesActiveTime2", 60},
        {"troopAttack", 37},
        {"TroopAttack2", 49},
        {"Construction", 1},
        {"constructionSpeed", 1},
        {"gatheringSpeed", 8},
        {"goldSpeed", 9},
        {"troopTraining", 11},
        {"rallyMarchSpeedDebuff", 55},
        {"siegeTier5", 70},
        {"", 0},
        {"None", 0},
        {"Military", 0},  // a category word is no short name
        {"no such research", 0},
    };
    // The quotes in the failure message keep the empty key visible.
    for (const auto& c : cases)
        EXPECT_EQ(ResearchTypes::GetResearchType(c.key), Research(c.id)) << '"' << c.key << '"';
}

TEST(ResearchTypes, CategoriesComeFromTheEnumeratorNames) {
    struct Case {
        int id;
        const char* word;
        Category category;
    };
    // Ids of one category need not be contiguous: 10 is Military, Combat and Supply follow, and 61
    // is Military again. An id without an enumerator gives its number as the word, and its
    // category is None.
    const Case cases[] = {
        {0, "None", Category::None},          {1, "Economy", Category::Economy},
        {10, "Military", Category::Military}, {34, "Combat", Category::Combat},
        {47, "Supply", Category::Supply},     {60, "Supply", Category::Supply},
        {61, "Military", Category::Military},  // after the supply researches
        {70, "Military", Category::Military}, {71, "71", Category::None},
        {-1, "-1", Category::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResearchTypes::GetCategoryString(Research(c.id)), c.word) << c.id;
        EXPECT_EQ(ResearchTypes::GetCategory(Research(c.id)), c.category) << c.id;
    }
    EXPECT_EQ(ResearchTypes::GetTypeName(Type::Military_Scout), "Military_Scout");
    EXPECT_EQ(ResearchTypes::GetTypeName(Research(71)), "71");
    EXPECT_EQ(ResearchTypes::GetCategoryName(Category::Supply), "Supply");
}

TEST(ResearchTypes, TablesHoldTheStringIdsAndTranslatedTerms) {
    const auto& stringId = ResearchTypes::stringId();
    const auto& names = ResearchTypes::names();
    const auto& details = ResearchTypes::details();
    EXPECT_EQ(stringId[0], "");
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(details[0], "");
    for (int id : {39, 47, 52, 59}) EXPECT_EQ(stringId[id], "equipmentSlot") << id;
    EXPECT_EQ(stringId[10], "scouting");
    EXPECT_EQ(names[10], "Scouting");
    // Expected texts come from Translate, which ties the table to the term and not to a wording.
    EXPECT_EQ(details[10], ScriptLocalization::Translate("ResearchScoutingDetails"));
    EXPECT_EQ(names[47], ScriptLocalization::Translate("ResearchSuppliesSlot1"));
    EXPECT_EQ(details[47], ScriptLocalization::Translate("ResearchSuppliesSlot1Details"));
    EXPECT_EQ(names[49], names[37]);  // supply researches reuse the names
    // This entry borrows a hero skill's terms, whose details end in Tooltip and not in Details.
    EXPECT_EQ(names[55], ScriptLocalization::Translate("HeroSkillRallyMarchSpeedDebuff"));
    EXPECT_EQ(details[55], ScriptLocalization::Translate("HeroSkillRallyMarchSpeedDebuffTooltip"));
    // Every term the catalogue reads has a text.
    for (std::size_t id = 1; id < ResearchTypes::Count; ++id) {
        EXPECT_FALSE(stringId[id].empty()) << id;
        EXPECT_FALSE(names[id].empty()) << id;
        EXPECT_FALSE(details[id].empty()) << id;
    }
    // Ids from outside read through the checked forms.
    EXPECT_EQ(ResearchTypes::StringId(Research(71)), "");
    EXPECT_EQ(ResearchTypes::Name(Research(-3)), "");
    EXPECT_EQ(ResearchTypes::Details(Type::Military_Scout), details[10]);
}

TEST(ResearchTypes, RefreshesTranslateNamesAndDetailsAgainInPlace) {
    auto& localization = LocalizationManager::Instance();
    // Both English cells are blank, and the assertion below expects "Scouting" to survive that;
    // the Spanish cells supply the texts read after the switch.
    ASSERT_TRUE(
        localization.AddTerms("Term\tEnglish [en]\tSpanish [es]\n"
                              "ResearchScouting\t\tExploración\n"
                              "HeroSkillRallyMarchSpeedDebuffTooltip\t\tFrena las uniones\n",
                              "research-test.tsv"));
    const auto& names = ResearchTypes::names();
    // The address is kept to show that a refresh assigns into the existing strings, so references
    // that callers hold stay valid.
    const auto* entry = &names[10];
    ASSERT_EQ(names[10], "Scouting");

    ASSERT_TRUE(localization.SetLanguageAndCode("Spanish", {}, /*remember=*/false));
    EXPECT_EQ(names[10], "Scouting");  // nothing changes before the refresh
    // Names and details are refreshed by separate calls, so a language change needs both.
    ResearchTypes::RefreshNames();
    ResearchTypes::RefreshDescription();
    EXPECT_EQ(&names[10], entry);
    EXPECT_EQ(names[10], "Exploración");
    EXPECT_EQ(ResearchTypes::details()[55], "Frena las uniones");
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(ResearchTypes::stringId()[10], "scouting");

    localization.SetLanguageAndCode("English", {}, /*remember=*/false);
    ResearchTypes::RefreshNames();
    ResearchTypes::RefreshDescription();
    EXPECT_EQ(names[10], "Scouting");
}

}  // namespace
