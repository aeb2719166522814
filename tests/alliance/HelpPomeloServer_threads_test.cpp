// Alliance help against the real Pomelo test server (tests/server): the canned castle
// construction asks for help, the reply's count reaches the timer and the player's own entry
// follows the server's push, as the help window shows; helping every member sends their entries
// as held, and the points push redraws the window; the help and event pushes of the test route.
#include "alliance/UIHelpRequest.h"
#include "alliance/UIHelpRequestsView.h"
#include "city/ResearchTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/support/GameServerFixture.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "quests/AllianceGameEvent.h"
#include "quests/UserGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;

class HelpPomeloServer : public GameServerTest {
protected:
    UIHelpRequestsView& View() { return *hub->uiScripts->uiHelpRequestView; }
    void Open() { UIWindow::Show(hub->uiWindows->helpRequests.get(), true); }
    // The rows the window lays out: "name:progress".
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (engine::GameObject* o : View().grid->GetChildList()) {
            auto* row = o->GetComponent<UIHelpRequest>();
            out.push_back(o->name() + ":" + row->progressLabel->text());
        }
        return out;
    }
    static std::string Progress(int received, int maximum) {
        return fmt::format("{} : {}/{}", ScriptLocalization::HelpReceived(), received, maximum);
    }
    void HelpPush(std::string_view route, std::string_view message) {
        const Json reply = Ask("city.testHandler.helpPush",
                               fmt::format(R"({{"route": "{}", "message": {}}})", route, message));
        ASSERT_EQ(GetField<int>(reply, "code"), 200) << reply.Write();
    }
    // The player's own entries of that type.
    std::vector<const Json*> Own(std::string_view type) {
        std::vector<const Json*> out;
        for (const Json& entry : game.UserHelpRequests.Elements())
            if (GetField<std::string>(entry, "type") == type) out.push_back(&entry);
        return out;
    }
    bool Shows(const std::string& row) {
        const auto rows = Rows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

TEST_F(HelpPomeloServer, AConstructionAsksForHelpAndTheOwnEntryFollows) {
    Connect();
    Open();
    const auto castle = game.BuildingTimers.at(1);
    ASSERT_NE(castle, nullptr);
    // The login's own entry of the castle: 4 of 10.
    ASSERT_EQ(Own("upgrade").size(), 1u);
    ASSERT_TRUE(Step([&] { return Shows("1:" + Progress(4, 10)); }));

    hub->RequestHelp(castle);
    ASSERT_TRUE(Step([&] { return castle->HelpsRequested() == 13 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.requestHelp"), R"({"type":"upgrade"})");
    // The server's push replaces the entry; the window shows it.
    ASSERT_TRUE(Step([&] { return Shows("1:" + Progress(4, 13)); }));
    EXPECT_FALSE(Shows("1:" + Progress(4, 10)));
    ASSERT_EQ(Own("upgrade").size(), 1u);
    EXPECT_EQ(GetField<int>(*Own("upgrade")[0], "userId"), game.User->Id());
    // The own rows come first.
    EXPECT_EQ(Rows().front().substr(0, 2), "1:");

    // A research takes the count of any answer but 500 on the model's research timer.
    game.ResearchTimer = std::make_shared<ResearchTimer>(ParseJson(R"({"time_left": 600})"));
    const Json scripted = Ask("city.testHandler.scriptReply",
                              R"({"route": "city.cityHandler.requestHelp",
                                  "reply": {"code": 201, "msg": {"helps_requested": 7}}})");
    ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    hub->RequestHelp(game.ResearchTimer);
    ASSERT_TRUE(Step([&] {
        return game.ResearchTimer->HelpsRequested() == 7 && !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(LastBody("city.cityHandler.requestHelp"), R"({"type":"research"})");
}

TEST_F(HelpPomeloServer, HelpingAllSendsTheEntriesAndThePointsRedrawTheWindow) {
    Connect();
    Open();
    const std::size_t members = game.getHelpRequests().Size();
    const std::size_t own = game.UserHelpRequests.Size();
    ASSERT_EQ(members, 7u);
    ASSERT_TRUE(Step([&] { return Rows().size() == members + own; }));
    const std::string points = ScriptLocalization::DailyLoyaltyPoints() + ": ";
    EXPECT_EQ(View().alliancePointsLabel->text(), points + "1,200/10,000");
    const Json held = game.getHelpRequests().Clone();

    engine::GameObject* helpAll = hub->uiWindows->helpRequests->gameObject().Find("Help All");
    ASSERT_NE(helpAll, nullptr);
    helpAll->GetComponent<engine::widgets::Button>()->Click();
    EXPECT_EQ(game.getHelpRequests().Size(), 0u);
    const std::string expected = fmt::format("{}1,{}/10,000", points, 200 + 25 * members);
    ASSERT_TRUE(Step([&] { return View().alliancePointsLabel->text() == expected; }));
    EXPECT_EQ(Rows().size(), own);
    EXPECT_TRUE(View().NoUsersToHelpContainer->activeSelf());
    Json sent = ParseJson(LastBody("city.cityHandler.helpAll"));
    ASSERT_NE(sent.Find("helpRequests"), nullptr);
    EXPECT_EQ(*sent.Find("helpRequests"), held);

    // The player's own entry never goes with the others.
    hub->HelpUsers(ParseJson(fmt::format(
        R"([{{"userId": "{}", "type": "upgrade"}}, {{"userId": 2000000, "type": "research"}}])",
        game.User->Id())));
    ASSERT_TRUE(Step([&] {
        return LastBody("city.cityHandler.helpAll") ==
               R"({"helpRequests":[{"userId":2000000,"type":"research"}]})";
    }));
}

TEST_F(HelpPomeloServer, TheHelpAndEventPushesOfTheTestRoute) {
    Connect();
    Open();
    // A member asks: the row comes, the help-all button shows.
    HelpPush("onHelpRequest", R"({"userId": 2000685, "playerName": "Bertram", "type": "upgrade",
        "what": 5, "level": 3, "helps_requested": 6, "helps_received": 1, "helpers": {}})");
    ASSERT_TRUE(Step([&] {
        return hub->uiComponents->helpAllButton->activeSelf() && Shows("2:" + Progress(1, 6));
    }));
    // The player has helped it already: it goes.
    HelpPush("onHelpRequest",
             fmt::format(R"({{"userId": 2000685, "type": "upgrade", "helps_requested": 6,
                 "helps_received": 2, "helpers": {{"{}": 1}}}})",
                         game.User->Id()));
    ASSERT_TRUE(Step([&] { return !Shows("2:" + Progress(1, 6)); }));

    HelpPush("onRefreshAlliancePoints", R"({"total": 9000, "pointsFromHelping": 10000})");
    ASSERT_TRUE(Step([&] {
        return View().alliancePointsLabel->text() ==
               ScriptLocalization::DailyLoyaltyPoints() + ": 10,000/10,000";
    }));
    EXPECT_EQ(game.AlliancePoints, 9000);

    HelpPush("onHelpReceived", R"({"timerType": "upgrade", "helperName": "Osric"})");
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::HelpReceived());

    // The events: a new alliance event takes the place of the one held; points reach the parts.
    HelpPush("onRefreshAllianceEvent", R"({"type": "train", "points": 5})");
    ASSERT_TRUE(Step([&] {
        for (const auto& event : game.GameEvents)
            if (event && event->GameEventType == GameEvent::EventType::AllianceEvent)
                return event->Type == "train";
        return false;
    }));
    HelpPush("onRefreshAllianceEventPoints", R"({"points": 77})");
    HelpPush("onRefreshEvent", R"({"points": 88})");
    ASSERT_TRUE(Step([&] {
        const AllianceGameEvent* alliance = nullptr;
        const UserGameEvent* own = nullptr;
        for (const auto& event : game.GameEvents) {
            if (!alliance) alliance = dynamic_cast<const AllianceGameEvent*>(event.get());
            if (!own) own = dynamic_cast<const UserGameEvent*>(event.get());
        }
        return alliance && own && alliance->Details.Points == 77 && own->Details.Points == 88;
    }));
    EXPECT_TRUE(hub->uiComponents->eventsButton->activeSelf());
}

}  // namespace
}  // namespace zolt::test
