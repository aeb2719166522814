/*
 * Asks the server for the report list with an empty body, or for a single report by its id, and
 * hands each answer to the caller's response.
 */
#include "session/RequestManager.h"

namespace zolt {

using engine::Json;

engine::Routine RequestManager::GetReports(Response& response) {
    return Send("city.cityHandler.getReports", Json::Object(), response);
}

engine::Routine RequestManager::ReadReport(std::int32_t reportId, Response& response) {
    Json body = Json::Object();
    body.Set("reportId", Json::Number(reportId));
    return Send("city.messagesHandler.readReport", std::move(body), response);
}

}  // namespace zolt
