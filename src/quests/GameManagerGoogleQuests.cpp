// The hub's game-services quests: tell the game server that a platform quest started, and claim
// its reward there. Failures are only logged; nothing is retried.
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Log;

// The texts are taken by value and moved into the routine, so they do not depend on the caller's
// strings while the request waits.
void GameManager::StartGoogleQuest(std::string questId, std::string eventId, DateTime startDate,
                                   DateTime endDate, std::int32_t milestone) {
    StartRoutine(
        IStartGoogleQuest(std::move(questId), std::move(eventId), startDate, endDate, milestone));
}

void GameManager::ClaimGoogleQuestReward(std::string questId) {
    StartRoutine(IClaimGoogleQuestReward(std::move(questId)));
}

// Raises no blocker and shows the player nothing; the outcome goes to the log alone.
engine::Routine GameManager::IStartGoogleQuest(std::string questId, std::string eventId,
                                               DateTime startDate, DateTime endDate,
                                               std::int32_t milestone) {
    Response response;
    co_await RequestManager::Instance().StartGoogleQuest(
        response, std::move(questId), std::move(eventId), startDate, endDate, milestone);
    // Any other code, including that of a request without an answer, falls through to the error
    // lines.
    if (response.Code == Response::OK) {
        Log::Info("START GOOGLE QUEST SUCCESFUL");
        co_return;
    }
    Log::Error("FAILED GOOGLE QUEST START; CODE:{}", response.Code);
    // A reply may carry no message, so the pointer is tested before the text is written.
    if (response.Message) Log::Error("----- MESSAGE: {}", response.Message->Write());
}

// Unlike the start, a successful claim is shown to the player. No blocker is raised during the
// wait.
engine::Routine GameManager::IClaimGoogleQuestReward(std::string questId) {
    Response response;
    co_await RequestManager::Instance().ClaimGoogleQuestReward(response, std::move(questId));
    // Returning here keeps the modal below for an OK reply only; a failed claim leaves a log line
    // and nothing on screen.
    if (response.Code != Response::OK) {
        Log::Error("FAILED GOOGLE QUEST CLAIM REWARD");
        co_return;
    }
    Log::Info("CLAIMED GOOGLE QUEST REWARD SUCCESFUL");
    ShowGeneralModal(ScriptLocalization::GoogleQuests(), "",
                     ScriptLocalization::GoogleQuestRewardCollected(), true);
}

}  // namespace zolt
