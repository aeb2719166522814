// The hub of the game scene with the model root reset, for the push handlers: `Push` hands a
// message to a route's handler as the inbox would (on the main thread, before the frame's hub
// step), `Step` runs frames (one waiting task each, then the hub's push step). Toasts are kept
// instead of shown; the hub's slots, the push slots, the task queue and the model values the
// handlers write go back to their first state around each test.
#pragma once

#include "city/BuildingFactory.h"
#include "city/Research.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "core/PushHooks.h"
#include "core/SocialHooks.h"
#include "core/User.h"
#include "core/support/ModelFixture.h"
#include "engine/Log.h"
#include "engine/widgets/Sprite.h"
#include "items/ItemsHandler.h"
#include "map/CellSubscriptionManager.h"
#include "map/MapHooks.h"
#include "services/GameScene.h"
#include "session/Response.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

struct Toast {
    std::string title, text, icon;
};

inline void ResetPushModel() {
    Game& game = Game::Instance();
    game.UnreadConversations = game.UnreadReports = game.UnreadSystemMessages = 0;
    game.AlliancePoints = game.HelpAlliancePoints = 0;
    game.AllianceGiftLevel = game.AllianceGiftPointsCurrent = game.AllianceGiftPointsRequired = 0;
    game.BuildingCapacities = nullptr;
    game.UserTroops = nullptr;
    game.UserInjuredTroops = nullptr;
    game.TotalTroopsKilled = game.TotalMonstersKilled = 0;
    game.StorePacks = engine::Json::Array();
    game.EmbassyDetails = nullptr;
    game.ActiveReinforcements.clear();
    game.GameEvents.clear();
    game.Knights.clear();
    game.PlayerAllianceGifts.clear();
    game.PlayerSubscriptions.clear();
    game.Rallies.clear();
    game.DefensiveRallies.clear();
    game.StartRallyTimers.clear();
    Research::ResetAll(game);
    game.Items->PlayerItems = engine::Json::Object();
    GameManager::TaskQueue().Clear();
    GameManager::isUIBlocked = false;
    GameManager::inCityView = true;
    GameManager::mAuthenticating = false;
    GameManager::UpdateResources.RemoveAll();
    GameManager::UpdateGoldAmount.RemoveAll();
    GameManager::UpdateUnreadMessages.RemoveAll();
    GameManager::UpdateAlliancePoints.RemoveAll();
    GameManager::UpdateHelpRequestsView.RemoveAll();
    GameManager::UpdateInjuredTroops.RemoveAll();
    GameManager::UpdateHeroSkillPoints.RemoveAll();
    GameManager::UpdateChatMessage.RemoveAll();
    GameManager::UpdateAllianceGiftLevel.RemoveAll();
    GameManager::QueuedUpdates.RemoveAll();
    GameManager::InitUser.RemoveAll();
    GameManager::UpdatePlayerItemsViews.RemoveAll();
    GameManager::UpdateReinforcements.RemoveAll();
    GameManager::UpdateMarchMenu.RemoveAll();
    GameManager::UpdateEventPoints.RemoveAll();
    GameManager::UpdateRally.RemoveAll();
    GameManager::UpdateRallyMember.RemoveAll();
    GameManager::UpdateKnight.RemoveAll();
    GameManager::UpdateAllianceGifts.RemoveAll();
    Response::UpdatePower.RemoveAll();
    HubHooks::Reset();
    UIHooks::Reset();
    PushHooks::Reset();
    ProfileHooks::Reset();
    SocialHooks::Reset();
    MapHooks::Reset();
    CellSubscriptionManager::Reset();
}

class PushTest : public ModelTest {
protected:
    PushTest() {
        ResetPushModel();
        UIWindow::ClearHistory();
        hub = GameScene::Build();
        // The scene's top bar stays hidden: the tests show their own where the case needs one.
        if (auto* bar = MainScene::TopBar()) bar->SetActive(false);
        Step();
        HubHooks::ShowNotification = [this](const std::string& title, const std::string& text,
                                            const std::string& icon) {
            toasts.push_back({title, text, icon});
        };
        GameManager::UnBlockUI();
        GameManager::TaskQueue().Clear();
    }
    ~PushTest() override { ResetPushModel(); }

    // The route's handler with the message, as the inbox runs it.
    void Push(std::string_view route, std::string_view message) {
        const engine::Json parsed = ParseJson(message);
        for (const auto& entry : GameManager::GeneralPushRoutes())
            if (entry.route == route) return (hub->*entry.handler)(parsed);
        ADD_FAILURE() << "no route " << route;
    }

    // The player's record: id, alliance, kingdom.
    static User& GiveUser(int id = 1, int allianceId = 0, int kingdom = 0) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": {}, "name": "Me", "allianceId": {}, "k": {}}})", id, allianceId, kingdom)));
        return *Game::Instance().User;
    }

    // A completed building of `type` on the scene's city tile `tile`, and the tile's state marker,
    // its sprite name emptied (so a test sees whether a redraw names it again).
    static engine::widgets::Sprite& TileMarker(int tile, int type) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(1);
        Game::Instance().AddBuilding(building);
        engine::GameObject* marker =
            GameManager::cityTiles.at(static_cast<std::size_t>(tile))->Find("Indicator Sprite");
        auto* sprite = marker->GetComponent<engine::widgets::Sprite>();
        sprite->SetSpriteName("");
        return *sprite;
    }

    // Fills the task queue to its bound with tasks that do nothing.
    static void FillQueue() {
        while (GameManager::TaskQueue().Count() < GameManager::TaskQueue().limit())
            GameManager::TaskQueue().Schedule([] {});
    }
    // Steps until the queue is empty, then one more frame.
    void Drain() {
        while (GameManager::TaskQueue().Count() > 0) Step();
        Step();
    }

    GameManager* hub = nullptr;
    std::vector<Toast> toasts;
    engine::LogCapture log;
};

}  // namespace zolt::test
