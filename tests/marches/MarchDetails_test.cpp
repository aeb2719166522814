// The march details of a tapped march on the 2D map (the buttons by owner and kind, the time, the
// closing when the march arrives, the recall's two offers and the speed-up hand-over) and the
// scout modal of the selected tile (the cost by watchtower and its colour as the silver changes,
// the travel time and the forest warning).
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/support/PushFixture.h"
#include "data/Requirements.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "items/ItemsHandler.h"
#include "map/CastleCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MonsterCacheResource.h"
#include "map/WorldTile.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchDetailsWindow.h"
#include "marches/MarchHooks.h"
#include "marches/MarchManager.h"
#include "marches/MarchTimer.h"
#include "marches/UIModalOutOfTeleports.h"
#include "marches/UIScoutModal.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::Vector2;
using L = ScriptLocalization;

// The windows are the hub's own, shown through UIModal and read after a Step(). What they display
// comes from the hub's selected march or tile and from the Game data, so a test sets those up
// before it shows a window.
class MarchWindowsTest : public PushTest {
protected:
    MarchWindowsTest() {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        MarchHooks::Reset();
        // The id decides which marches count as the player's own, and the position 256, 400 is
        // where the scout's travel time is measured from.
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1, "name": "Me", "allianceId": 3, "x": 256, "y": 400})"));
        Game::Instance().MarchTimers.clear();
    }
    ~MarchWindowsTest() override {
        // The windows are closed first, while the selection and the game data they read are still
        // in place.
        UIModal::HideAll();
        MarchHooks::Reset();
        // The slot may hold a lambda that captures a test's local vector by reference, so it must
        // not outlive the test.
        QueueHooks::SetSpeedUpTimer = nullptr;
        Game& game = Game::Instance();
        game.MarchTimers.clear();
        game.Requirements = nullptr;
        game.Items->ItemDetails(nullptr);
        game.Items->StoreItems(nullptr);
        game.GoldAmount = 0;
        hub->lastSelectedMarch = nullptr;
        hub->activeKingdomTile = nullptr;
    }

    engine::GameObject& DetailsObject() { return hub->uiModals->marchDetails->gameObject(); }
    MarchDetailsWindow& Details() { return *DetailsObject().GetComponent<MarchDetailsWindow>(); }
    // A march of `userId` on the 2D map, selected, and the details shown.
    March& Tap(std::uint64_t id, int type, int userId, std::string_view timeLeft = "50",
               std::string_view name = "Ysolde") {
        // The doubled braces are fmt's way of writing a literal brace. `timeLeft` is passed as
        // text and put in without quotes, so a value such as 61.4 arrives as the JSON number
        // exactly as written.
        MapHooks::AddMarch(ParseJson(fmt::format(
            R"({{"id": {}, "type": {}, "xStart": 100, "yStart": 100, "xFinish": 300,
                "yFinish": 400, "time_left": {}, "real_time": 100, "userId": {},
                "userName": "{}", "updatedAt": "2027-01-01T10:00:00Z"}})",
            id, type, timeLeft, userId, name)));
        March* march = MarchManager::Instance()->FindMarch(id);
        // The selection has to be set before the window is shown, because the details are about
        // the hub's selected march.
        hub->lastSelectedMarch = march;
        UIModal::Show(&DetailsObject(), 0);
        Step();
        return *march;
    }

    UIScoutModal& Scout() { return *hub->uiModals->scoutModal; }
    void SelectTile(std::shared_ptr<MapCacheResource> record, Vector2 at) {
        // The holder is made once per test. Each call adds another tile under it and moves the
        // selection there; earlier tiles stay.
        if (!tiles_) tiles_ = &engine::GameObject::Create("Tiles");
        WorldTile* tile = WorldTile::BuildTemplate(*tiles_)->GetComponent<WorldTile>();
        tile->SetGridPosition(at);
        tile->cacheResource = std::move(record);
        hub->activeKingdomTile = tile;
    }
    // Hides everything and lets a frame pass first, so each call is a fresh opening that reads the
    // tile selected just before it.
    void ShowScout() {
        UIModal::HideAll();
        Step();
        UIModal::Show(&Scout().gameObject(), 0);
        Step();
    }
    // Silver is resource type 5. With no production the amount stays as set while time passes, and
    // the capacity lies above the amounts used here.
    static void Silver(int amount) {
        Game::Instance().setResource(std::make_shared<Resource>(ParseJson(fmt::format(
            R"({{"type": 5, "amount": {}, "updated_at": 0, "production": 0,
                "productionBonus": 0, "capacityBonus": 0, "capacity": 100000}})",
            amount))));
    }
    static std::shared_ptr<MapCacheResource> Castle(Vector2 at, int watchtower) {
        return std::make_shared<CastleCacheResource>(ParseJson(fmt::format(
            R"({{"x": {}, "y": {}, "id": 9, "watchtowerLevel": {}}})", at.x, at.y, watchtower)));
    }

private:
    engine::GameObject* tiles_ = nullptr;
};

TEST_F(MarchWindowsTest, TheDetailsOfferButtonsByOwnerAndKind) {
    struct Case {
        const char* name;
        int type, userId;
        bool container, recall, speedUp;
    };
    // An enemy's march hides the container of the player's buttons. Among the player's own, a
    // returning attack or a rally join can be sped up but not recalled, and a rally offers
    // neither.
    const Case cases[] = {
        {"an enemy attack", 1, 9, false, true, true},
        {"an own attack", 1, 1, true, true, true},
        {"an own ReturningAttack", 6, 1, true, false, true},
        {"an own Rally", 14, 1, true, false, false},
        {"an own RallyJoin", 13, 1, true, false, true},
    };
    std::uint64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id for each case keeps FindMarch from returning the march of the case before. The
        // name carries a markup tag, which the label must show escaped instead of acting on it.
        Tap(id++, c.type, c.userId, "50", "[b]Ysolde");
        EXPECT_EQ(Details().myUserButtonsContainer->activeSelf(), c.container);
        // activeSelf() reads an object's own flag and ignores its parents. That is why the enemy
        // attack can expect the container off and this button on.
        EXPECT_EQ(Details().marchRecallButton->activeSelf(), c.recall);
        EXPECT_EQ(Details().speedUpButton->activeSelf(), c.speedUp);
        EXPECT_EQ(Details().userNameLabel->text(),
                  L::March() + ": " + engine::widgets::EscapeSymbols("[b]Ysolde"));
        EXPECT_EQ(Details().destinationCoordinatesLabel->text(),
                  L::Destination() + " " +
                      KingdomsHandler::GetDisplayCoordinatesWithKingdomString({300, 400}));
        UIModal::HideAll();
        Step();
    }
}

TEST_F(MarchWindowsTest, TheDetailsCountTheTimeAndCloseWhenTheMarchArrives) {
    // The seconds are rounded up: 61.4 becomes 62 and shows as 01:02, where cutting the fraction
    // would give 01:01.
    March& march = Tap(3, 1, 1, "61.4");
    EXPECT_EQ(Details().timeLeftLabel->text(), L::TimeLeft() + ": 01:02");
    EXPECT_TRUE(DetailsObject().activeSelf());
    // Destroying the march's object stands in for its arrival. The window is not told; it gets a
    // few frames to notice that its march is gone.
    engine::Object::Destroy(&march.gameObject());
    Step(3);
    EXPECT_FALSE(DetailsObject().activeSelf());
}

TEST_F(MarchWindowsTest, TheRecallAsksWithAnOwnedItemOrOffersTheStoresAfterTheGoldCheck) {
    Game& game = Game::Instance();
    // Item 60 is the recall item, at a store price of 90 gold, and the player owns one. An owned
    // item leads straight to the confirmation, whatever the gold.
    game.Items->ItemDetails(SharedJson(R"({"60": {"category": "marchRecall"}})"));
    game.Items->StoreItems(SharedJson(R"({"60": 90})"));
    game.Items->PlayerItems = ParseJson(R"({"60": 1})");
    Tap(4, 1, 1);
    Details().StartMarchRecall();
    Step();
    UIGeneralModalWithConfirmation& dialog = *hub->uiModals->generalModalWithConfirmation;
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.headerLabel->text(), L::MarchRecall());
    EXPECT_EQ(dialog.statementLabel->text(), L::AreYouSureMarchRecallPopUp());

    // None owned and too little gold: the gold check's dialog, no offer.
    game.Items->PlayerItems = engine::Json::Object();
    UIModal::HideAll();
    Step();
    // One gold below the price of 90. The gold check uses the same dialog object as the
    // confirmation above, so the header is what tells the two apart.
    game.GoldAmount = 89;
    Details().StartMarchRecall();
    Step();
    UIModalOutOfTeleports& offer = *hub->uiModals->outOfTeleports;
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.headerLabel->text(), L::NotEnoughGold());

    UIModal::HideAll();
    Step();
    // Exactly the price is enough, so the offer opens.
    game.GoldAmount = 90;
    Details().StartMarchRecall();
    Step();
    EXPECT_TRUE(offer.gameObject().activeSelf());
    EXPECT_EQ(offer.headerLabel->text(), L::MarchRecall());
    EXPECT_EQ(offer.statementLabel->text(), L::YouDoNotHaveAMarchRecallItemGetAndUse());
}

TEST_F(MarchWindowsTest, TheSpeedUpsGoToTheSelectedMarchsTimerOnly) {
    std::vector<std::shared_ptr<QueueTimer>> handed;
    QueueHooks::SetSpeedUpTimer = [&](const std::shared_ptr<QueueTimer>& timer) {
        handed.push_back(timer);
    };
    Tap(5, 1, 1);
    // The march is selected but has no timer yet, so there is nothing to hand over and the slot is
    // not called.
    Details().ShowMarchSpeedUps();
    EXPECT_TRUE(handed.empty());
    const auto timer = std::make_shared<MarchTimer>(
        ParseJson(R"({"id": 5, "time_left": 50, "real_time": 100, "type": 1})"));
    // The timer is found through its id, 5, which is that of the selected march. The slot then
    // receives this same shared object and not a copy.
    Game::Instance().MarchTimers.push_back(timer);
    Details().ShowMarchSpeedUps();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], timer);
}

TEST_F(MarchWindowsTest, TheScoutCostFollowsTheWatchtowerAndTheSilver) {
    // Level 1 names no cost, level 2 costs 1000 and level 3 costs 250. The 250 differs from the
    // fallback of 1000, which lets the later checks tell a kept cost from a fallback.
    Game::Instance().Requirements = Requirements::FromConfiguration(SharedJson(
        R"({"buildings": {"13": {"levels": {"1": {}, "2": {"totalScout": 1000},
            "3": {"totalScout": 250}}}}})"));
    const auto cost = [](std::string_view colour, std::string_view amount) {
        return std::string(colour) + std::string(amount) + " " + L::SilverResource();
    };
    // One silver short of the cost at level 2, so the label takes the colour for too little and
    // the button is off.
    Silver(999);
    SelectTile(Castle({300, 400}, 2), {300, 400});
    ShowScout();
    EXPECT_EQ(Scout().scoutCost, 1000u);
    EXPECT_EQ(Scout().scoutCostValueLabel->text(), cost("[D8004CFF]", "1,000"));
    EXPECT_FALSE(Scout().isScoutButtonEnabled);
    EXPECT_FALSE(Scout().scoutButton->isEnabled());
    EXPECT_EQ(Scout().coordinatesLabel->text(),
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString({300, 400}));
    Silver(1000);
    // The window stays open and is not shown again: a little over a second is enough for it to
    // pick up the new amount by itself.
    RunFor(1.05);
    EXPECT_EQ(Scout().scoutCostValueLabel->text(), cost("[B5E121FF]", "1,000") + "[-]");
    EXPECT_TRUE(Scout().scoutButton->isEnabled());
    // The collider is checked apart from the button, as it is a component of its own that has to
    // be enabled along with it.
    EXPECT_TRUE(
        Scout().scoutButton->gameObject().GetComponent<engine::widgets::BoxCollider>()->enabled());

    // No "totalScout" at the level: 1000; a tile that is no building or gathering keeps the cost.
    SelectTile(Castle({300, 400}, 3), {300, 400});
    ShowScout();
    EXPECT_EQ(Scout().scoutCost, 250u);
    SelectTile(std::make_shared<MonsterCacheResource>(ParseJson(R"({"x": 300, "y": 401})")),
               {300, 401});
    ShowScout();
    EXPECT_EQ(Scout().scoutCost, 250u);
    // The cost was 250 just before, so the 1000 expected here has to come from the fallback and
    // cannot be a leftover.
    SelectTile(Castle({300, 400}, 1), {300, 400});
    ShowScout();
    EXPECT_EQ(Scout().scoutCost, 1000u);
}

TEST_F(MarchWindowsTest, AScoutThroughTheForestWarnsAndTakesTheSlowedTime) {
    Silver(5000);
    SelectTile(Castle({256, 600}, 0), {256, 600});  // straight through the forest
    ShowScout();
    EXPECT_TRUE(Scout().marchSlowWorningHolder->activeSelf());
    EXPECT_EQ(Scout().scoutDurationValueLabel->text(),
              Utils::FormatTime(March::GetMarchTotalTimePreview({256, 400}, {256, 600}, 2)));
    // The fixed text backs up the comparison above, which would also pass if the preview and the
    // label were wrong in the same way. The open way below takes 50 seconds for a distance of 100;
    // at that pace these 200 would take 01:40 and not 07:30.
    EXPECT_EQ(Scout().scoutDurationValueLabel->text(), "07:30");
    // The same window is used again for a target on the other side of the player, so this also
    // checks that the warning is switched off after it was on.
    SelectTile(Castle({256, 300}, 0), {256, 300});
    ShowScout();
    EXPECT_FALSE(Scout().marchSlowWorningHolder->activeSelf());
    EXPECT_EQ(Scout().scoutDurationValueLabel->text(), "00:50");
}

}  // namespace
}  // namespace zolt::test
