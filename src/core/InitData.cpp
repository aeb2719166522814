// The init data's reading order. Each step reads only its own key; the steps of the profile, of
// the hero and the city, and of the quests and social lists live in their own files.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/Landmark.h"

namespace zolt {

using engine::Json;
using engine::Log;

void GameManager::LoadInitData(const Json& data) {
    if (!Game::OnMainThread("LoadInitData")) return;
    if (!data.IsObject()) {
        Log::Warning("init data: not an object; ignored");
        return;
    }
    if (const Json* landmarks = data.Find("landmarks")) LoadInitLandmarks(*landmarks);
    if (const Json* device = data.Find("device")) {
        if (const Json* settings = device->Find("pushNotificationSettings"))
            CreatePushSettingsObject(*settings);
    }
    const Json* player = data.Find("player");
    if (!player) return;
    if (!player->IsObject()) {
        Log::Warning("init data: \"player\" is not an object; ignored");
        return;
    }
    GetPLAYERJsonSpecific(*player);
    LoadInitProfile(*player);
    LoadInitHero(*player);
    LoadInitAccounts(*player);
    LoadInitCity(*player);
    LoadInitQuestsAndSocial(*player);
}

}  // namespace zolt
