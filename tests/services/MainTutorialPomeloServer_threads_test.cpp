// The main tutorial against the real Pomelo test server, driven by taps through the hit test as a
// new player would: the welcome, a farm built on an empty rural tile and finished free, infantry
// trained and its batch followed to the end, the world map, the onboarding monster (pushed) found
// and attacked, the march followed to it, and the completion, each step with its line and its
// pointer on the control it waits for; a city without a barracks leaving the training out; a
// quit at the troop row resumed there; and the triple-tap skip in the middle of it.
#include "city/UIBarracksWindow.h"
#include "city/UIBuildingRequirements.h"
#include "city/UIConstructBuilding.h"
#include "city/UITrainTroopsMenu.h"
#include "core/support/GameServerFixture.h"
#include "data/BuildingsTypes.h"
#include "engine/Fsm.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widgets.h"
#include "map/CellSubscriptionManager.h"
#include "map/WorldTile.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchManager.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "services/GetEmptyTile.h"
#include "services/GetTroopButton.h"
#include "services/OnBoardingCheckIfHasTroops.h"
#include "services/OnboardingCheckQueueFinished.h"
#include "services/OnboardingWaitForMarch.h"
#include "services/PointAtControl.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Preferences;
namespace w = engine::widgets;

// The onboarding monster's place on the grid, next to the castle (700, 380) in its kingdom 1.
constexpr engine::Vector2 kMonster{702, 382};

class MainTutorialPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        GameManager::isOnboardingActive = false;
        GameServerTest::TearDown();
    }

    // A new player's start: no completion key, no step reported, no farm yet (the server's city
    // is a grown one: its farms, or the buildings of the types given, are taken out of the
    // model), a free builder, food and wood; then the city loaded with the player's side chosen,
    // which starts the tutorial.
    void StartAsNewPlayer(std::vector<int> without = {6}) {
        Connect();
        if (HasFatalFailure()) return;
        Preferences::SetInt(GameManager::kSideSelectionDisplayedKey, 1);
        for (auto key : {UIOnboarding::kMainCompletedKey, UIOnboarding::kTrainCompletedKey,
                         UIOnboarding::kResearchCompletedKey, UIOnboarding::kStepKey})
            Preferences::DeleteKey(key);
        for (auto& building : game.m_Buildings)
            if (building &&
                std::find(without.begin(), without.end(), building->Type()) != without.end())
                building = nullptr;
        Ask("city.testHandler.constructionPush", R"({"route": "onUpgrade2TimerFinished"})");
        ASSERT_TRUE(Step([&] { return game.BuildingTimers.at(2) == nullptr; }));
        UIModal::HideAll();
        UIWindow::CloseAll();
        UIWindow::Add(hub->uiWindows->cityView.get());
        hub->uiWindows->cityView->gameObject().SetActive(true);
        PushResources();
        if (HasFatalFailure()) return;
        game.User->SetPower(10);
        LoadCity();
    }
    // The start decision after the city loaded, which shows the tutorial from its welcome.
    void LoadCity() {
        GameManager::BlockUI();
        hub->FinishedLoadingGameRoutine();
        ASSERT_TRUE(Step([&] { return Tutorial().activeSelf() && !GameManager::isUIBlocked; }));
        ASSERT_TRUE(InState("Welcome"));
        ASSERT_TRUE(Settled());
    }
    // No request running and its blocker faded out: taps reach what lies under it again.
    bool Settled() {
        return Step([&] {
            return !GameManager::isUIBlocked &&
                   !hub->uiComponents->fullScreenPreloader->activeSelf();
        });
    }
    GameObject& Tutorial() { return *hub->uiScripts->uiOnboardingHolder->onboardingTutorial; }
    engine::Fsm& Machine() { return *Tutorial().GetComponent<engine::Fsm>(); }
    template <typename A>
    A& Action(const char* state, std::size_t index) {
        return *dynamic_cast<A*>(Machine().GetState(state)->GetAction(index));
    }
    bool InState(std::string_view name) {
        return Step([&] { return Machine().activeStateName() == name; });
    }
    std::string Report(int step, bool skip) const {
        return fmt::format(R"({{"onboardingType":"{}","onboardingStep":"{}","skip":"{}"}})",
                           UIOnboarding::OnboardingType, step, skip ? "True" : "False");
    }
    // Each question to the server steps frames until its answer, so a request the client sent
    // meanwhile is in by a later question.
    bool ServerGot(std::string_view route, const std::string& body) {
        for (int asked = 0; asked < 50; ++asked)
            if (LastBody(route) == body) return true;
        ADD_FAILURE() << route << " never got " << body << "; last: " << LastBody(route);
        return false;
    }
    // Runs `send`, then no frame until a push on the route whose text holds `mark` has come
    // (on the I/O thread), so that the game's clock stands still while the server answers.
    void UntilPushWithoutFrames(const char* route, std::string mark,
                                const std::function<void()>& send) {
        auto arrived = std::make_shared<std::atomic<bool>>(false);
        client->on(
            route,
            [arrived, mark](const engine::Json& message) {
                if (message.Write().find(mark) != std::string::npos) *arrived = true;
            },
            Dispatch::IoThread);
        send();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!*arrived && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(*arrived) << route;
    }
    // The onboarding monster's tile push: its kingdom-local place and real kingdom, with the
    // monster's record.
    void PushOnboardingMonster() {
        UntilPushWithoutFrames("onRefreshTile", "onboarding", [this] {
            client->request("map.testHandler.push",
                            ParseJson(fmt::format(
                                R"({{"route": "onRefreshTile", "body": {{"type": "monster",
                                   "onboarding": true, "x": {}, "y": {}, "k": 1, "monster":
                                   {{"x": {}, "y": {}, "level": 1, "type": 1}}}}}})",
                                kMonster.x - 512, kMonster.y, kMonster.x, kMonster.y)),
                            {}, Dispatch::IoThread);
        });
    }
    // The active step's pointer: its line (the term's text), its arrow on `control` and, with
    // `blocks`, the screen around the control taken by the overlay (a tap just above the
    // control does not reach what lies there).
    void ExpectPointerOn(GameObject& control, std::string_view term, bool blocks = true) {
        const engine::FsmState* state = Machine().activeState();
        ASSERT_NE(state, nullptr);
        auto* pointer = dynamic_cast<PointAtControl*>(state->GetAction(state->actionCount() - 1));
        ASSERT_NE(pointer, nullptr) << state->name();
        ASSERT_TRUE(Step([&] { return pointer->pointedAt() == &control; }))
            << state->name() << " points at "
            << (pointer->pointedAt() ? pointer->pointedAt()->name() : "nothing");
        GameObject& overlay = *Tutorial().Find("Step Overlay");
        EXPECT_TRUE(overlay.activeInHierarchy());
        EXPECT_EQ(overlay.Find("Line")->GetComponent<w::Label>()->text(),
                  ScriptLocalization::Translate(term));
        EXPECT_TRUE(overlay.Find("Arrow")->activeInHierarchy());
        const auto* area = control.GetComponent<w::BoxCollider>();
        if (!blocks || !area) return;
        const engine::Vector3 above =
            area->worldCenter() + (control.transform().TransformPoint({0, area->size().y, 0}) -
                                   control.transform().position());
        GameObject* hit = w::Events::HitTest(above);
        EXPECT_EQ(hit, overlay.Find("Blocker Top"))
            << state->name() << ": " << (hit ? hit->name() : "nothing");
    }
    void TripleTap() {
        for (int tap = 0; tap < 3; ++tap) {
            engine::Input::PressMouseButton(0);
            app->Step();
            engine::Input::ReleaseMouseButton(0);
            app->RunFor(0.2);
        }
    }
};

TEST_F(MainTutorialPomeloServer, ANewPlayersTutorialRunsToItsEndByTaps) {
    StartAsNewPlayer();
    if (HasFatalFailure()) return;
    GameObject& next = *Tutorial().Find("Welcome Panel/Continue");
    ExpectPointerOn(next, "OnboardingStep1Text1");
    EXPECT_EQ(next.Find("Label")->GetComponent<w::Label>()->text(), ScriptLocalization::Continue());
    ASSERT_EQ(w::Click(next), w::ClickResult::Clicked);

    // The farm: an empty rural tile, the farm in the construction list, the build button.
    ASSERT_TRUE(InState("Empty Tile"));
    GetEmptyTile& tileStep = Action<GetEmptyTile>("Empty Tile", 3);
    ASSERT_TRUE(tileStep.tileButton);
    ExpectPointerOn(tileStep.tileButton->gameObject(), "OnboardingBStep6Text1");
    // The main screen's buttons stand over the middle of the centred tile: the tap goes to its
    // right-hand part.
    GameObject& tile = tileStep.tileButton->gameObject();
    const w::BoxCollider& area = *tile.GetComponent<w::BoxCollider>();
    ASSERT_EQ(w::Events::Tap(area.worldCenter() + engine::Vector3{area.size().x * 0.4f, 0, 0}),
              &tile);
    ASSERT_TRUE(InState("Farm Entry"));
    GameObject& construct = hub->uiScripts->uiConstructBuilding->gameObject();
    ASSERT_TRUE(
        Step([&] { return construct.Find("Scroll View/Rural/farm")->activeInHierarchy(); }));
    ASSERT_TRUE(Settled());
    ExpectPointerOn(*construct.Find("Scroll View/Rural/farm"), "OnboardingStep2Text1");
    ASSERT_EQ(w::Click(construct, "Scroll View/Rural/farm"), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Build Button"));
    GameObject& requirements = hub->uiScripts->uiBuildingRequirements->gameObject();
    ASSERT_TRUE(Step([&] { return requirements.activeInHierarchy(); }));
    ASSERT_TRUE(Settled());
    ExpectPointerOn(hub->uiScripts->uiBuildingRequirements->header.buildButton->gameObject(),
                    "OnboardingBStep10Text1");
    ASSERT_EQ(w::Click(hub->uiScripts->uiBuildingRequirements->header.buildButton->gameObject()),
              w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Farm Timer"));
    EXPECT_NE(LastBody("city.cityHandler.startUpgrade").find(R"("type_id":6,"slot":2)"),
              std::string::npos);

    // The farm's bar, named "0" for the tutorial, finished with its free speed-up.
    auto& farmTimer = Action<OnboardingCheckQueueFinished>("Farm Timer", 1);
    ASSERT_TRUE(Step([&] {
        return farmTimer.timer &&
               farmTimer.timer->freeSpeedUpButton->gameObject().activeInHierarchy();
    }));
    EXPECT_EQ(farmTimer.timer->gameObject().name(), "0");
    ASSERT_TRUE(Settled());
    ExpectPointerOn(farmTimer.timer->freeSpeedUpButton->gameObject(), "OnboardingBStep13Text1");
    ASSERT_EQ(w::Click(farmTimer.timer->freeSpeedUpButton->gameObject()), w::ClickResult::Clicked);

    // Infantry: the barracks opens on its own, the first row, two footmen, train.
    ASSERT_TRUE(InState("Troop Row"));
    auto& row = Action<GetTroopButton>("Troop Row", 1);
    ASSERT_TRUE(Settled());
    // The city goes off the screen the frame after the building's window comes up.
    ASSERT_TRUE(Step([&] {
        return UIWindow::current() == hub->uiWindows->buildingDetails.get() &&
               !hub->uiWindows->cityView->gameObject().activeSelf() && row.troopButton &&
               !row.troopButton->gameObject().IsPendingDestroy();
    })) << "window "
        << (UIWindow::current() ? UIWindow::current()->gameObject().name() : "none")
        << ", city shown " << hub->uiWindows->cityView->gameObject().activeSelf() << ", row "
        << static_cast<bool>(row.troopButton);
    ExpectPointerOn(row.troopButton->gameObject(), "OnboardingStep6Text1");
    ASSERT_EQ(w::Click(row.troopButton->gameObject()), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Train Button"));
    UITrainTroopsMenu& menu = *hub->uiScripts->uiBarracks->trainTroopsMenu;
    menu.troops.amount->SetValue("2");
    menu.troops.amount->Submit();
    ASSERT_TRUE(Settled());
    // A player taps the train button once it shows.
    ASSERT_TRUE(Step([&] { return menu.troops.trainButton->gameObject().activeInHierarchy(); }));
    ExpectPointerOn(menu.troops.trainButton->gameObject(), "OnboardingStep7Text1");
    ASSERT_EQ(w::Click(menu.troops.trainButton->gameObject()), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Train Timer"));
    auto& trainTimer = Action<OnboardingCheckQueueFinished>("Train Timer", 1);
    // The batch's bar (a training is not finished free) followed until the batch ends.
    ASSERT_TRUE(Step([&] { return static_cast<bool>(trainTimer.timer); }));
    EXPECT_EQ(trainTimer.timer->gameObject().name(), "0");
    ExpectPointerOn(trainTimer.timer->gameObject(), "OnboardingBStep15Text1", false);
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.trainPush", R"({"route": "onFinishTrainTimer"})"),
                            "code"),
              200);

    // The world map: the switch, then, once the map has opened (which empties its records), the
    // onboarding's level-1 monster next to the castle comes with a tile push. No frame runs until
    // it is in, so the map's cells are not counted loaded before it.
    ASSERT_TRUE(InState("World Map"));
    ASSERT_TRUE(Settled());
    ExpectPointerOn(*hub->uiComponents->switchViewButton, "OnboardingBStep20Text1");
    ASSERT_EQ(w::Click(*hub->uiComponents->switchViewButton), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Map Cells"));
    EXPECT_EQ(Tutorial().Find("Step Overlay/Line")->GetComponent<w::Label>()->text(),
              ScriptLocalization::Translate("OnboardingBStep20Text1"));
    EXPECT_FALSE(Tutorial().Find("Step Overlay/Arrow")->activeSelf());
    ASSERT_TRUE(Step([&] { return CellSubscriptionManager::GetSubscribedCellsCount() > 0; }));
    PushOnboardingMonster();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(InState("Attack"));
    EXPECT_EQ(game.ClosestLowLevelMonsterPosition, kMonster);
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), kMonster);

    // The monster tapped, its window's attack, the footmen sent from the troop selection.
    WorldTile& monster = *game.ClosestLowLevelMonster;
    ExpectPointerOn(monster.gameObject(), "OnboardingBStep21Text1", false);
    // A new player has no marches: the canned player's, drawn from the map's zones, go.
    MarchManager::Instance()->ClearMarches();
    game.ActiveMarchesCapacity += 10 - MarchManager::NrOfAvailableMarchesLeft();
    const engine::Vector2 at =
        w::Root::WorldPointToScreen(monster.gameObject().transform().position());
    engine::Input::InjectTouch({0, at, {}, engine::TouchPhase::Began});
    app->Step();
    engine::Input::InjectTouch({0, at, {}, engine::TouchPhase::Ended});
    app->Step();
    EXPECT_EQ(hub->activeKingdomTile.get(), &monster);
    ASSERT_TRUE(InState("March"));
    auto& follow = Action<OnboardingWaitForMarch>("March", 2);
    GameObject& window = hub->uiModals->monsterTileDetails->gameObject();
    ASSERT_TRUE(Step([&] { return window.activeInHierarchy(); }));
    ExpectPointerOn(*window.Find("Window/Buttons/Attack"), "OnboardingStep12Text1");
    ASSERT_EQ(w::Click(window, "Window/Buttons/Attack"), w::ClickResult::Clicked);
    ASSERT_TRUE(
        Step([&] { return UIWindow::current() == hub->uiWindows->marchTroopSelector.get(); }));
    UISelectMarchTroops& troops = *hub->uiScripts->uiSelectMarchTroops;
    ASSERT_FALSE(troops.listOfItems.empty());
    troops.listOfItems.front()->slider->SetValue(1);
    ExpectPointerOn(troops.display.startMarchButton->gameObject(), "OnboardingStep12Text1");

    // The start, and the questions the player's shield and hero raise confirmed up to the
    // request; then the march's map push in before the next frame, so that it comes within the
    // two seconds the step waits.
    UntilPushWithoutFrames("onMap", "refreshMarch", [&] {
        ASSERT_EQ(w::Click(troops.display.startMarchButton->gameObject()), w::ClickResult::Clicked);
        EXPECT_TRUE(Step([&] {
            UIGeneralModalWithConfirmation& ask = *hub->uiModals->generalModalWithConfirmation;
            if (ask.gameObject().activeInHierarchy() && ask.okButton &&
                !ask.okButton->onClick.empty())
                ask.okButton->Click();
            return GameManager::isUIBlocked;
        }));
    });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Step([&] { return static_cast<bool>(follow.march); }));
    EXPECT_EQ(follow.march->cacheResource->CoordFinish(), kMonster);
    const engine::Json body = ParseJson(LastBody("city.cityHandler.startMarch"));
    EXPECT_EQ(GetField<std::string>(body, "onboarding"), "true") << body.Write();
    ASSERT_TRUE(Step([&] { return !Tutorial().activeSelf(); }));
    EXPECT_TRUE(Preferences::HasKey(UIOnboarding::kMainCompletedKey));
    EXPECT_EQ(Preferences::GetInt(OnBoardingCheckIfHasTroops::kMonsterAttackedKey), 1);
    EXPECT_FALSE(GameManager::isOnboardingActive);
    EXPECT_EQ(Preferences::GetInt(UIOnboarding::kStepKey), 16);
    EXPECT_TRUE(ServerGot("city.trackingHandler.onboarding", Report(16, false)));
    EXPECT_FALSE(Tutorial().Find("Step Overlay")->activeSelf());
    // The end of the main tutorial offers the day's reward.
    ASSERT_TRUE(game.isDailyBonusAvailable);
    EXPECT_TRUE(Step([&] { return hub->uiWindows->dailyRewardsModal->gameObject().activeSelf(); }));
}

TEST_F(MainTutorialPomeloServer, ATripleTapSkipsAtAnyStepAndReportsTheLastOne) {
    StartAsNewPlayer();
    if (HasFatalFailure()) return;
    ASSERT_EQ(w::Click(Tutorial(), "Welcome Panel/Continue"), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Empty Tile"));
    TripleTap();
    ASSERT_TRUE(Step([&] { return !Tutorial().activeSelf(); }));
    EXPECT_TRUE(Preferences::HasKey(UIOnboarding::kMainCompletedKey));
    EXPECT_TRUE(ServerGot("city.trackingHandler.onboarding", Report(3, true)));
}

TEST_F(MainTutorialPomeloServer, ACityWithoutABarracksLeavesTheTrainingOutAndFinishes) {
    StartAsNewPlayer({BuildingsTypes::BARRACKS});
    if (HasFatalFailure()) return;
    ASSERT_FALSE(game.HasBarrackBuildingBuilt());
    ASSERT_EQ(w::Click(Tutorial(), "Welcome Panel/Continue"), w::ClickResult::Clicked);
    // The farm stands, too few footmen, no barracks: straight to the world map.
    ASSERT_TRUE(InState("World Map"));
    EXPECT_EQ(Preferences::GetInt(UIOnboarding::kStepKey), 12);
    ExpectPointerOn(*hub->uiComponents->switchViewButton, "OnboardingBStep20Text1");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(w::Click(*hub->uiComponents->switchViewButton), w::ClickResult::Clicked);
    // No onboarding monster near the castle: the tutorial ends there.
    ASSERT_TRUE(Step([&] { return !Tutorial().activeSelf(); }));
    EXPECT_TRUE(Preferences::HasKey(UIOnboarding::kMainCompletedKey));
    EXPECT_FALSE(GameManager::isOnboardingActive);
}

TEST_F(MainTutorialPomeloServer, AQuitAtTheTroopRowResumesThereWithoutReportingAgain) {
    // The server's farms kept: the welcome leads past them to the barracks' troop row.
    StartAsNewPlayer({});
    if (HasFatalFailure()) return;
    ASSERT_EQ(w::Click(Tutorial(), "Welcome Panel/Continue"), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Troop Row"));
    ASSERT_TRUE(ServerGot("city.trackingHandler.onboarding", Report(9, false)));
    const int reports = LastRequest("city.trackingHandler.onboarding").second;

    // The game quits there and starts again on the same device.
    GameManager::isShuttingDown = true;
    Tutorial().SetActive(false);
    GameManager::isShuttingDown = false;
    UIWindow::CloseAll();
    UIWindow::Add(hub->uiWindows->cityView.get());
    hub->uiWindows->cityView->gameObject().SetActive(true);
    LoadCity();
    if (HasFatalFailure()) return;
    ASSERT_EQ(w::Click(Tutorial(), "Welcome Panel/Continue"), w::ClickResult::Clicked);
    ASSERT_TRUE(InState("Troop Row"));
    auto& row = Action<GetTroopButton>("Troop Row", 1);
    ASSERT_TRUE(Step([&] { return row.troopButton && !row.troopButton->IsPendingDestroy(); }));
    ExpectPointerOn(row.troopButton->gameObject(), "OnboardingStep6Text1");
    // Steps 1 to 9 were reported before: none again.
    EXPECT_EQ(Preferences::GetInt(UIOnboarding::kStepKey), 9);
    EXPECT_EQ(LastRequest("city.trackingHandler.onboarding").second, reports);
}

}  // namespace
}  // namespace zolt::test
