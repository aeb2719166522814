// The friends' gold gift requests.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

// The reply is written through `response`, so the caller must keep it alive until the returned
// routine has finished.
engine::Routine RequestManager::RequestGoldSent(Response& response) {
    return Send("city.facebookHandler.getGoldSent", engine::Json::Object(), response);
}

// The list and the name go into the body unchecked: an empty list or name is sent as it is.
engine::Routine RequestManager::SendGold(Response& response, engine::Json users,
                                         std::string myFBUserName) {
    engine::Json body = engine::Json::Object();
    body.Set("fbUsers", std::move(users));
    body.Set("fbName", engine::Json::String(std::move(myFBUserName)));
    return Send("city.facebookHandler.sendGold", std::move(body), response);
}

engine::Routine RequestManager::CollectGoldReceived(Response& response) {
    return Send("city.facebookHandler.collectGoldReceived", engine::Json::Object(), response);
}

}  // namespace zolt
