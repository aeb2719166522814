// Pushes arrive on a socket thread, and the model root is the main thread's alone: a handler's
// model work reaches `Game` only by being handed to the main thread's inbox, and an operation
// called on the socket thread itself writes nothing (the main thread reads the same members all
// the while, which ThreadSanitizer would report as a race if any write got through).
#include "core/Game.h"

#include "core/Resource.h"
#include "core/support/ModelFixture.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "items/Booster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using zolt::Booster;
using zolt::Game;
namespace engine = zolt::engine;

TEST(GameThreads, APushWritesTheModelOnlyWhenItsWorkRunsOnTheMainThread) {
    zolt::test::FreshApp app;
    zolt::test::ClearModel();
    Game& game = Game::Instance();
    engine::LogCapture log;
    engine::Log::SetConsole(false);  // two hundred refusals
    constexpr int kPushes = 50;

    std::atomic<bool> done{false};
    std::thread socket([&] {
        for (int i = 0; i < kPushes; ++i) {
            auto message = std::make_shared<const engine::Json>(zolt::test::ParseJson(fmt::format(
                R"({{"id": {}, "finishAt": "2030-01-01T00:00:00.000Z", "bonus": {}}})", i, i)));
            // A handler that writes where it runs is refused, and changes nothing.
            game.AddActiveBoost(std::make_shared<Booster>(*message, "troopAttackBooster"));
            game.addHelpRequest(message->Clone());
            game.setResource(std::make_shared<zolt::Resource>(
                zolt::test::ParseJson(R"({"type": 2, "amount": 5})")));
            game.ResetGameData();
            // The handler's model work handed over, as the request machinery does.
            engine::App::PostToMain([message, i] {
                Game& model = Game::Instance();
                model.AddActiveBoost(
                    std::make_shared<Booster>(*message, "boost" + std::to_string(i % 5)));
                model.addHelpRequest(message->Clone());
            });
        }
        done = true;
    });
    std::size_t seen = 0;
    while (!done) seen += game.ActiveBoosts.size() + game.getHelpRequests().Size();
    socket.join();
    engine::Log::SetConsole(true);

    EXPECT_EQ(seen, 0u);
    EXPECT_TRUE(game.ActiveBoosts.empty());
    EXPECT_FALSE(game.showHelpAll());
    EXPECT_EQ(game.getResource(2), nullptr);
    EXPECT_EQ(log.Count("off the main thread; the model was not changed"), 4u * kPushes);

    app.Step();  // the inbox is drained at the start of the frame, in posting order
    std::vector<std::string> names;
    for (const auto& boost : game.ActiveBoosts) names.push_back(boost->BoosterName);
    EXPECT_EQ(names, (std::vector<std::string>{"boost0", "boost1", "boost2", "boost3", "boost4"}));
    EXPECT_EQ(game.ActiveBoosts.back()->BonusValue, static_cast<std::uint32_t>(kPushes - 1));
    ASSERT_EQ(game.getHelpRequests().Size(), static_cast<std::size_t>(kPushes));
    EXPECT_EQ(game.getHelpRequests().At(kPushes - 1)->Find("id")->Text(),
              std::to_string(kPushes - 1));
    zolt::test::ClearModel();
}

}  // namespace
