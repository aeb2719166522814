// The hub's claim of a rewarded video's speed-up, at the end of a login. The speed-up window is
// cleared and refreshed whatever the reply.
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "items/UISpeedUpItems.h"
#include "services/VideoAdHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

namespace {

using engine::Log;
using engine::Preferences;

engine::Routine ClaimSpeedUp(std::string speedUpType) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().SendVideoAdWatchedSuccesseful(response, speedUpType);
    if (UISpeedUpItems* window = UISpeedUpItems::instance.get()) {
        window->ClearWindow();
        window->RefreshView();
    }
    if (response.Code == 0) {
        // Not sent, or the connection closed: nothing was claimed, so the key stays for the
        // claim after the next login, and no cool-down starts.
        Log::Warning("GameManager.VideoAdSuccessView: \"{}\" not claimed; kept for the next login",
                     speedUpType);
    } else {
        Log::Info("GameManager.VideoAdSuccessView: \"{}\" answered {}", speedUpType,
                  RequestManager::CodeName(response.Code));
        Game::Instance().LastViewedVideoAd = Utils::ServerNow();
        Preferences::DeleteKey(VideoAdHandler::kSpeedUpKey);
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::VideoAdSuccessView() {
    if (!Preferences::HasKey(VideoAdHandler::kSpeedUpKey)) {
        Log::Warning("GameManager.VideoAdSuccessView: no \"{}\" to claim",
                     VideoAdHandler::kSpeedUpKey);
        return;
    }
    StartRoutine(ClaimSpeedUp(Preferences::GetString(VideoAdHandler::kSpeedUpKey)));
}

}  // namespace zolt
