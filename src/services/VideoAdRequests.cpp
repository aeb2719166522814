// The rewarded video's request.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

// Not a coroutine itself: it returns the routine of `Send` and passes on `response`, which must
// live as long as that routine uses it.
engine::Routine RequestManager::SendVideoAdWatchedSuccesseful(Response& response,
                                                              std::string speedUpType) {
    engine::Json body = engine::Json::Object();
    body.Set("speedUpType", engine::Json::String(std::move(speedUpType)));
    return Send("city.cityHandler.rewardVideoAdd", std::move(body), response);
}

}  // namespace zolt
