// The game scene against the real test server with the 2D map on a screen of 8 x 8 map tiles
// (1536 x 768), in the 2D view mode, and the canned player (tests/server/data/entry.json) with
// its castle at (700, 380) of kingdom 1 as the model's user. The screen and the grid geometry go
// back after each test.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Device.h"
#include "map/GridHelperClass.h"

#include <memory>

namespace zolt::test {

class MapServerTest : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        width_ = engine::Device::ScreenWidth();
        height_ = engine::Device::ScreenHeight();
        engine::Device::SetScreenSize(1536, 768);  // 8 x 8 map tiles
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1048213, "name": "Tester", "x": 700, "y": 380, "k": 1})"));
    }
    void TearDown() override {
        HubServerTest::TearDown();
        if (width_ > 0) engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

private:
    int width_ = 0, height_ = 0;
};

}  // namespace zolt::test
