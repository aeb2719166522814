// Training on the game scene: the two training pushes with the timer, the flag, the queue's bar
// and idle row and the return to the root window; the barracks list with its counts, locks and
// timer area, whose bar a closed barracks lets go; and the train troops menu's amount (slider, steps, typed amount), its bounds,
// resource rows, shortcut and train button. Read through the windows' widgets.
#include "city/BuildingFactory.h"
#include "city/CityHooks.h"
#include "city/UIBuildingDetails.h"
#include "city/UIResearchTrees.h"
#include "city/TrainTroopsTimer.h"
#include "city/TrainingPushes.h"
#include "city/Troop.h"
#include "city/TroopWindows.h"
#include "city/UIBarracksWindow.h"
#include "city/UITrainTroopsMenu.h"
#include "city/UITroopButton.h"
#include "core/Resource.h"
#include "engine/Audio.h"
#include "engine/LocalizationManager.h"
#include "engine/sdk/Attribution.h"
#include "city/support/CityFixture.h"
#include "core/support/PushFixture.h"
#include "engine/widgets/Widgets.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Footmen (30 food), archers (food and wood), templars (tier 3: research 26), a troop without
// any of the five costs.
constexpr std::string_view kTroops = R"([
  {"type": 1, "tier": 1, "upkeep": 2, "trainRequirements": {"resources": {"food": 30}, "time": 12}},
  {"type": 2, "tier": 1, "upkeep": 1,
   "trainRequirements": {"resources": {"wood": 40, "food": 50}, "time": 10}},
  {"type": 3, "tier": 3, "upkeep": 4, "trainRequirements": {"resources": {"iron": 9}, "time": 60}},
  {"type": 4, "tier": 1, "trainRequirements": {"resources": {"gems": 3}, "time": 5}}])";

// The index into buildingTiles where OpenBarracks puts its building, and the value it gives
// activeTileId. The destructor resets both.
constexpr int kBarracksTile = 8;

// Sets up a city scene with four troops and no running batch, then drives the push handlers and
// windows directly. The state lives in singletons and statics, which outlive a test, so whatever a
// test or the constructor changes there has to be undone in the destructor. Tests usually push,
// call Drain so the queued window work runs, and then open the barracks to read the result.
class TrainingTest : public PushTest {
protected:
    TrainingTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        Game& game = Game::Instance();
        // Matches the highest tier in kTroops, the tier 3 templars.
        game.MaxTroopsTierLevel = 3;
        const engine::Json troops = ParseJson(kTroops);
        GameManager::troops.clear();
        for (const engine::Json& troop : troops.Elements())
            GameManager::troops.push_back(std::make_shared<Troop>(troop));
        // Larger than the 333 footmen that 10,000 food pays for, so the resources are the limit
        // unless a test lowers this.
        game.TrainCapacity = 500;
        UIBarracksWindow::SetTroopsStats();
        UIWindow::CloseAll();
        UIWindow::Add(Windows().cityView.get());
        Windows().cityView->gameObject().SetActive(true);
        Step(2);
    }
    ~TrainingTest() override {
        Game& game = Game::Instance();
        game.MaxTroopsTierLevel = 0;
        game.TrainCapacity = 0;
        game.TrainTimer = nullptr;
        game.TroopStrongAgainst.clear();
        game.TroopWeakAgainst.clear();
        GameManager::troops.clear();
        GameManager::buildingTiles = {};
        GameManager::activeTileId = -1;
        GameManager::isTrainingTroopsInProgress = false;
        UIBarracksWindow::troopMenuEntries.clear();
        // One test switches the package to Arabic. Without this, tests that run later and compare
        // English names and labels would read the wrong language.
        engine::LocalizationManager::Instance().SetLanguageAndCode("English", {}, true, false);
        // Some tests hook in lambdas that capture local vectors by reference. Those vectors are
        // gone by the time this destructor runs, so a hook left in place would write to dead
        // memory on its next call. The same holds for QueueHooks below.
        CityHooks::Reset();
        QueueHooks::Reset();
        UIModal::HideAll();
        UIWindow::CloseAll();
    }

    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIBarracksWindow& Barracks() { return *UIHooks::Hub()->uiScripts->uiBarracks; }
    static UITrainTroopsMenu& Menu() { return *Barracks().trainTroopsMenu; }
    static UIGeneralModalWithConfirmation& Dialog() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    static UIQueue& Queue() { return *UIHooks::Hub()->uiScripts->uiQueue; }

    // The building details window on a barracks, which shows (again) its barracks panel.
    void OpenBarracks() {
        auto barracks = BuildingFactory::make(10, kBarracksTile);
        barracks->SetLevel(5);
        GameManager::buildingTiles[kBarracksTile] = barracks;
        GameManager::activeTileId = kBarracksTile;
        // After a pushed refresh has sent the windows back to the root, this branch opens the
        // details again. When they are still current, it is skipped and ShowDetails alone
        // refreshes the panel.
        if (UIWindow::current() != Windows().buildingDetails.get())
            UIWindow::Show(Windows().buildingDetails.get(), true);
        Step();
        UIHooks::Hub()->uiScripts->uiBuildingDetails->ShowDetails();
        Step(2);
        ASSERT_TRUE(Barracks().gameObject().activeInHierarchy());
    }
    // Finds a row by the object name the barracks gives it, for example "Troop Tier: 3 Type: 3".
    // OpenBarracks builds the rows anew, so look a row up again after it rather than keeping the
    // reference.
    GameObject& Row(std::uint32_t tier, std::uint32_t type) {
        GameObject* row =
            Barracks().grid->gameObject().Find(fmt::format("Troop Tier: {} Type: {}", tier, type));
        EXPECT_NE(row, nullptr);
        return *row;
    }
    void Tap(GameObject& object) { object.GetComponent<w::Button>()->Click(); }
    // The menu opened on a row.
    UITrainTroopsMenu& OpenMenu(std::uint32_t tier, std::uint32_t type) {
        OpenBarracks();
        Tap(Row(tier, type));
        Step();
        EXPECT_TRUE(Menu().gameObject().activeInHierarchy());
        return Menu();
    }
    // The text in the input field, which is separate from menu.troopNumber. Tests compare both,
    // since a typed amount has to be corrected in the field as well as in the number.
    static std::string Amount() { return Menu().troops.amount->value(); }
    static bool TrainEnabled() { return Menu().troops.trainButton->isEnabled(); }

    // Calls the handler directly, with no server and no hook between. The timer and the
    // in-progress flag are already set when it returns, while the queue's bar, the idle row and
    // the return to the root window follow in queued tasks and need Drain.
    void PushRefresh(std::string_view message) {
        TrainingPushes::OnRefreshTrainTimer(ParseJson(message));
    }
};

// ===== The pushes

TEST_F(TrainingTest, ARefreshInstallsTheBatchAndAnotherOnlyMovesItsTime) {
    PushRefresh(R"({"time_left": 120, "real_time": 120, "type": 2, "tier": 1, "amount": 40})");
    const auto first = Game::Instance().TrainTimer;
    ASSERT_TRUE(first);
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgress);
    Drain();
    EXPECT_TRUE(HasQueueBar(first.get()));
    EXPECT_EQ(Queue().Child(UIQueue::kTrainRow), nullptr);

    // Type, tier and amount all differ from the first push, so a handler that copied them would
    // fail below. What is taken over is the time: time_left 30 and real_time 300.
    PushRefresh(R"({"time_left": 30, "real_time": 300, "type": 4, "tier": 3, "amount": 9})");
    Drain();
    EXPECT_EQ(Game::Instance().TrainTimer, first);
    EXPECT_EQ(first->Type(), 2);
    EXPECT_EQ(first->Tier(), 1);
    EXPECT_EQ(first->Amount(), 40u);
    EXPECT_EQ(first->Description(), "Training 40 Ranged Troops");
    // An upper bound, because the clock moves on while Drain runs frames. RealTime is compared
    // exactly, as it holds the pushed value and does not count down.
    EXPECT_LE(first->TimeLeft(), 30);
    EXPECT_EQ(first->RealTime(), 300);
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgress);

    // Not an object: dropped.
    engine::LogCapture log;
    TrainingPushes::OnRefreshTrainTimer(ParseJson("[1]"));
    EXPECT_EQ(Game::Instance().TrainTimer, first);
    // The capture starts after the two good pushes, so the single log entry belongs to the array,
    // and the installed batch is unchanged.
    EXPECT_EQ(log.Count("onRefreshTrainTimer"), 1u);
}

TEST_F(TrainingTest, ARefreshWithNoTimeLeftEndsTheBatchAndGoesBackToTheRootWindow) {
    PushRefresh(R"({"time_left": 60, "real_time": 60, "type": 1, "tier": 1, "amount": 5})");
    Drain();
    // Opened after the first Drain, because installing a batch queues its own return to the root
    // window. Opened earlier, the window would be closed by that return and the test would prove
    // nothing about the second push.
    UIWindow::Show(Windows().buildingDetails.get(), true);
    Step(2);
    // A full queue: the return waits in its slot and still happens.
    FillQueue();
    PushRefresh(R"({"time_left": 0, "real_time": 60, "type": 1, "tier": 1, "amount": 5})");
    // Checked before Drain: the flag and the remaining time change inside the handler, so a full
    // task queue cannot hold them back.
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_LE(Game::Instance().TrainTimer->TimeLeft(), 0);
    Drain();
    RunFor(1);
    EXPECT_NE(UIWindow::current(), Windows().buildingDetails.get());
    EXPECT_NE(Queue().Child(UIQueue::kTrainRow), nullptr);
    // Running out through a refresh is silent. The completion toast comes with the finish push,
    // tested next.
    EXPECT_TRUE(toasts.empty());
}

TEST_F(TrainingTest, TheFinishEndsTheBatchShowsTheToastAndOffersTheIdleRow) {
    PushRefresh(R"({"time_left": 60, "real_time": 60, "type": 1, "tier": 1, "amount": 5})");
    Drain();
    const auto timer = Game::Instance().TrainTimer;
    // The handler takes nothing from the message: null works here and an empty object does below.
    // It acts on the timer held by Game, whose 60 seconds have barely started, so the zero checked
    // below must come from this call.
    TrainingPushes::OnFinishTrainTimer(ParseJson("null"));
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_LE(timer->TimeLeft(), 0);
    EXPECT_EQ(Game::Instance().TrainTimer, timer);  // kept with no time left
    Drain();
    EXPECT_NE(Queue().Child(UIQueue::kTrainRow), nullptr);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::Train());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::TrainCompleted());
    EXPECT_EQ(toasts[0].icon, "train_icon");

    // Without a record only the flag and the row.
    Game::Instance().TrainTimer = nullptr;
    // The first finish cleared the flag, so it is raised by hand. Otherwise the check below would
    // pass even if the handler did nothing.
    GameManager::isTrainingTroopsInProgress = true;
    TrainingPushes::OnFinishTrainTimer(ParseJson("{}"));
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_EQ(Game::Instance().TrainTimer, nullptr);
}

// The other tests call TrainingPushes directly. This one goes through the PushHooks slots, so it
// fails if the scene no longer connects them to handlers that start and end a batch.
TEST_F(TrainingTest, TheScenesSlotsCarryTheTrainingPushes) {
    ASSERT_TRUE(PushHooks::OnRefreshTrainTimer);
    PushHooks::OnRefreshTrainTimer(
        ParseJson(R"({"time_left": 10, "real_time": 10, "type": 1, "tier": 1, "amount": 1})"));
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgress);
    ASSERT_TRUE(PushHooks::OnFinishTrainTimer);
    PushHooks::OnFinishTrainTimer(ParseJson("{}"));
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
}

// ===== The barracks list

TEST_F(TrainingTest, RowsShowTheCountsTheNamesAndTheTotal) {
    OpenBarracks();
    EXPECT_EQ(Barracks().Text(),
              "Total Troops: 0\n"
              "Troop Tier: 1 Type: 1 | Footmen | 0 | troop_tier_1_1\n"
              "Troop Tier: 1 Type: 2 | Archers | 0 | troop_tier_1_2\n"
              "Troop Tier: 3 Type: 3 | Templars | 0 | troop_tier_3_3 | locked\n"
              "Troop Tier: 1 Type: 4 | Battering Ram | 0 | troop_tier_1_4\n");
    EXPECT_EQ(Row(3, 3).GetComponent<UITroopButton>()->tierSprite->spriteName(), "icon-tier-3");

    // The counts by tier and type; a count that is no number reads 0.
    Game::Instance().UserTroops =
        SharedJson(R"({"1": {"1": 1500, "2": "abc", "4": 7}, "3": {"3": 20}, "2": {"1": 99}})");
    OpenBarracks();
    const std::string shown = Barracks().Text();
    // 1,500 footmen, 0 for the unreadable archers, 7 rams and 20 templars make 1,527. The 99 under
    // tier 2 are left out, as kTroops has no troop of that tier and type.
    EXPECT_NE(shown.find("Total Troops: 1,527\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Footmen | 1,500 |"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Archers | 0 |"), std::string::npos) << shown;
    // A second opening keeps only the rows of the second build.
    ASSERT_EQ(UIBarracksWindow::troopMenuEntries.size(), 4u);
    // A row left over from the first build would show up here as an entry with another parent, or
    // below as a fifth child of the grid.
    for (const auto& [row, troop] : UIBarracksWindow::troopMenuEntries)
        EXPECT_EQ(row->parent(), &Barracks().grid->gameObject());
    EXPECT_EQ(Barracks().grid->GetChildList().size(), 4u);
}

TEST_F(TrainingTest, ARightToLeftNameIsFixedOnce) {
    engine::LocalizationManager& package = engine::LocalizationManager::Instance();
    const std::string arabic = "جندي مشاة";
    ASSERT_TRUE(package.AddTerms("Term\tArabic [ar, rtl]\nInfantryTroopsTier1\t" + arabic + "\n",
                                 "training-test"));
    package.SetLanguageAndCode("Arabic", {}, true, false);
    // Replaces the whole list, so the barracks has one row, whose name comes from the Arabic term
    // added above.
    GameManager::troops = {std::make_shared<Troop>(ParseJson(R"({"type": 1, "tier": 1})"))};
    OpenBarracks();
    const std::string fixed = engine::LocalizationManager::ApplyRTLfix(arabic);
    // Guards the test itself: if the fix left this text unchanged, fixing it never, once or twice
    // would look the same. The name and the label must both equal one application, so the label
    // must not fix a name that is already fixed.
    ASSERT_NE(fixed, arabic);
    EXPECT_EQ(GameManager::troops[0]->Name(), fixed);
    EXPECT_EQ(Row(1, 1).GetComponent<UITroopButton>()->troopName->text(), fixed);
}

TEST_F(TrainingTest, ALockedRowOffersTheMilitaryTrees) {
    OpenBarracks();
    Tap(Row(3, 3));
    Step();
    EXPECT_FALSE(Menu().gameObject().activeSelf());
    ASSERT_TRUE(Dialog().gameObject().activeInHierarchy());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::CantTrainTroops());
    EXPECT_EQ(Dialog().statementLabel->text(), ScriptLocalization::TroopsNeedResearch());
    Dialog().okButton->Click();
    Step(2);
    EXPECT_EQ(UIWindow::current(), Windows().researchTrees.get());
    EXPECT_EQ(UIHooks::Hub()->uiScripts->uiResearchTrees->researchCategory,
              ResearchTypes::Category::Military);

    // With Templars researched the row opens the menu.
    UIModal::HideAll();
    // Research 26 is what the templars need. The barracks is opened again afterwards so that the
    // row is built with the new level and loses its lock.
    Game::Instance().Researches()[26]->CurrentLevel = 1;
    OpenBarracks();
    EXPECT_FALSE(Row(3, 3).GetComponent<UITroopButton>()->isLocked);
    Tap(Row(3, 3));
    EXPECT_TRUE(Menu().gameObject().activeSelf());
    EXPECT_EQ(Menu().troops.name->text(), "Templars");
    EXPECT_EQ(Menu().troops.troopStrong->text(), "Strong against: [00FF00]Ranged, Siege");
    EXPECT_EQ(Menu().troops.troopWeak->text(), "Weak against: [FF0000]Infantry");
}

TEST_F(TrainingTest, TheTimerAreaOpensWhileABatchRuns) {
    OpenBarracks();
    w::Widget& area = *Barracks().timeDisplayHolder;
    EXPECT_FALSE(area.gameObject().activeSelf());
    EXPECT_EQ(area.height(), 2);
    PushRefresh(R"({"time_left": 90, "real_time": 90, "type": 1, "tier": 1, "amount": 3})");
    Drain();
    // The refresh has sent the windows back to the root, so the panel is opened again before its
    // timer area is read. The area grows from a height of 2 to 84.
    OpenBarracks();
    EXPECT_TRUE(area.gameObject().activeSelf());
    EXPECT_EQ(area.height(), 84);
    EXPECT_EQ(area.alpha(), 1);
    EXPECT_EQ(area.bottomAnchor.absolute, -74);
    EXPECT_EQ(Barracks().timerDisplay->QueueTimer(), Game::Instance().TrainTimer);
}

// Two displays follow the same timer, the queue's bar and the one in the barracks. If the closed
// barracks kept its timer, the end of the batch could sound twice, so closing must let the timer
// go.
TEST_F(TrainingTest, AClosedBarracksLeavesTheCompletionSoundToTheQueuesBar) {
    PushRefresh(R"({"time_left": 3, "real_time": 90, "type": 1, "tier": 1, "amount": 3})");
    Drain();
    const auto timer = Game::Instance().TrainTimer;
    ASSERT_TRUE(HasQueueBar(timer.get()));
    OpenBarracks();
    ASSERT_EQ(Barracks().timerDisplay->QueueTimer(), timer);
    UIWindow::CloseAll();
    Step();
    EXPECT_EQ(Barracks().timerDisplay->QueueTimer(), nullptr);
    engine::Audio::ClearPlayed();
    // Four seconds carry the clock past the three the batch had. The list of played sounds was
    // cleared just before, so the count covers the completion alone.
    RunFor(4);
    EXPECT_FALSE(HasQueueBar(timer.get()));
    EXPECT_EQ(engine::Audio::CountPlayed("taskCompletionSound"), 1);
}

// ===== The train troops menu

TEST_F(TrainingTest, TheAmountIsBoundByTheBatchAndTheResources) {
    GiveResource(4, 10000);
    UITrainTroopsMenu& menu = OpenMenu(1, 1);
    // 10,000 food at 30 each pays for 333 footmen, with 10 food left over. Their upkeep of 2 each
    // gives 666 and their cost is 9,990. Footmen need no wood, so the wood row stays hidden.
    EXPECT_EQ(menu.maxTroopsResources, 333u);
    EXPECT_EQ(menu.maxTroops(), 333u);
    EXPECT_EQ(menu.troopNumber, 333u);
    EXPECT_EQ(Amount(), "333");
    EXPECT_EQ(menu.troops.upkeep->text(), "Upkeep: [FF0000] -666[-]");
    EXPECT_EQ(menu.troops.foodResourceAmount->text(), "9,990/10k");
    EXPECT_TRUE(menu.troops.foodResourceAmount->gameObject().parent()->activeSelf());
    EXPECT_FALSE(menu.troops.woodResourceAmount->gameObject().parent()->activeSelf());
    EXPECT_TRUE(TrainEnabled());

    // The batch size bounds it too; a troop with none of the five costs only by the batch.
    GiveResource(4, 100000);
    // The food now pays for 3,333 footmen, so the batch size of 20 decides. The limits are taken
    // when the menu is filled, hence the closing and reopening taps. The last row costs gems,
    // which set no resource limit, and it gets 20 as well.
    Game::Instance().TrainCapacity = 20;
    Tap(Row(1, 1));  // closes
    Tap(Row(1, 1));  // opens again, refilled
    EXPECT_EQ(menu.troopNumber, 20u);
    Tap(Row(1, 1));
    Tap(Row(1, 4));
    EXPECT_EQ(menu.troopNumber, 20u);
}

TEST_F(TrainingTest, TheSliderStepsAndTypedAmounts) {
    GiveResource(4, 150);  // five footmen
    UITrainTroopsMenu& menu = OpenMenu(1, 1);
    ASSERT_EQ(menu.maxTroops(), 5u);
    w::Slider& slider = *menu.troops.amountSlider;
    struct Case {
        float value;
        std::uint32_t troops;
    };
    // The slider's share of the five troops is rounded, with halves going to the even number: 0.5
    // gives 2.5 and so 2, 0.7 gives 3.5 and so 4, 0.3 gives 1.5 and so 2.
    for (const Case& c : {Case{0.5f, 2}, Case{0.7f, 4}, Case{0.3f, 2}, Case{0, 0}, Case{1, 5}}) {
        slider.SetValue(c.value);
        EXPECT_EQ(menu.troopNumber, c.troops) << c.value;
    }
    // 0.4 of five is two troops; one step up makes three, two steps down make one.
    slider.SetValue(0.4f);
    menu.MoreTroops();
    EXPECT_EQ(menu.troopNumber, 3u);
    menu.LessTroops();
    menu.LessTroops();
    EXPECT_EQ(menu.troopNumber, 1u);

    // Typed: above the maximum it is the maximum; 0 disables training; a submit snaps the slider.
    menu.troops.amount->SetValue("900");
    // The field is corrected as soon as the value is set, before any submit.
    EXPECT_EQ(Amount(), "5");
    EXPECT_TRUE(TrainEnabled());
    menu.troops.amount->SetValue("0");
    EXPECT_EQ(Amount(), "0");
    EXPECT_FALSE(TrainEnabled());
    menu.troops.amount->SetValue("3");
    menu.troops.amount->Submit();
    // Three of five troops is 0.6. Submitting an empty field below is not the same as typing 0: it
    // falls back to the maximum, five troops with the slider at 1.
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    EXPECT_EQ(menu.troopNumber, 3u);
    EXPECT_EQ(Amount(), "3");
    menu.troops.amount->SetValue("");
    menu.troops.amount->Submit();
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(menu.troopNumber, 5u);
}

TEST_F(TrainingTest, AShortResourceTurnsRedAndItsRowOpensTheResourceWindow) {
    std::vector<std::pair<int, int>> asked;
    CityHooks::SetResourcesItemsAmount = [&](int resource, int quantity) {
        asked.emplace_back(resource, quantity);
    };
    // An archer costs 50 food and 40 wood, so 20 food and 10 wood pay for none, and the number
    // offered comes from the minimum of one.
    GiveResource(4, 20);
    GiveResource(2, 10);
    UITrainTroopsMenu& menu = OpenMenu(1, 2);
    // Not even one troop is paid for: still one offered, red and not trainable.
    EXPECT_EQ(menu.maxTroopsResources, 1u);
    EXPECT_EQ(menu.troopNumber, 1u);
    EXPECT_FALSE(TrainEnabled());
    EXPECT_EQ(menu.troops.foodResourceAmount->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(menu.troops.woodResourceAmount->color(), (engine::Color{1, 0, 0, 1}));
    // Food comes first: its row asks for the 30 missing; wood's row has no tap yet.
    EXPECT_EQ(menu.woodButton->GetComponent<w::Button>(), nullptr);
    EXPECT_EQ(menu.foodButton->GetComponent<w::BoxCollider>()->size().y, 60);

    // The periodic check picks up the wood that came in; food is still short, by 20 now.
    GiveResource(2, 100);
    GiveResource(4, 30);
    RunFor(1.2);
    EXPECT_EQ(menu.troops.woodResourceAmount->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(menu.troops.foodResourceAmount->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(TrainEnabled());
    menu.foodButton->GetComponent<w::Button>()->Click();
    // GiveResource sets the amount rather than adding to it: 50 needed less 30 held leaves 20 of
    // resource 4.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 20}}));
    EXPECT_EQ(UIWindow::current(), Windows().resourcesItemsQuantity.get());
}

TEST_F(TrainingTest, NoBatchSizeLeavesTheSliderAndDisablesTraining) {
    GiveResource(4, 10000);
    Game::Instance().TrainCapacity = 0;
    UITrainTroopsMenu& menu = OpenMenu(1, 1);
    w::Slider& slider = *menu.troops.amountSlider;
    EXPECT_EQ(menu.troopNumber, 0u);
    // With a maximum of 0 no slider position can be worked out from a count, as that would divide
    // by zero. The steps, the typed 5 and the submit must therefore all leave this 0.5 alone.
    slider.Set(0.5f, false);
    menu.MoreTroops();
    menu.LessTroops();
    menu.troops.amount->SetValue("5");
    menu.troops.amount->Submit();
    EXPECT_EQ(slider.value(), 0.5f);
    // Gives the periodic check time to run. There is food enough for a batch, and it still must
    // not enable the button.
    RunFor(1.2);
    EXPECT_FALSE(TrainEnabled());
}

TEST_F(TrainingTest, TrainingWhileABatchRunsOffersItsSpeedUp) {
    std::vector<std::shared_ptr<QueueTimer>> speedUps;
    QueueHooks::SetSpeedUpTimer = [&](const std::shared_ptr<QueueTimer>& timer) {
        speedUps.push_back(timer);
    };
    GiveResource(4, 10000);
    PushRefresh(R"({"time_left": 90, "real_time": 90, "type": 1, "tier": 1, "amount": 3})");
    // Lets the return to the root window happen first; left in the queue, it would close the
    // barracks under the menu opened next.
    Drain();
    UITrainTroopsMenu& menu = OpenMenu(1, 1);
    menu.troops.trainButton->Click();
    Step(2);
    EXPECT_FALSE(menu.gameObject().activeSelf());
    ASSERT_TRUE(Dialog().gameObject().activeInHierarchy());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::TrainingInProgress());
    Dialog().okButton->Click();
    ASSERT_EQ(speedUps.size(), 1u);
    // The dialog hands over the running batch's own timer, not a copy, so the speed-up acts on the
    // batch the queue shows.
    EXPECT_EQ(speedUps[0], Game::Instance().TrainTimer);
    EXPECT_EQ(UIWindow::current(), Windows().speedUpItems.get());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(TrainingTest, TrainingWithoutAConnectionChangesNothing) {
    GiveResource(4, 10000);
    UITrainTroopsMenu& menu = OpenMenu(1, 1);
    menu.troops.amount->SetValue("7");
    menu.troops.amount->Submit();
    // Clears earlier calls just before the click, so the list below holds what this click sent.
    engine::sdk::Attribution::Reset();
    menu.troops.trainButton->Click();
    Step(3);
    // The attribution event went out before the request, whatever came of it.
    std::vector<std::string> sent;
    for (const auto& call : engine::sdk::Attribution::Calls())
        if (call.method == "TrackRichEvent") {
            sent.push_back(call.name);
            for (const auto& [key, value] : call.values) sent.push_back(key + "=" + value);
        }
    EXPECT_EQ(sent, (std::vector<std::string>{"trainTroops", "Tier=1", "Type=1", "Amount=7"}));
    // With no reply the menu stays open, no timer appears and the UI is not left blocked, so the
    // player can try again.
    EXPECT_TRUE(menu.gameObject().activeSelf());
    EXPECT_EQ(Game::Instance().TrainTimer, nullptr);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_FALSE(Dialog().gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace zolt::test
