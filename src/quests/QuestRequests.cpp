// The quest requests. The quest ones send {"questId"} with the id's exact decimal digits as a
// JSON string, so an id of eight digits or more travels as written; the daily-task ones send
// their task id or chest points as JSON numbers.
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <string_view>

namespace zolt {

namespace {

// Each request below that carries a quest id goes through here, so they share one body shape and
// only the route tells them apart. This is no coroutine itself: it returns the routine that `Send`
// makes. `response` is passed on by reference, so the caller must keep it alive for as long as
// that routine may use it.
engine::Routine SendQuestId(RequestManager& requests, std::string_view route, std::int32_t questId,
                            Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("questId", engine::Json::String(std::to_string(questId)));
    // The route is copied into a string of its own and the body is moved, so neither argument
    // refers to this function's frame after it returns.
    return requests.Send(std::string(route), std::move(body), response);
}

}  // namespace

engine::Routine RequestManager::CollectCityQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.collectQuest", questId, response);
}
// Dismissing is called `skipQuest` in the route, so searching for the method's name does not find
// it.
engine::Routine RequestManager::DismissCityQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.skipQuest", questId, response);
}
engine::Routine RequestManager::StartDailyQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.startDailyQuest", questId, response);
}
engine::Routine RequestManager::StartAllianceQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.startAllianceQuest", questId, response);
}
engine::Routine RequestManager::StartVipQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.startVipQuest", questId, response);
}
// The quest's kind is told by the route alone: a daily, an alliance and a VIP quest with id 7 send
// the same body.
engine::Routine RequestManager::CollectDailyQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.collectDailyQuest", questId, response);
}
engine::Routine RequestManager::CollectAllianceQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.collectAllianceQuest", questId, response);
}
engine::Routine RequestManager::CollectVipQuest(std::int32_t questId, Response& response) {
    return SendQuestId(*this, "city.cityHandler.collectVipQuest", questId, response);
}

engine::Routine RequestManager::CollectDailyTask(std::int32_t taskId, Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("taskId", engine::Json::Number(taskId));
    return Send("city.cityHandler.collectDailyTask", std::move(body), response);
}
// The chest is named by its points, not by its place in the strip.
engine::Routine RequestManager::CollectThresholdChest(std::int32_t threshold, Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("threshold", engine::Json::Number(threshold));
    return Send("city.cityHandler.collectThresholdChest", std::move(body), response);
}
// The body is an empty object, since there is nothing to choose.
engine::Routine RequestManager::ResetDailyTasks(Response& response) {
    return Send("city.cityHandler.resetDailyTasks", engine::Json::Object(), response);
}

}  // namespace zolt
