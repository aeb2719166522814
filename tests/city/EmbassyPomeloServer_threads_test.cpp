// The embassy window against the real Pomelo test server (tests/server): the login's received
// troops listed, the send-home confirmed like a player, its request and reply, and the window
// redrawn by each embassy push that replaces the record afterwards.
#include "city/EmbassyBuildingDetails.h"
#include "city/TroopTypes.h"
#include "city/UIBuildingDetails.h"
#include "city/UIEmbassyWindow.h"
#include "core/support/GameServerFixture.h"
#include "data/BuildingsTypes.h"
#include "engine/widgets/Events.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;
using S = ScriptLocalization;

// Plays one test over a live connection, with clicks and pushes going in and results read from the
// window's text, the record in game.EmbassyDetails and the toasts. The steps depend on their
// order: the release has to empty the embassy before the arrival push fills it, and the refresh
// then empties it again. Replies and pushes come in their own time, so the test polls for them
// with Until rather than counting steps.
class EmbassyPomeloServer : public GameServerTest {};

TEST_F(EmbassyPomeloServer, TheTroopsGoHomeAndEveryEmbassyPushRedrawsTheWindow) {
    Connect();
    app->Step(2);
    UIModal::HideAll();
    UIWindow::CloseAll();
    app->RunFor(1.1);
    int tile = -1;
    // The scan runs to the end, so the last embassy tile wins. With no embassy, tile stays -1 and
    // the assert stops the test before it becomes the active tile.
    for (std::size_t t = 0; t < GameManager::kCityTiles; ++t)
        if (const auto& b = GameManager::buildingTiles[t]; b && b->Type() == BuildingsTypes::EMBASSY)
            tile = static_cast<int>(t);
    ASSERT_GE(tile, 0);
    GameManager::activeTileId = tile;
    const UIHolders& holders = *UIHooks::Hub();
    UIWindow::Show(holders.uiWindows->buildingDetails.get(), true);
    app->Step(2);
    // The reference is kept to the end, so each redraw below is checked on this same component.
    auto& window = *holders.uiScripts->uiBuildingDetails->contentType.embassy->GetComponentInChildren<
        UIEmbassyWindow>();
    const std::string capacity = "capacity " + S::ReinforceCapacity() + ": ";
    // The rows add up to the used capacity: 5,200 + 3,000 + 1,800 = 10,000.
    EXPECT_EQ(window.Text(), capacity + "10,000 / 232,500\nview Reinforcements\n" +
                                 TroopTypes::GetNameFromTierAndType(3, 1) + ": 5,200\n" +
                                 TroopTypes::GetNameFromTierAndType(3, 2) + ": 3,000\n" +
                                 TroopTypes::GetNameFromTierAndType(4, 3) + ": 1,800");

    // Send home, confirmed: "{}" sent, nothing stationed on 200, no toast.
    toasts.clear();
    ASSERT_EQ(w::Click(window.sendReinforcementsHome->gameObject()), w::ClickResult::Clicked);
    app->Step(2);
    UIGeneralModalWithConfirmation& dialog = *holders.uiModals->generalModalWithConfirmation;
    ASSERT_EQ(w::Click(dialog.okButton->gameObject()), w::ClickResult::Clicked);
    // Copied before the app steps again, so this is the record from before the push. Holding it
    // keeps its address in use, so a new record can't be mistaken for it in the comparison below.
    const auto released = game.EmbassyDetails;
    ASSERT_TRUE(Until([&] { return window.Text() == capacity + "0 / 232,500\nview No Reinforcements"; }))
        << window.Text();
    EXPECT_FALSE(window.sendReinforcementsHome->isEnabled());
    EXPECT_EQ(LastBody("city.cityHandler.releaseReinforcements"), "{}");
    // Other toasts may turn up here; only the failure title is ruled out.
    for (const auto& toast : toasts) EXPECT_NE(toast.title, S::ActionNotCompleted());
    // The server's push replaces the record, and the window shows the new one.
    ASSERT_TRUE(Until([&] { return game.EmbassyDetails != released && window.embassyDetails == game.EmbassyDetails; }));
    EXPECT_EQ(game.EmbassyDetails->TroopCapacity, 232500u);
    // Troops sent to others are counted apart from those received, so they remain after the
    // release.
    EXPECT_EQ(game.EmbassyDetails->TotalReinforcementsSent, 2400u);
    ASSERT_TRUE(Until([&] { return !toasts.empty(); }));  // the push's own notice
    EXPECT_EQ(toasts.back().title, S::ReinforcementsSentHomeTitle());

    // Troops arriving, then an embassy refresh that empties it again.
    ASSERT_EQ(Ask("city.testHandler.embassyPush", R"({"route": "onReinforcementsReceived",
        "message": {"level": 14, "troopCapacity": 250000,
          "reinforcements": {"received": {"2": {"4": 700}}, "sent": {}},
          "totalReinforcements": {"received": 700, "sent": 0}}})")
                  .Find("code")->Text(), "200");
    // The capacity rises from 232,500 to 250,000 along with the 700 troops, so the heading too
    // must come from the new record.
    ASSERT_TRUE(Until([&] {
        return window.Text() == capacity + "700 / 250,000\nview Reinforcements\n" +
                                    TroopTypes::GetNameFromTierAndType(2, 4) + ": 700";
    })) << window.Text();
    EXPECT_TRUE(window.sendReinforcementsHome->isEnabled());
    ASSERT_EQ(Ask("city.testHandler.embassyPush", R"({"route": "onRefreshEmbassy",
        "message": {"level": 14, "troopCapacity": 250000, "totalReinforcements": {"received": 0}}})")
                  .Find("code")->Text(), "200");
    // This message has a received total of 0 and no list of troops, so the 700 shown before must
    // not linger.
    ASSERT_TRUE(Until([&] { return window.Text() == capacity + "0 / 250,000\nview No Reinforcements"; }))
        << window.Text();
    // The test handler refuses a route that is not an embassy one.
    EXPECT_EQ(Ask("city.testHandler.embassyPush", R"({"route": "onRefreshGold", "message": {}})")
                  .Find("code")->Text(), "400");
}

}  // namespace
}  // namespace zolt::test
