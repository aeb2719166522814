// The resource and building catalogues: id checks, key rules, the urban rule, and the translated
// tables through a language switch and under a right-to-left language.
#include "data/BuildingsTypes.h"
#include "data/ResourcesTypes.h"

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using zolt::BuildingsTypes;
using zolt::ResourcesTypes;
using zolt::ScriptLocalization;
using zolt::engine::LocalizationManager;

constexpr const char* kNotLocalized = "Not Localized Resource";

void RefreshCatalogues() {
    BuildingsTypes::RefreshBuildingNames();
    BuildingsTypes::RefreshBuildingDescriptions();
    ResourcesTypes::RefreshNames();
}

// The game's package switched to a language made for the test; English and the catalogues are
// put back afterwards.
class CatalogueLanguage : public ::testing::Test {
protected:
    LocalizationManager& Package() { return LocalizationManager::Instance(); }
    void TearDown() override {
        Package().Reload();
        Package().SetLanguageAndCode("English", "", false, true);
        RefreshCatalogues();
    }
};

TEST(ResourcesTypesTest, GatherTypeKeepsOnlyTheSixIds) {
    const struct {
        int in, out;
    } cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},       {4, 4},      {5, 5},
                 {6, 6}, {7, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ResourcesTypes::GetMapGatherResourceType(c.in), c.out) << c.in;
}

TEST(ResourcesTypesTest, LocalizedNamesCoverTheFiveCityResourcesOnly) {
    const struct {
        const char* key;
        std::string expected;
    } keys[] = {
        {"stone", ScriptLocalization::StoneResource()},
        {"wood", ScriptLocalization::WoodResource()},
        {"iron", ScriptLocalization::IronResource()},
        {"food", ScriptLocalization::FoodResource()},
        {"silver", ScriptLocalization::SilverResource()},
        {"Stone", kNotLocalized},
        {"gold", kNotLocalized},
        {"stone ", kNotLocalized},
        {"", kNotLocalized},
    };
    for (const auto& c : keys)
        EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(c.key), c.expected) << c.key;

    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(ResourcesTypes::STONE), "Stone");
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(id),
                  ResourcesTypes::GetLocalizedResourceName(ResourcesTypes::stringId[id]))
            << id;
    for (int id : {0, 6, 7, -1, INT_MIN})
        EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(id), kNotLocalized) << id;
}

TEST(ResourcesTypesTest, TablesHoldKeysNamesAndTileNamesByIdGoldIncluded) {
    const struct {
        int id;
        const char* key;
        const char* name;
        std::string tile;
    } rows[] = {
        {ResourcesTypes::STONE, "stone", "Stone", ScriptLocalization::QuarryBuildingName()},
        {ResourcesTypes::WOOD, "wood", "Wood", ScriptLocalization::LumberCampBuildingName()},
        {ResourcesTypes::IRON, "iron", "Iron", ScriptLocalization::IronMineBuildingName()},
        {ResourcesTypes::FOOD, "food", "Food", ScriptLocalization::FarmBuildingName()},
        {ResourcesTypes::SILVER, "silver", "Silver", ScriptLocalization::SilverResourceTile()},
        {ResourcesTypes::GOLDKVK, "gold", "Gold", ScriptLocalization::GoldMineBuildingName()},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ResourcesTypes::stringId[r.id], r.key);
        EXPECT_EQ(ResourcesTypes::names()[r.id], r.name);
        EXPECT_EQ(ResourcesTypes::kingdomTileNames()[r.id], r.tile);
        EXPECT_FALSE(r.tile.empty());
    }
    EXPECT_EQ(ResourcesTypes::stringId[0], "");
    EXPECT_EQ(ResourcesTypes::names()[0], "");
    EXPECT_EQ(ResourcesTypes::kingdomTileNames()[0], "");
}

TEST(BuildingsTypesTest, UrbanByIdFollowsTheElevenUrbanBuildings) {
    const struct {
        int id;
        bool urban;
    } cases[] = {{0, false},       {1, true},       {2, true},  {3, false},  {4, true},
                 {5, true},        {6, false},      {7, false}, {8, false},  {9, false},
                 {10, true},       {11, true},      {12, true}, {13, true},  {14, true},
                 {15, false},      {16, true},      {17, true}, {18, false}, {-1, false},
                 {INT_MAX, false}, {INT_MIN, false}};
    for (const auto& c : cases) EXPECT_EQ(BuildingsTypes::IsUrban(c.id), c.urban) << c.id;
}

TEST(BuildingsTypesTest, UrbanByKeyIsExactAndAgreesWithTheIds) {
    for (int id = 0; id < static_cast<int>(BuildingsTypes::Count); ++id)
        EXPECT_EQ(BuildingsTypes::IsUrban(BuildingsTypes::stringId[id]),
                  BuildingsTypes::IsUrban(id))
            << BuildingsTypes::stringId[id];
    const struct {
        const char* key;
        bool urban;
    } cases[] = {{"castle", true},   {"Castle", false}, {"hall_of_war", true}, {"gold_mine", false},
                 {"castle ", false}, {"", false},       {"graveyard", false},  {"HOUSE", false}};
    for (const auto& c : cases) EXPECT_EQ(BuildingsTypes::IsUrban(c.key), c.urban) << c.key;
}

TEST(BuildingsTypesTest, TablesHoldTheTermsAndTheGraveyardHasNoDescription) {
    EXPECT_EQ(BuildingsTypes::stringId[BuildingsTypes::LUMBER_CAMP], "lumber_camp");
    EXPECT_EQ(BuildingsTypes::stringId[BuildingsTypes::HALL_OF_WAR], "hall_of_war");
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::CASTLE],
              ScriptLocalization::CastleBuildingName());
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::GRAVEYARD],
              ScriptLocalization::GraveyardBuildingName());
    EXPECT_EQ(BuildingsTypes::descriptions()[BuildingsTypes::EMBASSY],
              ScriptLocalization::EmbassyBuildingLongDescription());
    EXPECT_EQ(BuildingsTypes::descriptions()[BuildingsTypes::GRAVEYARD], "");
    for (std::size_t id = 1; id < BuildingsTypes::Count; ++id) {
        EXPECT_FALSE(BuildingsTypes::names()[id].empty()) << id;
        EXPECT_FALSE(BuildingsTypes::stringId[id].empty()) << id;
        if (id != BuildingsTypes::GRAVEYARD)
            EXPECT_FALSE(BuildingsTypes::descriptions()[id].empty()) << id;
    }
    EXPECT_EQ(BuildingsTypes::names()[0], "");
    EXPECT_EQ(BuildingsTypes::descriptions()[0], "");
}

TEST(BuildingsTypesTest, EnumeratorNamesAreTheirText) {
    using E = BuildingsTypes::BuildingsEnum;
    EXPECT_EQ(BuildingsTypes::ToString(E::LUMBER_CAMP), "LUMBER_CAMP");
    EXPECT_EQ(BuildingsTypes::ToString(E::NONE), "NONE");
    EXPECT_EQ(BuildingsTypes::ToString(E::HALL_OF_WAR), "HALL_OF_WAR");
    EXPECT_EQ(static_cast<int>(E::GOLD_MINE), BuildingsTypes::GOLD_MINE);
    EXPECT_EQ(BuildingsTypes::ToString(static_cast<E>(99)), "99");
}

TEST_F(CatalogueLanguage, RefreshesRetranslateInPlaceAndKeepTheGraveyardEmpty) {
    const auto* castle = &BuildingsTypes::names()[BuildingsTypes::CASTLE];
    ASSERT_TRUE(
        Package().AddTerms("Term\tMarked [qps]\n"
                           "CastleBuildingName\t<castle>\n"
                           "CastleBuildingLongDescription\t<castle long>\n"
                           "GraveyardBuildingName\t<graveyard>\n"
                           "StoneResource\t<stone>\n"
                           "Gold\t<gold>\n"
                           "QuarryBuildingName\t<quarry>\n",
                           "marked.tsv"));
    ASSERT_TRUE(Package().SetLanguageAndCode("Marked", "", false));
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::CASTLE], "Castle");  // until refreshed

    RefreshCatalogues();
    EXPECT_EQ(&BuildingsTypes::names()[BuildingsTypes::CASTLE], castle);
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::CASTLE], "<castle>");
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::GRAVEYARD], "<graveyard>");
    EXPECT_EQ(BuildingsTypes::descriptions()[BuildingsTypes::CASTLE], "<castle long>");
    EXPECT_EQ(BuildingsTypes::descriptions()[BuildingsTypes::GRAVEYARD], "");
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::WALLS], "Walls");  // English fallback
    EXPECT_EQ(ResourcesTypes::names()[ResourcesTypes::STONE], "<stone>");
    EXPECT_EQ(ResourcesTypes::names()[ResourcesTypes::GOLDKVK], "<gold>");
    EXPECT_EQ(ResourcesTypes::kingdomTileNames()[ResourcesTypes::STONE], "<quarry>");
    EXPECT_EQ(ResourcesTypes::stringId[ResourcesTypes::STONE], "stone");
}

TEST_F(CatalogueLanguage, RightToLeftFixAppliesToTileAndBuildingNamesButNotResourceNames) {
    const std::string arabic = "\u062D\u062C\u0631 12";
    ASSERT_TRUE(
        Package().AddTerms("Term\tArabic [ar, rtl]\n"
                           "StoneResource\t" +
                               arabic +
                               "\n"
                               "QuarryBuildingName\t" +
                               arabic +
                               "\n"
                               "CastleBuildingName\t" +
                               arabic +
                               "\n"
                               "CastleBuildingLongDescription\t" +
                               arabic + "\n",
                           "arabic.tsv"));
    ASSERT_TRUE(Package().SetLanguageAndCode("Arabic", "", false));
    RefreshCatalogues();

    const std::string fixed = LocalizationManager::ApplyRTLfix(arabic, 0, true);
    ASSERT_NE(fixed, arabic);
    EXPECT_EQ(ResourcesTypes::names()[ResourcesTypes::STONE], arabic);
    EXPECT_EQ(ResourcesTypes::kingdomTileNames()[ResourcesTypes::STONE], fixed);
    EXPECT_EQ(BuildingsTypes::names()[BuildingsTypes::CASTLE], fixed);
    EXPECT_EQ(BuildingsTypes::descriptions()[BuildingsTypes::CASTLE], fixed);
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName("stone"), fixed);
}

}  // namespace
