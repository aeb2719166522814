// The whole game as a player meets it: the client started as the executable starts it (the shared
// start: managers, start scene, the game scene's builder with every hook's filler), on the real
// clock, logged in to the real test server through the gate and the connector, then one road of
// ten steps. Each step checks the model against what the server holds (read back on the test
// server's routes) and the screen against the widget dump, and every failure names its step.
#include "account/AccountManager.h"
#include "alliance/UIAllianceGift.h"
#include "alliance/UIAllianceGifts.h"
#include "app/ClientStart.h"
#include "city/Building.h"
#include "city/CityScene.h"
#include "city/HealTroopsTimer.h"
#include "city/ResearchTimer.h"
#include "city/TrainTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/UIMail.h"
#include "comms/UIReports.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/ModelFixture.h"
#include "data/NTPTime.h"
#include "data/TestAutomationControl.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "engine/SceneManager.h"
#include "engine/SecurePreferences.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AnalyticsMessaging.h"
#include "engine/sdk/Attribution.h"
#include "engine/support/TempFolder.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/KingdomGridHandler.h"
#include "map/NormalGameTouchHandler.h"
#include "map/WorldTile.h"
#include "marches/MarchTimer.h"
#include "quests/CityQuest.h"
#include "quests/DailyTask.h"
#include "quests/UIDailyTaskItem.h"
#include "quests/UIDailyTasks.h"
#include "quests/UIEmpireQuests.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "session/QenEnvironment.h"
#include "store/IAPStoreProduct.h"
#include "support/PomeloServer.h"
#include "support/StepUntil.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {
namespace {

using engine::Json;

// How many times `part` occurs in `text`.
std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    // Matches do not overlap, as the search goes on behind the last one: "aa" occurs once in
    // "aaa". `part` must not be empty, because the position would then not move and the loop would
    // not end.
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// How many shown objects named `name` a dump of active objects holds.
std::size_t Shown(const engine::GameObject* root, std::string_view name) {
    // A missing root counts as showing nothing, so callers can pass a holder's pointer without
    // checking it first.
    if (!root) return 0;
    engine::widgets::DumpOptions options;
    // Hidden objects are left out of the dump, so a count of 1 means one visible object, whatever
    // hidden copies exist.
    options.includeInactive = false;
    const std::string dump = engine::widgets::Dump(*root, options);
    std::size_t n = 0;
    std::size_t start = 0;
    while (start < dump.size()) {
        std::size_t end = dump.find('\n', start);
        // The last line may lack its newline; it then runs to the end of the dump.
        if (end == std::string::npos) end = dump.size();
        std::string_view line(dump.data() + start, end - start);
        // Takes off the indentation. For a blank line find_first_not_of gives npos, and min cuts
        // that down to the line's length, which leaves an empty view.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        // The whole name must match: it is followed by a space or ends the line. "TopBar" is
        // counted, "TopBarText" is not.
        if (line.starts_with(name) &&
            (line.size() == name.size() || line[name.size()] == ' '))
            ++n;
        start = end + 1;
    }
    return n;
}

// The login data the server gives every new connection (tests/server/data).
Json ServerLoginPlayer() {
    // Read from the source tree, not the build folder, so the test compares with the very file the
    // server uses.
    std::ifstream file(ZOLT_SOURCE_DIR "/tests/server/data/initGame.json");
    std::stringstream text;
    text << file.rdbuf();
    Json init = test::ParseJson(text.str());
    const Json* msg = init.Find("msg");
    const Json* player = msg ? msg->Find("player") : nullptr;
    // The pointer leads into `init`, which dies on return, so the player is cloned. Without one
    // the result is an empty object, in which Find has nothing to find.
    return player ? player->Clone() : Json::Object();
}

std::size_t Lines(std::string_view text) {
    // A last line without a newline counts as well: "a\nb" and "a\nb\n" are both 2 lines, an empty
    // text is 0.
    std::size_t n = Count(text, "\n");
    return n + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Owns one running client on the real clock, started in SetUp and taken down in TearDown. The
// helpers run frames while they wait, since replies and pushes reach the model only as frames
// pass.
class RoadPomeloServer : public test::PomeloServerTest {
protected:
    void SetUp() override {
        PomeloServerTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before anything uses the server.
        if (HasFatalFailure()) return;
        engine::Log::SetLevel(engine::LogLevel::Warning);
        // The analytics records are process-wide. Cleared now, they hold just this run's events
        // when step 1 looks for the login's milestones.
        engine::sdk::Analytics::Reset();
        engine::sdk::AnalyticsMessaging::Reset();
        engine::sdk::Attribution::Reset();
        engine::DeviceSettings settings;
        // Saved data goes to the test's own folder, so the client starts as on a new device and
        // leaves the user's real data alone. Configured before the client starts, because the
        // start reads it.
        settings.persistentDataPath = folder.path();
        settings.uniqueIdentifier = "road-device";
        engine::Device::Configure(settings);
        QenEnvironment::SetQenVersionName("1.0.0");
        // The clock query goes to the server's own network clock, as the executable's does.
        if (Server().sntpPort != 0) {
            NTPSettings clock;
            clock.servers = {Server().host};
            clock.port = Server().sntpPort;
            NTPTime::Configure(clock);
        }
        // Real time is needed because the server is a separate party with timers of its own; a
        // simulated clock would run away from it.
        app.emplace(engine::ClockMode::Real);
        app->SetFrameDelta(1.0 / 30.0);
        app->SetTeardown(engine::Teardown::Silent);
        // Comes last: it relies on the app, the device settings, the version name and the network
        // clock set above.
        client = app::StartClient(*app, folder.path(), Server().host, Server().gatePort);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp failed, and resetting an empty optional does
        // nothing. The app goes first, so no object of the client is left running when the stores,
        // the device and the hooks below are closed or reset.
        app.reset();
        engine::SecurePreferences::Close();
        engine::Preferences::Close();
        engine::Device::Reset();
        // Loads the environment anew, as SetUp changed its version name.
        QenEnvironment::LoadInstance(QenEnvironment::AssetPath());
        HubHooks::Reset();
        UIHooks::Reset();
        // These values are static and would reach the next test in the process: a blocked screen,
        // the test mode, the logged-in user and the account.
        GameManager::isUIBlocked = false;
        TestAutomationControl::IsTestVersion = false;
        Game::Instance().User = nullptr;
        AccountManager::ResetData();
        engine::Log::SetLevel(savedLevel);
    }

    // Frames on the running clock until `done` holds, at most `seconds` of real time.
    bool Until(const std::function<bool()>& done, double seconds = 15) {
        return test::StepUntil(*app, done, seconds);
    }
    // Frames for `seconds` of the running clock.
    void Play(double seconds) {
        // Measured on the app's clock. The limit handed to Until is 5 s longer, so that the clock
        // condition, not the limit, normally ends the wait.
        const double end = app->clock().realtimeSinceStartup() + seconds;
        Until([&] { return app->clock().realtimeSinceStartup() >= end; }, seconds + 5);
    }

    // Valid only once the game scene exists, so the first use comes after InTheGame(). The hub is
    // looked up anew on each call instead of being kept, as the client logs in again in steps 9
    // and 10.
    GameManager& Hub() { return *GameManager::Instance(); }
    UIComponents& Main() { return *Hub().uiComponents; }
    UIWindows& Windows() { return *Hub().uiWindows; }

    // A request of the test's own on the client's connection (the server's read-back routes).
    Json Ask(std::string_view route, std::string_view body = "{}") {
        std::optional<Json> reply;
        // Fetched for each request, because the session has another connection after step 9 and
        // none while it reconnects.
        const auto connection = client.session->Client();
        if (!connection) {
            ADD_FAILURE() << "no connection for " << route;
            return Json::Object();
        }
        // The callback is sent to the main thread, so it runs inside the frames that Until steps
        // below, and `reply` needs no lock.
        connection->request(
            std::string(route), test::ParseJson(body),
            [&](Json r) { reply = std::move(r); }, Dispatch::MainThread);
        EXPECT_TRUE(Until([&] { return reply.has_value(); })) << route << ": no reply";
        // Failure gives an empty object after the failed check, so a caller's Find returns null
        // and its own message still names the step.
        return reply ? std::move(*reply) : Json::Object();
    }
    std::string LastBody(std::string_view route) {
        // The server keeps the last body it received on a route. This shows what the client really
        // sent, not what the model believes it sent. The doubled braces are fmt's way to write
        // plain ones.
        const Json reply =
            Ask("city.testHandler.lastRequest", fmt::format(R"({{"route": "{}"}})", route));
        const Json* msg = reply.Find("msg");
        const Json* body = msg ? msg->Find("body") : nullptr;
        // "none" stands for a route without a recorded body, so a wait can compare with it to see
        // whether a request has arrived.
        return body && !body->IsNull() ? body->Text() : "none";
    }
    // The server's city: gold, buildings by tile, both builder slots.
    Json CityState() {
        Json reply = Ask("city.testHandler.cityState");
        // Cloned, since `reply` is gone after the return.
        const Json* msg = reply.Find("msg");
        return msg ? msg->Clone() : Json::Object();
    }

    // Logged in: the game scene shown, the login data in, the blocker lifted.
    bool InTheGame() {
        // The order matters: the user is null before the login data is in, and the timers are
        // filled by that data. The blocker comes last, as the scene can be shown while a request
        // still holds the screen.
        return engine::SceneManager::GetActiveSceneName() == "Main" && GameManager::Instance() &&
               Game::Instance().User && !Game::Instance().BuildingTimers.empty() &&
               !GameManager::isUIBlocked;
    }

    std::string Dump(const engine::GameObject* object) {
        return object ? engine::widgets::Dump(*object) : std::string("(none)");
    }
    std::string Toasts() { return Dump(Main().notificationHolder.get()); }

    // Taken when the fixture is constructed, thus before SetUp lowers the log to warnings.
    engine::LogLevel savedLevel = engine::Log::Level();
    // Declared before `app` and so destroyed after it: the folder is still there while the app
    // goes down.
    test::TempFolder folder;
    // Optional because the app may be built only after the device is configured, and has to end
    // inside TearDown, before the resets there.
    std::optional<engine::App> app;
    app::ClientObjects client;
};

// One test rather than ten, because the steps share one session and build on each other: the
// alliance joined in step 6 and the marches of step 4 are there when step 9 loses the connection.
// An ASSERT ends the whole road, while an EXPECT lets the later steps run.
TEST_F(RoadPomeloServer, OnePlayerPlaysTheWholeGame) {
    // The model's singleton, kept as a reference through the reconnect and the change of account;
    // what it holds is replaced, so pointers taken from it are fetched anew in each step.
    Game& game = Game::Instance();

    {
        SCOPED_TRACE("step 1: start, gate, connector, login data, the city");
        // The first wait has a longer limit than the usual 15 s, since it covers the start scene,
        // both connections and the loading of the game.
        ASSERT_TRUE(Until([&] { return InTheGame(); }, 40)) << "step 1: never in the game";
        std::vector<std::string> events;
        for (const auto& e : engine::sdk::Analytics::Events()) events.push_back(e.name);
        // Asks that each milestone was recorded, not in which order.
        for (const char* step : {"START_QUERY_GATE", "END_QUERY_GATE", "START_CONNECTOR_ENTRY",
                                 "END_CONNECTOR_ENTRY"})
            EXPECT_NE(std::find(events.begin(), events.end(), step), events.end())
                << "step 1: no " << step;
        EXPECT_EQ(game.User->Name().value_or(""), "Tester");
        EXPECT_EQ(Lines(CityScene::TilesText()), 53u) << "step 1: the city's tiles\n"
                                                      << CityScene::TilesText();
        const Json server = CityState();
        // Model and server are compared with each other, not with a fixed number, so the check
        // stands when the login data changes.
        EXPECT_EQ(GetField<std::int64_t>(*server.Find("gold"), "amount"),
                  static_cast<std::int64_t>(game.GoldAmount))
            << "step 1: the model's gold against the server's";
        // Waits, because the bar may be filled some frames after the model has the name.
        EXPECT_TRUE(Until([&] { return MainScene::TopBarText().find("Tester") != std::string::npos; }, 5))
            << "step 1: top bar: " << MainScene::TopBarText();
        EXPECT_EQ(Shown(Main().uiRoot.get(), "TopBar"), 1u)
            << "step 1: the top bar once in the dump\n" << Dump(Main().uiRoot.get());
    }

    {
        SCOPED_TRACE("step 2: upgrade a building, speed it up, see it finish");
        // The castle's running construction, sped up for free: slot 1 is free again.
        const auto castle = game.BuildingTimers.at(1);
        ASSERT_NE(castle, nullptr) << "step 2: no castle construction in the login data";
        Hub().UseFreeSpeedUp(castle);
        ASSERT_TRUE(Until([&] { return game.BuildingTimers.at(1) == nullptr; }))
            << "step 2: the sped-up castle never finished";
        // The server's copy of the request is compared in full: the slot is sent and nothing else.
        EXPECT_EQ(LastBody("city.cityHandler.useFreeSpeedUp"), R"({"slot":1})");
        // A farm on the empty tile 19, sped up too.
        GameManager::activeTileId = 19;
        Hub().CreateBuilding(6);
        // The timer alone is not enough: while the screen is blocked the request is still being
        // handled, and the next action could be refused.
        ASSERT_TRUE(Until([&] {
            return game.BuildingTimers.at(1) != nullptr && !GameManager::isUIBlocked;
        })) << "step 2: the farm's construction never started";
        EXPECT_EQ(LastBody("city.cityHandler.startUpgrade"),
                  R"({"tile_id":19,"type_id":6,"slot":1})");
        const Json running = CityState();
        EXPECT_EQ(GetField<int>(*running.Find("upgradeTimer"), "tile_id"), 19)
            << "step 2: the server's slot 1";
        EXPECT_NE(CityScene::QueueText().find("Farm"), std::string::npos)
            << "step 2: the queue bar of the farm\n"
            << CityScene::QueueText();
        // The timer is a new object, not the castle's, so it is read from the slot again.
        Hub().UseFreeSpeedUp(game.BuildingTimers.at(1));
        ASSERT_TRUE(Until([&] {
            return game.GetBuilding(19) != nullptr && game.BuildingTimers.at(1) == nullptr;
        })) << "step 2: the farm never finished";
        // Gives the toast and the city's tiles time to appear after the model has changed.
        Play(0.5);
        EXPECT_EQ(game.GetBuilding(19)->Type(), 6);
        EXPECT_EQ(game.GetBuilding(19)->Level(), 1);
        const Json done = CityState();
        // Stays false unless the server lists tile 19 with type 6 at level 1, so a missing
        // building and a wrong one both fail.
        bool serverHasFarm = false;
        for (const Json& b : done.Find("buildings")->Elements())
            if (GetField<int>(b, "tile_id") == 19)
                serverHasFarm = GetField<int>(b, "type_id") == 6 && GetField<int>(b, "level") == 1;
        EXPECT_TRUE(serverHasFarm) << "step 2: the server's tile 19";
        EXPECT_NE(Toasts().find("Farm"), std::string::npos) << "step 2: no toast\n" << Toasts();
        const std::string tiles = CityScene::TilesText();
        EXPECT_NE(tiles.find("19"), std::string::npos) << tiles;
    }

    {
        SCOPED_TRACE("step 3: research, training, healing");
        Hub().StartResearch(1, 1);
        ASSERT_TRUE(Until([&] { return game.ResearchTimer != nullptr && !GameManager::isUIBlocked; }))
            << "step 3: the research never started";
        // Research sends its numbers as strings, training below sends them as plain numbers. The
        // exact texts hold the client to both forms.
        EXPECT_EQ(LastBody("city.researchHandler.start"), R"({"researchType":"1","level":"1"})");
        Hub().StartTrain(1, 1, 2);
        ASSERT_TRUE(Until([&] { return game.TrainTimer != nullptr && !GameManager::isUIBlocked; }))
            << "step 3: the training never started";
        EXPECT_EQ(LastBody("city.cityHandler.startTrain"), R"({"tier":1,"type":1,"amount":2})");
        // The login's heal ends on the server; the wounded footmen are healed next.
        for (const char* route : {"onFinishHealTroopsTimer", "onRefreshBuildingsCapacities",
                                  "onRefreshTroopsInjured"})
            ASSERT_EQ(GetField<int>(Ask("city.testHandler.healPush",
                                        fmt::format(R"({{"route": "{}"}})", route)),
                                    "code"),
                      200);
        // An answer of 200 says the server has sent its messages; the client may handle them
        // later, so the model is waited for.
        ASSERT_TRUE(Until([&] {
            return !GameManager::isHealingTroopsInProgress && game.UserInjuredTroops;
        })) << "step 3: the login's heal never ended";
        Hub().StartHeal(test::ParseJson(R"({"1": {"1": "20"}})"), false);
        ASSERT_TRUE(Until([&] {
            return game.HealTimer && GameManager::isHealingTroopsInProgress &&
                   !GameManager::isUIBlocked;
        })) << "step 3: the heal never started";
        // The troops travel as JSON text inside a JSON string, which is why the quotes looked for
        // carry backslashes.
        EXPECT_NE(LastBody("city.cityHandler.startHeal").find(R"(\"1\":{\"1\":\"20\"})"),
                  std::string::npos)
            << "step 3: the server got " << LastBody("city.cityHandler.startHeal");
        // Longer than one second, so each timer counts down at least once before its state is
        // checked.
        Play(1.2);
        // The server still runs both: the bars stay, nothing offers the idle rows.
        EXPECT_TRUE(GameManager::isResearchInProgress) << "step 3: research shown idle";
        EXPECT_NE(game.TrainTimer, nullptr) << "step 3: training shown idle";
        EXPECT_TRUE(GameManager::isHealingTroopsInProgress) << "step 3: healing shown idle";
        // The server moves the research to its last second: the queue is still busy then.
        const auto research = game.ResearchTimer;
        ASSERT_EQ(GetField<int>(Ask("city.testHandler.researchPush",
                                    R"({"route": "onRefreshResearchTimer", "time_left": 1})"),
                                "code"),
                  200);
        // Checked in the first frame the refresh shows: the server finishes it a second later.
        ASSERT_TRUE(Until([&] {
            // Three signs of the refresh. The first is the failure itself: it ends the wait at
            // once, so the check below reports it instead of a time-out.
            return !GameManager::isResearchInProgress ||
                   (game.ResearchTimer && (game.ResearchTimer != research ||
                                           game.ResearchTimer->TimeLeft() <= 1));
        }, 5)) << "step 3: the research's refresh never came";
        EXPECT_TRUE(GameManager::isResearchInProgress)
            << "step 3: a refresh with 1 s left shows the research idle";
        // The lines of the queue text are counted, so a queue bar dropped by the refresh shows up
        // here.
        const std::string queue = CityScene::QueueText();
        EXPECT_GE(Lines(queue), 4u) << "step 3: the queue\n" << queue;
    }

    {
        SCOPED_TRACE("step 4: the world map, marches");
        auto* view = Main().switchViewButton->GetComponent<UISwitchViewButton>();
        ASSERT_NE(view, nullptr);
        UIHooks::ResubscribeMapCellsOnEnable();
        UIHooks::RefreshMapGridOnEnable();
        view->OpenKingdomView();
        // activeInHierarchy also needs each parent to be active, so a view switched on under a
        // hidden parent does not count as shown.
        ASSERT_TRUE(Until([&] { return Main().kingdomView->activeInHierarchy(); }))
            << "step 4: the map never shown";
        Play(1);
        EXPECT_TRUE(Main().mainUi->activeInHierarchy()) << "step 4: no main screen on the map";
        EXPECT_TRUE(Main().chatPreview->activeInHierarchy()) << "step 4: no chat strip";
        EXPECT_TRUE(Main().marchMenuButton->activeInHierarchy()) << "step 4: no march button";
        // A scroll away from the castle: the map asks the server for the cells around it.
        KingdomGridHandler* grid = KingdomGridHandler::Instance();
        ASSERT_NE(grid, nullptr) << "step 4: no 2D map";
        grid->CenterGridPosition(engine::Vector2{760, 430});
        // The number of the cell the server should be asked for, in whole-number division: 760 / 8
        // = 95 and 430 / 16 = 26, so 95 + 2048 * 26 = 53343.
        const int cell = 760 / 8 + 2048 * (430 / 16);
        // The subscription has no mark in the model, so the server's log is asked again until the
        // cell is in it. The zones are compared as text.
        EXPECT_TRUE(Until([&] {
            const Json reply = Ask("map.testHandler.requests", R"({"route": "map.mapHandler.subscribe"})");
            const Json* zones = reply.Find("msg") ? reply.Find("msg")->Find("zones") : nullptr;
            if (!zones) return false;
            for (const Json& z : zones->Elements())
                if (z.Text() == std::to_string(cell)) return true;
            return false;
        }, 10)) << "step 4: the server never got the scrolled-to cell " << cell;
        // A floor, not an exact count, as the number of tiles depends on the view.
        EXPECT_GT(grid->DisplayedTiles().size(), 100u) << "step 4: the map shows no tiles";
        // A tap on the view's centre selects the tile there.
        // A tap on an open spot of the map (the main screen lies over its edges) selects a tile.
        for (const engine::Vector2 at : {engine::Vector2{640, 360}, engine::Vector2{640, 250},
                                         engine::Vector2{500, 300}, engine::Vector2{800, 420}}) {
            // Stops at the first tap that selected something, so a later tap cannot change or drop
            // the selection.
            if (Hub().activeKingdomTile) break;
            NormalGameTouchHandler::Tap(at);
            Play(0.2);
        }
        EXPECT_NE(Hub().activeKingdomTile, nullptr) << "step 4: no tap selected a tile";
        // A tap on a tile may have opened a menu. It is closed here so that it does not lie over
        // the march windows.
        UIModal::HideAll();
        UIWindow::CloseAll();
        Play(0.3);

        // An attack on a neighbour's castle, a gathering on the canned resource field.
        struct Sent {
            engine::Vector2 target;
            March::Type type;
            const char* what;
        };
        for (const Sent& m : {Sent{{702, 382}, March::Type::Attack, "attack"},
                              Sent{{655, 420}, March::Type::Gather, "gathering"}}) {
            // Taken anew in each turn: the login data already has marches, and the first march
            // sent counts for the second. Exactly one more is expected.
            const std::size_t before = game.MarchTimers.size();
            Hub().StartMarch(m.target, m.type, 30, test::ParseJson(R"({"1": {"1": 10}})"), false,
                             false, false);
            ASSERT_TRUE(Until([&] {
                return game.MarchTimers.size() == before + 1 && !GameManager::isUIBlocked;
            })) << "step 4: the " << m.what << " never came";
            const std::string body = LastBody("city.cityHandler.startMarch");
            // Looks for the type alone, since the rest of the body differs between the two
            // marches.
            EXPECT_NE(body.find(fmt::format("\"type\":{}", static_cast<int>(m.type))),
                      std::string::npos)
                << "step 4: the server got " << body;
        }
        UIWindow::Show(Windows().marchMenu.get(), true);
        Play(0.5);
        EXPECT_TRUE(Windows().marchMenu->gameObject().activeInHierarchy())
            << "step 4: the marches menu";
        UIWindow::CloseAll();
        // The following steps start from the city, so the map is left before they begin.
        view->OpenCityView();
        ASSERT_TRUE(Until([&] { return Main().cityView->activeInHierarchy(); }))
            << "step 4: never back in the city";
    }

    {
        SCOPED_TRACE("step 5: chat, mail, reports");
        // The strip joins its room by itself; the player writes there.
        ASSERT_TRUE(Until([&] {
            // Both are needed: a channel may be chosen before the server has confirmed the join,
            // and a message sent by then could be lost.
            return game.ActiveChannelName && ChatChannels::Joined(game, game.ActiveChatroom);
        })) << "step 5: the strip never joined its room";
        // Copied, as the model's active channel may change when the other room is joined below.
        const std::string channel = *game.ActiveChannelName;
        const Game::Chatroom room = game.ActiveChatroom;
        const Game::Chatroom other =
            room == Game::Chatroom::Kingdom ? Game::Chatroom::Alliance : Game::Chatroom::Kingdom;
        // The kingdom's channel has a fixed name, the alliance's is made from its id: id 7 would
        // give "alliance_7".
        const std::string otherChannel = other == Game::Chatroom::Kingdom
                                             ? std::string("kingdomChannel")
                                             : fmt::format("alliance_{}", game.User->AllianceId());
        // Searches a room's history for an exact text. Empty entries are skipped.
        auto has = [&](Game::Chatroom r, std::string_view body) {
            for (const auto& m : ChatChannels::HistoryOf(game, r))
                if (m && m->Body == body) return true;
            return false;
        };
        Hub().SendChatMessage(channel, "road: the player writes");
        // The player's own message is looked for in the room's history and then in the strip, so
        // model and screen are checked apart.
        EXPECT_TRUE(Until([&] { return has(room, "road: the player writes"); }))
            << "step 5: the player's own message never in " << channel;
        EXPECT_NE(Dump(Main().chatPreview.get()).find("road: the player writes"), std::string::npos)
            << "step 5: the strip does not show the player's message\n"
            << Dump(Main().chatPreview.get());

        // Messages of others in both rooms while the chat window is open; the other room joined
        // first, as a switch of rooms does.
        Hub().JoinChannel(otherChannel);
        ASSERT_TRUE(Until([&] { return ChatChannels::Joined(game, other); }))
            << "step 5: " << otherChannel << " never joined";
        UIWindow::Show(Windows().chat.get(), true);
        Play(0.3);
        // Sent by the server to the two rooms while the window covers the strip, to show that
        // neither message is dropped or put in the wrong room.
        Ask("chat.testHandler.push",
            fmt::format(R"({{"channelId": "{}", "body": "road: under the window"}})", channel));
        Ask("chat.testHandler.push",
            fmt::format(R"({{"channelId": "{}", "body": "road: the other room"}})", otherChannel));
        Play(0.5);
        EXPECT_TRUE(Until([&] { return has(room, "road: under the window"); }, 3))
            << "step 5: a message of " << channel << " lost under the chat window";
        EXPECT_TRUE(Until([&] { return has(other, "road: the other room"); }, 3))
            << "step 5: a message of " << otherChannel << " lost under the chat window";
        UIWindow::CloseAll();

        // The inbox: one row per conversation the server holds.
        const Json inbox = Ask("city.cityHandler.getInbox");
        // Asked of the server before the client opens its mail, so the expected number of rows
        // does not come from the client itself.
        const Json* conversations = inbox.Find("msg") ? inbox.Find("msg")->Find("conversations")
                                                      : nullptr;
        ASSERT_NE(conversations, nullptr) << "step 5: the server's inbox";
        Hub().OpenMail();
        ASSERT_TRUE(Until([&] {
            auto* mail = UIMail::Shared();
            return mail && !mail->inboxMessages.empty() && !GameManager::isUIBlocked;
        })) << "step 5: the inbox never shown";
        // The size is compared, not the content: a doubled or dropped conversation changes it.
        EXPECT_EQ(UIMail::Shared()->inboxMessages.size(),
                  conversations->Size())
            << "step 5: inbox rows against the server's conversations";

        // The reports tab, then one report opened.
        auto* mail = UIMail::Shared();
        ASSERT_NE(mail->reportsTab, nullptr);
        // Sets the toggle as a tap on the tab would, so the page change runs through the tab's own
        // handling.
        mail->reportsTab->SetValue(true);
        UIReports* reports = nullptr;
        ASSERT_TRUE(Until([&] {
            // Looked up in each frame, because the list may not be there until the tab has
            // switched pages. An empty grid means that the rows are still to come.
            reports = engine::Component::FindObjectOfType<UIReports>();
            return reports && reports->grid && reports->grid->gameObject().childCount() > 0 &&
                   !GameManager::isUIBlocked;
        })) << "step 5: the report list never shown";
        engine::GameObject* first = reports->grid->gameObject().GetChild(0);
        ASSERT_NE(first, nullptr);
        // A click through the widget layer, whose result tells whether the row took it. Calling
        // the row's method directly would not show a row that takes no tap.
        EXPECT_EQ(engine::widgets::Click(*first), engine::widgets::ClickResult::Clicked)
            << "step 5: the first report row takes no tap\n" << Dump(first);
        EXPECT_TRUE(Until([&] { return mail->mailView.reportDetails && mail->mailView.reportDetails->gameObject().activeInHierarchy(); }, 5))
            << "step 5: the report's details never shown";
        UIWindow::CloseAll();
        Play(0.3);
    }

    {
        SCOPED_TRACE("step 6: alliance, help, gifts");
        // Put out of the canned alliance, the player joins the open Red Banner.
        ASSERT_EQ(GetField<int>(Ask("city.allianceTestHandler.expel"), "code"), 200);
        // The test route answers when the server has put the player out; the client learns of it
        // by a message of its own. Alliance id 0 means no alliance, which the join below needs.
        ASSERT_TRUE(Until([&] { return game.User->AllianceId() == 0; }))
            << "step 6: still in the alliance after being put out";
        Hub().JointAlliance(4410);
        ASSERT_TRUE(Until([&] { return game.User->AllianceId() == 4410 && !GameManager::isUIBlocked; }))
            << "step 6: never in the Red Banner";
        // Read back from the server, so that the id in the model is not merely what the client set
        // for itself.
        const Json alliance = Ask("city.cityHandler.getAlliance");
        const Json* held = alliance.Find("msg") ? alliance.Find("msg")->Find("alliance") : nullptr;
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(GetField<int>(*held, "id"), 4410) << "step 6: the server's alliance";
        // Step 5 wrote at least one "road: " message into each of the two rooms, so the alliance
        // room did hold one. After the change of alliance none may be left, and the new channel
        // must be joined.
        EXPECT_TRUE(Until([&] {
            if (!ChatChannels::Joined(game, Game::Chatroom::Alliance)) return false;
            for (const auto& m : ChatChannels::HistoryOf(game, Game::Chatroom::Alliance))
                if (m && m->Body.starts_with("road: ")) return false;
            return true;
        }, 5)) << "step 6: the old alliance's messages under the new one";

        // Help on the hospital's construction.
        const auto hospital = game.BuildingTimers.at(2);
        ASSERT_NE(hospital, nullptr) << "step 6: no construction to ask help for";
        Hub().RequestHelp(hospital);
        EXPECT_TRUE(Until([&] { return hospital->HelpsRequested() != 0 && !GameManager::isUIBlocked; }))
            << "step 6: help never asked";
        // The request names the kind of timer together with its slot: "upgrade" and 2.
        EXPECT_EQ(LastBody("city.cityHandler.requestHelp"), R"({"type":"upgrade2"})");

        // The alliance gifts, all opened.
        UIAllianceGifts* gifts = Hub().uiScripts->uiAllianceGifts.get();
        ASSERT_NE(gifts, nullptr);
        engine::widgets::Panel* giftsWindow = nullptr;
        // The window is the nearest panel at or above the gifts object, so the search starts with
        // the object itself and goes up through its parents.
        for (engine::GameObject* o = &gifts->gameObject(); o && !giftsWindow; o = o->parent())
            giftsWindow = o->GetComponent<engine::widgets::Panel>();
        ASSERT_NE(giftsWindow, nullptr);
        UIWindow::Show(giftsWindow, true);
        ASSERT_TRUE(Until([&] { return !gifts->rows.empty(); }, 5))
            << "step 6: the gifts window lists no gift\n" << Dump(&giftsWindow->gameObject());
        // The first row still to be opened. The pointer belongs to the row list, so it is used at
        // once.
        UIAllianceGift* gift = nullptr;
        for (const auto& row : gifts->rows)
            if (row && row->isAvailable && !gift) gift = row.get();
        ASSERT_NE(gift, nullptr) << "step 6: no gift to open\n" << Dump(&giftsWindow->gameObject());
        gift->CollectAllianceGift();
        // Until the request arrives, the server knows no body for this route and LastBody gives
        // "none".
        EXPECT_TRUE(Until([&] {
            return LastBody("city.allianceHandler.collectGift") != "none" &&
                   !GameManager::isUIBlocked;
        })) << "step 6: the gifts never collected";
        UIWindow::CloseAll();
    }

    {
        SCOPED_TRACE("step 7: quests and events");
        ASSERT_TRUE(Until([&] { return !Hub().cityQuests.empty(); })) << "step 7: no city quests";
        // A shared pointer of its own keeps the quest alive when collecting it takes it out of the
        // hub's list.
        std::shared_ptr<CityQuest> completed;
        for (const auto& q : Hub().cityQuests)
            if (q->GetID() == 3) completed = q;
        ASSERT_NE(completed, nullptr) << "step 7: the completed quest 3 is not listed";
        Hub().CollectCityQuest(completed, nullptr);
        ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked &&
                                       LastBody("city.cityHandler.collectQuest") != "none"; }))
            << "step 7: the quest never collected";
        // The id is sent as a string, although GetID() gives a number.
        EXPECT_EQ(LastBody("city.cityHandler.collectQuest"), R"({"questId":"3"})");
        Play(0.5);
        // The server's list has been given half a second to arrive; quest 3 must be gone from it.
        for (const auto& q : Hub().cityQuests)
            EXPECT_NE(q->GetID(), 3) << "step 7: the collected quest is still listed";
        // The day's completed task, from the quests window's daily tasks page.
        UIWindow::Show(Windows().empireQuests.get(), true);
        Play(0.2);
        ASSERT_NE(Hub().uiScripts->uiEmpireQuests, nullptr);
        Hub().uiScripts->uiEmpireQuests->PickQuestsTypes(UIEmpireQuests::QuestsType::DailyTasks);
        // Filled by the search below, which runs again in each frame because the page and its rows
        // appear some frames after the switch. Rows without a task are passed over.
        UIDailyTaskItem* done = nullptr;
        ASSERT_TRUE(Until([&] {
            auto* tasks = engine::Component::FindObjectOfType<UIDailyTasks>();
            if (!tasks) return false;
            for (UIDailyTaskItem* row : tasks->Rows())
                if (row && row->task() && row->task()->Id == 8102) done = row;
            return done != nullptr;
        }, 5)) << "step 7: the completed daily task 8102 is not listed";
        done->CollectDailyTask();
        // Waits for this task's id in the body, so that the request is known to be for the right
        // row.
        EXPECT_TRUE(Until([&] {
            return LastBody("city.cityHandler.collectDailyTask").find("8102") != std::string::npos &&
                   !GameManager::isUIBlocked;
        })) << "step 7: the daily task never collected: "
            << LastBody("city.cityHandler.collectDailyTask");
        UIWindow::CloseAll();
        Play(0.2);
        UIWindow::Show(Windows().eventWindow.get(), true);
        Play(0.5);
        EXPECT_TRUE(Windows().eventWindow->gameObject().activeInHierarchy())
            << "step 7: the event window";
        UIWindow::CloseAll();
    }

    {
        SCOPED_TRACE("step 8: store and items");
        // The server's store packs, each priced by the platform store.
        ASSERT_EQ(GetField<int>(Ask("city.testHandler.storePacksPush"), "code"), 200);
        // Packs and prices come from two sides, the server and the platform store, so a full list
        // can still lack prices. One pack without a price keeps the wait going.
        ASSERT_TRUE(Until([&] {
            if (game.InAppPurchaseStoreItems.size() != 13) return false;
            for (const auto& pack : game.InAppPurchaseStoreItems)
                if (!pack || pack->Price.empty()) return false;
            return true;
        })) << "step 8: the server's 13 packs never all priced (" << game.InAppPurchaseStoreItems.size()
            << " packs)";
        UIWindow::Show(Windows().store.get(), true);
        // Looks for the price as the store formats it, with a comma and the euro sign, anywhere in
        // the window's dump.
        EXPECT_TRUE(Until([&] {
            return Dump(&Windows().store->gameObject()).find("4,99 €") != std::string::npos;
        }, 5)) << "step 8: no store row with its price\n" << Dump(&Windows().store->gameObject());
        UIWindow::CloseAll();

        UIWindow::Show(Windows().items.get(), true);
        Play(0.5);
        EXPECT_TRUE(Windows().items->gameObject().activeInHierarchy()) << "step 8: the items window";
        const auto owned = game.Items->GetMyItems(ItemsHandler::ItemCategory::Resource);
        ASSERT_FALSE(owned.empty()) << "step 8: no resource item owned";
        // The list is a result of its own and the item is shared, so it stays usable after the
        // last one has been spent.
        const std::shared_ptr<Item> item = owned.front();
        const std::int32_t count = game.Items->GetItemsNoOwned(item->Id);
        Hub().UseItem(item, 1, nullptr, std::nullopt);
        // The count must fall by exactly one: a use counted both at the tap and at the server's
        // answer would give count - 2 and fail.
        EXPECT_TRUE(Until([&] { return game.Items->GetItemsNoOwned(item->Id) == count - 1; }))
            << "step 8: item " << item->Id << " still counts " << count;
        EXPECT_NE(LastBody("city.cityHandler.useItem").find(item->Id), std::string::npos)
            << LastBody("city.cityHandler.useItem");
        UIWindow::CloseAll();
    }

    {
        SCOPED_TRACE("step 9: the connection lost and back");
        Play(0.5);
        // Noted before the connection goes. The marches and the alliance serve the failure
        // messages, while the number of tile lines is compared afterwards.
        const std::size_t marches = game.MarchTimers.size();
        const std::size_t buildings = Lines(CityScene::TilesText());
        const std::int32_t alliance_ = game.User->AllianceId();
        Ask("connector.testHandler.closeMe", R"({"delayMs": 0})");
        // Either sign will do: the session may already have dropped its client, or the screen may
        // be blocked while it reconnects. Without this wait the next one could pass on the old
        // connection.
        ASSERT_TRUE(Until([&] { return client.session->Client() == nullptr || GameManager::isUIBlocked; }, 20))
            << "step 9: the lost connection never noticed";
        // Being in the game is not enough here, since the old scene and user may still be there; a
        // live connection is required as well.
        ASSERT_TRUE(Until([&] { return InTheGame() && client.session->Client() != nullptr; }, 45))
            << "step 9: never back in the game";
        Play(1);
        // The test server starts a new connection's city, marches and alliance again from its
        // login data: the model holds exactly what the server now sends, once.
        const Json player = ServerLoginPlayer();
        // Compared with the login data, not with the count from before: the marches sent in step 4
        // are gone on the server and must be gone here too.
        EXPECT_EQ(game.MarchTimers.size(), player.Find("activeMarches")->Size())
            << "step 9: marches duplicated or stale (had " << marches << ")";
        EXPECT_EQ(Lines(CityScene::TilesText()), buildings) << "step 9: the city's tiles";
        EXPECT_TRUE(Until([&] { return Shown(Main().uiRoot.get(), "TopBar") == 1; }, 5))
            << "step 9: the top bar not shown once\n" << Dump(Main().mainUi.get());
        const Json alliance = Ask("city.cityHandler.getAlliance");
        const Json* held = alliance.Find("msg") ? alliance.Find("msg")->Find("alliance") : nullptr;
        ASSERT_NE(held, nullptr);
        // The server is back at the alliance of its login data, so the id from before the loss
        // would be the wrong thing to expect.
        EXPECT_EQ(game.User->AllianceId(), GetField<int>(*held, "id"))
            << "step 9: the alliance against the server's (was " << alliance_ << ")";
        for (const Game::Chatroom r : {Game::Chatroom::Kingdom, Game::Chatroom::Alliance}) {
            // One set for each room, so the same id in both rooms is no error. insert reports
            // false for an id seen before. Messages with id 0 are left out, as they could not be
            // told apart by it.
            std::set<std::uint64_t> ids;
            for (const auto& m : ChatChannels::HistoryOf(game, r))
                if (m && m->Id != 0)
                    EXPECT_TRUE(ids.insert(m->Id).second) << "step 9: chat message twice: " << m->Body;
        }
        EXPECT_FALSE(GameManager::isUIBlocked) << "step 9: input blocked";
        const Json server = CityState();
        EXPECT_EQ(GetField<std::int64_t>(*server.Find("gold"), "amount"),
                  static_cast<std::int64_t>(game.GoldAmount))
            << "step 9: the model's gold against the server's";
    }

    {
        SCOPED_TRACE("step 10: log out, another account");
        AccountManager::LogOutOfAccountWithWindow();
        Play(1);
        AccountManager::StartNewAccount();
        // InTheGame() could still be true for the old account, so the new name has to be there as
        // well.
        ASSERT_TRUE(Until([&] {
            return InTheGame() && game.User->Name().value_or("").starts_with("Newcomer");
        }, 40)) << "step 10: the new account never loaded";
        Play(1);
        EXPECT_TRUE(Until([&] {
            return MainScene::TopBarText().find("Newcomer") != std::string::npos;
        }, 5)) << "step 10: the top bar: " << MainScene::TopBarText();
        ASSERT_NE(Main().userAvatar, nullptr);
        // The sprite's name is checked because an avatar object can exist and be shown while it
        // has no picture.
        EXPECT_FALSE(Main().userAvatar->spriteName().empty())
            << "step 10: the avatar is blank\n" << Dump(&Main().userAvatar->gameObject());
    }
}

}  // namespace
}  // namespace zolt
