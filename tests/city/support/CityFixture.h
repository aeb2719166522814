// The game scene's hub with the city's state reset around each test: the view slots, the tile
// objects (`GiveCityTiles`, whose drawing is kept as "tile:type:level:finished:force" lines, and
// emptied tiles and hidden free buttons as "empty:tile" and "free:tile:shown"), the builder slots,
// the active tile, the building figures and the black market. `Dispatch` hands a message to one
// of the city's timer routes as the inbox would; `GiveResource` stores a resource record,
// `HasQueueBar` finds a timer's bar in the scene's queue.
#pragma once

#include "account/AccountManager.h"
#include "city/Building.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/Resource.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "ui/UIHooks.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

inline void ClearCityState() {
    CityViewHooks::Reset();
    GameManager::buildingTiles = {};
    GameManager::currentlyBuildingTileId.clear();
    GameManager::activeTileId = -1;
    GameManager::cityTiles.clear();
    ClearBuildingFigures();
    Game& game = Game::Instance();
    game.InitUpgradeTimers();
    game.Perks = Perks();
    game.BlackMarketItem.clear();
    game.BlackMarketRefreshesCount = 0;
    game.InstantBuildCosts = nullptr;
    game.UpgradeEquipmentTimer = nullptr;
    game.UpgradeSuppliesTimer = nullptr;
    game.HealTimer = nullptr;
    game.Items->ItemDetails(nullptr);
    game.Items->PlayerBlackMarketItems(nullptr);
    AccountManager::IsFbAuthentificated(false);
}

// A resource record of `type` holding `amount`, with its hourly production and upkeep and a
// storage of 250,000.
inline void GiveResource(int type, std::uint64_t amount, int production = 0, int upkeep = 0) {
    Game::Instance().setResource(std::make_shared<Resource>(ParseJson(fmt::format(
        R"({{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
             "production": {}, "productionBonus": 0, "capacity": 250000,
             "capacityBonus": 0, "upkeep": {}}})",
        type, amount, production, upkeep))));
}

// Whether the scene's queue shows a bar bound to `timer`.
inline bool HasQueueBar(const QueueTimer* timer) {
    for (engine::GameObject* child : UIHooks::Hub()->uiScripts->uiQueue->Children())
        if (auto* bar = child->GetComponent<UIQueueTimer>(); bar && bar->QueueTimer().get() == timer)
            return true;
    return false;
}

// The index of a tile object among `GameManager::cityTiles`; -1 when it is none of them.
inline int TileOf(const engine::GameObject& tile) {
    for (std::size_t i = 0; i < GameManager::cityTiles.size(); ++i)
        if (GameManager::cityTiles[i] == &tile) return static_cast<int>(i);
    return -1;
}

// Tile objects 0 to count - 1, whose drawing goes to `drawn`.
inline void GiveCityTiles(std::vector<std::string>& drawn,
                          int count = static_cast<int>(GameManager::kCityTiles)) {
    for (int i = 0; i < count; ++i)
        GameManager::cityTiles.push_back(&engine::GameObject::Create(fmt::format("tile {}", i)));
    CityViewHooks::DrawBuildingTile = [&drawn](engine::GameObject&,
                                               const std::shared_ptr<Building>& building, int tile,
                                               bool finished, bool force) {
        drawn.push_back(fmt::format("{}:{}:{}:{}:{}", tile, building->Type(), building->Level(),
                                    finished, force));
    };
    CityViewHooks::SetTileEmpty = [&drawn](engine::GameObject& tile) {
        drawn.push_back(fmt::format("empty:{}", TileOf(tile)));
    };
    CityViewHooks::SetFreeButton = [&drawn](engine::GameObject& tile, bool shown) {
        drawn.push_back(fmt::format("free:{}:{}", TileOf(tile), shown));
    };
}

class CityTest : public PushTest {
protected:
    CityTest() { ClearCityState(); }
    ~CityTest() override { ClearCityState(); }

    // Tile objects 0 to count - 1, drawing into `drawn`.
    void GiveCityTiles(int count = static_cast<int>(GameManager::kCityTiles)) {
        test::GiveCityTiles(drawn, count);
    }

    // A construction timer installed in its slot, as the login or the start reply does.
    static std::shared_ptr<UpgradeBuildingTimer> Install(int slot, int tile, int type, int level,
                                                         int timeLeft = 300) {
        auto timer = std::make_shared<UpgradeBuildingTimer>(
            ParseJson(fmt::format(R"({{"time_left": {}, "real_time": 600, "tile_id": {},
                                      "type_id": {}, "level": {}}})",
                                  timeLeft, tile, type, level)),
            slot);
        GameManager::SetUpgradeTimer(timer);
        return timer;
    }
    static void GiveSecondBuilder() {
        const engine::Json perks = ParseJson(R"(["secondBuilder"])");
        Game::Instance().Perks.Add(&perks);
    }

    // The message on one of the city's timer routes, as the inbox runs it.
    void Dispatch(std::string_view route, std::string_view message) {
        const engine::Json parsed = ParseJson(message);
        for (const auto& entry : GameManager::TimerPushRoutes())
            if (entry.route == route) return (hub->*entry.handler)(parsed);
        ADD_FAILURE() << "no timer route " << route;
    }

    std::vector<std::string> drawn;
};

}  // namespace zolt::test
