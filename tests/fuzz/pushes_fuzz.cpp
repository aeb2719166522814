// Any JSON document as the message of each of the 43 general push routes, of the four
// construction routes (both builders running), of the two research routes, of the two training
// routes, of the two healing routes (each refresh twice: to install a record, then to move
// it) and of the two incoming-march routes (a refresh twice, its troop rows read, then the end), on the hub of a built game scene, then the frames that run their queued window work:
// nothing crashes or hangs, whatever the kinds and values the server sends.
#include <cstdint>
#include <string_view>

#include "HubFuzzScene.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/MapHooks.h"
#include "marches/IncomingMarch.h"
#include "services/GameScene.h"

#include <cstdlib>
#include <memory>

using zolt::engine::Json;

namespace {

zolt::engine::App& TheApp() {
    return *zolt::fuzz::HubFuzzApp();
}

zolt::GameManager& Hub() {
    return zolt::fuzz::HubFuzzScene();
}

// A running construction in each builder slot: a new building on tile 3, an upgrade beyond the
// city's tiles.
void InstallConstructions() {
    const char* const timers[] = {
        R"({"time_left": 30, "real_time": 60, "tile_id": 3, "type_id": 6, "level": 1})",
        R"({"time_left": 30, "real_time": 60, "tile_id": 60, "type_id": 1, "level": 6})"};
    zolt::fuzz::InstallConstructions(timers);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zolt::GameManager& hub = Hub();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    zolt::Game& game = zolt::Game::Instance();
    game.User = std::make_shared<zolt::User>(
        Json::Parse(R"({"id": 7, "name": "Me", "allianceId": 3, "k": 1})").value);
    for (const auto& route : zolt::GameManager::GeneralPushRoutes()) (hub.*route.handler)(doc);
    InstallConstructions();
    const auto& timers = zolt::GameManager::TimerPushRoutes();
    for (std::size_t i = 0; i < 4 && i < timers.size(); ++i) (hub.*timers[i].handler)(doc);
    for (const std::size_t i : {4, 4, 5})
        if (i < timers.size()) (hub.*timers[i].handler)(doc);
    for (const std::string_view name :
         {"onRefreshTrainTimer", "onRefreshTrainTimer", "onFinishTrainTimer",
          "onRefreshHealTroopsTimer", "onRefreshHealTroopsTimer", "onFinishHealTroopsTimer"})
        for (const auto& route : timers)
            if (route.route == name) (hub.*route.handler)(doc);
    game.MaxTroopsTierLevel = 5;
    for (int i = 0; i < 2; ++i)
        if (zolt::MapHooks::OnRefreshIncomingMarch) zolt::MapHooks::OnRefreshIncomingMarch(doc);
    for (const auto& march : hub.PlayerIncomingMarches()) {
        (void)march->GetTroopsTypesBasic();
        (void)march->GetTroopsTypesAdvanced();
    }
    if (zolt::MapHooks::OnFinishIncomingMarch) zolt::MapHooks::OnFinishIncomingMarch(doc);
    // The queued window work, one task a frame, and the refused redraws of the frame step.
    TheApp().Step(8);
    zolt::fuzz::ClearPushAdditions();
    return 0;
}
