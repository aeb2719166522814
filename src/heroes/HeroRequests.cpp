// The heroes' requests. Every value travels as a JSON number.
#include "session/RequestManager.h"

namespace zolt {

engine::Routine RequestManager::HireKnight(std::uint32_t knightID, Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("knightId", engine::Json::Number(knightID));
    return Send("city.cityHandler.hireKnight", std::move(body), response);
}

}  // namespace zolt
