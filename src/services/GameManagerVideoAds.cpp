// The hub's rewarded videos: the show, and the claim of a video's speed-up at the end of a login.
// The speed-up window is cleared and refreshed whatever the claim's reply.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "items/UISpeedUpItems.h"
#include "services/ServiceSettings.h"
#include "services/VideoAdHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

using engine::Log;
using engine::Preferences;
using engine::sdk::RewardedVideo;

engine::Routine ShowVideo(std::string placement, RewardedVideo::Handler onResult) {
    GameManager::BlockUI();
    RewardedVideo::Show(placement, std::move(onResult));
    co_await engine::EndOfFrame();
    GameManager::UnBlockUI();
}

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

void GameManager::WatchVideoAd(RewardedVideo::Handler onResult) {
    const std::string& placement = ServiceSettings::Instance().VideoAdsPlacement;
    if (!RewardedVideo::IsReady(placement)) {
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               std::string("Video not available for the moment."),
                               ScriptLocalization::PleaseTryAgainLater(), std::string("error_icon"));
        return;
    }
    StartRoutine(ShowVideo(placement, std::move(onResult)));
}

void GameManager::VideoAdSuccessView() {
    if (!Preferences::HasKey(VideoAdHandler::kSpeedUpKey)) {
        Log::Warning("GameManager.VideoAdSuccessView: no \"{}\" to claim",
                     VideoAdHandler::kSpeedUpKey);
        return;
    }
    StartRoutine(ClaimSpeedUp(Preferences::GetString(VideoAdHandler::kSpeedUpKey)));
}

}  // namespace zolt
