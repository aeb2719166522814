// The requests of the alliance store and of the kingdom titles.
#include "engine/Json.h"
#include "session/RequestManager.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;

// The response is handed on by reference, here and in the requests below, so the caller must keep
// it alive until the routine has ended.
engine::Routine RequestManager::PurchaseAllianceStoreItem(Response& response, std::string id,
                                                          std::uint32_t amount) {
    Json body = Json::Object();
    body.Set("id", Json::String(std::move(id)));
    // The amount travels as decimal text, 5 as "5", not as a JSON number.
    body.Set("amount", Json::String(std::to_string(amount)));
    body.Set("store", Json::String("alliance"));
    return Send("city.storeItemsHandler.purchaseItem", std::move(body), response);
}

// The kingdom id is text in this request, while AssignWonderTitle sends it as a number.
engine::Routine RequestManager::RequestGetWonderTitles(std::string kingdomId,
                                                       Response& response) {
    Json body = Json::Object();
    body.Set("kingdomId", Json::String(std::move(kingdomId)));
    return Send("city.wonderHandler.getTitles", std::move(body), response);
}

// userId names the player who receives the title, titleId a WonderTitleKind value such as 2 for
// the queen.
engine::Routine RequestManager::AssignWonderTitle(std::int32_t kingdomId, std::int32_t userId,
                                                  std::int32_t titleId, Response& response) {
    Json body = Json::Object();
    body.Set("kingdomId", Json::Number(kingdomId));
    body.Set("userId", Json::Number(userId));
    body.Set("titleId", Json::Number(titleId));
    return Send("city.wonderHandler.assignTitle", std::move(body), response);
}

}  // namespace zolt
