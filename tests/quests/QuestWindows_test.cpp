// The quests window's pages, the quest details window and the daily and alliance quest windows,
// without a server: the page picker, the reward rows of the details and its collect, the quest
// rows' buttons by status and VIP benefit, their unfolded rewards, the refresh countdown, the
// refresh item and the collect-all choices.
#include "core/Bonuses.h"
#include "core/ChangeEvent.h"
#include "core/VIPState.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemsHandler.h"
#include "quests/QuestDisplay.h"
#include "quests/UIAllianceQuests.h"
#include "quests/UIDailyQuests.h"
#include "quests/UIEmpireQuests.h"
#include "quests/UIQuestDetails.h"
#include "quests/UIQuestsTypePicker.h"
#include "quests/UIVipQuests.h"
#include "quests/support/QuestFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using Type = UIEmpireQuests::QuestsType;
namespace w = engine::widgets;

// Each level isolates one combination of benefits. Level 5 completes daily and alliance quests but
// lacks collectAll, level 8 has collectAll but completes only daily quests, and level 10 completes
// only VIP quests. The gaps matter too: the tests use level 7 as a level without a row, so adding
// one here would change what they check.
constexpr const char* kVipConfig = R"({"vipLevels": {
    "1": {"benefits": {}},
    "5": {"benefits": {"autoCompleteDailyQuests": true, "autoCompleteAllianceQuests": true}},
    "8": {"benefits": {"autoCompleteDailyQuests": true, "collectAll": true}},
    "10": {"benefits": {"autoCompleteVipQuests": true}}}})";

// Fixture for these window tests. It gives each test a fixed clock, a small VIP table and a fresh
// VIP state, and has helpers that turn widgets into short strings, so that a failed comparison
// prints what the player would see.
class QuestWindows : public QuestTest {
protected:
    // The clock is pinned to the start of 2030 because the countdown tests set their refresh dates
    // relative to that instant. Moving it means moving those dates as well.
    QuestWindows() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        GameManager::LoadDataFromConfig(SharedJson(kVipConfig));
        Game::Instance().VipState = std::make_shared<VIPState>();
    }
    // All of these are globals that outlive the fixture, so whatever a test here may set is put
    // back: a leftover clock offset, bonus or active quest would change the results of the tests
    // that run after it.
    ~QuestWindows() override {
        Game::Instance().SetTimeOffset(TimeSpan::zero());
        Game::VIPLevels.clear();
        Game::Instance().VipState = nullptr;
        Game::Instance().Bonuses = Bonuses();
        QuestDisplay::activeQuest = nullptr;
    }

    UIEmpireQuests& Quests() { return *hub->uiScripts->uiEmpireQuests; }
    UIQuestDetails& Details() { return *hub->uiScripts->uiQuestDetails; }
    UIDailyQuests& Daily() {
        return *hub->uiWindows->dailyQuests->gameObject().GetComponent<UIDailyQuests>();
    }
    UIAllianceQuests& Alliance() {
        return *hub->uiWindows->allianceQuests->gameObject().GetComponent<UIAllianceQuests>();
    }
    UIVipQuests& VipWindow() {
        return *hub->uiWindows->vipQuests->gameObject().GetComponent<UIVipQuests>();
    }
    // Shows the quests window first, then picks the page, then runs two frames so that the page is
    // laid out before a test reads it. Tests that open the same page repeatedly switch to the city
    // page in between, so that the page is enabled anew and reads the changed state.
    void Open(Type type) {
        UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
        Quests().PickQuestsTypes(type);
        Step(2);
    }
    // Sets the level and the running time independently, since a benefit can be granted by the
    // level and still be withheld because VIP time has stopped. The level need not exist in the
    // VIP table.
    static void Vip(std::uint32_t level, bool active) {
        Game::Instance().VipState->Level = level;
        Game::Instance().VipState->IsActive = active;
    }
    // The texts of the shown reward rows of the details window, in grid order.
    std::vector<std::string> DetailRows() {
        std::vector<std::string> out;
        for (GameObject* row : Details().grid->GetChildList())
            out.push_back(row->GetComponentInChildren<w::Label>()->text());
        return out;
    }
    // The texts of a quest row's reward rows: "sprite|text".
    template <typename Row>
    static std::vector<std::string> RewardRows(const Row& row) {
        std::vector<std::string> out;
        GameObject& grid = row.rewardsGrid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            GameObject* reward = grid.GetChild(i);
            // Hidden reward rows are skipped, so a folded row yields an empty list. The tests use
            // that to check that folding back leaves nothing visible.
            if (!reward->activeSelf()) continue;
            out.push_back(reward->Find("Sprite")->GetComponent<w::Sprite>()->spriteName() + "|" +
                          reward->Find("Label")->GetComponent<w::Label>()->text());
        }
        return out;
    }
    // One quest of each status in turn, the kind's quest running or not, the VIP at a level and
    // running or not: the row's buttons.
    struct RowCase {
        const char* status;
        bool running;
        std::uint32_t vipLevel;
        bool vipActive;
        const char* buttons;
    };
    // Replaces the whole list with a single quest for each case, sets the running flag and the
    // VIP, and only then raises the change event, because the row is redrawn from that state. The
    // list, flag, event and window must belong to the same kind of quest. A failed row count ends
    // this helper but not the test that called it.
    template <typename Quest, typename Window>
    void ExpectRowButtons(std::vector<std::shared_ptr<Quest>>& list, bool& running,
                          ChangeEvent<>& changed, Window& window,
                          std::initializer_list<RowCase> cases) {
        for (const RowCase& c : cases) {
            SCOPED_TRACE(fmt::format("{} {} {} {}", c.status, c.running, c.vipLevel, c.vipActive));
            list = {QuestOf<Quest>(
                fmt::format(R"({{"id": 5, "timeNeeded": 900, "status": "{}"}})", c.status))};
            running = c.running;
            Vip(c.vipLevel, c.vipActive);
            changed.Raise();
            Step();
            // The rows are fetched again for each case, after the event and a frame, so that the
            // check never looks at a row from the previous case.
            const auto rows = window.Rows();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(Buttons(*rows[0]), c.buttons);
            EXPECT_EQ(rows[0]->startQuestButtonLabel->text(), Utils::FormatTime(900));
        }
    }
    // A row's buttons: "start" or "start disabled" or "-", then "collect" or "-".
    template <typename Row>
    static std::string Buttons(const Row& row) {
        // The enabled state counts only while the start button is visible. An available quest that
        // waits for another reads "start disabled -", while a started quest, which shows neither
        // button, reads "- -".
        std::string start = "-";
        if (row.startQuestButton->gameObject().activeSelf())
            start = row.startQuestButton->isEnabled() ? "start" : "start disabled";
        return start + " " + (row.collectQuestButton->gameObject().activeSelf() ? "collect" : "-");
    }
};

TEST_F(QuestWindows, ThePickerShowsOnePageAndTitlesTheWindow) {
    struct Case {
        Type type;
        GameObject* page;
        std::string title;
    };
    UIEmpireQuests& window = Quests();
    // The city page comes last on purpose: the checks after the loop expect it to be still showing
    // when a pick that must change nothing is made.
    const Case cases[] = {
        {Type::DailyQuests, window.dailyQuests.get(), ScriptLocalization::DailyQuests()},
        {Type::AllianceQuests, window.allianceQuests.get(), ScriptLocalization::AllianceQuests()},
        {Type::VipQuests, window.vipQuests.get(), ScriptLocalization::VipQuests()},
        {Type::DailyTasks, window.dailyTasks.get(), ScriptLocalization::DailyTasksMenu()},
        {Type::CityQuests, window.cityQuests.get(), ScriptLocalization::CityQuests()},
    };
    UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The page buttons pick through the hub's window.
        GameObject* tab = nullptr;
        // The tab is matched by the type its picker carries, not by its name, so the test also
        // proves that one of the tabs leads to each page.
        for (const char* name : {"City Quests Tab", "Daily Quests Tab", "Alliance Quests Tab",
                                 "VIP Quests Tab", "Daily Tasks Tab"}) {
            GameObject* o = window.gameObject().Find(name);
            if (o->GetComponent<UIQuestsTypePicker>()->QuestType == c.type) tab = o;
        }
        ASSERT_NE(tab, nullptr);
        tab->GetComponent<w::Button>()->Click();
        Step();
        for (GameObject* page :
             {window.cityQuests.get(), window.dailyQuests.get(), window.allianceQuests.get(),
              window.vipQuests.get(), window.dailyTasks.get()})
            EXPECT_EQ(page->activeSelf(), page == c.page) << page->name();
        EXPECT_EQ(window.windowTitle->text(), c.title);
    }
    // None, or a value outside the kinds: nothing changes.
    for (const Type none : {Type::None, static_cast<Type>(9)}) {
        // The second value, 9, lies outside the kinds in the table above. Both picks must leave
        // the page and the title alone instead of hiding every page.
        window.PickQuestsTypes(none);
        EXPECT_TRUE(window.cityQuests->activeSelf());
        EXPECT_FALSE(window.dailyTasks->activeSelf());
        EXPECT_EQ(window.windowTitle->text(), ScriptLocalization::CityQuests());
    }
}

TEST_F(QuestWindows, DetailsShowTheGivenRewardsAndTheButtonOfTheCategory) {
    // With this bonus of 10 the 1000 experience of the second quest is shown as 1,100, that is
    // 1000 plus 10 percent. The details window prints one sum, unlike the quest rows, which print
    // the bonus as a separate part.
    Game::Instance().Bonuses = Bonuses(SharedJson(R"({"42": 10})"));
    const auto completed =
        std::make_shared<CityQuest>(ParseJson(R"({"id": 3, "rewards": {"power": 500, "gold": 20,
                      "resources": {"wood": 2000}}})"),
                                    CityQuest::Category::Completed);
    const auto build = std::make_shared<CityQuest>(
        ParseJson(R"({"id": 12, "rewards": {"xp": 1000, "resources": {"food": 12000}}})"),
        CityQuest::Category::Build);
    const auto goldOnly = std::make_shared<CityQuest>(
        ParseJson(R"({"id": 48, "rewards": {"gold": 50}})"), CityQuest::Category::Miscellaneous);
    struct Case {
        std::shared_ptr<CityQuest> quest;
        bool collect;
        std::vector<std::string> rows;
    };
    // The order is part of the test, as the same window shows each quest in turn. Two rows must
    // give way to two different ones and then to none, so rows left from the previous quest would
    // fail. Gold gets no row: the 20 of the first quest is absent and the quest with only gold
    // lists nothing.
    const Case cases[] = {
        {completed,
         true,
         {ScriptLocalization::Power() + ": 500", ScriptLocalization::WoodResource() + ": 2,000"}},
        // After a completed one: the guide button, and only the new amounts.
        {build,
         false,
         {ScriptLocalization::XPResource() + ": 1,100",
          ScriptLocalization::FoodResource() + ": 12,000"}},
        {goldOnly, false, {}},
    };
    UIQuestDetails& details = Details();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest->GetID());
        QuestDisplay::activeQuest = c.quest;
        details.StartUpdateDisplay(c.quest, nullptr);
        Step(3);
        EXPECT_EQ(UIWindow::current(), hub->uiWindows->questDetails.get());
        EXPECT_EQ(details.collectButton->activeSelf(), c.collect);
        EXPECT_EQ(details.helpQuestButton->activeSelf(), !c.collect);
        EXPECT_EQ(DetailRows(), c.rows);
        EXPECT_EQ(details.shortDescription->text(), c.quest->GetShortDescription());
        EXPECT_EQ(details.quest, c.quest);
        // Leaves the details window before the next case, so that the check of the current window
        // proves that it was opened again and did not merely stay open.
        UIWindow::GoBack();
        Step();
    }
}

TEST_F(QuestWindows, ACollectFromTheDetailsClosesThemAndRebuildsTheCityPageBeforeTheReply) {
    const auto quest = std::make_shared<CityQuest>(
        ParseJson(R"({"id": 3, "rewards": {"power": 500}})"), CityQuest::Category::Completed);
    hub->cityQuests.push_back(quest);
    int rebuilds = 0;
    QuestHooks::RefreshCityQuests = [&] { ++rebuilds; };
    QuestDisplay::activeQuest = quest;
    UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
    Step();
    Details().StartUpdateDisplay(quest, nullptr);
    Step(3);
    // No frame may be stepped between this click and the two checks below. They prove that closing
    // the window and rebuilding the page happen within the click itself, and a step here would let
    // a later rebuild pass as well.
    Details().collectButton->GetComponentInChildren<w::Button>()->Click();
    // Nothing has been answered yet: the window is gone and the page rebuilt already.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->empireQuests.get());
    Step(3);
}

TEST_F(QuestWindows, ARowsButtonsFollowItsStatusTheRunningQuestAndTheVip) {
    Open(Type::DailyQuests);
    // The running flag is passed by reference because the helper sets it for every case. The third
    // and fourth cases differ only in whether VIP time runs: level 5 turns a waiting quest into
    // one to collect, and the same level with its time stopped leaves it waiting.
    ExpectRowButtons(hub->dailyQuests, GameManager::isDailyQuestInProgress,
                     GameManager::UpdateDailyQuests, Daily(),
                     {
                         {"available", false, 1, true, "start -"},
                         {"available", true, 1, true, "start disabled -"},
                         // The running VIP of a level that completes daily quests: collect at once.
                         {"available", true, 5, true, "- collect"},
                         {"available", true, 5, false, "start disabled -"},
                         // A level without a row in the VIP table grants nothing.
                         {"available", false, 7, true, "start -"},
                         {"started", true, 1, false, "- -"},
                         {"completed", false, 1, false, "- collect"},
                     });
}

TEST_F(QuestWindows, ARowUnfoldsToItsRewardsAndFoldsBack) {
    hub->dailyQuests = {
        QuestOf<DailyQuest>(R"({"id": 1, "status": "available", "rewards": {"xp": 1005}})"),
        QuestOf<DailyQuest>(R"({"id": 2, "status": "available", "rewards": {"power": 300,
            "xp": 450, "resources": {"stone": 90000, "food": 1200}}})")};
    hub->allianceQuests = {QuestOf<AllianceQuest>(
        R"({"id": 6, "status": "available", "rewards": {"power": 500,
            "resources": {"wood": 100000}, "alliancePoints": 200}})")};
    Open(Type::DailyQuests);
    const std::string title = "_empty|" + ScriptLocalization::Rewards();
    const std::string xp = ScriptLocalization::XPResource() + ": ";
    struct Case {
        const char* bonus;
        std::string row;
    };
    // The experience row with the hero's bonus part truncated: 100.5 is 100.
    for (const Case& c : {Case{"{}", "xp_s|" + xp + "1,005"},
                          Case{R"({"42": 10})", "xp_s|" + xp + "1,005 + 100"}}) {
        SCOPED_TRACE(c.bonus);
        // The bonus is changed while the row already exists and no event is raised, so the
        // expected text holds only if the reward lines are made when the row unfolds, not when the
        // row itself is built.
        Game::Instance().Bonuses = Bonuses(SharedJson(c.bonus));
        auto* row = Daily().Rows()[0];
        const int height = row->widget->height();
        row->Toggle();
        EXPECT_TRUE(row->extended);
        EXPECT_EQ(RewardRows(*row), (std::vector<std::string>{title, c.row}));
        // One height each for the title and the experience line, plus one spare: 1 + 1 + 1 = 3.
        // The spare line is added whatever the number of rewards, as the VIP row with four lines
        // grows by five.
        EXPECT_EQ(row->widget->height(), height + 3 * row->rewardHeight);
        // The first child is the title line. It differs from the reward lines in having no
        // separator and a font size of its own.
        GameObject* first = row->rewardsGrid->gameObject().GetChild(0);
        EXPECT_FALSE(first->Find("Border")->activeSelf());
        EXPECT_EQ(first->Find("Label")->GetComponent<w::Label>()->fontSize(), 26);
        row->Toggle();
        EXPECT_FALSE(row->extended);
        EXPECT_TRUE(RewardRows(*row).empty());
        EXPECT_EQ(row->widget->height(), height);
        Step();
    }
    Game::Instance().Bonuses = Bonuses();
    auto* second = Daily().Rows()[1];
    second->Toggle();
    // The lines come in a fixed order, not that of the data: food is listed before stone although
    // the quest names stone first. Lines for power and resources end in a space, while the
    // experience line does not when there is no bonus, so the spaces in these strings are
    // significant.
    EXPECT_EQ(RewardRows(*second),
              (std::vector<std::string>{
                  title, "power_s|" + ScriptLocalization::Power() + ": 300 ", "xp_s|" + xp + "450",
                  "food_s|" + ScriptLocalization::FoodResource() + ": 1,200 ",
                  "stone_s|" + ScriptLocalization::StoneResource() + ": 90,000 "}));
    // A rebuild starts every row folded.
    GameManager::UpdateDailyQuests.Raise();
    Step();
    // The row is read again from the window, as the pointer taken before the rebuild may no longer
    // belong to a shown row.
    EXPECT_FALSE(Daily().Rows()[1]->extended);

    // The alliance row ends with the alliance points.
    Quests().PickQuestsTypes(Type::AllianceQuests);
    Step();
    auto* alliance = Alliance().Rows()[0];
    alliance->Toggle();
    // Builds the dump of one reward line. Numbers are padded to two digits, so the first line is
    // "Reward 01", and only that one, the title, has its separator inactive.
    const auto row = [](int n, const char* sprite, const std::string& text) {
        return fmt::format(
            "  Reward {:02} [widget]\n    Sprite [sprite \"{}\"]\n"
            "    Border{} [sprite \"list_separator\"]\n    Label [label \"{}\"]\n",
            n, sprite, n == 1 ? " (inactive)" : "", text);
    };
    // The dump pins the names, order and hidden parts of the whole grid, which the shorter
    // comparison after it cannot see, because that one reads only the sprite and text of visible
    // lines.
    EXPECT_EQ(w::Dump(alliance->rewardsGrid->gameObject()),
              "Rewards [grid]\n" + row(1, "_empty", ScriptLocalization::Rewards()) +
                  row(2, "power_s", ScriptLocalization::Power() + ": 500 ") +
                  row(3, "wood_s", ScriptLocalization::WoodResource() + ": 100,000 ") +
                  row(4, "alliance_points", ScriptLocalization::AlliancePoints() + ": 200 "));
    EXPECT_EQ(RewardRows(*alliance),
              (std::vector<std::string>{
                  title, "power_s|" + ScriptLocalization::Power() + ": 500 ",
                  "wood_s|" + ScriptLocalization::WoodResource() + ": 100,000 ",
                  "alliance_points|" + ScriptLocalization::AlliancePoints() + ": 200 "}));
}

TEST_F(QuestWindows, TheRefreshCountdownRunsFromTheDeviceClockAtEnabling) {
    const std::string term = ScriptLocalization::DailyQuestRefreshQuestsTimer();
    GameManager::dateForDailyQuestsRefresh = *Utils::GetDateValue("2030-01-01T00:00:03.500Z");
    Open(Type::DailyQuests);
    // Whole seconds are shown and the fraction is cut off: 3.5 seconds ahead reads as 3.
    EXPECT_EQ(Daily().refreshInLabel->text(), term + " " + Utils::FormatTime(3));
    // A new refresh date while open does not count.
    GameManager::dateForDailyQuestsRefresh = *Utils::GetDateValue("2030-01-02T00:00:00.000Z");
    RunFor(1.0);
    // One second later the label has gone from 3 to 2. Had the page taken up the new date, it
    // would show about a day instead.
    EXPECT_EQ(Daily().refreshInLabel->text(), term + " " + Utils::FormatTime(2));
    RunFor(2.0);
    // After three seconds in all the countdown is used up, and the label is emptied altogether
    // instead of showing a zero time with its caption.
    EXPECT_EQ(Daily().refreshInLabel->text(), "");
    // A date already passed: the label is empty from the start.
    GameManager::dateForAllianceQuestsRefresh = *Utils::GetDateValue("2029-12-31T00:00:00.000Z");
    Quests().PickQuestsTypes(Type::AllianceQuests);
    Step(2);
    EXPECT_EQ(Alliance().refreshInLabel->text(), "");
    EXPECT_TRUE(Alliance().noQuestsLeftContainer->activeSelf());
}

TEST_F(QuestWindows, TheTimerBarShowsWhileAQuestRuns) {
    Game::Instance().DailyQuestTimer =
        std::make_shared<DailyQuestTimer>(ParseJson(R"({"time_left": 1520, "real_time": 3600})"));
    // The timer and the flag are both in place before the page opens, so the bar must appear on
    // opening, without any change event.
    GameManager::isDailyQuestInProgress = true;
    Open(Type::DailyQuests);
    ASSERT_TRUE(Daily().progressBarHolderWidget->gameObject().activeSelf());
    EXPECT_EQ(Daily().progressBarHolderWidget->bottomAnchor.absolute, -90);
    EXPECT_EQ(Daily().progressBar->QueueTimer(), Game::Instance().DailyQuestTimer);
    Quests().PickQuestsTypes(Type::AllianceQuests);
    Step();
    // Only the daily flag is set, and each kind follows its own, so the alliance page shows no bar
    // while a daily quest runs.
    EXPECT_FALSE(Alliance().progressBarHolderWidget->gameObject().activeSelf());
    // The hidden daily window's bar is let go, so it plays no second completion sound.
    ASSERT_FALSE(Daily().gameObject().activeInHierarchy());
    EXPECT_EQ(Daily().progressBar->QueueTimer(), nullptr);
}

TEST_F(QuestWindows, TheRefreshButtonOffersTheStoreItemOfTheKind) {
    std::vector<std::string> offers;
    QuestHooks::ShowRefreshQuestsItems = [&](int needed, std::shared_ptr<ItemRefreshQuests> item) {
        offers.push_back(fmt::format("{} {}", needed, item ? item->Id : "none"));
    };
    Open(Type::DailyQuests);
    Daily().gameObject().Find("Refresh Quests")->GetComponent<w::Button>()->Click();
    // The press still reaches the hook when there is no matching item: it gets a null item, which
    // is why the hook above checks for one before reading its id.
    EXPECT_EQ(offers, (std::vector<std::string>{"0 none"}));
}

TEST_F(QuestWindows, CollectAllNeedsTheLevelAndRunningVip) {
    // The activation panel is built by hand and starts hidden, so that finding it active at the
    // end can only come from the last press.
    GameObject& vipModal =
        engine::GameObject::Create("ActivateVIP", hub->uiComponents->uiModalHolder.get());
    vipModal.SetActive(false);
    hub->uiModals->activateVIPModal = vipModal.AddComponent<w::Panel>();
    std::vector<std::string> dialogs;
    HubHooks::ShowGeneralModal = [&](const std::string& title, const std::string&,
                                     const std::string& text,
                                     bool) { dialogs.push_back(title + "|" + text); };
    engine::LogCapture log;
    // The button shows for a level that completes daily quests, running or not.
    for (const auto& [level, shown] : {std::pair{1u, false}, {5u, true}, {8u, true}}) {
        // What decides the button's visibility is the automatic completion of daily quests, not
        // collectAll: level 5 lacks collectAll and still shows the button. Whether the press may
        // collect is decided afterwards, when the button is pressed.
        Vip(level, false);
        Open(Type::DailyQuests);
        EXPECT_EQ(Daily().collectAll->gameObject().activeSelf(), shown) << level;
        Quests().PickQuestsTypes(Type::CityQuests);
        Step();
    }
    Open(Type::DailyQuests);
    // No quests: nothing.
    Daily().OnCollectAllPressed();
    EXPECT_TRUE(dialogs.empty());
    hub->dailyQuests = {QuestOf<DailyQuest>(R"({"id": 4, "status": "completed"})")};
    // A level that does not unlock it, and one the VIP table lacks: what it is.
    for (const std::uint32_t level : {5u, 7u}) {
        // VIP time runs in both cases, so only the missing benefit can cause the dialog. Level 5
        // has a row without collectAll and level 7 has no row at all. Both give the same dialog,
        // and the missing row is also logged.
        Vip(level, true);
        Daily().OnCollectAllPressed();
    }
    const std::string what = ScriptLocalization::VipDialogTitle() + "|" +
                             ScriptLocalization::CollectAllQuestsButtonDescription();
    EXPECT_EQ(dialogs, (std::vector<std::string>{what, what}));
    EXPECT_TRUE(log.Contains("VIP level 7 has no row"));
    // The level unlocks it but VIP time does not run: the activation, nothing collected.
    Vip(8, false);
    Daily().OnCollectAllPressed();
    Step();
    RunFor(0.5);
    EXPECT_TRUE(vipModal.activeSelf());
    // The completed quest is still in the list and no reward toast was queued, so the press went
    // no further than offering the activation.
    EXPECT_EQ(hub->dailyQuests.size(), 1u);
    EXPECT_TRUE(RewardToasts().empty());
}

TEST_F(QuestWindows, VipRowsFollowTheirStatusTheRunningQuestAndTheirOwnVipBenefit) {
    Open(Type::VipQuests);
    // The helper takes the quest type from the list it is given. VIP quests are held as
    // AllianceQuest, which is why the tests below build them with that type.
    ExpectRowButtons(hub->vipQuests, GameManager::isVipQuestInProgress,
                     GameManager::UpdateVipQuests, VipWindow(),
                     {
                         {"available", false, 1, true, "start -"},
                         {"available", true, 1, true, "start disabled -"},
                         // A level that completes daily quests leaves VIP quests alone.
                         {"available", true, 5, true, "start disabled -"},
                         {"available", true, 10, true, "- collect"},
                         {"available", false, 10, false, "start -"},
                         {"started", true, 10, false, "- -"},
                         {"completed", false, 1, false, "- collect"},
                     });
    // The cases above leave one quest in the list. Clearing it and raising the event checks that
    // the last row goes away and the notice for an empty page takes its place.
    hub->vipQuests.clear();
    GameManager::UpdateVipQuests.Raise();
    Step();
    EXPECT_TRUE(VipWindow().Rows().empty());
    EXPECT_TRUE(VipWindow().noQuestsLeftContainer->activeSelf());
}

TEST_F(QuestWindows, AVipRowListsItsRewardsWithoutLoyaltyAndGrowsByEachLine) {
    Game::Instance().Bonuses = Bonuses(SharedJson(R"({"42": 10})"));
    // The loyalty of 30 is there to be left out: it must produce no line and add nothing to the
    // height. The experience of 500 with a bonus of 10 gives the separate part of 50.
    hub->vipQuests = {QuestOf<AllianceQuest>(
        R"({"id": 7, "status": "available", "rewards": {"xp": 500, "loyalty": 30,
            "resources": {"iron": 2500}, "alliancePoints": 40}})")};
    Open(Type::VipQuests);
    auto* row = VipWindow().Rows()[0];
    const int height = row->widget->height();
    row->Toggle();
    EXPECT_EQ(RewardRows(*row),
              (std::vector<std::string>{
                  "_empty|" + ScriptLocalization::Rewards(),
                  "xp_s|" + ScriptLocalization::XPResource() + ": 500 + 50",
                  "iron_s|" + ScriptLocalization::IronResource() + ": 2,500 ",
                  "alliance_points|" + ScriptLocalization::AlliancePoints() + ": 40 "}));
    // The title, three lines and one line more.
    EXPECT_EQ(row->widget->height(), height + 5 * row->rewardHeight);
    row->Toggle();
    EXPECT_EQ(row->widget->height(), height);
    EXPECT_TRUE(RewardRows(*row).empty());
}

TEST_F(QuestWindows, TheVipCountdownRunsFromTheServerClock) {
    const std::string term = ScriptLocalization::DailyQuestRefreshQuestsTimer();
    GameManager::dateForVipQuestsRefresh = *Utils::GetDateValue("2030-01-01T00:05:00.500Z");
    // The offset moves the server's time forward against a date 300.5 seconds ahead. With 120 the
    // remainder is 180.5, shown as 180. With 600 the date has passed, so the label is empty.
    for (const auto& [offset, seconds] : {std::pair{0, 300}, {120, 180}, {600, 0}}) {
        SCOPED_TRACE(offset);
        Game::Instance().SetTimeOffset(std::chrono::seconds(offset));
        Open(Type::VipQuests);
        EXPECT_EQ(VipWindow().refreshInLabel->text(),
                  seconds > 0 ? term + " " + Utils::FormatTime(static_cast<float>(seconds)) : "");
        Quests().PickQuestsTypes(Type::CityQuests);
        Step();
    }
}

TEST_F(QuestWindows, TheVipRefreshButtonIsUsableOnlyWithAStoreItemThatRefreshesVipQuests) {
    std::vector<std::string> offers;
    QuestHooks::ShowRefreshQuestsItems = [&](int needed, std::shared_ptr<ItemRefreshQuests> item) {
        offers.push_back(fmt::format("{} {}", needed, item ? item->Id : "none"));
    };
    ItemsHandler& items = *Game::Instance().Items;
    // The details say which kind of quest an item refreshes, while the store lists below name
    // items only by id. The details are therefore loaded once, before any store list.
    items.ItemDetails(SharedJson(R"({
        "60": {"category": "refreshMissions", "type": "daily", "amount": 1},
        "62": {"category": "refreshMissions", "type": "vip", "amount": 1}})"));
    struct Case {
        const char* store;
        bool enabled;
    };
    // A daily refresh item does not refresh VIP quests.
    for (const Case& c : {Case{R"({"60": 5})", false}, Case{R"({"60": 5, "62": 9})", true}}) {
        SCOPED_TRACE(c.store);
        items.StoreItems(SharedJson(c.store));
        // The page is opened after the store list is set and left again at the end of each case,
        // so every check sees the button as it stands for that list.
        Open(Type::VipQuests);
        EXPECT_EQ(VipWindow().refreshButton->isEnabled(), c.enabled);
        Quests().PickQuestsTypes(Type::CityQuests);
        Step();
    }
    Open(Type::VipQuests);
    VipWindow().refreshButton->Click();
    // The store still holds both items from the last case, so this also shows that the VIP page
    // picks the item for VIP quests over the daily one.
    EXPECT_EQ(offers, (std::vector<std::string>{"0 62"}));
}

TEST_F(QuestWindows, VipCollectAllNeedsTheLevelsAutoCompletionAndRunningVip) {
    std::vector<std::string> dialogs;
    HubHooks::ShowGeneralModal = [&](const std::string& title, const std::string&,
                                     const std::string& text,
                                     bool) { dialogs.push_back(title + "|" + text); };
    // For VIP quests the button follows the automatic completion of VIP quests alone. Level 8 has
    // collectAll and still hides it, and level 10 shows it without having collectAll.
    for (const auto& [level, shown] : {std::pair{8u, false}, {10u, true}}) {
        Vip(level, false);
        Open(Type::VipQuests);
        EXPECT_EQ(VipWindow().collectAll->gameObject().activeSelf(), shown) << level;
        Quests().PickQuestsTypes(Type::CityQuests);
        Step();
    }
    Open(Type::VipQuests);
    // The loop ends at level 10 with VIP time stopped, so the benefit is there and only the time
    // is missing. The list must not be empty here, or the press might do nothing for that reason
    // instead.
    hub->vipQuests = {QuestOf<AllianceQuest>(R"({"id": 7, "status": "completed"})")};
    // VIP time stopped: the activation, nothing collected, no dialog.
    VipWindow().OnCollectAllPressed();
    Step();
    RunFor(0.5);
    EXPECT_TRUE(hub->uiModals->activateVIPModal->gameObject().activeSelf());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(hub->vipQuests.size(), 1u);
}

}  // namespace
}  // namespace zolt::test
