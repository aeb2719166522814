// The rankings, the event history and the game-services quests against the real Pomelo test
// server (tests/server): the overview with the leaders of all eight boards, boards opened with the
// player's own place, the two power lists; each history kind listed, a refused one and one that
// carries the wrong list; a game-services quest started (its body read back) and claimed over an
// open dialog, and a claim the server refuses.
#include "alliance/UIMemberStatsItem.h"
#include "core/Delegate.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/widgets/Widgets.h"
#include "quests/EventWindowHooks.h"
#include "quests/GameEventHistory.h"
#include "quests/LeaderboardRows.h"
#include "quests/UIEventHistory.h"
#include "quests/UIGameEventHistoryEntry.h"
#include "quests/UILeaderboardButton.h"
#include "quests/UILeaderboardDetails.h"
#include "quests/UILeaderboards.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Action = LeaderboardActionType;
using For = LeaderboardRequestFor;
using Kind = GameEvent::EventType;

// The requests go through the real connection, so answers arrive some steps later. Tests wait with
// Step until the screen or the log shows the result, and read the last body sent to a route to
// check the request itself.
class LeaderboardsPomeloServer : public GameServerTest {
protected:
    // The delegates and hooks are static, so listeners left by a screen or a test would otherwise
    // be called in the next one.
    void ClearFeature() override {
        GameManager::UpdateLeaderboardDetails.RemoveAll();
        GameManager::UpdateLeaderboardsLeaders.RemoveAll();
        EventWindowHooks::Reset();
    }

    std::vector<UILeaderboardButton*> Buttons() {
        auto* overview = hub->uiWindows->leaderboards->gameObject().GetComponent<UILeaderboards>();
        std::vector<UILeaderboardButton*> all;
        // Inactive buttons are included, so the buttons of both views are found even while one
        // view is hidden.
        for (auto* grid : {overview->kingdomViewGrid.get(), overview->allianceViewGrid.get()})
            for (auto* b :
                 grid->GetComponentsInChildren<UILeaderboardButton>(engine::Inactive::Include))
                all.push_back(b);
        return all;
    }
    // Gives null for a pair that no button carries. OpenBoard uses the result directly, so it must
    // be called with a pair that is on the overview.
    UILeaderboardButton* Button(For forWho, Action action) {
        for (auto* b : Buttons())
            if (b->leaderboardRequestFor == forWho && b->leaderboardActionType == action) return b;
        return nullptr;
    }
    UILeaderboardDetails& Details() {
        return *hub->uiWindows->leaderboardDetails->gameObject()
                    .GetComponent<UILeaderboardDetails>();
    }
    // Reads active children only, so rows that are switched off but still in the grid do not
    // count.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        const auto& grid = Details().grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (grid.GetChild(i)->activeSelf())
                names.push_back(
                    grid.GetChild(i)->GetComponent<UIMemberStatsItem>()->nameLabel->text());
        return names;
    }
    // Clicks the board's button and waits for its rows and the lifted blocker.
    void OpenBoard(For forWho, Action action, std::size_t rows) {
        Button(forWho, action)->OnClick();
        // Waits for the row count, so the rows of an earlier board have to be gone before the
        // click. Otherwise an old board with the same number of rows would end the wait too soon.
        ASSERT_TRUE(Step([&] { return RowNames().size() == rows && !GameManager::isUIBlocked; }));
    }

    // The tab, on the shown game events window.
    engine::GameObject& Tab() {
        // Shown only when it is not already the current window, so that repeated calls to reach
        // the tab do not open it again.
        if (UIWindow::current() != hub->uiWindows->eventWindow.get())
            UIWindow::Show(hub->uiWindows->eventWindow.get(), true);
        return *hub->uiWindows->eventWindow->gameObject().Find("Event History");
    }
    UIEventHistory& History() { return *Tab().GetComponent<UIEventHistory>(); }
    std::vector<std::string> Sections() {
        std::vector<std::string> names;
        for (const auto* child : History().holderTable->GetChildList())
            names.push_back(child->name());
        return names;
    }
    // The tab shown for that kind, and the loading indicator gone.
    void ShowHistory(Kind kind) {
        // The tab asks for the kind when it is enabled, so the hook has to be set before
        // SetActive. The kind is captured by value because the hook is still in place after this
        // function returns.
        EventWindowHooks::EventType = [kind] { return kind; };
        Tab().SetActive(true);
        // Only a reply with code 200 takes the loading indicator away, so this helper does not
        // suit a refused request.
        ASSERT_TRUE(Step([&] { return !History().preloader->activeSelf(); }));
    }
    void HideHistory() {
        Tab().SetActive(false);
        // One step lets the sections go after the tab is switched off, so the next kind starts
        // from an empty table.
        app->Step();
    }
    // Tells the test server what to answer on a route. The reply is pasted in as JSON and not as
    // quoted text, so it must be valid JSON. It has to be set before the request that should
    // receive it.
    void Script(std::string_view route, std::string_view reply) {
        const engine::Json answer =
            Ask("city.testHandler.scriptReply",
                fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(answer, "code"), 200);
    }
};

TEST_F(LeaderboardsPomeloServer, TheBoardsAndTheirLeaders) {
    Connect();
    UIWindow::Show(hub->uiWindows->leaderboards.get(), true);
    // All the leaders come with one request. A filled value label on every button shows that the
    // answer has been applied.
    ASSERT_TRUE(Step([&] {
        for (auto* b : Buttons())
            if (b->valueLabel->text().empty()) return false;
        return true;
    }));
    // Checked apart from the wait, which would also succeed at once if no buttons were found.
    EXPECT_EQ(Buttons().size(), 8u);
    EXPECT_EQ(Button(For::Kingdom, Action::Power)->leaderName->text(), "<WLF>Ragnhild");
    EXPECT_EQ(Button(For::Kingdom, Action::Power)->valueLabel->text(),
              Utils::FormatNumber(9800000));
    EXPECT_EQ(Button(For::Alliance, Action::TroopsKilled)->leaderName->text(), "<RED>Red Banner");
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboards"), "{}");

    // The players' power board: the row of value 0 left out, the player's own place.
    OpenBoard(For::Kingdom, Action::Power, 4);
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"), R"({"type":"playersByPower"})");
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->leaderboardDetails.get());
    EXPECT_EQ(Details().pageTitle->text(), L::RankingsPower());
    // The last name contains colour markup, which must be shown as plain characters; the expected
    // text is therefore escaped in the same way.
    EXPECT_EQ(RowNames(),
              (std::vector<std::string>{"<WLF>Ragnhild", "<RED>IronFist", "<WLF>Tester",
                                        engine::widgets::EscapeSymbols("[ff0000]Loner")}));
    // Tester is third in the rows above, hence place 3.
    EXPECT_EQ(Details().myRankLabel->text(), L::MyRankLeaderboard() + " :  3");

    // Back, then the alliances' troops board: the player's alliance by its id.
    UIWindow::GoBack();
    // Waits for the old rows to be cleared, since OpenBoard recognises the new board by its row
    // count.
    ASSERT_TRUE(Step([&] { return RowNames().empty(); }));
    OpenBoard(For::Alliance, Action::TroopsKilled, 3);
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"),
              R"({"type":"alliancesByTroopsKilled"})");
    EXPECT_EQ(Details().myRankLabel->text(), L::MyAllianceRankLeaderboard() + " :  2");

    // The action's name is singular, the board's plural.
    UIWindow::GoBack();
    ASSERT_TRUE(Step([&] { return RowNames().empty(); }));
    // The request must say "ResourcesGathered" although the enumerator is ResourceGathered, so the
    // board's name cannot be built from the enumerator's name.
    OpenBoard(For::Kingdom, Action::ResourceGathered, 4);
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"),
              R"({"type":"playersByResourcesGathered"})");
}

// Listens on the delegate directly instead of through the details window, so the rows are seen as
// they are handed over, before the window drops any.
TEST_F(LeaderboardsPomeloServer, ThePowerListsAndABoardOfNoName) {
    Connect();
    std::vector<std::vector<AllianceMember>> lists;
    // Kept in a variable because the same delegate is needed to remove it at the end.
    const auto record = Delegate<const std::vector<AllianceMember>&>::From(
        [&](const std::vector<AllianceMember>& rows) { lists.push_back(rows); });
    GameManager::UpdateLeaderboardDetails.Add(record);
    hub->GetPlayersByPowerForLeaderboard();
    // Each answer adds one list, so the size of lists tells which request has been answered. The
    // blocker must be lifted too before the next request starts.
    ASSERT_TRUE(Step([&] { return lists.size() == 1 && !GameManager::isUIBlocked; }));
    // Five rows here against four in the power board's window: the row of value 0 is still in the
    // list.
    ASSERT_EQ(lists[0].size(), 5u);
    EXPECT_EQ(lists[0][2].Name, "<WLF>Tester");
    // The player's own row is marked in the data already.
    EXPECT_TRUE(lists[0][2].IsHighlighted);
    EXPECT_EQ(lists[0][0].Value, 9800000);

    hub->GetAlliancesByPowerForLeaderboard();
    ASSERT_TRUE(Step([&] { return lists.size() == 2 && !GameManager::isUIBlocked; }));
    std::vector<std::string> order;
    for (const auto& row : lists[1]) order.push_back(row.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"<RED>Red Banner", "<WLF>Wolves of the North",
                                               "<OWL>Night Owls", "<BER>Iron Bears"}));

    // A pair that names no board asks for the empty name; the refusal gives an empty list.
    hub->GetLeaderboard(static_cast<Action>(7), For::Kingdom);
    // Listeners are called even after a refusal, so a window waiting for rows gets an empty list
    // and the blocker is lifted.
    ASSERT_TRUE(Step([&] { return lists.size() == 3 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"), R"({"type":""})");
    EXPECT_TRUE(lists[2].empty());
    // The listener refers to the local lists, so it has to be removed before that goes out of
    // scope.
    GameManager::UpdateLeaderboardDetails.Remove(record);
}

TEST_F(LeaderboardsPomeloServer, TheGatheredAndKilledBoardsByTheirOwnRoutes) {
    Connect();
    using Request = engine::Routine (RequestManager::*)(Response&);
    // request is a pointer to a member function, so one loop can run four methods of the same
    // shape; the route and the expected rows belong to that method.
    struct Case {
        Request request;
        const char* route;
        std::size_t rows;
        const char* first;
    };
    const Case cases[] = {
        {&RequestManager::RequestPlayersByResourcesGathered,
         "city.leaderboardHandler.getPlayersByResourcesGathered", 5, "<WLF>Ragnhild"},
        {&RequestManager::RequestAlliancesByResourcesGathered,
         "city.leaderboardHandler.getAlliancesByResourcesGathered", 4, "<RED>Red Banner"},
        {&RequestManager::RequestPlayersByTroopsKilled,
         "city.leaderboardHandler.getPlayersByTroopsKilled", 5, "<WLF>Ragnhild"},
        {&RequestManager::RequestAlliancesByTroopsKilled,
         "city.leaderboardHandler.getAlliancesByTroopsKilled", 4, "<RED>Red Banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // The routine writes into this object while the steps run, so it must stay alive until the
        // answer has come. A fresh one for each row also puts Code back to 0.
        Response response;
        hub->StartRoutine((RequestManager::Instance().*c.request)(response));
        // Code stays 0 until there is an answer, so any other value ends the wait, refusals
        // included; the next check tells success apart.
        ASSERT_TRUE(Step([&] { return response.Code != 0; }));
        EXPECT_EQ(response.Code, Response::OK);
        EXPECT_EQ(LastBody(c.route), "{}");
        ASSERT_TRUE(response.Message);
        // The boards of both players and alliances are read with the same arguments here, with no
        // user given, since only the names and the number of rows matter.
        const auto rows = LeaderboardRows::Board(response.Message.get(), For::Kingdom, nullptr);
        // Stops the test on a wrong count, so that rows[0] is never read from an empty list.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0].Name, c.first);
    }
}

TEST_F(LeaderboardsPomeloServer, EachHistoryKindIsListed) {
    Connect();
    const std::string kill = GameEventHistory::GetEventTitle("killTroops");
    const std::string gather = GameEventHistory::GetEventTitle("gatherResources");
    ShowHistory(Kind::UserEvent);
    // Each event gives two children, a header and a grid, named by the event's id and title. Event
    // 41 comes before 40.
    EXPECT_EQ(Sections(),
              (std::vector<std::string>{"41 __Header " + kill, "41 _Grid " + kill,
                                        "40 __Header " + gather, "40 _Grid " + gather}));
    EXPECT_EQ(LastBody("city.cityHandler.getEventsHistory"), "{}");
    // Index 1 is the grid of the first event. Its child 0 is the title, so child 1 is the first
    // winner.
    auto* loner = History()
                      .holderTable->GetChildList()[1]
                      ->GetChild(1)
                      ->GetComponent<UIGameEventHistoryEntry>();
    // A player without an alliance still gets the brackets, with nothing between them, and the
    // markup in the name is escaped.
    EXPECT_EQ(loner->playerName->text(), "<>" + engine::widgets::EscapeSymbols("[b]Loner"));
    HideHistory();
    // Hiding the tab empties the table, so showing it again cannot list an event twice.
    EXPECT_TRUE(Sections().empty());

    ShowHistory(Kind::AllianceEvent);
    EXPECT_EQ(Sections().size(), 2u);
    EXPECT_EQ(History().holderTable->GetChildList()[1]->childCount(), 2u);
    HideHistory();

    // The kingdom events: one with no player list (no player section), one without "kingdoms".
    ShowHistory(Kind::KVKEvent);
    ASSERT_EQ(Sections().size(), 4u);
    EXPECT_EQ(History().holderTable->GetChildList()[1]->childCount(), 2u);  // title and one row
    EXPECT_EQ(History().holderTable->GetChildList()[3]->childCount(), 4u);
    HideHistory();
}

TEST_F(LeaderboardsPomeloServer, ARefusedOrMalformedHistoryShowsNoEvents) {
    Connect();
    Script("city.allianceHandler.getEventsHistory", R"({"code": 500, "msg": {"error": "busy"}})");
    // ShowHistory is not used here: after a refusal the loading indicator stays on, and its wait
    // would never be met. The toast is the sign that the answer has arrived.
    EventWindowHooks::EventType = [] { return Kind::AllianceEvent; };
    Tab().SetActive(true);
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0].title, L::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, L::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_TRUE(log.Contains(R"(event history: {"error":"busy"})"));
    EXPECT_TRUE(History().preloader->activeSelf());
    EXPECT_TRUE(Sections().empty());
    HideHistory();

    // The alliance history is read from "allianceEvents" only.
    Script("city.allianceHandler.getEventsHistory",
           R"({"code": 200, "msg": {"events": [{"id": 1, "winners": []}]}})");
    // The code is 200, so this counts as an answer and the indicator goes away. The list is under
    // the wrong name, which gives an empty table and a log line instead of a toast.
    ShowHistory(Kind::AllianceEvent);
    EXPECT_TRUE(Sections().empty());
    EXPECT_TRUE(log.Contains("the reply has no \"allianceEvents\" list"));
}

TEST_F(LeaderboardsPomeloServer, AGameServicesQuestIsStartedAndClaimed) {
    Connect();
    using namespace std::chrono;
    // Gives a fixed moment at eight in the morning UTC, so the body of the request can be compared
    // as exact text.
    const auto at = [](int day) {
        return DateTime(sys_days(year{2024} / std::chrono::March / day) + hours(8));
    };
    hub->StartGoogleQuest("CgkI-quest-1", "0042", at(1), at(8), 12345678);
    ASSERT_TRUE(Step([&] { return log.Contains("START GOOGLE QUEST SUCCESFUL"); }));
    // The milestone is passed as a number but sent as a string, and the event id keeps its leading
    // zeros because it is text throughout. The comparison is on the whole text, so the order of
    // the fields counts too.
    EXPECT_EQ(LastBody("city.googleQuestsHandler.start"),
              R"({"startAt":"2024-03-01T08:00:00.000Z","finishAt":"2024-03-08T08:00:00.000Z",)"
              R"("milestone":"12345678","questId":"CgkI-quest-1","eventId":"0042"})");
    EXPECT_FALSE(GameManager::isUIBlocked);

    // Claimed while another dialog is open: the reward dialog takes its place.
    auto* other = hub->uiModals->generalModalWithConfirmation.get();
    UIModal::Show(&other->gameObject(), 0, true);
    // The other dialog must really be open before the claim, or the check that it was replaced
    // would prove nothing.
    ASSERT_TRUE(Step([&] { return other->gameObject().activeSelf(); }));
    hub->ClaimGoogleQuestReward("CgkI-quest-1");
    auto* reward = hub->uiModals->generalModal.get();
    ASSERT_TRUE(Step([&] { return reward->gameObject().activeSelf(); }));
    EXPECT_TRUE(log.Contains("CLAIMED GOOGLE QUEST REWARD SUCCESFUL"));
    EXPECT_EQ(LastBody("city.googleQuestsHandler.collect"), R"({"questId":"CgkI-quest-1"})");
    EXPECT_EQ(reward->titleLabel->text(), L::GoogleQuests());
    EXPECT_EQ(reward->messageLabel->text(), L::GoogleQuestRewardCollected());
    EXPECT_FALSE(other->gameObject().activeSelf());

    // A second claim is refused: logged, no dialog.
    UIModal::HideAll();
    // The reward dialog has to be gone first. Otherwise the check after the second claim would see
    // the dialog of the first.
    ASSERT_TRUE(Step([&] { return !reward->gameObject().activeSelf(); }));
    hub->ClaimGoogleQuestReward("CgkI-quest-1");
    ASSERT_TRUE(Step([&] { return log.Contains("FAILED GOOGLE QUEST CLAIM REWARD"); }));
    // One more step after the log line, so that a dialog opened by the refusal would have had time
    // to appear.
    app->Step();
    EXPECT_FALSE(reward->gameObject().activeSelf());

    // A refused start logs its code and its message.
    Script("city.googleQuestsHandler.start", R"({"code": 500, "msg": {"error": "x"}})");
    // The arguments do not matter, since the scripted reply refuses the start whatever is sent.
    hub->StartGoogleQuest("q", "e", at(1), at(2), 3);
    ASSERT_TRUE(Step([&] { return log.Contains(R"(----- MESSAGE: {"error":"x"})"); }));
    EXPECT_TRUE(log.Contains("FAILED GOOGLE QUEST START; CODE:500"));
}

}  // namespace
}  // namespace zolt::test
