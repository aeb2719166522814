// Any JSON document as the "player" object of the init data's quest, march and social-list steps
// on a hub, and as each of their records: nothing crashes or hangs, whatever the kinds and values.
#include <cstdint>
#include <string_view>

#include "account/FBGoldReceived.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "heroes/HeroStamina.h"
#include "heroes/Knight.h"
#include "marches/IncomingMarch.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "quests/DailyTask.h"

#include <memory>

using zolt::engine::Json;

namespace {

zolt::GameManager& Hub() {
    static zolt::engine::App app(zolt::engine::ClockMode::Manual);
    static zolt::GameManager* hub = [] {
        zolt::engine::Log::SetConsole(false);
        return zolt::engine::GameObject::Create("GameManager").AddComponent<zolt::GameManager>();
    }();
    return *hub;
}

// What the steps only add to, emptied between inputs so the model stays small.
void ClearAddedTo() {
    zolt::Game& game = zolt::Game::Instance();
    game.MarchTimers.clear();
    game.GatheringTimers.clear();
    game.StartRallyTimers.clear();
    game.Rallies.clear();
    game.DefensiveRallies.clear();
    game.ActiveReinforcements.clear();
    game.Knights.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zolt::GameManager& hub = Hub();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    zolt::Game::Instance().Knights[1] = std::make_shared<zolt::Knight>(1, doc);
    if (doc.IsObject()) hub.LoadInitQuestsAndSocial(doc);
    hub.UpdateAllCompletedQuests();
    hub.UpdateAllAvailableQuests();

    auto rally = std::make_shared<zolt::Rally>(doc);
    const zolt::Rally merged(*rally, doc);
    const zolt::StartRallyTimer timer(rally);
    (void)timer.TimeLeft();
    const zolt::IncomingMarch incoming(doc);
    (void)incoming.TimeLeft();
    (void)zolt::HeroStamina(doc).Amount();
    (void)zolt::DailyTask(doc).GetTitle();
    (void)zolt::FBGoldReceived(doc).ExpireTime();
    ClearAddedTo();
    return 0;
}
