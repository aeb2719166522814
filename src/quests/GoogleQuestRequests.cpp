// The game-services quests' requests, each waiting until its reply. The dates go as written, in
// universal time, "yyyy-MM-ddTHH:mm:ss.fffZ"; the milestone as the JSON string of its exact
// decimal digits (a number from 10^7 on would otherwise risk exponent text).
#include "data/DateTime.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

std::string IsoText(DateTime when) {
    return Utils::FormatDateValue(when);
}

}  // namespace

engine::Routine RequestManager::StartGoogleQuest(Response& response, std::string questId,
                                                 std::string eventId, DateTime startDate,
                                                 DateTime endDate, std::int32_t milestone) {
    engine::Json body = engine::Json::Object();
    body.Set("startAt", engine::Json::String(IsoText(startDate)));
    body.Set("finishAt", engine::Json::String(IsoText(endDate)));
    body.Set("milestone", engine::Json::String(std::to_string(milestone)));
    body.Set("questId", engine::Json::String(std::move(questId)));
    body.Set("eventId", engine::Json::String(std::move(eventId)));
    return Send("city.googleQuestsHandler.start", std::move(body), response);
}

engine::Routine RequestManager::ClaimGoogleQuestReward(Response& response, std::string questId) {
    engine::Json body = engine::Json::Object();
    body.Set("questId", engine::Json::String(std::move(questId)));
    return Send("city.googleQuestsHandler.collect", std::move(body), response);
}

engine::Routine RequestManager::GetCompletedQuests(Response& response) {
    return Send("city.googleQuestsHandler.getCompletedQuests", engine::Json::Object(), response);
}

}  // namespace zolt
