// The quest guide on the game scene: each kind of city quest led to its tile and guide, the busy
// queues' toasts, the miscellaneous quests' windows, the way from the details window and from
// the world map, and the pause hiding the guide.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/User.h"
#include "data/BuildingsTypes.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "quests/QuestDisplay.h"
#include "quests/QuestHooks.h"
#include "quests/UIQuestDetails.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestHelper.h"
#include "quests/support/QuestFixture.h"
#include "services/UIOnboardingHolder.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zolt::test {
namespace {

using engine::GameObject;
using Guide = UIQuestGuide::GuideType;

// The guide works on static city state: the buildings by tile, the running building timers and the
// active flag. Each test lays out a city with Put and Queues, sends one quest through the helper
// and inspects the guide that Shown() returns. The state is cleared before and after, so no
// building or timer reaches the next test.
class QuestGuide : public QuestTest {
protected:
    // An empty city with all three queues free, then a short run so the scene settles before the
    // test adds its own buildings.
    QuestGuide() {
        GameManager::buildingTiles = {};
        Game::Instance().BuildingTimers.clear();
        GameManager::isGuideActive = false;
        Queues(true, true, true);
        RunFor(0.3);
    }
    ~QuestGuide() override {
        GameManager::buildingTiles = {};
        Game::Instance().BuildingTimers.clear();
        GameManager::isGuideActive = false;
    }

    UIQuestHelper& Helper() { return *hub->uiScripts->uiQuestHelper; }
    UIOnboardingHolder& Holder() { return *hub->uiScripts->uiOnboardingHolder; }
    // True means the queue can take another job. With false, a quest of that kind ends in a toast
    // instead of a guide.
    void Queues(bool build, bool research, bool train) {
        UIQueue& queue = *hub->uiScripts->uiQueue;
        queue.BuildActionAvailable = build;
        queue.ResearchActionAvailable = research;
        queue.TrainActionAvailable = train;
    }
    // Puts a finished building on the tile, replacing whatever stood there. The tile is used as an
    // index without a check, so it must be a valid one.
    static void Put(int tile, int type, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
    }
    // The requirement is pasted in as raw JSON and must be a complete object. The category is
    // Build even for training and research quests, so the guide's kind has to follow from the
    // requirement.
    static std::shared_ptr<CityQuest> Quest(int id, std::string_view requirement) {
        return std::make_shared<CityQuest>(
            ParseJson(R"({"id": )" + std::to_string(id) + R"(, "requirement": )" +
                      std::string(requirement) + "}"),
            CityQuest::Category::Build);
    }
    // The run gives the guide time to appear before a test looks at it. Tests that check the wait
    // itself call the helper directly.
    void Run(int id, std::string_view requirement) {
        Helper().QuestGuide(Quest(id, requirement));
        RunFor(0.6);
    }
    // Uses at(), so the -1 that FirstFree returns for a full area becomes a huge index and throws
    // instead of reading a wrong tile.
    static GameObject& Tile(int index) {
        return *GameManager::cityTiles.at(static_cast<std::size_t>(index));
    }
    // The first free tile of an area, in index order.
    static int FirstFree(std::string_view area) {
        // A tile is free when no building stands on it; running timers are not looked at.
        for (std::size_t i = 0; i < GameManager::kCityTiles; ++i)
            if (!GameManager::buildingTiles[i] && GameManager::cityTiles[i]->tag() == area)
                return static_cast<int>(i);
        return -1;
    }
    // The guide shown, with what it points at.
    UIQuestGuide* Shown() {
        // Null both when there is no current guide and when its object is hidden, so tests assert
        // on it before using it.
        UIQuestGuide* current = Holder().currentGuide.get();
        return current && current->gameObject().activeSelf() ? current : nullptr;
    }
};

TEST_F(QuestGuide, EachKindOfQuestGetsItsTileAndGuide) {
    // The upgrade case asks for a hospital of level 5. Tile 20 is expected, at level 4: tile 12 is
    // already past the target at 7 and tile 10 is further behind at 3.
    Put(0, BuildingsTypes::CASTLE, 5);
    Put(10, BuildingsTypes::HOSPITAL, 3);
    Put(12, BuildingsTypes::HOSPITAL, 7);
    Put(20, BuildingsTypes::HOSPITAL, 4);
    struct Case {
        const char* requirement;
        int tile;  // -1: the first free rural tile, -2: the first free urban tile
        Guide guide;
        int building;
    };
    const Case cases[] = {
        {R"({"type": "build", "what": 6, "level": 1})", -1, Guide::Build, 6},
        // Level 1 of an upgrade is a build.
        {R"({"type": "upgrade", "what": 6, "level": 1})", -1, Guide::Build, 6},
        // The upgrade guide keeps the building it had (none yet).
        {R"({"type": "upgrade", "what": 12, "level": 5})", 20, Guide::Upgrade, 0},
        // No university: build one on the first free urban tile.
        {R"({"type": "research", "what": "SCOUTING", "level": 1})", -2, Guide::Build, 11},
        {R"({"type": "train", "what": "cavalry", "level": 2})", -2, Guide::Build, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requirement);
        Run(1, c.requirement);
        // Worked out after the run, which is fine because a guide only points at a tile and puts
        // no building on it.
        const int tile = c.tile == -1 ? FirstFree("Rural") : c.tile == -2 ? FirstFree("Urban")
                                                                            : c.tile;
        UIQuestGuide* guide = Shown();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->guideType, c.guide);
        EXPECT_EQ(guide->targetTile.get(), &Tile(tile));
        // The two build cases before the upgrade set 6, yet the upgrade guide still reads 0, so
        // the number is not carried over from one guide to the other.
        EXPECT_EQ(guide->buildingId, c.building);
        EXPECT_TRUE(GameManager::isGuideActive);
        EXPECT_TRUE(Tile(tile).Find("Highlight")->activeSelf());
        guide->CloseGuide();
        // Lets the closed guide's tile animation run out, so the next case does not start in the
        // middle of it.
        RunFor(5);
    }
}

TEST_F(QuestGuide, BuildingsInPlaceGetTheSpeedUpTrainAndResearchGuides) {
    // A farm going up on the first builder's slot, on tile 30.
    Game::Instance().BuildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
        ParseJson(R"({"time_left": 60, "tile_id": 30, "type_id": 6, "level": 1})"), 1);
    // The same requirement that gives a build guide in an empty city. Nothing stands on tile 30 in
    // buildingTiles, so the target comes from the timer's tile_id and the name from its type_id of
    // 6.
    Run(1, R"({"type": "build", "what": 6, "level": 1})");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->guideType, Guide::SpeedUp);
    EXPECT_EQ(Shown()->targetTile.get(), &Tile(30));
    EXPECT_EQ(Shown()->buildingName, "FARM");
    EXPECT_TRUE(Tile(30).Find("Highlight")->activeSelf());
    // A tap on its close area: closed, and the city scrolls again.
    auto* scroll = hub->uiComponents->cityScrollView->GetComponent<engine::widgets::ScrollView>();
    // Switched off by hand, so that finding it on again after the click shows that closing the
    // guide did it.
    scroll->SetEnabled(false);
    // Kept because Shown() returns null once the guide is closed, and restartSteps is still to be
    // read.
    UIQuestGuide* closed = Shown();
    closed->gameObject()
        .Find("Step Overlay/Close Area")
        ->GetComponent<engine::widgets::Button>()
        ->Click();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(GameManager::isGuideActive);
    EXPECT_TRUE(closed->restartSteps);
    EXPECT_TRUE(scroll->enabled());
    RunFor(5);

    Put(14, BuildingsTypes::BARRACKS, 2);
    Put(15, BuildingsTypes::UNIVERSITY, 2);
    // With barracks in place the training quest no longer falls back to a build guide. Cavalry
    // becomes troop type 3 and the level becomes the tier.
    Run(1, R"({"type": "train", "what": "cavalry", "level": 2})");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->guideType, Guide::Train);
    EXPECT_EQ(Shown()->targetTile.get(), &Tile(14));
    EXPECT_EQ(Shown()->troopType, 3);
    EXPECT_EQ(Shown()->troopTier, 2);
    // The barracks pulses.
    EXPECT_FALSE(Helper().canAnimateTile);
    // The pulse outlasts the guide: the helper's flag is checked again only after the five
    // seconds.
    Shown()->CloseGuide();
    RunFor(5);
    EXPECT_TRUE(Helper().canAnimateTile);

    Run(1, R"({"type": "research", "what": "SCOUTING", "level": 1})");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->guideType, Guide::Research);
    EXPECT_EQ(Shown()->targetTile.get(), &Tile(15));
    EXPECT_EQ(Shown()->researchID, ResearchTypes::GetResearchType("SCOUTING"));
    // Rules out an unknown name: if the lookup gave the default type for it, the comparison above
    // could hold with both sides at that default.
    EXPECT_NE(Shown()->researchID, ResearchTypes::Type{});

    // The pause hides the guide and the highlight.
    ActionExtensions::Fire(HubHooks::HideOnboardingAndGuides);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Tile(15).Find("Highlight")->activeSelf());
}

TEST_F(QuestGuide, BusyQueuesToastAndStartNothing) {
    // Gives the upgrade and training quests a building to work on, so their toasts come from the
    // busy queues and not from missing barracks.
    Put(14, BuildingsTypes::BARRACKS, 2);
    Queues(false, false, false);
    struct Case {
        const char* requirement;
        std::string text;
    };
    const Case cases[] = {
        {R"({"type": "build", "what": 6, "level": 1})", ScriptLocalization::BuildingInProgress()},
        {R"({"type": "upgrade", "what": 10, "level": 3})",
         ScriptLocalization::BuildingInProgress()},
        {R"({"type": "research", "what": "SCOUTING"})", ScriptLocalization::ResearchInProgress()},
        {R"({"type": "train", "what": "infantry", "level": 1})",
         ScriptLocalization::TrainingInProgress()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requirement);
        // Emptied for each case, so the count of one below covers this quest alone.
        toasts.clear();
        Run(1, c.requirement);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title, ScriptLocalization::NoBuldingTitle());
        EXPECT_EQ(toasts[0].text, c.text);
        EXPECT_EQ(toasts[0].icon, "advisor_circle");
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_FALSE(GameManager::isGuideActive);
    }
    // An upgrade for a kind the city lacks, and a kind of quest without a guide.
    Queues(true, true, true);
    // With every queue free, silence here is due to the quests themselves. A missing hospital does
    // not turn an upgrade into a build, unlike the missing university and barracks in the first
    // test.
    toasts.clear();
    Run(1, R"({"type": "upgrade", "what": 12, "level": 3})");
    Run(1, R"({"type": "gather", "what": 6})");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(QuestGuide, MiscellaneousQuestsOpenTheAccountOrTheAllianceWindow) {
    int accountViews = 0;
    QuestHooks::OpenNewAccountView = [&] { ++accountViews; };
    GameObject& join =
        GameObject::Create("JoinAlliance", &hub->uiWindows->windowHolder->gameObject());
    // Hidden and empty to begin with; it serves only as a window for the quest to open.
    join.SetActive(false);
    hub->uiWindows->joinAlliance = join.AddComponent<engine::widgets::Panel>();
    GiveUser(7);

    // The two requirements are identical, so the quest's id alone decides: 910 calls the account
    // hook and 911 opens the alliance window.
    Run(910, R"({"type": "miscellaneous"})");
    EXPECT_EQ(accountViews, 1);
    EXPECT_NE(UIWindow::current(), hub->uiWindows->joinAlliance.get());
    Run(911, R"({"type": "miscellaneous"})");
    // Still one, so the second quest did not open the account view as well.
    EXPECT_EQ(accountViews, 1);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->joinAlliance.get());
}

TEST_F(QuestGuide, TheDetailsButtonLeadsFromTheWindowAndTheMapToTheCity) {
    // From the details window: the window stack goes back to the base window.
    QuestDisplay::activeQuest = Quest(1, R"({"type": "build", "what": 6, "level": 1})");
    UIQuestDetails& details = *hub->uiScripts->uiQuestDetails;
    details.StartUpdateDisplay(QuestDisplay::activeQuest, nullptr);
    RunFor(0.3);
    // The window has to be open first, or the later check that it is no longer current would prove
    // nothing.
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->questDetails.get());
    details.helpQuestButton->GetComponent<engine::widgets::Button>()->Click();
    RunFor(0.6);
    EXPECT_NE(UIWindow::current(), hub->uiWindows->questDetails.get());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->targetTile.get(), &Tile(FirstFree("Rural")));
    Shown()->CloseGuide();
    RunFor(5);

    // From the world map: the guide waits for the switch to the city.
    hub->uiComponents->switchViewButton->GetComponent<UISwitchViewButton>()->SwitchGameView();
    RunFor(3);
    // The test relies on really being on the map; from the city the guide would not have to wait.
    ASSERT_EQ(GameManager::activeView, hub->uiWindows->kingdomView.get());
    // Called directly, because the 0.6 seconds in Run would blur the check that no guide shows one
    // step later.
    Helper().QuestGuide(Quest(1, R"({"type": "build", "what": 6, "level": 1})"));
    Step();
    EXPECT_EQ(Shown(), nullptr);
    // Long enough for the switch to finish; the guide then appears without a second call.
    RunFor(3);
    EXPECT_EQ(GameManager::activeView, hub->uiWindows->cityView.get());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->guideType, Guide::Build);
}

}  // namespace
}  // namespace zolt::test
