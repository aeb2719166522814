// The reinforcements' requests.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

engine::Routine RequestManager::SendReinforcementsHome(Response& response) {
    return Send("city.cityHandler.releaseReinforcements", engine::Json::Object(), response);
}

// Both coordinates go out as JSON numbers under "x" and "y", unchecked here: any range test is up
// to the caller.
engine::Routine RequestManager::CheckTargetEmbassy(std::uint32_t x, std::uint32_t y,
                                                   Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("x", engine::Json::Number(x));
    body.Set("y", engine::Json::Number(y));
    return Send("city.cityHandler.getTargetEmbassy", std::move(body), response);
}

// Sends one key, never both: a `playerID` of at least 1 wins and `kingdomId` is then ignored. So
// 42 sends {"playerId": 42}, while 0 with kingdom 7 sends {"kingdomId": 7}.
engine::Routine RequestManager::RecallReinforcements(std::int32_t playerID, Response& response,
                                                     std::int32_t kingdomId) {
    engine::Json body = engine::Json::Object();
    if (playerID >= 1)
        body.Set("playerId", engine::Json::Number(playerID));
    else
        body.Set("kingdomId", engine::Json::Number(kingdomId));
    return Send("city.cityHandler.recallReinforcements", std::move(body), response);
}

}  // namespace zolt
