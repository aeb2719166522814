// Healing on the game scene: the two healing pushes with the timer, the help entry, the flag and
// the return to the root window; the hospital's rows, costs, bed bar, queue all, selection and
// heal; the heal menu's range, slider, steps, typed amount, resource lines and queue; and the
// troop stats modal's counts, stars and bonus rows. Read through the windows' widgets.
#include "city/BuildingFactory.h"
#include "city/CityHooks.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/HealSelection.h"
#include "city/HealTroopsTimer.h"
#include "city/HealingPushes.h"
#include "city/Research.h"
#include "city/Troop.h"
#include "city/UIBarracksWindow.h"
#include "city/UIBuildingInformationOverlay.h"
#include "city/UIBuildingDetails.h"
#include "city/UIHealTroopsTypeMenu.h"
#include "city/UIHospital.h"
#include "city/UIInjuredTroopButton.h"
#include "city/UITrainTroopsMenu.h"
#include "city/UITroopStatsModal.h"
#include "city/support/CityFixture.h"
#include "core/BuildingCapacities.h"
#include "core/PushHooks.h"
#include "core/User.h"
#include "data/BuildingsTypes.h"
#include "data/HeroSkillTypes.h"
#include "data/InstantBuildCosts.h"
#include "data/ResearchTypes.h"
#include "data/Utils.h"
#include "engine/widgets/Widgets.h"
#include "heroes/Hero.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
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

// Footmen (food and wood, 12.5 s), archers (no heal costs), cavalry (food, 4 s), tier-2 archers
// (iron, 2 s).
constexpr std::string_view kTroops = R"([
  {"type": 1, "tier": 1, "upkeep": 2, "power": 3, "load": 10, "attack": 3, "defense": 5,
   "health": 0, "speed": 9,
   "healRequirements": {"resources": {"food": 10, "wood": 5}, "time": 12.5}},
  {"type": 2, "tier": 1, "upkeep": 1},
  {"type": 3, "tier": 1, "upkeep": 3, "healRequirements": {"resources": {"food": 20}, "time": 4}},
  {"type": 2, "tier": 2, "upkeep": 2, "healRequirements": {"resources": {"iron": 3}, "time": 2}}])";

// Serves both as the index into buildingTiles and as the active tile, so the details window opens
// on the hospital that OpenHospital puts there.
constexpr int kHospitalTile = 9;

// Shared ground for the healing tests. Most of the state is global: the catalogue, the game
// record, the hooks and the hospital's static entries. The constructor therefore builds a known
// start and the destructor takes it down again. A typical test sets Beds and Injured, calls
// OpenHospital to draw the panel from them, then acts through rows, buttons or direct calls and
// reads the widgets back.
class HealingTest : public CityTest {
protected:
    HealingTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        const engine::Json troops = ParseJson(kTroops);
        // The catalogue is static and filled by push_back, so leftovers would shift the indexes
        // that tests use, such as troops[3] for the tier-2 archers.
        GameManager::troops.clear();
        for (const engine::Json& troop : troops.Elements())
            GameManager::troops.push_back(std::make_shared<Troop>(troop));
        UIBarracksWindow::SetTroopsStats();
        GiveUser(7);
        Beds(200);
        for (int type = 1; type <= 5; ++type) GiveResource(type, 1'000'000);
        UIWindow::CloseAll();
        // The city view is the root window here, the one a refresh push is expected to return to.
        UIWindow::Add(Windows().cityView.get());
        Windows().cityView->gameObject().SetActive(true);
        Step(2);
    }
    // Undoes what the tests leave in global objects, including state that only some of them touch,
    // so that the next test does not start with it.
    ~HealingTest() override {
        Game& game = Game::Instance();
        game.TroopStrongAgainst.clear();
        game.TroopWeakAgainst.clear();
        // Taken by reference so the slots themselves are emptied; the bonus test fills four of
        // them.
        for (auto& research : game.Researches()) research = nullptr;
        GameManager::troops.clear();
        GameManager::isHealingTroopsInProgress = false;
        // The entries are static and refer to row objects, so they would otherwise outlast the
        // test that made them.
        UIHospital::troopMenuEntries.clear();
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
        // Drops hooks that tests replaced. One of them captures a local vector by reference and
        // must not be called after its test has ended.
        CityHooks::Reset();
        UIModal::HideAll();
        UIWindow::CloseAll();
    }

    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIHospital& Hospital() { return *UIHooks::Hub()->uiScripts->uiHospital; }
    static UIHealTroopsTypeMenu& Menu() { return *Hospital().healTroopsMenu; }
    static UITroopStatsModal& Stats() { return *UIHooks::Hub()->uiModals->troopStats; }

    // Beds(200) writes {"1": 200}, as the doubled braces are fmt's escape for single ones. The
    // record is replaced whole rather than changed in place.
    static void Beds(int beds) {
        Game::Instance().BuildingCapacities = std::make_shared<const BuildingCapacities>(
            SharedJson(fmt::format(R"({{"1": {}}})", beds)));
    }
    // The outer key is the tier and the inner one the type, so {"2": {"2": 15}} means 15 tier-2
    // archers. This only swaps the record and raises no event: a test of the panel calls
    // OpenHospital afterwards or raises UpdateInjuredTroops itself.
    static void Injured(std::string_view counts) {
        Game::Instance().UserInjuredTroops = SharedJson(counts);
    }

    // The building details window on a hospital, which shows (again) its hospital panel.
    void OpenHospital() {
        auto hospital = BuildingFactory::make(12, kHospitalTile);
        hospital->SetLevel(5);
        GameManager::buildingTiles[kHospitalTile] = hospital;
        GameManager::activeTileId = kHospitalTile;
        // Tests call this again inside loops, when the window may already be the current one. It
        // is then not shown a second time, and ShowDetails below brings the panel up to date.
        if (UIWindow::current() != Windows().buildingDetails.get())
            UIWindow::Show(Windows().buildingDetails.get(), true);
        Step();
        UIHooks::Hub()->uiScripts->uiBuildingDetails->ShowDetails();
        Step(2);
        ASSERT_TRUE(Hospital().gameObject().activeInHierarchy());
    }
    // Rows are found by their object name, for example "Tier: 2 Type: 2", so renaming the row
    // objects breaks these tests.
    GameObject& Row(std::uint32_t tier, std::uint32_t type) {
        GameObject* row =
            Hospital().grid->gameObject().Find(fmt::format("Tier: {} Type: {}", tier, type));
        EXPECT_NE(row, nullptr);
        return *row;
    }
    static UIInjuredTroopButton& RowView(GameObject& row) {
        return *row.GetComponent<UIInjuredTroopButton>();
    }
    void Tap(GameObject& object) { object.GetComponent<w::Button>()->Click(); }
    // Opens the menu by tapping a row, as a player does. The hospital has a single heal menu, so a
    // reference from an earlier call still points to the menu that a later call reopens.
    UIHealTroopsTypeMenu& OpenMenu(std::uint32_t tier, std::uint32_t type) {
        Tap(Row(tier, type));
        Step();
        EXPECT_TRUE(Menu().gameObject().activeInHierarchy());
        return Menu();
    }
    // Gives the selected amounts in the order of the hospital's entries, so {30, 10, 0} means 30
    // of the first row, 10 of the second and none of the third.
    static std::vector<std::uint32_t> Selected() {
        std::vector<std::uint32_t> amounts;
        for (const auto& entry : UIHospital::troopMenuEntries)
            amounts.push_back(entry.row->GetComponent<UIInjuredTroopButton>()->selectedAmount);
        return amounts;
    }
    static std::string Cost(const engine::Ref<w::Label>& label) { return label->text(); }
    static bool HealEnabled() { return Hospital().healButton->isEnabled(); }
    static bool InstantEnabled() { return Hospital().instantHealButton->isEnabled(); }
};

// ===== The pushes

TEST_F(HealingTest, ARefreshInstallsTheTimerAndAnotherOnlyMovesItsTimes) {
    // A window other than the root has to be open, or the return to the root could not be noticed.
    UIWindow::Show(Windows().buildingDetails.get(), true);
    Step(2);
    HealingPushes::OnRefreshHealTroopsTimer(ParseJson(
        R"({"time_left": 120, "real_time": 150, "amount": 40, "helps_requested": 2})"));
    // Keeping the pointer lets the second refresh be checked for identity: the same timer has to
    // be updated, not a new one installed.
    const auto first = Game::Instance().HealTimer;
    ASSERT_TRUE(first);
    EXPECT_TRUE(GameManager::isHealingTroopsInProgress);
    EXPECT_EQ(first->Amount(), 40u);
    // The timer and the flag are set by the call itself; the queue bar and the window change are
    // looked for only after the queued work has run.
    Drain();
    EXPECT_TRUE(HasQueueBar(first.get()));
    EXPECT_NE(UIWindow::current(), Windows().buildingDetails.get());

    // Only the times are taken from a later refresh. The amount stays 40 although 9 is sent, and
    // the 2 requested helps stay although this message has none.
    HealingPushes::OnRefreshHealTroopsTimer(
        ParseJson(R"({"time_left": 30, "real_time": 300, "amount": 9})"));
    Drain();
    EXPECT_EQ(Game::Instance().HealTimer, first);
    EXPECT_EQ(first->Amount(), 40u);
    EXPECT_EQ(first->HelpsRequested(), 2u);
    // The clock moves between the push and this read, so the time left is checked as an upper
    // limit and not as an exact 30.
    EXPECT_LE(first->TimeLeft(), 30);
    EXPECT_EQ(first->RealTime(), 300);
    EXPECT_TRUE(HasQueueBar(first.get()));

    // Not an object: dropped.
    engine::LogCapture capture;
    HealingPushes::OnRefreshHealTroopsTimer(ParseJson("[1]"));
    EXPECT_EQ(Game::Instance().HealTimer, first);
    // The dropped message leaves exactly one log line that names the push.
    EXPECT_EQ(capture.Count("onRefreshHealTroopsTimer"), 1u);
}

TEST_F(HealingTest, ARefreshKeepsThePlayersHealHelpEntry) {
    struct Case {
        const char* message;
        const char* entries;  // the help entries after it
    };
    const Case cases[] = {
        // No counts: requested 1, received 0, appended.
        {R"({"time_left": 60})",
         R"([{"helps_requested":"1","helps_received":"0","playerName":"Me","type":"healTroops","userId":"7"}])"},
        // Both 0 and no entry: nothing.
        {R"({"time_left": 60, "helps_requested": 0, "helps_received": 0})", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both are reset so that each case begins as a first refresh with no help entry. The last
        // case leaves the list empty, which the refreshes after the loop build on.
        Game::Instance().UserHelpRequests = engine::Json::Array();
        GameManager::isHealingTroopsInProgress = false;
        HealingPushes::OnRefreshHealTroopsTimer(ParseJson(c.message));
        // The counts come as numbers, or not at all, but the entry stores them as strings.
        EXPECT_EQ(Game::Instance().UserHelpRequests.Write(), ParseJson(c.entries).Write());
    }
    // An entry there takes the new counts.
    HealingPushes::OnRefreshHealTroopsTimer(
        ParseJson(R"({"time_left": 60, "helps_requested": 3, "helps_received": 2})"));
    // The entry made by the refresh before is found again and goes from 3 and 2 to 4 and 3. The
    // list still has one member, so a second refresh must not append.
    HealingPushes::OnRefreshHealTroopsTimer(
        ParseJson(R"({"time_left": 50, "helps_requested": 4, "helps_received": 3})"));
    EXPECT_EQ(
        Game::Instance().UserHelpRequests.Write(),
        ParseJson(
            R"([{"helps_requested":"4","helps_received":"3","playerName":"Me","type":"healTroops","userId":"7"}])")
            .Write());
}

TEST_F(HealingTest, ARefreshWithNoTimeLeftClearsTheStateAndGoesBackToTheRootWindow) {
    HealingPushes::OnRefreshHealTroopsTimer(ParseJson(R"({"time_left": 60, "amount": 5})"));
    Drain();
    // Opened only after the drain, because the first refresh itself leads back to the root window
    // and would close it again.
    UIWindow::Show(Windows().buildingDetails.get(), true);
    Step(2);
    // A full queue: the return waits in its slot and still happens.
    FillQueue();
    // A time of 0 ends the heal. The flag and the timer change within the call, while the window
    // change goes through the queue and is checked later.
    HealingPushes::OnRefreshHealTroopsTimer(ParseJson(R"({"time_left": 0, "amount": 5})"));
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);
    EXPECT_LE(Game::Instance().HealTimer->TimeLeft(), 0);
    Drain();
    RunFor(1);
    EXPECT_NE(UIWindow::current(), Windows().buildingDetails.get());
}

TEST_F(HealingTest, TheFinishClearsTheStateExpiresTheTimerAndShowsTheFixedToast) {
    ASSERT_TRUE(PushHooks::OnRefreshHealTroopsTimer);
    // Called through the hook and not directly, so the test also covers that the handlers are
    // registered.
    PushHooks::OnRefreshHealTroopsTimer(ParseJson(R"({"time_left": 60, "amount": 5})"));
    Drain();
    const auto timer = Game::Instance().HealTimer;
    ASSERT_TRUE(PushHooks::OnFinishHealTroopsTimer);
    // The finish needs nothing from its message: null works here and an empty object does below.
    PushHooks::OnFinishHealTroopsTimer(ParseJson("null"));
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);
    // The timer object itself is expired, so whoever still holds it sees that the heal is over.
    EXPECT_LE(timer->TimeLeft(), 0);
    Drain();
    // Exactly one toast, so the refresh before the finish must not have shown one.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, "Heal Finished");
    EXPECT_EQ(toasts[0].text, "You have finished healing the injured troops");
    EXPECT_EQ(toasts[0].icon, "heal_icon");

    // Without a timer only the flag.
    Game::Instance().HealTimer = nullptr;
    // The flag is set by hand because no refresh ran to set it. The handler has to cope with the
    // missing timer and still clear the flag.
    GameManager::isHealingTroopsInProgress = true;
    HealingPushes::OnFinishHealTroopsTimer(ParseJson("{}"));
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);
}

// ===== The hospital

TEST_F(HealingTest, RowsFollowTheCatalogueAndSkipWhatIsNotInjured) {
    // Tier-1 archers 0, a count that is no number, a kind not in the catalogue.
    Injured(R"({"2": {"2": 15}, "1": {"3": 40, "1": 120, "2": 0}, "3": {"1": "abc"},
                "4": {"4": 9}})");
    OpenHospital();
    // The rows come in catalogue order, tier 1 before tier 2, although the counts name tier 2
    // first. With nothing selected, the middle column is 0 and the last one holds the full injured
    // count.
    EXPECT_EQ(Hospital().Text(),
              "Footmen | 0 | 120\n"
              "Light Cavalry | 0 | 40\n"
              "Longbowmen | 0 | 15\n")
        << Hospital().Text();
    // The listed rows give 120 + 40 + 15 = 175, and 175 / 200 = 0.875. The text count and the 9
    // troops missing from the catalogue add nothing.
    EXPECT_EQ(Hospital().progressBarLabel->text(), "175/200");
    EXPECT_FLOAT_EQ(Hospital().progressBarCapacity->value(), 0.875f);
    EXPECT_EQ(RowView(Row(2, 2)).tierIcon->spriteName(), "icon-tier-2");
    EXPECT_EQ(RowView(Row(2, 2)).troopIcon->spriteName(), "troop_tier_2_2");
    // With nothing selected there is nothing to heal, so both buttons stay off even though the
    // stock is ample.
    EXPECT_FALSE(HealEnabled());
    EXPECT_FALSE(InstantEnabled());
    EXPECT_FALSE(Hospital().noTroopsToHealContainer->activeSelf());
}

TEST_F(HealingTest, TheBedBarWithoutBedsAndTheEmptyHospital) {
    struct Case {
        const char* injured;
        bool healing;
        float bar;
        bool emptyShown;
        bool moreInformation;
    };
    // With 0 beds there is no ratio to draw, so the bar is full when somebody is injured and empty
    // otherwise. The empty notice needs both no injured troops and no heal in progress; during a
    // heal the healing notice takes its place.
    const Case cases[] = {
        {R"({"1": {"1": 10}})", false, 1.0f, false, true},
        {"{}", false, 0.0f, true, false},
        {"{}", true, 0.0f, false, false},
    };
    Beds(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.injured);
        Injured(c.injured);
        GameManager::isHealingTroopsInProgress = c.healing;
        // The second case leaves this container shown and the third expects it hidden, so each
        // case starts with it off.
        Hospital().noTroopsToHealContainer->SetActive(false);
        OpenHospital();
        EXPECT_FLOAT_EQ(Hospital().progressBarCapacity->value(), c.bar);
        EXPECT_EQ(Hospital().noTroopsToHealContainer->activeSelf(), c.emptyShown);
        EXPECT_EQ(Hospital().defaultMoreInformationButton->activeSelf(), c.moreInformation);
        EXPECT_EQ(Hospital().healingNotice->activeSelf(), c.healing);
        // Each shown notice says why the list is empty; the button that fills the beds says so.
        const auto said = [](const engine::Ref<GameObject>& notice) {
            return notice->GetComponentInChildren<w::Label>()->text();
        };
        if (c.emptyShown)
            EXPECT_EQ(said(Hospital().noTroopsToHealContainer),
                      ScriptLocalization::Translate("HospitalNoTroopsToHeal"));
        if (c.healing)
            EXPECT_EQ(said(Hospital().healingNotice), ScriptLocalization::Translate("HospitalHealingNotice"));
        EXPECT_EQ(Hospital().queueAllButton->gameObject().GetComponentInChildren<w::Label>()->text(),
                  ScriptLocalization::Translate("HospitalQueueAll"));
    }
}

TEST_F(HealingTest, TheMoreInformationButtonShowsTheHospitalsTable) {
    // Injured troops have to be there first, since the button tapped below is hidden in an empty
    // hospital.
    Injured(R"({"1": {"1": 10}})");
    OpenHospital();
    Tap(*Hospital().defaultMoreInformationButton);
    Step();
    UIBuildingInformationOverlay* overlay = UIHooks::Hub()->uiScripts->buildingInformationOverlay.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeInHierarchy());
    // The overlay has to know which building's table to show; the button passes on the hospital's
    // type.
    EXPECT_EQ(overlay->activeBuildingType, BuildingsTypes::HOSPITAL);
}

TEST_F(HealingTest, QueueAllFillsTheBedsInRowOrderWithinTheResources) {
    struct Case {
        int beds;
        std::uint64_t food;
        std::vector<std::uint32_t> selected;
    };
    // In the first case the footmen take 30 of the 100 beds and the cavalry 50, which leaves 20
    // beds for the 40 archers. In the second the archers get 0 although they cost only iron,
    // because the pass stops at the row that ran short.
    const Case cases[] = {
        {100, 1'000'000, {30, 50, 20}},
        // Food for 10 cavalry after the footmen (30 x 10): the pass ends at the second row.
        {100, 500, {30, 10, 0}},
        {0, 1'000'000, {0, 0, 0}},
    };
    Injured(R"({"1": {"1": 30, "3": 50}, "2": {"2": 40}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beds);
        Beds(c.beds);
        // Resource 4 is the food, the one that footmen and cavalry both need.
        GiveResource(4, c.food);
        OpenHospital();
        Hospital().queueAllButton->Click();
        // The amounts are compared in row order, which is also the order in which beds and food
        // are handed out.
        EXPECT_EQ(Selected(), c.selected);
    }
}

TEST_F(HealingTest, CostsTimeAndPriceOfTheSelection) {
    auto prices = std::make_shared<InstantBuildCosts>();
    Game::Instance().InstantBuildCosts = prices;
    Injured(R"({"1": {"1": 150, "2": 10}})");
    OpenHospital();
    // For 100 footmen the time is 100 x 12.5 = 1,250 seconds, the food 100 x 10 = 1,000 and the
    // wood 100 x 5 = 500. The gold price follows from the time alone.
    Hospital().UpdateTroop(1, 1, 100);
    EXPECT_EQ(Hospital().healTime, 1250.0f);
    EXPECT_EQ(Hospital().goldCosts, prices->getGoldNeeded(1250));
    EXPECT_EQ(Hospital().healButtonTimeLabel->text(), Utils::FormatTime(1250));
    EXPECT_EQ(Hospital().instantHealButtonGoldCostLabel->text(), std::to_string(Hospital().goldCosts));
    EXPECT_EQ(Cost(Hospital().foodCostLabel), "[FFFFFF]1,000");
    EXPECT_EQ(Cost(Hospital().woodCostLabel), "[FFFFFF]500");
    EXPECT_EQ(Hospital().selectedHealLabel->text(), "100");
    EXPECT_TRUE(HealEnabled());
    // The row shows what is left after the selection: 150 - 100 = 50.
    EXPECT_EQ(RowView(Row(1, 1)).troopRemainingAmount->text(), "50");

    // Short of food: red and both buttons off; then a kind that takes no time costs no gold.
    GiveResource(4, 999);
    // The same amount is set again so that the costs are compared with the new stock. One food
    // short, 999 against 1,000, is enough to switch both buttons off.
    Hospital().UpdateTroop(1, 1, 100);
    EXPECT_EQ(Cost(Hospital().foodCostLabel), "[D8004CFF]1,000");
    EXPECT_FALSE(HealEnabled());
    EXPECT_FALSE(InstantEnabled());
    // The footmen must go first, or their time and food would still count in the archers' totals.
    Hospital().UpdateTroop(1, 1, 0);
    Hospital().UpdateTroop(1, 2, 10);
    EXPECT_EQ(Hospital().goldCosts, 0);
    EXPECT_EQ(Hospital().instantHealButtonGoldCostLabel->text(), "0");
    // The heal is allowed although it costs nothing, since what matters is that troops are
    // selected and can be paid for.
    EXPECT_TRUE(HealEnabled());
}

TEST_F(HealingTest, ALargeSelectionsCostNeverWrapsBelowTheStock) {
    const std::string troops = R"([{"type": 1, "tier": 1,
        "healRequirements": {"resources": {"food": 65536}, "time": 1}}])";
    // Replaces the whole catalogue with one troop at 65,536 food, a cost chosen so that a large
    // selection passes the range of 32 bits.
    GameManager::troops = {std::make_shared<Troop>(ParseJson(troops).Elements()[0])};
    // As many beds as injured troops, so food is the only limit on the queue below.
    Beds(65537);
    Injured(R"({"1": {"1": 65537}})");
    OpenHospital();
    Hospital().QueueAll();
    // 15 x 65,536 = 983,040 fits into the stock, while 16 would need 1,048,576.
    EXPECT_EQ(Selected(), std::vector<std::uint32_t>{15});  // what 1,000,000 food pays
    Hospital().UpdateTroop(1, 1, 65537);
    // 65,537 x 65,536 = 4,295,032,832, which is 65,536 more than 32 bits can hold. A wrapped sum
    // would read 65,536, look affordable next to 1,000,000 food and enable the heal, so the total
    // needs a wider type.
    EXPECT_EQ(Cost(Hospital().foodCostLabel), "[D8004CFF]" + Utils::FormatNumberKilo(4'295'032'832ull));
    EXPECT_EQ(Utils::FormatNumberKilo(4'295'032'832ull), "4.3B");
    EXPECT_FALSE(HealEnabled());
    EXPECT_FALSE(InstantEnabled());
}

TEST_F(HealingTest, TheSelectionTextAndTheHealRules) {
    Injured(R"({"1": {"1": 120, "3": 40}, "2": {"2": 15}})");
    OpenHospital();
    for (const auto& [tier, type, amount] :
         {std::tuple{1u, 1u, 120u}, std::tuple{1u, 3u, 40u}, std::tuple{2u, 2u, 15u}})
        Hospital().UpdateTroop(tier, type, amount);
    // Returns the selection together with its total, 120 + 40 + 15 = 175, which stays within the
    // 200 beds.
    auto [selection, total] = Hospital().GenerateJsonWithCurrentSelectedTroops();
    // The text is checked to the letter, with amounts as strings and a space after each comma,
    // because this form is what a heal request sends.
    EXPECT_EQ(HealSelectionText(selection), R"({"1":{"1":"120", "3":"40"}, "2":{"2":"15"}})");
    EXPECT_EQ(total, 175u);
    // Building the selection also logs its text, once for each call with this selection.
    EXPECT_EQ(log.Count(R"(final --- {"1":{"1":"120", "3":"40"}, "2":{"2":"15"}})"), 1u);

    // Only tier 2: no member for tier 1.
    Hospital().UpdateTroop(1, 1, 0);
    Hospital().UpdateTroop(1, 3, 0);
    EXPECT_EQ(HealSelectionText(Hospital().GenerateJsonWithCurrentSelectedTroops().first),
              R"({"2":{"2":"15"}})");

    // Nothing selected, or more than the beds: the toast, and nothing sent.
    for (const std::uint32_t footmen : {0u, 201u}) {
        SCOPED_TRACE(footmen);
        // Clears the last other kind, so the total is exactly the footmen: 0 is too few, and 201
        // is one more than the 200 beds.
        Hospital().UpdateTroop(2, 2, 0);
        Hospital().UpdateTroop(1, 1, footmen);
        toasts.clear();
        Hospital().Heal();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
        EXPECT_EQ(toasts[0].text, ScriptLocalization::PleaseTryAgainLater());
        EXPECT_EQ(toasts[0].icon, "error_icon");
        // The refusal happens before anything is sent, so the interface must not stay blocked and
        // the details window stays open.
        EXPECT_FALSE(GameManager::isUIBlocked);
        EXPECT_EQ(UIWindow::current(), Windows().buildingDetails.get());
    }

    // A heal with no connection ends with code 0: nothing changes, the UI is unblocked.
    Hospital().UpdateTroop(1, 1, 100);
    Hospital().Heal();
    // Gives the failed request a few steps to come back; the unblocking is checked only after
    // that.
    Step(3);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(Game::Instance().HealTimer, nullptr);
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);
}

TEST_F(HealingTest, TheSelectionFollowsTheStockAndAnInjuredChangeRebuildsTheRows) {
    Injured(R"({"1": {"1": 30, "3": 50}})");
    OpenHospital();
    // Everything fits at first: 30 + 50 = 80 beds, and 30 x 10 + 50 x 20 = 1,300 food.
    Hospital().QueueAll();
    EXPECT_EQ(Selected(), (std::vector<std::uint32_t>{30, 50}));
    // The queue-all cycle selects again from the stock of the moment.
    GiveResource(4, 500);  // the footmen take 300, then 10 cavalry
    // Long enough for the repeating selection to run once more by itself; nothing is clicked here.
    RunFor(0.6);
    EXPECT_EQ(Selected(), (std::vector<std::uint32_t>{30, 10}));

    // A change of the injured troops rebuilds the rows (the selection dropped); the pending
    // cycle selects again.
    Injured(R"({"1": {"1": 20, "3": 50}})");
    // Raised by hand because Injured only swaps the record.
    GameManager::UpdateInjuredTroops.Raise();
    // Read with no step in between, so the rows are rebuilt within the event call and start with
    // nothing selected.
    EXPECT_EQ(Hospital().Text(), "Footmen | 0 | 20\nLight Cavalry | 0 | 50\n");
    RunFor(0.6);
    // The stock is still 500 food: 20 footmen take 200, and the other 300 pay for 15 cavalry.
    EXPECT_EQ(Selected(), (std::vector<std::uint32_t>{20, 15}));
}

// ===== The heal menu

TEST_F(HealingTest, TheMenusRangeSliderStepsAndTypedAmount) {
    Injured(R"({"1": {"1": 500}})");
    OpenHospital();
    // Set by hand so the range is known: 500 are injured but only 200 beds are left, and the
    // smaller number limits the menu.
    Hospital().bedsLeftInHospital = 200;
    UIHealTroopsTypeMenu& menu = OpenMenu(1, 1);
    EXPECT_EQ(menu.Range(), 200u);
    // The menu opens with the whole range selected.
    EXPECT_EQ(menu.troopNumber, 200u);
    EXPECT_EQ(menu.troopsDisplay.name->text(), "Footmen");
    EXPECT_EQ(menu.troopsDisplay.troopIcon->spriteName(), "troop_tier_1_1");
    EXPECT_EQ(menu.troopsDisplay.troopStrong->text(),
              ScriptLocalization::TroopsStrongPoints() + ": [00FF00]" +
                  Game::Instance().TroopStrongAgainst[1][0] + ", " +
                  Game::Instance().TroopStrongAgainst[1][2]);
    w::Slider& slider = *menu.troopsDisplay.amountSlider;
    // The slider is a share of the range, so 0.5 of 200 gives 100 troops.
    slider.SetValue(0.5f);
    EXPECT_EQ(menu.troopNumber, 100u);
    menu.MoreTroops();
    // One step moves the slider by 0.002, and 0.502 of 200 is 100.4, which still counts as 100
    // whole troops. The slider can therefore move without changing the number.
    EXPECT_FLOAT_EQ(slider.value(), 0.502f);
    EXPECT_EQ(menu.troopNumber, 100u);
    // 100 footmen at an upkeep of 2 give 200, and at 12.5 seconds each they take 1,250 seconds.
    EXPECT_EQ(menu.troopsDisplay.upkeep->text(), ScriptLocalization::Upkeep() + ": 200");
    EXPECT_EQ(menu.troopsDisplay.healDuration->text(), Utils::FormatTime(1250));

    // Typed: corrected while typing, the share of the injured count on submit.
    w::Input& input = *menu.troopsDisplay.amount;
    struct Typed {
        const char* text;
        const char* corrected;
    };
    // While typing, the limit is the 500 injured and not the range of 200, and 0 becomes 1. An
    // empty field is left alone so the player can clear it and type anew.
    for (const Typed& t : {Typed{"600", "500"}, Typed{"0", "1"}, Typed{"", ""}}) {
        input.SetValue(t.text);
        EXPECT_EQ(input.value(), t.corrected) << t.text;
    }
    input.SetValue("250");
    // Submitting turns the text into a slider share of the injured count, 250 / 500 = 0.5, and
    // that share of the 200 range gives 100 troops.
    input.Submit();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(menu.troopNumber, 100u);
    input.SetValue("");
    input.Submit();
    // An empty field submitted means the whole range.
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(menu.troopNumber, 200u);

    // Queue 120 of 200 beds: 80 left; reopening shows the range 120.
    slider.SetValue(0.6f);
    ASSERT_EQ(menu.troopNumber, 120u);
    menu.QueueHeal();
    EXPECT_FALSE(menu.gameObject().activeSelf());
    // Queueing closes the menu, takes the 120 beds from the 200 and writes the amount to the row,
    // so the hospital and the menu agree on what is taken.
    EXPECT_EQ(Hospital().bedsLeftInHospital, 80u);
    EXPECT_EQ(RowView(Row(1, 1)).selectedAmount, 120u);
    OpenMenu(1, 1);
    EXPECT_EQ(menu.Range(), 120u);
    menu.troopsDisplay.amountSlider->SetValue(1.0f);
    EXPECT_EQ(menu.troopNumber, 120u);
}

TEST_F(HealingTest, TheMenusResourceLinesButtonAndShortcut) {
    Injured(R"({"1": {"1": 200, "2": 5}})");
    // Only 90 food, so that a small selection already runs short while the wood is still
    // plentiful.
    GiveResource(4, 90);
    OpenHospital();
    UIHealTroopsTypeMenu& menu = OpenMenu(1, 1);
    const HealTroopsDisplay& d = menu.troopsDisplay;
    // No iron, stone or silver line for the footmen.
    EXPECT_TRUE(d.foodResourceAmount->gameObject().parent()->activeSelf());
    EXPECT_TRUE(d.woodResourceAmount->gameObject().parent()->activeSelf());
    EXPECT_FALSE(d.ironResourceAmount->gameObject().parent()->activeSelf());
    // 10 of 200 injured is a share of 0.05, and with 200 beds the range is also 200, so the menu
    // ends up at exactly 10 troops.
    d.amount->SetValue("10");
    d.amount->Submit();
    ASSERT_EQ(menu.troopNumber, 10u);
    // The line reads needed over owned: 10 x 10 = 100 food against 90, hence red. The 50 wood are
    // covered and green, but one short resource is enough to disable the button.
    EXPECT_EQ(d.foodResourceAmount->text(), "100/90");
    EXPECT_EQ(d.foodResourceAmount->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(d.woodResourceAmount->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(d.queueHealButton->isEnabled());
    std::vector<std::pair<int, int>> asked;
    // Stands in for the real hook to record what the line asks for; the fixture's destructor
    // resets it.
    CityHooks::SetResourcesItemsAmount = [&asked](std::int32_t resource, std::int32_t quantity) {
        asked.emplace_back(resource, quantity);
    };
    d.foodResourceAmount->gameObject().parent()->GetComponent<w::Button>()->Click();
    // The shortcut asks only for the missing part, 100 - 90 = 10 of resource 4.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 10}}));
    Step();
    EXPECT_EQ(UIWindow::current(), Windows().resourcesItemsQuantity.get());

    // The food arrives: the check of the shown menu enables the button.
    UIWindow::GoBack();
    Step(2);
    GiveResource(4, 1'000'000);
    // Going back may have left the menu closed. Reopening it selects the whole range, 200 footmen
    // for 2,000 food, which the new stock pays for as well.
    if (!menu.gameObject().activeSelf()) OpenMenu(1, 1);
    // The button is refreshed by a repeating check and not by the stock change itself, so time has
    // to pass first.
    RunFor(1.2);
    EXPECT_TRUE(d.queueHealButton->isEnabled());
}

// ===== The troop stats modal

TEST_F(HealingTest, TheStatsModalCountsEverythingOwnedAndDrawsTheStars) {
    Game& game = Game::Instance();
    // Troops at home are the first of five sources that the total adds up.
    game.UserTroops = SharedJson(R"({"1": {"1": 100}})");
    Injured(R"({"1": {"1": "20"}})");
    game.EmbassyDetails = std::make_shared<EmbassyBuildingDetails>();
    game.EmbassyDetails->ReinforcementsSent = SharedJson(R"({"1": {"1": 30}})");
    hub->m_PlayerMarchesInfo.push_back(std::make_shared<PlayerMarchCacheResource>(
        ParseJson(R"({"id": 1, "troops": {"1": {"1": 50, "2": 4}}})")));
    hub->m_PlayerGatheringsInfo.push_back(std::make_shared<PlayerGatheringCacheResource>(
        ParseJson(R"({"id": 2, "troops": {"1": {"1": 40}}})")));
    // 100 at home + 20 injured + 30 sent as reinforcements + 50 marching + 40 gathering = 240. The
    // injured count is a string here and still counts, while the 4 marching archers are another
    // type and do not.
    EXPECT_EQ(UITroopStatsModal::CalculateTotalTroops(1, 1), 240);
    // Without sent reinforcements nothing counts for them.
    game.EmbassyDetails->ReinforcementsSent = nullptr;
    EXPECT_EQ(UITroopStatsModal::CalculateTotalTroops(1, 1), 210);

    ASSERT_TRUE(CityHooks::ShowTroopStats);
    CityHooks::ShowTroopStats(GameManager::troops[0]);
    RunFor(0.5);
    ASSERT_TRUE(Stats().gameObject().activeInHierarchy());
    EXPECT_EQ(Stats().troopNameLabel->text(), ScriptLocalization::TroopsType() + ": Footmen");
    // The modal shows the same total as the direct call above, 210 without the reinforcements.
    EXPECT_EQ(Stats().ownedTroopsLabel->text(), ": 210");
    EXPECT_EQ(Stats().upkeedTroopLabel->text(), ": 2");
    EXPECT_EQ(Stats().powerTroopLabel->text(), ": 3");
    EXPECT_EQ(Stats().loadTroopLabel->text(), ": 10");
    // Turns a row of stars into text, one character for each child, so a wrong star shows up in
    // the failure message.
    const auto stars = [](const engine::Ref<GameObject>& container) {
        std::string shown;
        for (std::size_t i = 0; i < container->childCount(); ++i)
            shown += container->GetChild(i)->GetComponent<w::Sprite>()->spriteName() ==
                             "star_present"
                         ? '*'
                         : '.';
        return shown;
    };
    // The stars are the catalogue's values: attack 3 fills three, defense 5 fills five and health
    // 0 none. Speed 9 fills the five there are and stops.
    EXPECT_EQ(stars(Stats().attackStars), "***..");
    EXPECT_EQ(stars(Stats().defenseStars), "*****");
    EXPECT_EQ(stars(Stats().healthStars), ".....");
    EXPECT_EQ(stars(Stats().speedStars), "*****");

    // A child without a sprite uses up no star.
    GameObject& container = GameObject::Create("Stars");
    GameObject::Create("Label", &container);
    // The label sits at index 0, so the five stars are at 1 to 5. A value of 3 has to fill 1, 2
    // and 3, and index 4 is the first empty one; counting the label as a star would leave index 3
    // empty.
    for (int i = 0; i < 5; ++i) WidgetOn<w::Sprite>(GameObject::Create("Star", &container), 4, 4, 1);
    UITroopStatsModal::UpdateStarsDisplay(&container, 3);
    EXPECT_EQ(container.GetChild(3)->GetComponent<w::Sprite>()->spriteName(), "star_present");
    EXPECT_EQ(container.GetChild(4)->GetComponent<w::Sprite>()->spriteName(), "star_not_present");
    // The container belongs to no window, so the test destroys it itself.
    engine::Object::DestroyImmediate(&container);
}

TEST_F(HealingTest, TheStatsModalListsTheBonusesOfTheTroopsOwnType) {
    // Hero: every-type attack 12.5, infantry attack 7, ranged attack 9; no training skill.
    GiveHero({{2, 12.5f}, {13, 7.0f}, {10, 9.0f}}, Hero::HeroStatus::Resting);
    Game& game = Game::Instance();
    // Researches: training speed, infantry attack, ranged attack at level 1; troop health at 0.
    for (const int research : {11, 12, 13}) game.Researches()[research] = std::make_shared<Research>(1, 10);
    // A research at level 0 gets no row, so this one must be missing from the expected text below.
    game.Researches()[28] = std::make_shared<Research>(0, 10);

    EXPECT_EQ(UITroopStatsModal::BonusText(12.5f), "+12.5%");
    UITroopStatsModal::Show(GameManager::troops[0]);  // infantry, tier 1
    RunFor(0.5);
    const auto name = [](HeroSkillTypes::Type skill) {
        return HeroSkillTypes::Find(skill)->Name;
    };
    const auto study = [](ResearchTypes::Type research) { return ResearchTypes::Name(research); };
    // Each section starts with a heading row that has no value. The every-type and infantry
    // bonuses are listed while the ranged ones are left out, and a research at level 1 keeps its
    // row even at +0%.
    const std::string infantry =
        "[121212]" + ScriptLocalization::TroopHeroBonuses() + " | \n" + "[121212]" +
        name(HeroSkillTypes::Type::Troop_Attack_1) + " | +12.5%\n" + "[121212]" +
        name(HeroSkillTypes::Type::Infantry_Attack_1) + " | +7%\n" + "[121212]" +
        ScriptLocalization::TroopResearchBonuses() + " | \n" + "[121212]" +
        study(ResearchTypes::Type::Military_TrainingSpeed) + " | +0%\n" + "[121212]" +
        study(ResearchTypes::Type::Military_InfantryAttack) + " | +0%\n";
    EXPECT_EQ(Stats().BonusesText(), infantry);

    // Hidden and shown again for the ranged troop: only its rows.
    UIModal::HideAll();
    Step(2);
    // Hiding empties the grid, so the infantry rows can't mix with those of the next troop.
    EXPECT_EQ(Stats().bonusesGrid->gameObject().childCount(), 0u);
    UITroopStatsModal::Show(GameManager::troops[3]);  // ranged, tier 2
    RunFor(0.5);
    const std::string shown = Stats().BonusesText();
    // Both sections are checked in both directions: the ranged skill and research appear, and
    // their infantry counterparts do not.
    EXPECT_NE(shown.find(name(HeroSkillTypes::Type::Ranged_Attack_1)), std::string::npos) << shown;
    EXPECT_EQ(shown.find(name(HeroSkillTypes::Type::Infantry_Attack_1)), std::string::npos);
    EXPECT_NE(shown.find(study(ResearchTypes::Type::Military_RangedAttack)), std::string::npos);
    EXPECT_EQ(shown.find(study(ResearchTypes::Type::Military_InfantryAttack)), std::string::npos);
}

TEST_F(HealingTest, TheStatsButtonsOfBothMenusOpenTheModal) {
    Injured(R"({"1": {"1": 5}})");
    OpenHospital();
    OpenMenu(1, 1).ShowTroopStats();
    RunFor(0.5);
    EXPECT_TRUE(Stats().gameObject().activeInHierarchy());
    // The modal has to hold the catalogue's own object, not an equal copy.
    EXPECT_EQ(Stats().selectedTroop, GameManager::troops[0]);

    // Hidden first, because a modal still open from the heal menu would satisfy the next
    // visibility check by itself.
    UIModal::HideAll();
    Step(2);
    UITrainTroopsMenu& train = *UIHooks::Hub()->uiScripts->uiBarracks->trainTroopsMenu;
    // The training menu is not opened here, so its troop is set by hand. Another troop than before
    // shows that the modal takes its selection from this menu.
    train.selectedTroop = GameManager::troops[2];
    train.ShowTroopStats();
    RunFor(0.5);
    EXPECT_TRUE(Stats().gameObject().activeInHierarchy());
    EXPECT_EQ(Stats().selectedTroop, GameManager::troops[2]);
}

}  // namespace
}  // namespace zolt::test
