// zolt-client: the client's start on its own. It starts the bundled Pomelo test server (or uses
// one already running, `--gate-port=N`), logs in the way the start scene does (the gate, then the
// connector, then the two login-data requests) and prints each step of the road with the
// analytics event it logs. It ends with 0 once the init and post-init data have arrived and the
// connection is still up at the end, and with a clear error and a non-zero status when they have
// not within `--timeout` seconds or the connection was down at the end.
//
// After the login it stays in the city for `--follow` seconds (default 6; 0: none) and prints the
// city's top bar each time a push moves it (the bundled server sends some every 2 s), the city's
// 53 tiles once, and the queue's timer bars and idle rows each time they change (the bars count
// down once a second), each tile, bar and row as one line of its `Dump`; then it opens the 2D map
// around the castle through the view switch for `--map` seconds (default 4; 0: none) and prints
// the tiles drawn and the records they show (the 3D map's tiles with --view-map-mode=Normal3D).
//
// Options: --gate-port=N (a server on 127.0.0.1:N, none started), --ntp-port=N (with
// --gate-port: that server's network clock, UDP on 127.0.0.1:N), --timeout=S (default 30),
// --follow=S, --map=S, --server-lifetime=S (how long the bundled server waits for a sign of
// life of this client before it ends, default 30; the client gives one every second, so the
// server lasts as long as the run),
// --fresh (a temporary persistent data folder: a first start, nothing cached), --verbose (the
// log's info lines too), --view-map-mode=M (the world map's renderer: Normal2D, the default,
// Normal3D or AugmentedReality; also a line of data/client.ini), TEST_VERSION (test automation: after the login the tapper works the
// game scene for 60 s; status 4 when it found nothing to tap), and the device settings of
// `engine::DeviceSettings` ("--persistent-path=...", ...).
//
// What is contacted: the game server on 127.0.0.1 only (the bundled one, or the one of
// --gate-port). The clock offset is asked of the bundled server's network clock on 127.0.0.1
// too, or with --gate-port of the one --ntp-port names; with --gate-port and no --ntp-port it is
// not asked at all (offset 0). The bundled server also serves the asset bundles packed from
// tests/server/bundles at build time (the promotional packs' artwork, the city's animations) on a
// loopback port, and the bundle manager downloads them from there; with --gate-port they come
// from the host of data/bundles.ini, which names none as shipped. The platform store stand-in
// sells what data/inAppStoreSettings.json lists. Once the promotional packs' artwork has arrived
// the run prints their names, and the full-screen promotion once it shows (the second launch of
// a player who finished the onboarding).
#include "app/ClientStart.h"
#include "app/TestServer.h"
#include "city/CityScene.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ViewMapModeSetting.h"
#include "data/AssetBundles/BundleSettings.h"
#include "data/AutoClicker.h"
#include "data/NTPTime.h"
#include "data/TestAutomationControl.h"
#include "engine/App.h"
#include "engine/ControlEscape.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/sdk/Analytics.h"
#include "engine/widgets/Label.h"
#include "map/AR/MapController.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"
#include "services/MetricsManager.h"
#include "session/MyClientPomelo.h"
#include "session/NetworkConnectionManager.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "session/RequestManager.h"
#include "session/StartSceneManager.h"
#include "store/IAPStoreManager.h"
#include "store/IAPStoreProduct.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPack.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"

#include <fmt/format.h>

#include <signal.h>
#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace zolt;
using engine::App;
using engine::GameObject;
using engine::Json;
using engine::JsonPtr;
using engine::Log;

struct Options {
    std::optional<std::uint16_t> gatePort;
    std::optional<std::uint16_t> ntpPort;
    double timeout = 30.0;
    double follow = 6.0;
    double map = 4.0;
    int serverLifetime = 30;
    bool fresh = false;
    bool verbose = false;
    bool help = false;
    std::string error;
};

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

Options ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    for (std::string_view arg : args) {
        if (arg.starts_with("--gate-port=")) {
            std::uint16_t port = 0;
            if (!ParseNumber(arg.substr(12), port) || port == 0)
                options.error = fmt::format("{}: not a port", arg);
            options.gatePort = port;
        } else if (arg.starts_with("--ntp-port=")) {
            std::uint16_t port = 0;
            if (!ParseNumber(arg.substr(11), port) || port == 0)
                options.error = fmt::format("{}: not a port", arg);
            options.ntpPort = port;
        } else if (arg.starts_with("--timeout=")) {
            int seconds = 0;
            if (!ParseNumber(arg.substr(10), seconds) || seconds <= 0)
                options.error = fmt::format("{}: not a number of seconds", arg);
            options.timeout = seconds;
        } else if (arg.starts_with("--follow=")) {
            int seconds = -1;
            if (!ParseNumber(arg.substr(9), seconds) || seconds < 0)
                options.error = fmt::format("{}: not a number of seconds", arg);
            options.follow = seconds;
        } else if (arg.starts_with("--map=")) {
            int seconds = -1;
            if (!ParseNumber(arg.substr(6), seconds) || seconds < 0)
                options.error = fmt::format("{}: not a number of seconds", arg);
            options.map = seconds;
        } else if (arg.starts_with("--server-lifetime=")) {
            int seconds = 0;
            if (!ParseNumber(arg.substr(18), seconds) || seconds <= 0)
                options.error = fmt::format("{}: not a number of seconds", arg);
            options.serverLifetime = seconds;
        } else if (arg.starts_with(ViewMapModeSetting::kOption)) {
            if (!ViewMapModeSetting::Parse(arg.substr(ViewMapModeSetting::kOption.size())))
                options.error = fmt::format("{}: not a map mode", arg);
        } else if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        }
    }
    return options;
}

// What a step of the road means, by the analytics event it logs and the one before it: a
// failed gate step is told apart by how far the attempt came.
std::string_view Describe(std::string_view event, std::string_view before) {
    if (event.starts_with("START_CONNECT_POMELO_CLIENT_")) return "connected, handshake sent";
    if (event.starts_with("END_CONNECT_POMELO_CLIENT_")) return "handshake accepted";
    if (event.starts_with("GATE_CONNECT_ERROR_RETRY_")) {
        if (before.starts_with("START_CONNECT_POMELO_CLIENT_"))
            return "gate reached, handshake failed, retry in 2 s";
        if (before == "START_QUERY_GATE") return "gate query unanswered, retry in 2 s";
        return "gate unreachable, retry in 2 s";
    }
    if (event == "START_QUERY_GATE") return "gate query sent (gate.gateHandler.queryEntry)";
    if (event == "END_QUERY_GATE") return "gate named a connector, configuration in hand";
    if (event == "START_CONNECTOR_ENTRY") return "login sent (connector.entryHandler.entry)";
    if (event == "END_CONNECTOR_ENTRY") return "connector answered the login";
    if (event == "ON_APPLICATION_QUIT") return "quit, connection closed";
    return "";
}

// Prints the road as it goes: every analytics event when it reaches the analytics service, and
// every published session value. The values are noted on the pool as soon as they are set, with
// the number of events logged by then, so each line comes out right after the events before it.
class RoadReport final : public engine::Component {
public:
    RoadReport(PomeloManager& session, MetricsManager& metrics, double follow, double map)
        : session_(session), metrics_(metrics), cachedConfigId_(CachedConfigId(session)),
          follow_(follow), map_(map) {}

    bool succeeded() const { return succeeded_; }
    std::uint64_t taps() const { return taps_; }
    void SetLoadingLabel(engine::widgets::Label* label) { loadingLabel_ = label; }
    const std::string& failure() const { return failure_; }
    const std::string& lastStep() const { return lastStep_; }

    // Prints what has reached the analytics service since the last call, and the lines of the
    // values that came after those events.
    void PrintEvents() {
        const auto events = engine::sdk::Analytics::Events();
        FlushLines();
        for (; printed_ < events.size(); FlushLines()) {
            const std::string& name = events[printed_++].name;
            fmt::print("  {:<40} {}\n", name, Describe(name, lastStep_));
            lastStep_ = name;
        }
        std::fflush(stdout);
    }

protected:
    void Awake() override {
        using engine::Scheduler;
        auto on = [this](PomeloManager::Value& value, void (RoadReport::*show)(const Json&)) {
            subscriptions_.push_back(value.Subscribe(
                Scheduler::Pool, [this, show](const JsonPtr& v) { (this->*show)(*v); }));
        };
        on(session_.GateData, &RoadReport::ShowGate);
        on(session_.UserData, &RoadReport::ShowUser);
        on(session_.InitData, &RoadReport::ShowInit);
        on(session_.PostInitData, &RoadReport::ShowPostInit);
    }

    void Update() override {
        PrintEvents();
        ShowLoading();
        if (init_ && postInit_ && !loggedIn_ && metrics_.WaitingTasks() == 0 && NothingPending() &&
            engine::SceneManager::GetActiveSceneName() == "Main") {
            loggedIn_ = true;
            tapUntil_ = App::Current().clock().time() + kTapSeconds;
            followUntil_ = App::Current().clock().time() + follow_;
            if (follow_ > 0)
                fmt::print("zolt-client: in the city; following the server's pushes for {:g} s\n",
                           follow_);
            if (TestAutomationControl::IsTestVersion)
                fmt::print("zolt-client: TEST_VERSION: the tapper runs for {:g} s\n", kTapSeconds);
            const NTPSettings clock = NTPTime::Settings();
            const auto offset = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    Game::Instance().TimeOffset())
                                    .count();
            if (NTPTime::selectedPool().empty())
                fmt::print("zolt-client: network clock not asked, offset {} ms\n", offset);
            else
                fmt::print("zolt-client: network clock offset {} ms (asked of {}:{})\n", offset,
                           NTPTime::selectedPool(), clock.port);
        }
        if (!loggedIn_ || succeeded_) return;
        ShowTopBar();
        ShowCity();
        ShowStore();
        const double now = App::Current().clock().time();
        if (TestAutomationControl::IsTestVersion && now < tapUntil_) {
            CountTaps();
            return;
        }
        if (now < followUntil_) return;
        if (map_ > 0 && !TestAutomationControl::IsTestVersion) {
            if (mapUntil_ == 0) {
                OpenMap();
                mapUntil_ = now + map_;
                return;
            }
            if (now < mapUntil_) return;
            ShowMap();
        }
        if (TestAutomationControl::IsTestVersion)
            fmt::print("zolt-client: TEST_VERSION: done, {} taps\n", taps_);
        succeeded_ = true;
        App::Current().Quit();
    }

private:
    static constexpr double kTapSeconds = 60;

    // The configuration this run starts with: its id when the cached configuration is there too
    // (the gate sends none for that id), else none. Read before the road starts.
    static std::string CachedConfigId(const PomeloManager& session) {
        std::error_code ec;
        if (!std::filesystem::exists(session.persistentConfigPath(), ec)) return {};
        return session.GetConfigId();
    }

    // The view switch's way to the map: the cells subscribed afresh, the grid rebuilt on the castle.
    void OpenMap() {
        GameManager* hub = GameManager::Instance();
        GameObject* button = hub && hub->uiComponents ? hub->uiComponents->switchViewButton.get()
                                                      : nullptr;
        auto* view = button ? button->GetComponent<UISwitchViewButton>() : nullptr;
        if (!view) {
            fmt::print("  map: the scene has no view switch\n");
            return;
        }
        UIHooks::ResubscribeMapCellsOnEnable();
        UIHooks::RefreshMapGridOnEnable();
        view->OpenKingdomView();
        fmt::print("zolt-client: on the {} map for {:g} s\n", On3D() ? "3D" : "2D", map_);
        std::fflush(stdout);
    }

    static bool On3D() { return GameManager::ViewMapMode != ViewMapMode::Normal2D; }

    // The 3D map's tiles in use around the point under its camera.
    static void Show3DMap() {
        const AR::MapController* map = AR::MapController::Instance();
        if (!map) {
            fmt::print("  map: no 3D map\n");
            return;
        }
        const engine::Vector2 r = map->currentGridRefencePoint;
        fmt::print("  map: 3D, {} tiles around {},{}\n", map->usedTiles.size(), r.x, r.y);
        std::fflush(stdout);
    }

    // The tiles of the 2D map by kind, and every record they show.
    void ShowMap() {
        if (On3D()) {
            Show3DMap();
            return;
        }
        const KingdomGridHandler* grid = KingdomGridHandler::Instance();
        if (!grid) {
            fmt::print("  map: no 2D grid\n");
            return;
        }
        std::map<std::string, int> kinds;
        std::vector<std::string> records;
        static constexpr const char* names[] = {"none",    "terrain", "resource", "castle",
                                                "monster", "landmark", "wonder",  "forest"};
        for (const WorldTile* tile : grid->DisplayedTiles()) {
            const auto kind = static_cast<std::size_t>(tile->_tileType);
            ++kinds[kind < std::size(names) ? names[kind] : "other"];
            if (tile->IsTerrain() || tile->IsWonderForest()) continue;
            const engine::Vector2 p = tile->GetGridPosition();
            std::string line = fmt::format("{} at {},{}: {}", names[kind < 8 ? kind : 0], p.x, p.y,
                                           tile->GetSpriteName());
            if (tile->descriptiveLabelDisplay && tile->descriptiveLabelDisplay->gameObject().activeSelf())
                line += fmt::format(" \"{}\"", tile->descriptiveLabelDisplay->processedText());
            if (tile->levelLabelDisplay && tile->levelLabelDisplay->gameObject().activeSelf())
                line += " level " + tile->levelLabelDisplay->text();
            if (tile->IsMonster() && tile->monsterNameLabel)
                line += fmt::format(" \"{}\" level {}", tile->monsterNameLabel->text(),
                                    tile->GetLevel());
            records.push_back(std::move(line));
        }
        const engine::Vector2 r = grid->currentGridRefferencePoint;
        std::string summary;
        for (const auto& [kind, count] : kinds)
            summary += fmt::format("{}{} {}", summary.empty() ? "" : ", ", count, kind);
        fmt::print("  map: {} tiles around {},{} ({})\n", grid->DisplayedTiles().size(), r.x, r.y,
                   summary);
        for (const std::string& line : records)
            fmt::print("    {}\n", engine::EscapeControls(line));
        std::fflush(stdout);
    }

    // The city's top bar, each time it changes.
    void ShowTopBar() {
        std::string bar = MainScene::TopBarText();
        if (bar == topBar_) return;
        topBar_ = std::move(bar);
        fmt::print("  top bar: {}\n", engine::EscapeControls(topBar_));
        std::fflush(stdout);
    }

    // The tiles once, then the queue each time it changes.
    void ShowCity() {
        if (!tilesShown_) {
            tilesShown_ = true;
            PrintLines("city tiles", CityScene::TilesText());
        }
        std::string queue = CityScene::QueueText();
        if (queue == queue_) return;
        queue_ = std::move(queue);
        PrintLines(fmt::format("queue at {:.0f} s", App::Current().clock().time()), queue_);
    }
    // The promotional packs whose artwork has arrived, and the full-screen promotion once it
    // shows, with its price.
    void ShowStore() {
        const IAPStoreManager* store = IAPStoreManager::Instance();
        if (store && store->assetBundlePacks.size() != promoPacks_) {
            promoPacks_ = store->assetBundlePacks.size();
            std::string names;
            for (const auto& pack : store->assetBundlePacks)
                names += (names.empty() ? "" : ", ") + pack->BundleName;
            fmt::print("  store: promotional packs with artwork: {}\n", names);
            std::fflush(stdout);
        }
        GameManager* hub = GameManager::Instance();
        const UIPromoDisplay* display =
            hub && hub->uiScripts ? hub->uiScripts->uiPromoDisplay.get() : nullptr;
        const UIPromoPack* view = display ? display->uiPromoPack.get() : nullptr;
        if (promoShown_ || !display || !display->IsPromoVisible || !view || !view->storeProduct ||
            !view->titleText || view->titleText->text().empty())
            return;
        promoShown_ = true;
        const auto pack = std::dynamic_pointer_cast<IAPStoreProductAssetBundle>(view->storeProduct);
        fmt::print("  store: full-screen promotion {}: \"{}\", price \"{}\"\n",
                   pack ? pack->BundleName : view->storeProduct->ProductBackEndId,
                   view->titleText->text(),
                   view->priceText ? view->priceText->text() : std::string());
        std::fflush(stdout);
    }
    static void PrintLines(std::string_view title, std::string_view lines) {
        fmt::print("  {}:\n", title);
        std::size_t start = 0;
        while (start < lines.size()) {
            std::size_t end = lines.find('\n', start);
            if (end == std::string_view::npos) end = lines.size();
            fmt::print("    {}\n", engine::EscapeControls(lines.substr(start, end - start)));
            start = end + 1;
        }
        std::fflush(stdout);
    }

    void CountTaps() {
        if (auto* tapper = engine::Component::FindObjectOfType<AutoClicker>())
            taps_ = tapper->tapCount();
    }

    // The start scene's loading text, each time it changes.
    void ShowLoading() {
        if (!loadingLabel_ || loadingLabel_->text() == loadingText_) return;
        loadingText_ = loadingLabel_->text();
        if (!loadingText_.empty())
            fmt::print("  start scene: {}\n", engine::EscapeControls(loadingText_));
    }

    // --- on the pool
    void ShowGate(const Json& gate) {
        const std::string id = GetField<std::string>(gate, "configId");
        const Json* config = gate.Find("config");
        Note(fmt::format("GateData: connector {}:{}, configuration {} ({} entries, {})",
                         GetField<std::string>(gate, "host"), GetField<std::int32_t>(gate, "port"),
                         id, config ? config->Size() : 0,
                         !id.empty() && id == cachedConfigId_ ? "from the cache"
                                                              : "sent by the gate"));
    }
    void ShowUser(const Json& user) {
        const int code = GetField<std::int32_t>(user, "code");
        const Json* msg = user.Find("msg");
        const Json* record = msg ? msg->Find("user") : nullptr;
        // The player's number, the key the user record is read from.
        Note(fmt::format("UserData: code {} ({}), user {}", code, RequestManager::CodeName(code),
                         record && record->Find("id") ? GetField<std::string>(*record, "id")
                                                      : std::string("(none)")));
        if (code != Response::OK) {
            engine::PostTo(engine::Scheduler::MainThread, [this, code] {
                failure_ = fmt::format("the server did not log the player in: {}",
                                       RequestManager::CodeName(code));
                App::Current().Quit();
            });
            return;
        }
        Note("GetGameData: the hub asks for city.cityHandler.initGame and postInitGame");
    }
    void ShowInit(const Json& init) {
        Note(fmt::format("InitData: {} entries", init.Size()));
        engine::PostTo(engine::Scheduler::MainThread, [this] { init_ = true; });
    }
    void ShowPostInit(const Json& post) {
        Note(fmt::format("PostInitData: {} entries", post.Size()));
        engine::PostTo(engine::Scheduler::MainThread, [this] { postInit_ = true; });
    }
    void Note(std::string line) {
        const std::size_t logged =
            engine::sdk::Analytics::Events().size() + metrics_.WaitingTasks();
        std::lock_guard lock(linesMutex_);
        lines_.emplace_back(logged, std::move(line));
    }

    // --- on the main thread
    void FlushLines() {
        std::lock_guard lock(linesMutex_);
        std::size_t i = 0;
        for (; i < lines_.size() && lines_[i].first <= printed_; ++i)
            fmt::print("{}\n", lines_[i].second);
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    bool NothingPending() const {
        std::lock_guard lock(linesMutex_);
        return lines_.empty();
    }

    PomeloManager& session_;
    MetricsManager& metrics_;
    const std::string cachedConfigId_;
    std::vector<engine::Subscription> subscriptions_;
    mutable std::mutex linesMutex_;
    std::vector<std::pair<std::size_t, std::string>> lines_;  // events logged before, line
    std::size_t printed_ = 0;
    std::size_t promoPacks_ = 0;
    bool promoShown_ = false;
    bool init_ = false;
    bool postInit_ = false;
    bool loggedIn_ = false;
    bool succeeded_ = false;
    double tapUntil_ = 0;
    double follow_ = 0;
    double followUntil_ = 0;
    double map_ = 0;
    double mapUntil_ = 0;
    std::string topBar_;
    bool tilesShown_ = false;
    std::string queue_;
    std::uint64_t taps_ = 0;
    std::string failure_;
    std::string lastStep_ = "none";
    std::string loadingText_;
    engine::Ref<engine::widgets::Label> loadingLabel_;
};

// The bundled server's sign of life from this client, once a second while the frames run.
class ServerKeepAlive final : public engine::Component {
public:
    explicit ServerKeepAlive(app::TestServer& server) : server_(server) {}

protected:
    void Update() override {
        const double now = App::Current().clock().time();
        if (now < next_) return;
        next_ = now + 1;
        server_.KeepAlive();
    }

private:
    app::TestServer& server_;
    double next_ = 0;
};

// Whether the session's connection is up: a connector client that is open and whose heartbeats
// the watchdog has not missed.
bool ConnectedNow(const PomeloManager& session) {
    const std::shared_ptr<PomeloClient> client = session.Client();
    if (!client || client->disposed() || client->isDisposing()) return false;
    const NetworkConnectionManager* watchdog = NetworkConnectionManager::TryInstance();
    return !watchdog || watchdog->CurrentState() != GameStates::NoHeartbeat;
}

bool IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

int Run(const Options& options, const std::filesystem::path& folder, const std::string& host,
        std::uint16_t gatePort, app::TestServer& server) {
    App app(engine::ClockMode::Real);
    app.SetFrameDelta(1.0 / 30.0);
    RoadReport* report = nullptr;
    std::uint64_t loaded = 0;
    const app::ClientObjects client =
        app::StartClient(app, folder, host, gatePort, [&](const app::ClientObjects& objects) {
            objects.managers->AddComponent<ServerKeepAlive>(server);
            report = objects.managers->AddComponent<RoadReport>(*objects.session, *objects.metrics,
                                                                options.follow, options.map);
            loaded = engine::SceneManager::AddSceneLoaded([](const std::string& name) {
                fmt::print("zolt-client: scene \"{}\" active\n", name);
            });
        });
    MetricsManager* metrics = client.metrics;
    if (auto* start = StartSceneManager::Instance())
        report->SetLoadingLabel(start->progressBarText);
    fmt::print("zolt-client: logging in through the gate at {}:{}\n", host, gatePort);
    std::fflush(stdout);
    app.RunFor(options.timeout + options.follow + options.map +
               (TestAutomationControl::IsTestVersion ? 60.0 : 0.0));
    engine::SceneManager::RemoveSceneLoaded(loaded);

    int status = 0;
    if (report->succeeded() && TestAutomationControl::IsTestVersion && report->taps() == 0) {
        fmt::print(stderr, "zolt-client: error: the tapper found nothing to tap\n");
        status = 4;
    } else if (report->succeeded() && !ConnectedNow(*client.session)) {
        fmt::print(stderr,
                   "zolt-client: error: logged in, but the connection to the server was down at "
                   "the end\n");
        status = 5;
    } else if (report->succeeded()) {
        fmt::print(
            "zolt-client: logged in; init and post-init data received; connected at the end\n");
    } else if (!report->failure().empty()) {
        fmt::print(stderr, "zolt-client: error: {}\n", engine::EscapeControls(report->failure()));
        status = 3;
    } else {
        fmt::print(stderr,
                   "zolt-client: error: no init and post-init data after {:g} s (last step: "
                   "{})\n",
                   options.timeout, report->lastStep());
        status = 1;
    }
    app.SendApplicationQuit();
    for (int frame = 0; frame < 30 && metrics->WaitingTasks() != 0; ++frame) app.Step();
    report->PrintEvents();
    std::fflush(stdout);
    // Every object disabled while the scenes are whole: what tidies itself up when disabled
    // (the 3D map's tiles, pooled rows) does so before the tree is taken apart.
    std::vector<engine::Scene*> scenes{&engine::SceneManager::GetActiveScene()};
    if (&client.managers->scene() != scenes.front()) scenes.push_back(&client.managers->scene());
    for (engine::Scene* scene : scenes)
        for (GameObject* root : scene->rootObjects()) root->SetActive(false);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // `--test-client HOST PORT`: the small connection test window, nothing else.
    if (zolt::HasTestClientOption(argc, argv)) return zolt::RunTestClient(argc, argv);
    // A sign of life written to a bundled server that has already ended must not end the client.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const Options options = ParseOptions(args);
    if (options.help) {
        fmt::print(
            "zolt-client [--gate-port=N [--ntp-port=N]] [--timeout=S] [--follow=S] [--map=S] "
            "[--server-lifetime=S] [--fresh] "
            "[--verbose] "
            "[--view-map-mode=Normal2D|Normal3D|AugmentedReality] "
            "[TEST_VERSION] "
            "[device settings]\n"
            "Starts the bundled test server (unless --gate-port names a running one on "
            "127.0.0.1), logs in and prints each step of the road.\n");
        return 0;
    }
    if (!options.error.empty()) {
        fmt::print(stderr, "zolt-client: error: {}\n", options.error);
        return 2;
    }
    Log::SetLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    TestAutomationControl::SetCommandLine(argc, argv);
    TestAutomationControl::IsTestVersion =
        TestAutomationControl::HasTestArgument(TestAutomationControl::CommandLine());

    engine::DeviceSettings settings = engine::DeviceSettings::FromCommandLine(argc, argv);
    std::filesystem::path freshFolder;
    if (options.fresh) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zolt-client-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            fmt::print(stderr, "zolt-client: error: cannot make a temporary data folder\n");
            return 2;
        }
        freshFolder = pattern;
        settings.persistentDataPath = freshFolder;
    }
    engine::Device::Configure(settings);
    const std::filesystem::path folder = engine::Device::PersistentDataPath();
    GameManager::ViewMapMode = ViewMapModeSetting::Read(ViewMapModeSetting::DefaultFile(), args);

    app::TestServer server;
    std::string host = "127.0.0.1";
    std::uint16_t gatePort = options.gatePort.value_or(0);
    if (!options.gatePort) {
        std::string error;
        const auto started = std::chrono::steady_clock::now();
        // The bundled server moves gold, resources and power every 2 s once the player is in.
        server.SetExtraArguments({"--live-pushes", "2"});
        // It lasts as long as this run: it ends when this process goes or stops giving signs
        // of life.
        server.SetKeepAlive(std::chrono::seconds(options.serverLifetime));
        // It serves the bundles packed at build time, as an edition's content host does.
        const std::filesystem::path bundles = ZOLT_TEST_BUNDLES;
        std::error_code missing;
        if (std::filesystem::exists(bundles / "Android" / "Android", missing))
            server.SetBundles(bundles);
        if (!server.Start(std::filesystem::path(ZOLT_SOURCE_DIR) / "tests/server/run.js",
                          std::chrono::seconds(30), std::chrono::seconds(0), error)) {
            fmt::print(stderr, "zolt-client: error: {}\n{}\n", error, server.LogTail());
            return 2;
        }
        host = server.host();
        gatePort = server.gatePort();
        // The clock query goes to the server's own network clock, never out of this machine.
        if (server.sntpPort() != 0) {
            NTPSettings clock;
            clock.servers = {server.host()};
            clock.port = server.sntpPort();
            NTPTime::Configure(clock);
        }
        if (server.contentPort() != 0) {
            AssetBundles::BundleSettings content = AssetBundles::BundleSettings::Current();
            content.contentHost = fmt::format("http://{}:{}/", server.host(), server.contentPort());
            content.legacyContentHost = content.contentHost;
            AssetBundles::BundleSettings::Configure(content);
            fmt::print("zolt-client: asset bundles from the test server at {}\n",
                       content.contentHost);
        } else {
            Log::Info("zolt-client: the test server serves no asset bundles");
        }
        fmt::print(
            "zolt-client: test server ready in {:.1f} s (gate {}:{}, connector {})\n",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), host,
            gatePort, server.connectorPort());
    }
    if (options.gatePort) {
        // The clock is asked on the server's host only: at the port named, or not at all.
        NTPSettings clock;
        clock.servers.clear();
        if (options.ntpPort) {
            clock.servers = {host};
            clock.port = *options.ntpPort;
        }
        NTPTime::Configure(clock);
    }
    if (!IsLoopback(host)) {
        fmt::print(stderr, "zolt-client: error: {} is not a loopback address\n", host);
        return 2;
    }
    fmt::print("zolt-client: data folder {}{}\n", folder.string(),
               options.fresh ? " (fresh: a first start)" : "");

    const int status = Run(options, folder, host, gatePort, server);
    server.Stop();
    if (!freshFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(freshFolder, ec);
    }
    return status;
}
