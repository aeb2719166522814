// The world map's cell subscription requests. The flags travel only when set, as the JSON
// literal true; the ids as JSON numbers.
#include "engine/Log.h"
#include "session/RequestManager.h"

#include <string_view>
#include <utility>

namespace zolt {

namespace {

engine::Json ZonesBody(engine::Json zones, std::string_view flag, bool set) {
    engine::Json body = engine::Json::Object();
    body.Set("zones", std::move(zones));
    if (set) body.Set(std::string(flag), engine::Json::Bool(true));
    return body;
}

}  // namespace

engine::Routine RequestManager::SubscribeOnMapZone(engine::Json zones, Response& response,
                                                   bool isFirstSubscribe) {
    if (isFirstSubscribe) engine::Log::Info("map-------fs");
    return Send("map.mapHandler.subscribe",
                ZonesBody(std::move(zones), "firstSubscribe", isFirstSubscribe), response,
                RequestWait::GiveUpAfter6s);
}

engine::Routine RequestManager::UnsubscribeOnMapZone(engine::Json zones, Response& response,
                                                     bool isLastUnsubscribe) {
    if (isLastUnsubscribe) engine::Log::Info("map-------lu");
    return Send("map.mapHandler.unSubscribe",
                ZonesBody(std::move(zones), "lastUnsubscribe", isLastUnsubscribe), response,
                RequestWait::GiveUpAfter6s);
}

}  // namespace zolt
