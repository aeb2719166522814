// The finished events' requests and the running event's members, each with an empty object and
// waiting until its reply.
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

engine::Routine RequestManager::GetUserEventHistory(Response& response) {
    return Send("city.cityHandler.getEventsHistory", engine::Json::Object(), response);
}
engine::Routine RequestManager::GetAllianceEventHistory(Response& response) {
    return Send("city.allianceHandler.getEventsHistory", engine::Json::Object(), response);
}
engine::Routine RequestManager::GetKvKEventHistory(Response& response) {
    return Send("city.cityHandler.getKingdomEventsHistory", engine::Json::Object(), response);
}
engine::Routine RequestManager::GetAllianceEventMembers(Response& response) {
    return Send("city.allianceHandler.eventMembers", engine::Json::Object(), response);
}
engine::Routine RequestManager::GetAllianceKVKEventMembers(Response& response) {
    return Send("city.allianceHandler.kvkEventMembers", engine::Json::Object(), response);
}

}  // namespace zolt
