// The research requests. The research id, the level and the gold price go as texts of their
// exact decimal numbers, which the server reads as numbers: a price above 2^24 must reach it
// unchanged, so no floating-point form is used. The real time goes as a JSON number.
#include "session/RequestManager.h"

#include <string>

namespace zolt {

namespace {

engine::Json Decimal(std::int32_t value) {
    return engine::Json::String(std::to_string(value));
}

}  // namespace

engine::Routine RequestManager::Research(std::int32_t researchId, std::int32_t level,
                                         Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("researchType", Decimal(researchId));
    body.Set("level", Decimal(level));
    return Send("city.researchHandler.start", std::move(body), response);
}

engine::Routine RequestManager::InstantResearch(std::int32_t researchId, std::int32_t level,
                                                std::int32_t realTime, std::int32_t gold,
                                                Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("researchType", Decimal(researchId));
    body.Set("level", Decimal(level));
    body.Set("goldCost", Decimal(gold));
    body.Set("realTime", engine::Json::Number(realTime));
    return Send("city.researchHandler.instantResearch", std::move(body), response);
}

}  // namespace zolt
