// The daily login reward's collect: the request and the hub's routine that runs it.
#include "core/GameManager.h"
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt {

// Each flag is written only when it is set, so a false one is a missing key. With only `videoAd`
// set the body is {"videoAd": true}; with none set it is an empty object.
engine::Routine RequestManager::CollectDailyReward(Response& response, bool videoAd,
                                                   bool facebookLike, bool autoClose) {
    engine::Json body = engine::Json::Object();
    if (videoAd) body.Set("videoAd", engine::Json::Bool(true));
    if (facebookLike) body.Set("facebookLike", engine::Json::Bool(true));
    if (autoClose) body.Set("autoClose", engine::Json::Bool(true));
    return Send("city.cityHandler.collectDailyBonus", std::move(body), response);
}

void GameManager::CollectDailyBonus(DailyBonusCollected callback, bool videoAd, bool facebookLike,
                                    bool autoClose) {
    StartRoutine(ICollectDailyBonus(std::move(callback), videoAd, facebookLike, autoClose));
}

engine::Routine GameManager::ICollectDailyBonus(DailyBonusCollected callback, bool videoAd,
                                                bool facebookLike, bool autoClose) {
    Response response;
    co_await RequestManager::Instance().CollectDailyReward(response, videoAd, facebookLike,
                                                           autoClose);
    // Runs whatever the code was, and before any modal is shown. This routine raises no blocker
    // itself, so one that is wanted during the request must be raised before it.
    UnBlockUI();
    co_await engine::EndOfFrame();
    // Any code but OK counts as not collected, a request without an answer included.
    const bool collected = response.Code == Response::OK;
    if (!collected)
        ShowGeneralModal(ScriptLocalization::ActionNotCompleted(), "",
                         ScriptLocalization::PleaseTryAgainLater(), true);
    // Runs on success and failure alike, after the modal call, with the raw code so that the
    // receiver can tell failures apart.
    if (callback) callback(collected, response.Code);
}

}  // namespace zolt
