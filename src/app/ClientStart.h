// `ClientStart`: the client's start as the executable wires it, shared with the tests that play
// the whole game: the platform store stand-in's catalogue (data/inAppStoreSettings.json), the
// preferences in the data folder, the push messaging's registration token, the long-lived
// managers object (the analytics front, the messaging and attribution managers, the session aimed
// at the gate), the bundle manager when a content host is named, the start scene with the game scene's builder and the account
// overlay, its first frame, the sound player kept over the game scene's load, and the start
// scene's managers linked to the session. The start scene's watchdog then waits for a verified
// network and starts the login; the game scene activates once the gate has answered. Main
// thread, with the App already made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zolt::engine {
class App;
class GameObject;
}  // namespace zolt::engine

namespace zolt {
class MetricsManager;
class PomeloManager;
}  // namespace zolt

namespace zolt::app {

struct ClientObjects {
    engine::GameObject* managers = nullptr;
    MetricsManager* metrics = nullptr;
    PomeloManager* session = nullptr;
};

// `addComponents` runs on the managers object once the session is on it and before the start
// scene loads (the executable's road report subscribes to the session's values there).
ClientObjects StartClient(engine::App& app, const std::filesystem::path& dataFolder,
                          const std::string& host, std::uint16_t gatePort,
                          const std::function<void(const ClientObjects&)>& addComponents = {});

}  // namespace zolt::app
