// A fresh engine with the start scene's session managers, for the server session and the request
// front: the analytics front, the messaging manager and the session on one object; the persistent
// data folder and both preference stores in a folder of the test's own (so each test is a first
// start unless it writes the cache itself); the outside-service stand-ins at their defaults.
//
// Frames run only when the test steps them. The session's own steps run on the pool and the
// connections' I/O threads in real time, so `StepUntil` steps frames (with a short real pause
// between them) until a condition holds or a real-time deadline passes. The App, and with it
// every connection, is gone before the folder and the stores are closed.
#pragma once

#include "data/TestAutomationControl.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SecurePreferences.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AnalyticsMessaging.h"
#include "engine/sdk/Attribution.h"
#include "engine/support/TempFolder.h"
#include "services/FirebaseManager.h"
#include "services/MetricsManager.h"
#include "engine/ReachabilityVerifier.h"
#include "session/NetworkConnectionManager.h"
#include "session/PomeloManager.h"
#include "session/StartScene.h"
#include "session/QenEnvironment.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zolt::test {

class SessionTest : public ::testing::Test {
protected:
    static constexpr std::string_view kPushToken = "push-token-5ecret";

    SessionTest() {
        engine::sdk::Analytics::Reset();
        engine::sdk::AnalyticsMessaging::Reset();
        engine::sdk::Attribution::Reset();
        engine::sdk::AnalyticsMessaging::ScriptToken(std::string(kPushToken));
        engine::DeviceSettings settings;
        settings.persistentDataPath = folder.path();
        settings.uniqueIdentifier = "device-1";
        engine::Device::Configure(settings);
        engine::Preferences::Open(folder.path());
        engine::SecurePreferences::Open(folder.path());
        QenEnvironment::SetQenVersionName("1.0.0");
        app.emplace();
    }
    ~SessionTest() override {
        app.reset();
        engine::SecurePreferences::Close();
        engine::Preferences::Close();
        engine::Device::Reset();
        QenEnvironment::LoadInstance(QenEnvironment::AssetPath());
        TestAutomationControl::IsTestVersion = false;
        engine::Log::SetLevel(savedLevel);
    }

    // The managers of the start scene; the messaging manager has its token after two frames.
    PomeloManager& MakeManagers() {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        metrics = managers.AddComponent<MetricsManager>();
        managers.AddComponent<FirebaseManager>();
        session = managers.AddComponent<PomeloManager>();
        Step(2);
        return *session;
    }

    // The start scene's watchdog over `session`, verifying `host`:`port` once `objects` is
    // activated (left inactive here), with no start scene to load.
    struct Watchdog {
        engine::GameObject* objects = nullptr;
        engine::ReachabilityVerifier* verifier = nullptr;
        engine::GameObject* overlay = nullptr;
        NetworkConnectionManager* manager = nullptr;
    };
    Watchdog MakeWatchdog(const std::string& host, std::uint16_t port) {
        Watchdog w;
        w.objects = &engine::GameObject::Create("Watchdog");
        w.objects->SetActive(false);
        w.verifier = engine::GameObject::Create("Verifier", w.objects)
                         .AddComponent<engine::ReachabilityVerifier>();
        w.overlay = &engine::GameObject::Create("warningOverlay", w.objects);
        w.manager = w.objects->AddComponent<NetworkConnectionManager>();
        w.manager->internetReachabilityVerifier = w.verifier;
        w.manager->warningOverlay = w.overlay;
        w.verifier->SetTarget(host, port);
        StartScene::ConnectSession(*session);
        SessionLink link = NetworkConnectionManager::Link();
        link.startGameLoading = [] {};  // no start scene here
        NetworkConnectionManager::SetSessionLink(std::move(link));
        return w;
    }

    void Step(int frames = 1) { app->Step(frames); }
    void RunFor(double seconds) { app->RunFor(seconds); }

    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps until the analytics front has sent everything it was given.
    void FlushMetrics() {
        StepUntil([this] { return metrics->WaitingTasks() == 0; });
    }

    // The names of the analytics events sent so far, in order.
    static std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        for (const auto& e : engine::sdk::Analytics::Events()) names.push_back(e.name);
        return names;
    }
    static std::size_t CountSent(std::string_view name) {
        std::size_t n = 0;
        for (const auto& e : engine::sdk::Analytics::Events()) n += e.name == name;
        return n;
    }

    static engine::JsonPtr Latest(const PomeloManager::Value& value) {
        return value.Get().value_or(nullptr);
    }
    static engine::Json Parse(std::string_view text) { return engine::Json::Parse(text).value; }

    std::string ReadFile(std::string_view name) const {
        std::ifstream in(folder / std::string(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteFile(std::string_view name, std::string_view text) const {
        std::ofstream(folder / std::string(name), std::ios::binary) << text;
    }

    // Catch every line, debug and trace included (for the checks that secrets stay out).
    void LogEverything() { engine::Log::SetLevel(engine::LogLevel::Trace); }

    TempFolder folder;
    engine::LogLevel savedLevel = engine::Log::Level();
    engine::LogCapture log;
    std::optional<FreshApp> app;
    MetricsManager* metrics = nullptr;
    PomeloManager* session = nullptr;
};

}  // namespace zolt::test
