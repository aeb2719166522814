// The game scene of `HubServerTest` logged in to the real Pomelo test server, for the suites that
// drive a feature through it: `Connect` also loads the server's own configuration, player and
// login data; `LastBody` reads back what the server got on a route. Toasts are kept instead of
// shown.
#pragma once

#include "core/Game.h"
#include "core/HubHooks.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Log.h"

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

    std::vector<Toast> toasts;
    engine::LogCapture log;
    Game& game = Game::Instance();
};

}  // namespace zolt::test
