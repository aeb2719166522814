// The rankings' requests, each waiting until its reply: "city.leaderboardHandler.getLeaderboard"
// {"type": the board's type name} (the reply's "msg"."rows"), "getLeaderboards" {} (one leader
// per type name), "getPlayersByPower" {} and "getAlliancesByPower" {} (their "rows"), and the
// boards of gathered resources and killed troops by their own routes, each {} (no window asks for
// them: the board request serves the window).
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

engine::Routine RequestManager::RequestLeaderboard(std::string name, Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("type", engine::Json::String(std::move(name)));
    return Send("city.leaderboardHandler.getLeaderboard", std::move(body), response);
}
engine::Routine RequestManager::RequestLeaderboardsLeaders(Response& response) {
    return Send("city.leaderboardHandler.getLeaderboards", engine::Json::Object(), response);
}
engine::Routine RequestManager::RequestPlayersByPower(Response& response) {
    return Send("city.leaderboardHandler.getPlayersByPower", engine::Json::Object(), response);
}
engine::Routine RequestManager::RequestAlliancesByPower(Response& response) {
    return Send("city.leaderboardHandler.getAlliancesByPower", engine::Json::Object(), response);
}
engine::Routine RequestManager::RequestPlayersByResourcesGathered(Response& response) {
    return Send("city.leaderboardHandler.getPlayersByResourcesGathered", engine::Json::Object(),
                response);
}
engine::Routine RequestManager::RequestAlliancesByResourcesGathered(Response& response) {
    return Send("city.leaderboardHandler.getAlliancesByResourcesGathered", engine::Json::Object(),
                response);
}
engine::Routine RequestManager::RequestPlayersByTroopsKilled(Response& response) {
    return Send("city.leaderboardHandler.getPlayersByTroopsKilled", engine::Json::Object(),
                response);
}
engine::Routine RequestManager::RequestAlliancesByTroopsKilled(Response& response) {
    return Send("city.leaderboardHandler.getAlliancesByTroopsKilled", engine::Json::Object(),
                response);
}

}  // namespace zolt
