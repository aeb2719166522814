// The game scene against the real test server with the 2D map on a screen of 8 x 8 map tiles
// (1536 x 768), in the 2D view mode, and the canned player (tests/server/data/entry.json) with
// its castle at (700, 380) of kingdom 1 as the model's user. The screen and the grid geometry go
// back after each test.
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
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"
#include "session/RecordField.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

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
        Base::TearDown();
        if (width_ > 0) engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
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
    static std::vector<int> Zones(const engine::Json& request) {
        std::vector<int> ids;
        if (const engine::Json* zones = request.Find("zones"))
            for (const engine::Json& id : zones->Elements())
                ids.push_back(GetValue<std::int32_t>(&id, "id"));
        return ids;
    }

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
