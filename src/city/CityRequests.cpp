// The construction queue's requests. Every value travels as a JSON number.
#include "session/RequestManager.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace zolt {

namespace {

// The keys arrive as views, so each is copied into a string for Set; the pair {"slot", 2} ends up
// as the member "slot": 2.
engine::Json Numbers(std::initializer_list<std::pair<std::string_view, std::int32_t>> members) {
    engine::Json body = engine::Json::Object();
    for (const auto& [key, value] : members)
        body.Set(std::string(key), engine::Json::Number(value));
    return body;
}

}  // namespace

// The queue index goes out under the key "slot", the name that UseFreeSpeedUpUpgrade uses as well.
engine::Routine RequestManager::CreateBuilding(Response& response, std::int32_t tileId,
                                               std::int32_t buildingTypeId, std::int32_t index) {
    return Send("city.cityHandler.startUpgrade",
                Numbers({{"tile_id", tileId}, {"type_id", buildingTypeId}, {"slot", index}}),
                response);
}

engine::Routine RequestManager::InstantBuild(Response& response, std::int32_t tileId,
                                             std::int32_t buildingTypeId, std::int32_t level,
                                             std::int32_t realTime) {
    return Send("city.cityHandler.instantBuild",
                Numbers({{"tile_id", tileId},
                         {"type_id", buildingTypeId},
                         {"level", level},
                         {"realTime", realTime}}),
                response);
}

// The tile's key is "tileId" here and "tile_id" in the two build requests, so one key can't be
// shared among them.
engine::Routine RequestManager::InstantDemolish(std::int32_t tileId, Response& response) {
    return Send("city.cityHandler.instantDemolish", Numbers({{"tileId", tileId}}), response);
}

// Calls the same handler as UseFreeSpeedUp; only the "slot" member sets the two requests apart.
engine::Routine RequestManager::UseFreeSpeedUpUpgrade(Response& response, std::int32_t index) {
    return Send("city.cityHandler.useFreeSpeedUp", Numbers({{"slot", index}}), response);
}

// The body is an empty object, so no slot is named.
engine::Routine RequestManager::UseFreeSpeedUp(Response& response) {
    return Send("city.cityHandler.useFreeSpeedUp", engine::Json::Object(), response);
}

}  // namespace zolt
