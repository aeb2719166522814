// The game scene of `HubServerTest` logged in to the real Pomelo test server, for the suites that
// drive a feature through it: `Connect` also loads the server's own configuration, player and
// login data; `LastBody` reads back what the server got on a route; `ShowCityView` leaves the
// city view the only window. Toasts are kept instead of shown.
#pragma once

#include "core/Game.h"
#include "core/HubHooks.h"
#include "core/Resource.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Log.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <functional>
#include <string>
#include <vector>

namespace zolt::test {

class GameServerTest : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        HubHooks::ShowNotification = [this](const std::string& title, const std::string& text,
                                            const std::string& icon) {
            toasts.push_back({title, text, icon});
        };
    }

    // The connector, the hub's handlers on it, and the server's login data loaded.
    void Connect() {
        HubServerTest::Connect();
        if (HasFatalFailure()) return;
        LoadPlayer();
    }

    bool Step(const std::function<bool()>& done) { return Until(done); }

    // The city view as the only window, no modal over it.
    static void ShowCityView() {
        UIModal::HideAll();
        UIWindow::CloseAll();
        UIWindows& windows = *UIHooks::Hub()->uiWindows;
        UIWindow::Add(windows.cityView.get());
        windows.cityView->gameObject().SetActive(true);
    }

    // One resources push of the server, which the shown top bar takes into the model (the login
    // leaves no wood), waited for.
    void PushResources() {
        MainScene::TopBar()->SetActive(true);
        ASSERT_TRUE(Ask("connector.testHandler.gamePushes",
                        R"({"count": 1, "routes": ["onRefreshResources"]})")
                        .Find("code"));
        ASSERT_TRUE(Until([&] {
            const auto wood = game.getResource(2);
            return wood && wood->Amount() > 0;
        }));
    }

    std::vector<Toast> toasts;
    engine::LogCapture log;
    Game& game = Game::Instance();
};

}  // namespace zolt::test
