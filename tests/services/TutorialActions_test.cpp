// The tutorial graphs' actions in the game scene, each in a small graph: the press pattern, the
// waits for the speed-up list, the queue bar, the march and the map cells, the branches on
// buildings, troops and the monster, the list pointer, the quest collect and the GUI flag.
#include "city/BuildingFactory.h"
#include "city/TrainTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/Fsm.h"
#include "engine/Gui.h"
#include "engine/Preferences.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "map/MonsterCacheResource.h"
#include "map/WorldTile.h"
#include "quests/UIQuestGroup.h"
#include "quests/UIQuestGuide.h"
#include "services/ButtonCollectQuest.h"
#include "services/CenterOnMonster.h"
#include "services/GetSpeedUpButton.h"
#include "services/LocateChild.h"
#include "services/OnBoardingCheckIfHasTroops.h"
#include "services/OnBoardingWaitForMap.h"
#include "services/OnboardingCheckBuildingConstructed.h"
#include "services/OnboardingCheckQueueFinished.h"
#include "services/OnboardingWaitForMarch.h"
#include "services/PressButton.h"
#include "services/SetGuiEnabled.h"
#include "services/UIOnboardingHolder.h"
#include "services/support/OnboardingSceneFixture.h"
#include "ui/QueueBarParts.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Each test gets its graph from Graph(), fills the action's public fields, then calls Start(). The
// fixture remembers only the newest graph: a second call to Graph() moves fsm on, and from then on
// State() and Start() speak of that one, while the earlier graph's object stays in the scene.
class TutorialActions : public OnboardingSceneTest {
protected:
    ~TutorialActions() override {
        // These three are statics and outlive the test. The listener in OnChildAdd can write into
        // an action of this test's scene, and a GUI flag left false or a push count left over
        // would change what a later test sees.
        UIQueue::OnChildAdd = nullptr;
        engine::Gui::enabled = true;
        GameManager::onboardingCellsSubscriptionNr = 0;
    }

    // A machine whose start state "Step" holds the action; each of `events` leads to a state of
    // that name ("FINISHED" too, when listed).
    template <typename A>
    A& Graph(const std::vector<std::string>& events) {
        // The object is switched off before the machine is added, so "Step" is not entered until
        // Start() and the caller has time to set the action's fields.
        GameObject& object = GameObject::Create("Graph", hub->uiComponents->uiRoot.get());
        object.SetActive(false);
        fsm = object.AddComponent<engine::Fsm>();
        engine::FsmState& step = fsm->AddState("Step");
        A& action = step.AddAction<A>();
        // Event and target state share one name, so State() tells which event was sent. A graph
        // still in "Step" has followed none of the listed transitions.
        for (const std::string& event : events) {
            step.AddTransition(event, event);
            fsm->AddState(event);
        }
        return action;
    }
    void Start() {
        // Switching the object on and running one frame enters the start state, so the tests can
        // read what the action found as soon as this returns.
        fsm->gameObject().SetActive(true);
        Step();
    }
    std::string State() const { return std::string(fsm->activeStateName()); }

    // A button under the interface's root that counts its own clicks.
    w::Button& MakeButton(const char* name, GameObject* parent = nullptr) {
        GameObject& o = GameObject::Create(name, parent ? parent : hub->uiComponents->uiRoot.get());
        o.AddComponent<w::Widget>()->SetDimensions(100, 40);
        o.AddComponent<w::BoxCollider>();
        auto* button = o.AddComponent<w::Button>();
        // This listener makes the resting size of onClick 1. The tests read 2 as "an action has
        // hooked the button" and a return to 1 as "it let go".
        button->onClick.Add([this] { ++ownClicks; });
        return *button;
    }

    engine::Fsm* fsm = nullptr;
    // Shared by all buttons from MakeButton, so it counts clicks per test, not per button.
    int ownClicks = 0;
};

TEST_F(TutorialActions, APressSendsItsEventOneFrameLateThenLetsTheButtonGo) {
    auto& press = Graph<PressButton>({"Pressed"});
    press.buttonPressed = "Pressed";
    w::Button& button = MakeButton("Continue");
    press.gameobj = &button.gameObject();
    GameObject& overlay = GameObject::Create("Overlay", hub->uiComponents->uiRoot.get());
    press.deactivateStateOnPress = &overlay;
    Start();
    ASSERT_EQ(State(), "Step");
    EXPECT_EQ(press.but.get(), &button);

    button.Click();
    EXPECT_EQ(ownClicks, 1);  // the button's own action ran first
    // The click is only noted here: both the event and the switching off of the overlay wait for
    // the next frame.
    EXPECT_EQ(State(), "Step");
    EXPECT_TRUE(overlay.activeSelf());
    Step();
    EXPECT_EQ(State(), "Pressed");
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(button.onClick.size(), 2u);  // still hooked until the next frame's end
    Step();
    EXPECT_EQ(button.onClick.size(), 1u);
    EXPECT_EQ(press.but.get(), &button);  // what was found is kept

    // A step whose object has no button stops there, without an event.
    auto& lost = Graph<PressButton>({"Pressed", "FINISHED"});
    // The overlay carries no button. "FINISHED" is listed as a transition so that a step giving up
    // quietly would show as a change of state, and the two seconds of frames show that the message
    // is logged once, not per frame.
    lost.gameobj = &overlay;
    Start();
    RunFor(2);
    EXPECT_EQ(State(), "Step");
    EXPECT_EQ(log.Count("no button on 'Overlay'"), 1u);
}

TEST_F(TutorialActions, TheQueueBarHandsItsTimerToTheSpeedUpStepThatWaitsForAFourthItem) {
    GameObject& container = GameObject::Create("Bars", hub->uiComponents->uiRoot.get());
    GameObject* bar = sceneparts::MakeQueueBar(container);
    ASSERT_NE(bar, nullptr);
    bar->SetName("0");
    UIQueueTimer& view = *bar->GetComponent<UIQueueTimer>();

    // Graph() makes one acting state, but this test needs two that work together, so the machine
    // is built by hand, again inactive until Start().
    GameObject& holder = GameObject::Create("Graph", hub->uiComponents->uiRoot.get());
    holder.SetActive(false);
    fsm = holder.AddComponent<engine::Fsm>();
    auto& queue = fsm->AddState("Queue").AddAction<OnboardingCheckQueueFinished>();
    queue.progressBarContainer = &container;
    queue.timerButtonPressed = "Free";
    // With sendTimer set, the queue step passes the timer it found to the GetSpeedUpButton action
    // in the state named by sendTimerState. The name must match the state added below.
    queue.sendTimer = true;
    queue.sendTimerState = "Speed Up";
    fsm->GetState("Queue")->AddTransition("Free", "Speed Up");
    GameObject& items = GameObject::Create("Items", hub->uiComponents->uiRoot.get());
    GameObject& scroll = GameObject::Create("Items Scroll", hub->uiComponents->uiRoot.get());
    scroll.AddComponent<w::Panel>();
    auto* scrolling = scroll.AddComponent<w::ScrollView>();
    auto& speedUp = fsm->AddState("Speed Up").AddAction<GetSpeedUpButton>();
    speedUp.speedUpItems = &items;
    speedUp.speedUpScroolView = &scroll;
    speedUp.buttonPressed = "Used";
    fsm->GetState("Speed Up")->AddTransition("FINISHED", "Done");
    fsm->AddState("Done");
    Start();
    EXPECT_EQ(queue.timer.get(), &view);
    EXPECT_TRUE(queue.timerFound);
    EXPECT_EQ(log.Count("Found Timer --------------  "), 1u);

    // No frame runs between the click and the checks: unlike PressButton, this step sends its
    // event at once. The hand-over is done by then too, and the queue step has reset its own
    // timerFound.
    view.freeSpeedUpButton->Click();
    EXPECT_EQ(State(), "Speed Up");
    EXPECT_FALSE(queue.timerFound);
    EXPECT_EQ(speedUp.timer.get(), &view);
    EXPECT_TRUE(speedUp.timerFound);

    // Three items listed: the step keeps waiting and hooks nothing.
    std::vector<w::Button*> rows;
    const auto addRow = [&] {
        GameObject& row = GameObject::Create("Item", &items);
        rows.push_back(&MakeButton("Button", &row));
    };
    for (int i = 0; i < 3; ++i) addRow();
    RunFor(3);
    EXPECT_EQ(speedUp.troopButton.get(), nullptr);
    // One listener each, the counting one from MakeButton, so no row was hooked early.
    for (w::Button* row : rows) EXPECT_EQ(row->onClick.size(), 1u);
    EXPECT_TRUE(scrolling->enabled());
    // A fourth: its button is hooked and the list stops scrolling; the bar gone ends the step.
    addRow();
    Step();
    EXPECT_EQ(speedUp.troopButton.get(), rows[3]);
    EXPECT_EQ(rows[3]->onClick.size(), 2u);
    EXPECT_FALSE(scrolling->enabled());
    // Losing the timer is what finishes this step. On the way out it gives scrolling back to the
    // list and takes its listener off the fourth button, which the checks after the two frames
    // confirm.
    engine::Object::Destroy(bar);
    Step(2);
    EXPECT_EQ(State(), "Done");
    EXPECT_TRUE(scrolling->enabled());
    EXPECT_EQ(rows[3]->onClick.size(), 1u);

    // The queue panel hands new bars to the step that listened last, even after it ended.
    ASSERT_TRUE(UIQueue::OnChildAdd);
    // The call is made by hand in place of the panel. The graph is in "Done", yet the listener
    // still writes to the queue action, which is why the fixture's destructor has to clear the
    // static.
    GameObject* next = sceneparts::MakeQueueBar(container);
    UIQueue::OnChildAdd(*next->GetComponent<UIQueueTimer>());
    EXPECT_EQ(queue.timer.get(), next->GetComponent<UIQueueTimer>());
}

TEST_F(TutorialActions, TheMarchWaitGivesUpAfterTwoSecondsAndTheMapWaitAfterElevenAtMost) {
    Game::Instance().User =
        std::make_shared<User>(ParseJson(R"({"id": 7, "name": "Me", "x": 100, "y": 200})"));
    Graph<OnboardingWaitForMarch>({"FINISHED"});
    Start();
    // 1.9 s and then 0.2 s more put the two checks on either side of the two-second limit.
    RunFor(1.9);
    EXPECT_EQ(State(), "Step");
    RunFor(0.2);
    EXPECT_EQ(State(), "FINISHED");

    struct Case {
        int pushes;
        double stillWaitingAt, doneBy;
    };
    // Two cells are subscribed, so two pushes mean that the whole map has answered and the wait
    // ends after about 1 s. With one push of two it holds on until about 11 s.
    CellSubscriptionManager::Reset();
    CellSubscriptionManager::SubscribeTo({1, 1});
    CellSubscriptionManager::SubscribeTo({1, 2});
    for (const Case c : {Case{2, 0.9, 1.1}, Case{1, 10.9, 11.1}}) {
        SCOPED_TRACE(c.pushes);
        GameManager::onboardingCellsSubscriptionNr = c.pushes;
        Graph<OnBoardingWaitForMap>({"FINISHED"});
        Start();
        RunFor(c.stillWaitingAt);
        EXPECT_EQ(State(), "Step");
        RunFor(c.doneBy - c.stillWaitingAt);
        EXPECT_EQ(State(), "FINISHED");
    }
    CellSubscriptionManager::Reset();
}

TEST_F(TutorialActions, TheBranchesOnBuildingsAndTroops) {
    Game& game = Game::Instance();
    // `stands` puts a finished building into m_Buildings and `building` puts an upgrade timer into
    // BuildingTimers. `sent` is the state reached, with "Step" meaning that no branch was taken.
    struct BuildingCase {
        int type;
        bool stands, building;
        const char* sent;
    };
    // For type 6 a standing building outranks a running timer: timer alone gives "Build", both
    // give "Skip". Type 10 with neither gives "Next", while type 5 with only a timer stays where
    // it is.
    for (const BuildingCase c :
         {BuildingCase{6, false, true, "Build"}, BuildingCase{6, true, true, "Skip"},
          BuildingCase{10, false, false, "Next"}, BuildingCase{5, false, true, "Step"}}) {
        SCOPED_TRACE(c.type);
        // Game is a singleton, so the previous case's timer and building would otherwise decide
        // this one.
        game.BuildingTimers.clear();
        game.m_Buildings.fill(nullptr);
        // The finished building is on tile 31 and the timer's on tile 30, so the two share only
        // their type.
        if (c.stands) game.AddBuilding(BuildingFactory::make(c.type, 31));
        if (c.building)
            game.BuildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
                ParseJson(
                    fmt::format(R"({{"time_left": 60, "tile_id": 30, "type_id": {}}})", c.type)),
                1);
        auto& check = Graph<OnboardingCheckBuildingConstructed>({"Next", "Build", "Skip"});
        check.typeBuilding = c.type;
        check.GoToNextStep = "Next";
        check.GoToBuildStep = "Build";
        check.SkipBuildingSteps = "Skip";
        Start();
        EXPECT_EQ(State(), c.sent);
    }

    struct TroopCase {
        int owned;
        bool training, attacked;
        const char* sent;
    };
    // With 5 needed, owning 5 gives "Next", or "Free" while a training runs. Owning 6 gives "Skip"
    // even during training, and so does an attacked monster with no troops at all.
    for (const TroopCase c :
         {TroopCase{5, false, false, "Next"}, TroopCase{5, true, false, "Free"},
          TroopCase{6, true, false, "Skip"}, TroopCase{0, false, true, "Skip"}}) {
        SCOPED_TRACE(c.owned);
        // For 5 owned this yields {"1": {"2": 5}}: the outer key is the tier and the inner one the
        // type, matching troopTier 1 and troopType 2 below.
        game.UserTroops = engine::Share(ParseJson(fmt::format(R"({{"1": {{"2": {}}}}})", c.owned)));
        game.TrainTimer =
            c.training ? std::make_shared<TrainTroopsTimer>(ParseJson(R"({"time_left": 30})"))
                       : nullptr;
        // The key is set but not deleted between cases, so the attacked case has to stay last or
        // the ones after it would skip too.
        if (c.attacked)
            engine::Preferences::SetInt(OnBoardingCheckIfHasTroops::kMonsterAttackedKey, 1);
        auto& check = Graph<OnBoardingCheckIfHasTroops>({"Next", "Free", "Skip"});
        check.troopTier = 1;
        check.troopType = 2;
        check.troopsNeeded = 5;  // exactly as many is not enough
        check.GoToNextStep = "Next";
        check.GoToFreeStep = "Free";
        check.SkipTrainingSteps = "Skip";
        Start();
        EXPECT_EQ(State(), c.sent);
    }
}

TEST_F(TutorialActions, TheMonsterStepCentresOnlyOnALevelOneMonster) {
    GameObject& map = *hub->uiComponents->kingdomView;
    map.SetActive(true);
    // The map needs a frame after being switched on before its handler is looked up.
    Step();
    KingdomGridHandler* grid = KingdomGridHandler::Instance();
    ASSERT_NE(grid, nullptr);
    const engine::Vector2 place{300, 600};
    // The grid is moved to the place first, so that there is a world tile to look up and to put
    // the monster on.
    grid->CenterGridPosition(place);
    Step();
    WorldTile* tile = grid->GetWorldTile(place);
    ASSERT_NE(tile, nullptr);
    Game& game = Game::Instance();
    game.ClosestLowLevelMonsterPosition = place;
    for (const auto& [level, sent] : {std::pair{2, "Elsewhere"}, std::pair{1, "Centred"}}) {
        SCOPED_TRACE(level);
        auto monster = std::make_shared<MonsterCacheResource>(ParseJson(R"({"x": 300, "y": 600})"));
        monster->Level = level;
        tile->SetMonsterResource(monster);
        auto& centre = Graph<CenterOnMonster>({"Centred", "Elsewhere"});
        centre.CenterFinished = "Centred";
        centre.GoToStep20 = "Elsewhere";
        Start();
        EXPECT_EQ(State(), sent);
        // The tile is recorded for level 2 as well: the level decides the event, not whether the
        // tile is remembered.
        EXPECT_EQ(game.ClosestLowLevelMonster.get(), tile);
    }
}

TEST_F(TutorialActions, ATrainGuideWaitsForItsRowByNameThenScrollsToItAndPointsAtIt) {
    GameObject& root = *hub->uiComponents->uiRoot;
    GameObject& list = GameObject::Create("Troops Scroll", &root);
    list.AddComponent<w::Panel>();
    list.AddComponent<w::ScrollView>()->SetMovement(w::Movement::Vertical);
    GameObject& rows = GameObject::Create("Troop Listing", &list);
    rows.AddComponent<w::Grid>()->SetCellHeight(100);
    GameObject& arrow = GameObject::Create("Arrow", &root);
    arrow.AddComponent<w::Sprite>()->SetDimensions(60, 60);
    GameObject& tile = GameObject::Create("Barracks Tile", &root);
    // The guide's "ranged" and 3 become the row name "Troop Tier: 3 Type: 2" that the step
    // searches for.
    hub->uiScripts->uiOnboardingHolder->SetQuestGuide(4, tile, "ranged", 3);

    auto& locate = Graph<LocateChild>({"Pressed", "FINISHED"});
    locate.parent = &list;
    locate.arrow = &arrow;
    locate.buttonPressed = "Pressed";
    Start();
    EXPECT_EQ(locate.troopName, "Troop Tier: 3 Type: 2");
    // 100 - 25 + 60 = 135, where 100 equals the grid's cell height and 60 the arrow's side set
    // above.
    EXPECT_EQ(locate.scrollOffset, 100 * 1 - 25 + 60);
    EXPECT_FALSE(arrow.activeSelf());
    // A row with another name must not be taken, however many frames pass.
    MakeButton("Troop Tier: 1 Type: 1", &rows);
    Step(5);
    EXPECT_EQ(locate.child.get(), nullptr);
    // The barracks list adds the guide's row later: it is found by its name and hooked.
    w::Button& row = MakeButton("Troop Tier: 3 Type: 2", &rows);
    Step();
    EXPECT_EQ(locate.child.get(), &row.gameObject());
    EXPECT_EQ(row.onClick.size(), 2u);
    EXPECT_EQ(State(), "Step");
    // It scrolls down until the clip offset passes the entry, then finishes and shows the arrow.
    RunFor(5);
    EXPECT_EQ(State(), "FINISHED");
    // Scrolling down makes the clip offset negative, so passing the entry means a y below -135.
    EXPECT_LT(list.GetComponent<w::Panel>()->clipOffset().y, -locate.scrollOffset);
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_EQ(arrow.GetComponent<w::Sprite>()->spriteName(), "arrow_up");
}

TEST_F(TutorialActions, TheQuestCollectStepLogsOncePerSecondUntilItFindsTheButton) {
    GameObject& quests = GameObject::Create("Quests", hub->uiComponents->uiRoot.get());
    GameObject& first = GameObject::Create("Completed", &quests);
    auto& collect = Graph<ButtonCollectQuest>({"Collected"});
    collect.questsParent = &quests;
    collect.buttonPressed = "Collected";
    collect.showCleanOnCollectQuest = false;
    Start();
    RunFor(2.5);
    // Three messages in 2.5 s: one at the start, then one after each full second.
    EXPECT_EQ(log.Count("not enough children: 1 quest parent name: Quests"), 3u);
    // A second child ends the "not enough children" wait. The search then goes into the first
    // child's group, whose grid is still empty, hence "uib is null".
    GameObject::Create("Other", &quests);
    GameObject& group = GameObject::Create("Group", &first);
    auto* header = group.AddComponent<UIQuestGroup>();
    header->Grid = GameObject::Create("Grid", &group).AddComponent<w::Grid>();
    Step();
    EXPECT_EQ(log.Count("uib is null"), 1u);
    // The button sits inside a quest row, not directly in the grid.
    GameObject& questRow = GameObject::Create("Quest", &header->Grid->gameObject());
    w::Button& button = MakeButton("Collect", &questRow);
    Step();
    EXPECT_EQ(collect.but.get(), &button);
    button.Click();  // taken at once
    EXPECT_EQ(State(), "Collected");
    // No frame has run since the click, so the listener was removed during it.
    EXPECT_EQ(button.onClick.size(), 1u);
}

TEST_F(TutorialActions, TheGuiFlagFollowsTheStateWhileItIsActive) {
    auto& gui = Graph<SetGuiEnabled>({"Next"});
    gui.enabled = false;
    Start();
    EXPECT_FALSE(engine::Gui::enabled);
    engine::Gui::enabled = true;
    Step();
    EXPECT_FALSE(engine::Gui::enabled);  // set again before every pass
    fsm->SendEvent("Next");
    // Set by hand after the state is left, so this shows that the action no longer writes the
    // flag, not that leaving restores it.
    engine::Gui::enabled = true;
    Step();
    EXPECT_TRUE(engine::Gui::enabled);
}

}  // namespace
}  // namespace zolt::test
