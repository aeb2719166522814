// The game scene against the real test server with the 2D map on a screen of 8 x 8 map tiles
// (1536 x 768), in the 2D view mode, and the canned player (tests/server/data/entry.json) with
// its castle at (700, 380) of kingdom 1 as the model's user. The screen and the grid geometry go
// back after each test.
//
// `CountMapPushes`, `HandleMapPushes`, `PushLateZone` and `HandleEveryZoneAskedFor` follow the
// zone pushes of the connection.
//
// `MapGameServerTest` is the same over the logged-in game scene (`GameServerTest`), with the map
// opened and its tiles tapped: `OpenMapAt` opens the map (as the view switch does) around a grid
// position and waits until a record of the asked kind is drawn there; `TapTile` does what the
// touch handler does with a tap on it: the tile selected and its modal shown, waited for.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/GameServerFixture.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Device.h"
#include "engine/RecordField.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/WorldTile.h"
#include "session/PomeloClient.h"
#include "support/StepUntil.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

namespace zolt::test {

template <typename Base>
class MapScreenTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        width_ = engine::Device::ScreenWidth();
        height_ = engine::Device::ScreenHeight();
        engine::Device::SetScreenSize(1536, 768);  // 8 x 8 map tiles
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1048213, "name": "Tester", "x": 700, "y": 380, "k": 1})"));
    }
    void TearDown() override {
        UIModal::HideAll();
        if (this->hub) this->hub->activeKingdomTile = nullptr;
        Game::Instance().Kingdoms = nullptr;
        Base::TearDown();
        if (width_ > 0) engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

    // Kingdom 1, the castle's, in the kingdom table (shown as 1), so coordinates in display form
    // find their way back to the grid, as a go-to needs.
    static void KnowTheCastlesKingdom() {
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(
            std::make_shared<engine::Json>(ParseJson(R"({"1": {"displayedId": 1}})")));
    }
    // The display form of a grid position (kingdom-local x and y, displayed kingdom), as a
    // coordinate link carries it.
    static engine::Vector3 Display(engine::Vector2 grid) {
        return KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(grid);
    }

    // What the server received on a map route from this connection, and the zones it holds: the
    // reply's "msg" of the map backend's test route; the cell ids of one of its requests.
    engine::Json Requests(std::string_view route) {
        const engine::Json reply =
            this->Ask("map.testHandler.requests", fmt::format(R"({{"route": "{}"}})", route));
        EXPECT_EQ(GetField<std::int32_t>(reply, "code"), 200) << reply.Write();
        const engine::Json* msg = reply.Find("msg");
        return msg ? msg->Clone() : engine::Json::Object();
    }
    // From now on the "onMap" pushes the server sends are counted as they arrive (I/O thread).
    void CountMapPushes() {
        this->client->on(
            "onMap", [this](const engine::Json&) { ++mapPushes; }, Dispatch::IoThread);
    }
    // Frames until the server has pushed `count` "onMap" in all, then one more frame, whose start
    // hands the last of them to the map.
    void HandleMapPushes(int count) {
        ASSERT_TRUE(StepUntil(
            this->app->app(), [&] { return mapPushes.load() >= count; }, 20))
            << mapPushes.load() << " of " << count;
        this->app->Step();
    }
    // The zone's canned content pushed now, whether the client subscribes it or not (a zone in
    // flight when its cell was dropped), and handled.
    void PushLateZone(int id) {
        const int before = mapPushes.load();
        const engine::Json reply = this->Ask("map.testHandler.push",
                                             fmt::format(R"({{"route": "onMap", "zone": {}}})", id));
        ASSERT_EQ(GetField<std::int32_t>(reply, "code"), 200) << reply.Write();
        HandleMapPushes(before + 1);
    }
    // Every zone the client asked for has come and been handled: each id of a subscribe is new
    // to the server (the client sends only cells it lacks, the server forgets what it drops).
    void HandleEveryZoneAskedFor() {
        int asked = 0;
        const engine::Json subscribes = Requests("map.mapHandler.subscribe");
        for (const engine::Json& request : subscribes.Find("requests")->Elements())
            asked += static_cast<int>(Zones(request).size());
        HandleMapPushes(asked);
    }

    static std::vector<int> Zones(const engine::Json& request) {
        std::vector<int> ids;
        if (const engine::Json* zones = request.Find("zones"))
            for (const engine::Json& id : zones->Elements())
                ids.push_back(GetValue<std::int32_t>(&id, "id"));
        return ids;
    }

    std::atomic<int> mapPushes{0};

private:
    int width_ = 0, height_ = 0;
};

using MapServerTest = MapScreenTest<HubServerTest>;

class MapGameServerTest : public MapScreenTest<GameServerTest> {
protected:
    template <typename Record>
    WorldTile* OpenMapAt(engine::Vector2 at) {
        if (!hub->uiComponents->kingdomView->activeSelf()) {
            CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
            KingdomGridHandler::refreshOnEnable = true;
            GameManager::inCityView = false;
            hub->uiComponents->kingdomView->SetActive(true);
        }
        const engine::Vector3 world = GridHelperClass::GridToWorld(at);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition(
            {-world.x, -world.y, -world.z});
        WorldTile* tile = nullptr;
        const bool drawn = Step([&] {
            KingdomGridHandler* grid = KingdomGridHandler::Instance();
            tile = grid ? grid->GetWorldTile(at) : nullptr;
            return tile && dynamic_cast<Record*>(tile->cacheResource.get());
        });
        EXPECT_TRUE(drawn) << "no record drawn at " << at.x << "," << at.y;
        return drawn ? tile : nullptr;
    }
    void TapTile(WorldTile& tile, engine::GameObject& modal) {
        hub->activeKingdomTile = &tile;
        auto* button =
            tile.gameObject().GetComponentInChildren<UIModalButton>(engine::Inactive::Include);
        ASSERT_NE(button, nullptr);
        button->OnClick();
        ASSERT_TRUE(Step([&] { return modal.activeSelf(); }));
    }
};

}  // namespace zolt::test
