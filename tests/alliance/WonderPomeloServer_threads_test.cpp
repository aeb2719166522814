// The alliance store, the kingdom titles and the wonder's garrison against the real Pomelo test
// server (tests/server): an item bought for alliance points, the points push redrawing the
// store, and the buy overlay offering what the points of now buy; the canned wonder's titles fetched (one naming a title the configuration lacks) and one
// given by the crowned player from the castle's assignment window; the garrison of the player's
// own wonder; the title push's toast.
#include "alliance/UIAllianceStore.h"
#include "alliance/UIAllianceStoreItem.h"
#include "alliance/UIWonder.h"
#include "alliance/UIWonderAssignTitles.h"
#include "alliance/UIWonderReinforcements.h"
#include "alliance/UIWonderTitleItem.h"
#include "alliance/WonderTitle.h"
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "items/Item.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/UIMoreItemsSlider.h"
#include "map/CastleCacheResource.h"
#include "map/WonderCacheResource.h"
#include "map/WorldTile.h"
#include "marches/UIReinforceStatusModal.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIRowListing.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;

class WonderPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        if (hub) hub->activeKingdomTile = nullptr;
        Game::WonderTitles.clear();
        GameServerTest::TearDown();
    }
    // The selected map tile: `record` at its place.
    void Select(std::shared_ptr<MapCacheResource> record) {
        if (!tile_) {
            engine::GameObject& holder = engine::GameObject::Create("Tiles");
            tile_ = WorldTile::BuildTemplate(holder)->GetComponent<WorldTile>();
        }
        tile_->SetGridPosition(record->GridPosition());
        tile_->cacheResource = std::move(record);
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        hub->activeKingdomTile = tile_;
    }
    void SelectWonder() {
        Select(std::make_shared<WonderCacheResource>(ParseJson(
            R"({"x": 768, "y": 512, "kingId": 2000137, "kingX": 300, "kingY": 500, "kingK": 1,
                "avatarId": 206, "allianceId": 3107})")));
    }
    UIAllianceStoreItem* StoreRow(UIAllianceStore& store, std::string_view id) {
        for (const auto& row : store.rows)
            if (row && row->item && row->item->Id == id) return row.get();
        return nullptr;
    }

    WorldTile* tile_ = nullptr;
};

TEST_F(WonderPomeloServer, AnItemBoughtForAlliancePointsAndThePushRedrawsTheStore) {
    Connect();
    ASSERT_EQ(game.AlliancePoints, 8450);
    UIWindow::Show(hub->uiWindows->allianceStore.get(), true);
    auto& store = *hub->uiWindows->allianceStore->gameObject().GetComponent<UIAllianceStore>();
    ASSERT_TRUE(Step([&] { return !store.rows.empty(); }));
    UIAllianceStoreItem* row = StoreRow(store, "3005");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->maxAmount, 8450u / 450u);

    // 17 bought at 450: 800 points left.
    row->GetItemAllianceStore(17);
    ASSERT_TRUE(Step([&] { return game.AlliancePoints == 8450 - 17 * 450; }));
    EXPECT_EQ(LastBody("city.storeItemsHandler.purchaseItem"),
              R"({"id":"3005","amount":"17","store":"alliance"})");
    ASSERT_TRUE(Step([&] {
        return store.alliancePointsLabel->text() ==
               ScriptLocalization::AlliancePoints() + ": [b]800[/b]";
    }));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ConfirmationGetItemTitle());
    // The rows were built again before the points push; the overlay a row opens offers what the
    // points of now buy, 1, not the 18 of the points before.
    ASSERT_TRUE(Step([&] {
        UIAllianceStoreItem* again = StoreRow(store, "3005");
        return again && again != row;
    }));
    UIBuyUseItemOverlay& overlay = *store.buyOverlay;
    const auto offered = [&] {
        overlay.gameObject().SetActive(false);
        StoreRow(store, "3005")->button->Click();
        EXPECT_TRUE(overlay.gameObject().activeSelf());
        const std::uint32_t max = overlay.moreItemsSlider->maxValue;
        overlay.gameObject().SetActive(false);
        return max;
    };
    EXPECT_EQ(offered(), 1u);
    // Points earned by helping redraw only the label; the offer follows them all the same.
    ASSERT_EQ(GetField<int>(Ask("city.cityHandler.helpAll",
                                R"({"helpRequests": [{"userId": 1}, {"userId": 2}, {"userId": 3},
                                                     {"userId": 4}]})"),
                            "code"),
              200);
    ASSERT_TRUE(Step([&] { return game.AlliancePoints == 900; }));
    EXPECT_EQ(offered(), 2u);

    // More than the points buy: refused, the error toast, the points as they were.
    StoreRow(store, "1001")->GetItemAllianceStore(1);
    ASSERT_TRUE(Step([&] { return toasts.back().title == ScriptLocalization::ActionNotCompleted(); }));
    EXPECT_EQ(game.AlliancePoints, 900);
}

TEST_F(WonderPomeloServer, TheWonderTitlesAreFetchedAndTheCrownedPlayerGivesOne) {
    Connect();
    SelectWonder();
    UIWindow::ShowClean(hub->uiWindows->uiWonderView.get(), true);
    auto& wonder = *hub->uiWindows->uiWonderView->gameObject().GetComponent<UIWonder>();
    ASSERT_TRUE(Step([&] { return wonder.rows.size() == 16u && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.wonderHandler.getTitles"), R"({"kingdomId":"1"})");
    // Title 42 is not configured: logged, the others assigned all the same.
    EXPECT_TRUE(log.Contains("Title not found! Title id:42"));
    EXPECT_EQ(wonder.kingNameLabel->text(),
              ScriptLocalization::Translate("TheKing") + ": <WLF>Osric");
    const UIWonderTitleItem& architect = *wonder.rows[7];
    ASSERT_EQ(architect.titleId, 9);
    EXPECT_EQ(architect.playerLabel->text(),
              ScriptLocalization::WonderTitleAssignedTo() + " <WLF>Tester");
    EXPECT_EQ(architect.playerBackground->color(), architect.green);
    const UIWonderTitleItem& buffoon = *wonder.rows[8];
    EXPECT_EQ(buffoon.playerBackground->color(), buffoon.red);
    EXPECT_FALSE(wonder.rows[0]->playerPart->activeSelf());
    EXPECT_TRUE(wonder.reinforcementsButton->gameObject().activeSelf());

    // A 200 without "titles": logged, every holder gone, no event (the rows stay).
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.scriptReply",
                                R"({"route": "city.wonderHandler.getTitles",
                                    "reply": {"code": 200, "msg": {}}})"),
                            "code"),
              200);
    hub->GetWonderTitles(1);
    ASSERT_TRUE(Step([&] { return log.Contains("Error receiveing titles") && !GameManager::isUIBlocked; }));
    EXPECT_FALSE(Game::WonderTitles.at(9)->AssignedPlayer.has_value());
    EXPECT_EQ(wonder.rows.size(), 16u);
    EXPECT_TRUE(wonder.rows[7]->playerPart->activeSelf());

    // The assignment window on a castle of the kingdom, its owner given the Queen.
    ASSERT_EQ(GetField<int>(Ask("city.allianceTestHandler.crown", R"({"king": true})"), "code"),
              200);
    Select(std::make_shared<CastleCacheResource>(
        ParseJson(R"({"x": 640, "y": 300, "id": 2000000, "name": "Ragnhild", "allianceAcronym": "WLF"})")));
    UIWindow::Show(hub->uiWindows->uiWonderAssignTitlesView.get(), true);
    auto& assign = *hub->uiWindows->uiWonderAssignTitlesView->gameObject()
                        .GetComponent<UIWonderAssignTitles>();
    ASSERT_TRUE(Step([&] { return assign.rows.size() == 16u && !GameManager::isUIBlocked; }));
    ASSERT_EQ(assign.rows[0]->titleId, 2);
    assign.rows[0]->button->onClick.Invoke();
    auto& dialog = *hub->uiModals->generalModalWithConfirmation;
    ASSERT_TRUE(Step([&] { return dialog.gameObject().activeInHierarchy(); }));
    dialog.okButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] {
        return !hub->uiWindows->uiWonderAssignTitlesView->gameObject().activeSelf() &&
               !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(LastBody("city.wonderHandler.assignTitle"),
              R"({"kingdomId":1,"userId":2000000,"titleId":2})");

    // Not crowned: refused, the window stays with the error toast.
    Ask("city.allianceTestHandler.crown", R"({"king": false})");
    UIWindow::Show(hub->uiWindows->uiWonderAssignTitlesView.get(), true);
    ASSERT_TRUE(Step([&] { return assign.rows.size() == 16u && !GameManager::isUIBlocked; }));
    assign.rows[0]->AssignTitle();
    ASSERT_TRUE(Step([&] { return dialog.gameObject().activeInHierarchy(); }));
    dialog.okButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] {
        return !toasts.empty() && toasts.back().text == ScriptLocalization::WonderTitleError();
    }));
    EXPECT_TRUE(hub->uiWindows->uiWonderAssignTitlesView->gameObject().activeSelf());
}

TEST_F(WonderPomeloServer, TheGarrisonOfThePlayersOwnWonderIsShown) {
    Connect();
    // Whichever wonder tile is selected, the player's own kingdom's wonder is asked for.
    Select(std::make_shared<WonderCacheResource>(
        ParseJson(R"({"x": 3840, "y": 512, "kingId": 3000633, "allianceId": 4410})")));
    UIWindow::Show(hub->uiWindows->uiWonderReinforcementsView.get(), true);
    auto& window = *hub->uiWindows->uiWonderReinforcementsView->gameObject()
                        .GetComponent<UIWonderReinforcements>();
    ASSERT_TRUE(Step([&] { return window.rows.size() == 3u && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.getTargetEmbassy"), R"({"x":768,"y":512})");
    EXPECT_EQ(window.progressBarLabel->text(),
              ScriptLocalization::ReinforceCapacity() + ": 9,000 / 50,000");
    EXPECT_TRUE(window.reinforceButton->isEnabled());
    EXPECT_FALSE(window.noReinforcementsHolder->activeSelf());
    EXPECT_EQ(window.rows[0]->rightLabel->text(), "5,000");
    EXPECT_EQ(window.rows[2]->icon->spriteName(), "3_roman_small");
    // The button reinforces the selected tile.
    window.reinforceButton->onClick.Invoke();
    EXPECT_EQ(hub->uiModals->reinforceStatusModal->targetCoordinates,
              (engine::Vector2{3840, 512}));
}

TEST_F(WonderPomeloServer, ATitleIssuedInTheKingdomIsToasted) {
    Connect();
    const Json reply = Ask("city.wonderTestHandler.titlePush",
                           R"({"message": {"id": 2, "ownerName": "Ann", "ownerAllianceAcronym": "WLF"}})");
    ASSERT_EQ(GetField<int>(reply, "code"), 200);
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::NotificationWonderTitleIssuedTitle());
    EXPECT_NE(toasts.back().text.find(ScriptLocalization::Translate("TheQueen")),
              std::string::npos);
}

}  // namespace
}  // namespace zolt::test
