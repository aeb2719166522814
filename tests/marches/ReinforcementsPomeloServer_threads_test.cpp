// The reinforcements and the incoming marches against the real Pomelo test server (tests/server):
// the reinforce-status modal's embassy check with and without an embassy and after a refusal, the
// reinforce view's member list, a recall by player and on the wonder, a reinforcement march the
// server ends standing at its castle, and the incoming-march pushes on a running client, whose
// watchtower banner names the player as the target.
#include "alliance/UIMemberManager.h"
#include "core/support/GameServerFixture.h"
#include "marches/ActiveReinforcement.h"
#include "marches/IncomingMarch.h"
#include "marches/MarchHooks.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/UIIncomingMarchDetails.h"
#include "marches/UIMemberReinforceView.h"
#include "marches/UIReinforceStatusModal.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;

// Runs the client against the live test server: each test connects first, then acts through a
// window, the hub or a request, and steps the app until the expected state shows. Answers and
// pushes arrive some frames later, so a result is awaited with a condition before the details are
// read. The fixture swaps the troop selection for a recorder, which lets a test see what the modal
// would have opened. Server test routes push messages or end a march on demand.
class ReinforcementsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        // The recorder captures this fixture, so the hook must not outlive it; TearDown clears it
        // before the base class shuts down.
        MarchHooks::ShowSelectMarchTroops = [this](March::Type type, Vector2 target,
                                                   std::uint32_t cap, bool, std::int32_t) {
            // Other march types are dropped, so the size of the list counts reinforcement openings
            // alone.
            if (type == March::Type::Reinforce) opened.push_back({target, cap});
        };
    }
    void TearDown() override {
        MarchHooks::ShowSelectMarchTroops = nullptr;
        GameServerTest::TearDown();
    }
    UIReinforceStatusModal& Modal() { return *hub->uiModals->reinforceStatusModal; }
    // The modal on a castle, until the server's answer to that castle has arrived.
    void Check(Vector2 castle) {
        Modal().ShowReinforceModal(castle);
        // The casts cut toward zero, as the request is expected to: 640.7 and 300.2 give
        // {"x":640,"y":300}. The whole text is compared, so key order and spacing count too.
        const std::string body = fmt::format(R"({{"x":{},"y":{}}})", static_cast<int>(castle.x),
                                             static_cast<int>(castle.y));
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // its own checks.
        ASSERT_TRUE(Step([&] { return LastBody("city.cityHandler.getTargetEmbassy") == body; }));
        // Extra frames leave the modal time to show the result before the caller reads its button
        // and signs.
        app->Step(3);
    }
    bool CanSend() { return Modal().sendReinforcementsButton->isEnabled(); }

    struct Opened {
        Vector2 target;
        std::uint32_t cap;
    };
    std::vector<Opened> opened;
};

// The three castles are asked in a fixed order, because the last check expects the signs left by
// the second and the capacity seen with the first.
TEST_F(ReinforcementsPomeloServer, TheEmbassyCheckOpensTheWayOnlyToAnEmbassy) {
    Connect();
    Check({640.7f, 300.2f});  // truncated
    ASSERT_TRUE(CanSend());
    // 12,000 of 20,000 places taken is 0.6 of the bar.
    EXPECT_FLOAT_EQ(Modal().progressBar->value(), 0.6f);
    EXPECT_EQ(Modal().progressBarLabel->text(), "12,000 / 20,000");
    EXPECT_TRUE(Modal().embassyState->activeSelf());
    EXPECT_FALSE(Modal().noEmbassyState->activeSelf());
    game.ActiveMarchesCapacity = 20;  // a free march slot beside the login's marches
    Modal().sendReinforcementsButton->Click();
    ASSERT_EQ(opened.size(), 1u);
    // Only the request is truncated; the march gets the coordinates the modal was opened with,
    // fractions included.
    EXPECT_EQ(opened[0].target, (Vector2{640.7f, 300.2f}));
    EXPECT_EQ(opened[0].cap, 20000u);  // the march capped at the embassy's capacity

    Check({649, 311});  // level 0
    EXPECT_FALSE(CanSend());
    EXPECT_TRUE(Modal().noEmbassyState->activeSelf());
    EXPECT_FALSE(Modal().embassyState->activeSelf());

    // The castle before had no embassy, so "unchanged" here means the no-embassy sign stays on.
    // After an embassy castle the same refusal would need other expectations.
    Check({1, 1});  // refused: nothing changes, no way on
    EXPECT_FALSE(CanSend());
    EXPECT_TRUE(Modal().noEmbassyState->activeSelf());
    EXPECT_FALSE(Modal().embassyState->activeSelf());
    // Still the 20000 read at the first castle; neither the level 0 answer nor the refusal leaves
    // another value.
    EXPECT_EQ(Modal().targetEmbasyCapacity, 20000u);
}

TEST_F(ReinforcementsPomeloServer, TheReinforceViewListsTheMembersByRankWithASendButton) {
    Connect();
    auto& panel = *hub->uiWindows->memberReinforceView;
    auto* view = panel.gameObject().GetComponent<UIMemberReinforceView>();
    ASSERT_NE(view, nullptr);
    hub->uiWindows->allianceMembersViews->gameObject().GetComponent<UIMemberManager>()
        ->SetReinforceView();
    // The rows come from the server's member list, so nothing below can be read until the first
    // one exists.
    ASSERT_TRUE(Step([&] { return !view->memberListDictionary.empty(); }));
    EXPECT_EQ(view->viewTitle->text(), ScriptLocalization::ReinforceWindowTitle());

    // Headers first in each rank, the rows numbered from 1 in the list's order.
    const engine::GameObject& grid = view->grid->gameObject();
    ASSERT_GE(grid.childCount(), 2u);
    EXPECT_EQ(grid.GetChild(0)->name().substr(0, 3), "1. ");
    EXPECT_NE(grid.GetChild(0)->name().find("Header"), std::string::npos);
    // Searching backwards from position 0 matches only a prefix: child 0 must start with "1. ",
    // child 9 with "10. ".
    for (std::size_t i = 0; i < grid.childCount(); ++i)
        EXPECT_EQ(grid.GetChild(i)->name().rfind(std::to_string(i + 1) + ". ", 0), 0u);

    // The player's own row has no button; another member's opens the modal on its castle.
    const auto own = view->memberListDictionary.find(game.User->Id());
    ASSERT_NE(own, view->memberListDictionary.end());
    EXPECT_FALSE(own->second.widgets.button->gameObject().activeSelf());
    // The break ends the loop after the first member who isn't the player, so the modal is opened
    // once.
    for (const auto& [id, row] : view->memberListDictionary) {
        if (id == game.User->Id()) continue;
        EXPECT_EQ(row.widgets.buttonLabel->text(), ScriptLocalization::SendReinforcements());
        row.widgets.button->Click();
        ASSERT_TRUE(Step([&] { return Modal().gameObject().activeSelf(); }));
        EXPECT_NE(Modal().targetCoordinates, (Vector2{0, 0}));
        break;
    }
    panel.gameObject().SetActive(false);
    // No frame is stepped in between: hiding the panel must empty the dictionary within the
    // SetActive call itself.
    EXPECT_TRUE(view->memberListDictionary.empty());
}

TEST_F(ReinforcementsPomeloServer, ARecallEndsTheReinforcementByPush) {
    Connect();
    ASSERT_TRUE(game.ActiveReinforcements.contains(2000274));
    ASSERT_TRUE(game.ActiveReinforcements.contains(-2000000));  // on the wonder
    const auto recall = [&](std::int32_t playerId, std::int32_t kingdomId) {
        auto response = std::make_shared<Response>();
        // The lambda is a temporary that is gone before the coroutine ends, so everything it needs
        // is passed as a parameter and copied into its frame; captures would dangle. The shared
        // pointer keeps the response alive for both sides.
        hub->StartRoutine([](std::shared_ptr<Response> r, std::int32_t p,
                             std::int32_t k) -> engine::Routine {
            co_await RequestManager::Instance().RecallReinforcements(p, *r, k);
        }(response, playerId, kingdomId));
        // Code 0 is taken as "no answer yet". EXPECT is used because ASSERT can't stand in a
        // lambda that returns a value.
        EXPECT_TRUE(Step([&] { return response->Code != 0; }));
        return response->Code;
    };
    EXPECT_EQ(recall(2000274, 0), Response::OK);
    EXPECT_EQ(LastBody("city.cityHandler.recallReinforcements"), R"({"playerId":2000274})");
    // The OK answer doesn't remove the entry; the push does, so its going is awaited separately.
    ASSERT_TRUE(Step([&] { return !game.ActiveReinforcements.contains(2000274); }));
    EXPECT_EQ(recall(-2000000, 1), Response::OK);
    // The wonder's recall names the kingdom alone; its key -2000000 doesn't appear in the body,
    // while the castle's recall names the player alone.
    EXPECT_EQ(LastBody("city.cityHandler.recallReinforcements"), R"({"kingdomId":1})");
    ASSERT_TRUE(Step([&] { return !game.ActiveReinforcements.contains(-2000000); }));
    EXPECT_EQ(recall(2000274, 0), Response::FAIL);  // no longer standing
}

TEST_F(ReinforcementsPomeloServer, TheIncomingPushesChangeTheListOfARunningClient) {
    Connect();
    const auto ids = [&] {
        std::vector<std::int32_t> listed;
        for (const auto& march : hub->PlayerIncomingMarches()) listed.push_back(march->Id);
        return listed;
    };
    ASSERT_EQ(ids(), (std::vector<std::int32_t>{990017, 990021}));  // the login's
    const auto first = hub->PlayerIncomingMarches().front();
    // The server is asked to send this client the given route and body. The check is that the
    // answer holds a code, not which one.
    const auto push = [&](const char* route, const char* body) {
        ASSERT_TRUE(Ask("map.testHandler.push",
                        fmt::format(R"({{"route": "{}", "body": {}}})", route, body))
                        .Find("code"));
    };
    // A known id updates its entry in place, an unknown one is appended: 990017 stays in front and
    // 5 goes to the end, making three.
    push("onRefreshIncomingMarch", R"({"id": 990017, "type": 14, "time_left": 100})");
    push("onRefreshIncomingMarch", R"({"id": 5, "type": 4, "time_left": 20})");
    ASSERT_TRUE(Step([&] { return ids().size() == 3; }));
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{990017, 990021, 5}));
    // Compares the pointers, so the update must change the existing object; holders of it see the
    // new type.
    EXPECT_EQ(hub->PlayerIncomingMarches().front(), first);
    EXPECT_EQ(first->MarchType, March::Type::Rally);
    push("onFinishIncomingMarch", R"({"id": 990021})");
    ASSERT_TRUE(Step([&] { return ids().size() == 2; }));
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{990017, 5}));
}

TEST_F(ReinforcementsPomeloServer, AReinforcementTheServerEndsStandsAtItsCastle) {
    Connect();
    // Without this precondition, the later wait for the same key could pass before the march has
    // arrived.
    ASSERT_FALSE(game.ActiveReinforcements.contains(2000000));
    hub->StartMarch({640, 300}, March::Type::Reinforce, 30, ParseJson(R"({"1": {"1": 500}})"),
                    false, false, false);
    // Gives the id of the first reinforcement march, or 0 when there is none; empty slots in the
    // list are skipped.
    const auto reinforcing = [&]() -> std::uint64_t {
        for (const auto& march : hub->PlayerMarchesInfo())
            if (march && march->MarchType() == March::Type::Reinforce) return march->MarchID();
        return 0;
    };
    ASSERT_TRUE(Step([&] { return reinforcing() != 0; }));
    const std::uint64_t id = reinforcing();
    // Emptied here so that the wait at the end can't be met by a toast from sending the march.
    toasts.clear();
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.endMarch", fmt::format(R"({{"marchId": {}}})", id)),
                            "code"),
              200);
    // Arrived: the march leaves the player's list and its troops stand in Ragnhild's castle.
    ASSERT_TRUE(Step([&] { return game.ActiveReinforcements.contains(2000000); }));
    // Read without a further wait: once the troops are listed as standing, the march must already
    // be gone.
    EXPECT_EQ(reinforcing(), 0u);
    const ActiveReinforcement& standing = *game.ActiveReinforcements.at(2000000);
    EXPECT_EQ(standing.PlayerName, "<WLF>Ragnhild");
    EXPECT_EQ(standing.Troops, 500u);
    // The displayed place is not the map place: the march went to x 640, shown as 128, while y
    // stays 300.
    EXPECT_EQ(standing.DisplayX, 128u);
    EXPECT_EQ(standing.DisplayY, 300u);
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ReinforcementSentMessageTitle());
}

TEST_F(ReinforcementsPomeloServer, TheWatchtowerBannerOfARallyNamesThePlayerAsItsTarget) {
    Connect();
    ASSERT_TRUE(Ask("map.testHandler.push",
                    R"({"route": "onRefreshIncomingMarch",
                        "body": {"id": 990017, "type": 14, "target": "castle",
                                 "playerName": "IronFist", "time_left": 100, "real_time": 200,
                                 "targetCoordinates": {"x": 700, "y": 380}}})")
                    .Find("code"));
    ASSERT_TRUE(Step([&] {
        const auto& listed = hub->PlayerIncomingMarches();
        // The emptiness check comes first, since front() on an empty list is undefined.
        return !listed.empty() && listed.front()->MarchType == March::Type::Rally;
    }));
    // The canned watchtower stands at level 12: the banner with the march's kind.
    auto& details = *hub->uiWindows->incomingMarchDetails->gameObject()
                         .GetComponent<UIIncomingMarchDetails>();
    // The march is set while the panel is off, so it is already in place when the panel comes on.
    details.gameObject().SetActive(false);
    details.Set(hub->PlayerIncomingMarches().front());
    details.gameObject().SetActive(true);
    app->Step();
    // "Tester" is the player; neither the "castle" target nor the "IronFist" name from the push
    // may appear here.
    EXPECT_EQ(details.banner->text(), "Rally march heading towards Tester!");
}

}  // namespace
}  // namespace zolt::test
