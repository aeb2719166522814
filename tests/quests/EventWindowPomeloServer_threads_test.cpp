// The game events window against the real Pomelo test server (tests/server), on the login data's
// own events: the alliance event with its three best members, all of them in the members window
// and its history tab; the kingdom event's two members; a refused members request; and a points
// push that redraws the open window.
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/widgets/Widgets.h"
#include "quests/EventWindowHooks.h"
#include "quests/UIEventHistory.h"
#include "quests/UIGameEventAllianceMemberDisplay.h"
#include "quests/UIGameEventAllianceMembers.h"
#include "quests/UIGameEventPrizeDisplay.h"
#include "quests/UIGameEventWindow.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Kind = GameEvent::EventType;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Each test connects, opens the window on one kind of event and steps the app until the server's
// answer shows in the widgets. Only then does it compare the widgets, the last request body and
// the member list kept in Game.
class EventWindowPomeloServer : public GameServerTest {
protected:
    // The hooks, the UpdateEventPoints handlers and the member list are reached through static or
    // singleton access, so they would outlast a test. A leftover list would break the refused
    // request's check that AllianceEventMembers is null.
    void ClearFeature() override {
        EventWindowHooks::Reset();
        GameManager::UpdateEventPoints.RemoveAll();
        Game::Instance().AllianceEventMembers = nullptr;
    }

    // Logged in at the canned data's own moment, while its events run.
    void ConnectWhileTheEventsRun() {
        // A fatal assertion inside Connect only leaves Connect itself, so the check below it keeps
        // the clock from being set after a failed login.
        Connect();
        if (HasFatalFailure()) return;
        app->clock().SetUtcNow(*Utils::GetDateValue("2027-01-15T09:30:00.000Z"));
    }

    UIGameEventWindow& Window() { return *hub->uiScripts->uiGameEvent; }
    // The kind is picked before the window is shown, so that showing it already works on the right
    // event. ShowClean comes first to start from no open window.
    void Open(Kind kind) {
        UIWindow::ShowClean(nullptr, true);
        Window().PickEventType(kind);
        UIWindow::Show(hub->uiWindows->eventWindow.get(), true);
    }

    // Rows come back in the grid's child order, which is the order on screen. The pointers own
    // nothing, and the tests collect them afresh for each check instead of keeping them across
    // steps.
    std::vector<UIGameEventAllianceMemberDisplay*> Rows(const w::Grid& grid) {
        std::vector<UIGameEventAllianceMemberDisplay*> rows;
        for (std::size_t i = 0; i < grid.gameObject().childCount(); ++i)
            rows.push_back(
                grid.gameObject().GetChild(i)->GetComponent<UIGameEventAllianceMemberDisplay>());
        return rows;
    }
    // Gives an empty list while the block does not exist, so a Step predicate can poll it from the
    // first frame. An empty result therefore does not tell a missing block from a block without
    // rows.
    std::vector<UIGameEventAllianceMemberDisplay*> BestMembers() {
        UIGameEventEventLeaders* block = Window().membersParticipationComponent.get();
        return block ? Rows(*block->rewardDisplay->grid)
                     : std::vector<UIGameEventAllianceMemberDisplay*>{};
    }
    static std::vector<std::string> Names(
        const std::vector<UIGameEventAllianceMemberDisplay*>& rows) {
        std::vector<std::string> names;
        for (const auto* row : rows) names.push_back(row->memberName->text());
        return names;
    }
    static std::vector<bool> Borders(const std::vector<UIGameEventAllianceMemberDisplay*>& rows) {
        std::vector<bool> shown;
        for (const auto* row : rows) shown.push_back(row->border->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(EventWindowPomeloServer, TheAllianceEventListsItsMembers) {
    ConnectWhileTheEventsRun();
    Open(Kind::AllianceEvent);
    // The rows depend on the server's answer, so they are waited for; the assertion is fatal
    // because the checks below compare whole lists.
    ASSERT_TRUE(Step([&] { return BestMembers().size() == 3; }));
    EXPECT_EQ(LastBody("city.allianceHandler.eventMembers"), "{}");
    // The third name holds a colour tag typed as plain text. The label must carry it escaped, or
    // the tag would be read as markup.
    EXPECT_EQ(Names(BestMembers()),
              (std::vector<std::string>{"Ragnhild", "Tester",
                                        engine::widgets::EscapeSymbols("[ff0000]Osric")}));
    // Matches the names by index. Here, as in the kingdom event's two rows, only the last row has
    // no border.
    EXPECT_EQ(Borders(BestMembers()), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Window().membersParticipationComponent->rewardDisplay->title->text(),
              L::TitleTableTop3AllianceMembers());
    ASSERT_TRUE(Game::Instance().AllianceEventMembers);
    // The block shows three rows, but Game keeps the full answer of five, which the members window
    // lists below.
    EXPECT_EQ(Game::Instance().AllianceEventMembers->Size(), 5u);

    // The block's button: every member's points.
    Window().membersParticipationComponent->button->Click();
    UIGameEventAllianceMembers& all = *Window().eventAllianceMembers;
    EXPECT_EQ(UIWindow::current(), all.GetComponent<w::Panel>());
    EXPECT_EQ(Names(Rows(*all.grid)).back(), "Torvald");
    EXPECT_EQ(Rows(*all.grid).size(), 5u);

    // The history tab asks for the alliance's finished events.
    UIWindow::GoBack();
    // The click on the tab needs the event window to be current again, so the test steps until the
    // way back is done.
    ASSERT_TRUE(Step([&] { return UIWindow::current() == hub->uiWindows->eventWindow.get(); }));
    ASSERT_EQ(w::Click(Window().eventHistoryToggle->gameObject()), w::ClickResult::Clicked);
    auto* history = hub->uiWindows->eventWindow->gameObject().Find("Event History");
    // The preloader going inactive is the sign that the history answer has been handled; counting
    // the rows earlier could find none.
    ASSERT_TRUE(
        Step([&] { return !history->GetComponent<UIEventHistory>()->preloader->activeSelf(); }));
    EXPECT_EQ(LastBody("city.allianceHandler.getEventsHistory"), "{}");
    EXPECT_FALSE(hub->uiWindows->eventWindow->gameObject().Find("Current Event")->activeSelf());
    EXPECT_EQ(history->GetComponent<UIEventHistory>()->holderTable->GetChildList().size(), 2u);
}

// The kingdom event uses its own route but fills the same AllianceEventMembers field. With two
// members, fewer than the block's three places, both are shown.
TEST_F(EventWindowPomeloServer, TheKingdomEventAsksForItsOwnMembers) {
    ConnectWhileTheEventsRun();
    Open(Kind::KVKEvent);
    ASSERT_TRUE(Step([&] { return BestMembers().size() == 2; }));
    EXPECT_EQ(LastBody("city.allianceHandler.kvkEventMembers"), "{}");
    EXPECT_EQ(Names(BestMembers()), (std::vector<std::string>{"Tester", "Ysolde"}));
    EXPECT_EQ(Borders(BestMembers()), (std::vector<bool>{true, false}));
    EXPECT_EQ(Game::Instance().AllianceEventMembers->Size(), 2u);
}

TEST_F(EventWindowPomeloServer, ARefusedMembersRequestLeavesTheBlockEmpty) {
    ConnectWhileTheEventsRun();
    // The reply has to be scripted before Open, because opening the window sends the members
    // request. The 200 checked below answers the scripting call; the 500 is what the members
    // request gets.
    const engine::Json answer = Ask("city.testHandler.scriptReply",
                                    R"({"route": "city.allianceHandler.eventMembers",
                "reply": {"code": 500, "msg": {"error": "busy"}}})");
    ASSERT_EQ(GetField<int>(answer, "code"), 200);
    Open(Kind::AllianceEvent);
    // Waits on the toast and not on the empty block, since the block is empty before the answer
    // too and would prove nothing.
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0].title, L::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, L::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_TRUE(log.Contains(R"(event members: {"error":"busy"})"));
    EXPECT_TRUE(BestMembers().empty());
    // Reading the title shows that the block itself was built, so the empty list above means no
    // rows and not a missing block.
    EXPECT_EQ(Window().membersParticipationComponent->rewardDisplay->title->text(),
              L::TitleTableTop3AllianceMembers());
    EXPECT_FALSE(Game::Instance().AllianceEventMembers);
}

TEST_F(EventWindowPomeloServer, APointsPushRedrawsTheOpenWindow) {
    ConnectWhileTheEventsRun();
    Open(Kind::UserEvent);
    // This reference and the one to the tiers are held across the push, so the test relies on the
    // redraw filling the same components again.
    UIGameEventTimer& timer = *Window().eventTimerComponent;
    ASSERT_TRUE(Step([&] { return timer.eventPoints->text() == Utils::FormatNumber(15230); }));
    EXPECT_EQ(timer.eventTimerTitle->text(), L::EndsIn());
    UIGameEventPrizes& tiers = *Window().eventPrizesComponentSingle;
    EXPECT_EQ(tiers.prize2->prizeStatusIcon->spriteName(), "mark_x");

    // Asks the server to send the client an onRefreshEvent push; the 200 only confirms that
    // request, and the new points are waited for separately.
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.helpPush",
                                R"({"route": "onRefreshEvent",
                                    "message": {"points": 25000, "scope": "user"}})"),
                            "code"),
              200);
    ASSERT_TRUE(Step([&] { return timer.eventPoints->text() == Utils::FormatNumber(25000); }));
    EXPECT_EQ(tiers.prize1->prizeStatusIcon->spriteName(), "mark_check");
    EXPECT_EQ(tiers.prize2->prizeStatusIcon->spriteName(), "mark_check");
    EXPECT_EQ(tiers.prize3->prizeStatusIcon->spriteName(), "mark_x");
    // 25000 lies between the second tier and the third at 60000, so the bar is in its last third:
    // 25000 / 60000 / 3 + 0.6666, about 0.8055. The points are divided by the tier's whole
    // threshold, not by the distance from the tier before.
    EXPECT_FLOAT_EQ(Window().eventPointsComponentSingle->eventProgressBar->value(),
                    25000.f / 60000.f / 3.f + 0.6666f);
}

}  // namespace
}  // namespace zolt::test
