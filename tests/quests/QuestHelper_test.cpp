// The quest helper's tile searches on the game scene's city: the building to raise for an upgrade
// quest, the first building of a kind, the first free tile of a building's area, a tile by
// index, and the searches that find nothing.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "data/BuildingsTypes.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestHelper.h"
#include "quests/UIRecommendedQuest.h"
#include "ui/UIComponents.h"
#include "quests/support/QuestFixture.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

class QuestHelper : public QuestTest {
protected:
    QuestHelper() {
        GameManager::buildingTiles = {};
        RunFor(0.3);
    }
    ~QuestHelper() override { GameManager::buildingTiles = {}; }

    UIQuestHelper& Helper() { return *hub->uiScripts->uiQuestHelper; }
    static void Put(int tile, int type, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
    }
    void Guide(std::string_view requirement) {
        Helper().quest = std::make_shared<CityQuest>(
            ParseJson(std::string(R"({"id": 1, "requirement": )") + std::string(requirement) +
                      "}"),
            CityQuest::Category::None);
    }
    // The found tile's name, "none" without one.
    std::string Found() { return Helper().tile ? Helper().tile->name() : "none"; }
    static bool Highlighted(int tile) {
        return GameManager::cityTiles.at(static_cast<std::size_t>(tile))
            ->Find("Highlight")
            ->activeSelf();
    }
};

TEST_F(QuestHelper, AnUpgradeFindsTheBuildingToRaiseAndAMissingKindFindsNothing) {
    constexpr int HOSPITAL = BuildingsTypes::HOSPITAL;
    Put(10, HOSPITAL, 3);
    Put(12, HOSPITAL, 7);
    Put(20, HOSPITAL, 4);
    Guide(R"({"type": "upgrade", "what": 12, "level": 5})");
    ASSERT_EQ(Helper().GetBuildingType(), HOSPITAL);
    EXPECT_EQ(Helper().GetLevel(), 5);
    EXPECT_TRUE(Helper().IsUrbanBuilding());
    EXPECT_FALSE(Helper().IsRuralBuilding());
    Helper().FindBuilding(true);
    // Level 4 is below the target 7 that tile 12 set, but not below the best 3.
    EXPECT_EQ(Found(), GameManager::cityTiles[20]->name());
    RunFor(0.3);
    EXPECT_TRUE(Highlighted(20));
    RunFor(5);  // the pulse has ended; the next search may pulse again
    EXPECT_TRUE(Helper().canAnimateTile);

    // Without lookForUpgrade: the first building of the kind.
    Helper().FindBuilding(false);
    EXPECT_EQ(Found(), GameManager::cityTiles[10]->name());
    RunFor(5);

    // A kind the city does not hold: no tile at all, the castle's left alone.
    Put(0, BuildingsTypes::CASTLE, 5);
    Guide(R"({"type": "upgrade", "what": 10, "level": 5})");
    for (const bool upgrade : {true, false}) {
        Helper().FindBuilding(upgrade);
        EXPECT_EQ(Found(), "none") << upgrade;
    }
    RunFor(0.3);
    EXPECT_FALSE(Highlighted(0));
}

TEST_F(QuestHelper, EmptyTilesAreSoughtInTheBuildingsArea) {
    Put(0, BuildingsTypes::CASTLE, 5);
    Put(1, BuildingsTypes::BARRACKS, 1);
    struct Case {
        const char* requirement;
        bool rural;
    };
    const Case cases[] = {
        {R"({"type": "build", "what": 6, "level": 1})", true},    // a farm
        {R"({"type": "build", "what": "12", "level": 1})", false},  // a hospital, as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requirement);
        Guide(c.requirement);
        EXPECT_EQ(Helper().IsRuralBuilding(), c.rural);
        Helper().FindEmptyTile();
        ASSERT_NE(Helper().tile.get(), nullptr);
        EXPECT_EQ(Helper().emptyTile.get(), Helper().tile.get());
        EXPECT_EQ(Helper().tile->tag(), c.rural ? "Rural" : "Urban");
        // The first free one of its area in index order.
        int first = -1;
        for (std::size_t i = 0; i < GameManager::kCityTiles && first < 0; ++i)
            if (!GameManager::buildingTiles[i] &&
                GameManager::cityTiles[i]->tag() == (c.rural ? "Rural" : "Urban"))
                first = static_cast<int>(i);
        EXPECT_EQ(Found(), GameManager::cityTiles[static_cast<std::size_t>(first)]->name());
        RunFor(0.3);
        EXPECT_TRUE(Highlighted(first));
        RunFor(5.5);
        EXPECT_FALSE(Highlighted(first));
    }
    // A tile by index, and one outside the city.
    Helper().HighLightTile(7);
    EXPECT_EQ(Found(), GameManager::cityTiles[7]->name());
    Helper().HighLightTile(99);
    EXPECT_EQ(Found(), "none");
    // A requirement without its keys reads as nothing.
    Guide("{}");
    EXPECT_EQ(Helper().GetBuildingType(), 0);
    EXPECT_EQ(Helper().GetTrainTroopType(), "");
    EXPECT_FALSE(Helper().IsUrbanBuilding() || Helper().IsRuralBuilding());
}

TEST_F(QuestHelper, AGuidePointsAtItsTileAndForgetsItWhenHidden) {
    GameObject& holder = GameObject::Create("Upgrade Guide", GameManager::cityTiles[0]->parent());
    holder.SetActive(false);
    auto* guide = holder.AddComponent<UIQuestGuide>();
    GameObject& tile = *GameManager::cityTiles[12];
    UIRecommendedQuest& adviser = *hub->uiScripts->uiRecommendedQuestAdviser;
    adviser.ShowQuestArrow();
    GameManager::isGuideActive = false;

    guide->Set(tile, BuildingsTypes::BARRACKS);
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_TRUE(GameManager::isGuideActive);
    EXPECT_FALSE(adviser.arrow->activeSelf());
    EXPECT_EQ(guide->targetTile.get(), &tile);
    EXPECT_EQ(guide->buildingName, "BARRACKS");
    // No building keeps the one it had.
    guide->Set(tile, 0);
    EXPECT_EQ(guide->buildingId, BuildingsTypes::BARRACKS);
    EXPECT_EQ(guide->buildingName, "BARRACKS");
    // Troops by kind name; an unknown name keeps the kind, the tier follows.
    guide->Set(tile, "cavalry", 2);
    EXPECT_EQ(guide->troopType, 3);
    EXPECT_EQ(guide->troopTier, 2);
    guide->Set(tile, "dragons", 4);
    EXPECT_EQ(guide->troopType, 3);
    EXPECT_EQ(guide->troopTier, 4);

    guide->restartSteps = false;  // the steps have started
    guide->CloseGuide();
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_FALSE(GameManager::isGuideActive);
    EXPECT_EQ(guide->targetTile.get(), nullptr);
    EXPECT_TRUE(guide->restartSteps);
    engine::Object::Destroy(&holder);
    Step();
}

}  // namespace
}  // namespace zolt::test
