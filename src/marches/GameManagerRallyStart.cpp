// The start of a rally from the troop selection. Its request and routine come with the rally
// operations; until then the troop selection's rally starts reach this stand-in.
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

void GameManager::StartRally(std::int32_t minutes, engine::Vector2 coordFinished,
                             const engine::Json& troopsJson, bool usedQueueMax, bool lordInMarch,
                             bool canKeepShield, std::optional<std::string> fortName) {
    (void)minutes;
    (void)coordFinished;
    (void)troopsJson;
    (void)usedQueueMax;
    (void)lordInMarch;
    (void)canKeepShield;
    (void)fortName;
    engine::NotBuiltYet("GameManager::StartRally");
}

}  // namespace zolt
