// The marches' requests.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

engine::Routine RequestManager::StartMarch(engine::Json marchJson, Response& response) {
    return Send("city.cityHandler.startMarch", std::move(marchJson), response);
}

engine::Routine RequestManager::StartGatheringRecall(std::uint64_t gatheringId,
                                                     Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("gatheringId", engine::Json::Number(gatheringId));
    return Send("city.cityHandler.goHome", std::move(body), response);
}

engine::Routine RequestManager::StartRally(engine::Json marchJson, Response& response) {
    return Send("city.cityHandler.startRally", std::move(marchJson), response);
}

engine::Routine RequestManager::CancelStartRally(Response& response) {
    return Send("city.cityHandler.cancelRally", engine::Json::Object(), response);
}

}  // namespace zolt
