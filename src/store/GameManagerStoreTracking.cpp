// The store-visit messages of the hub: background requests whose replies nothing reads. The
// flag and the pack id travel as JSON strings of their exact decimal digits, so a large id is
// never sent in exponent form.
#include "core/GameManager.h"
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::Json;

engine::Routine Visit(Json body) {
    Response response;
    co_await RequestManager::Instance().LogEnterStore(response, std::move(body));
}

engine::Routine DetailsVisit(std::string externalId) {
    Response response;
    co_await RequestManager::Instance().LogMoreDetailsStorePack(response, std::move(externalId));
}

// {from: "1", "pack id": the id}.
Json FromPack(const char* from, std::int32_t packId) {
    Json body = Json::Object();
    body.Set(from, Json::String("1"));
    body.Set("pack id", Json::String(std::to_string(packId)));
    return body;
}

}  // namespace

void GameManager::LogEnterStore() {
    StartRoutine(Visit(Json::Object()));
}

void GameManager::LogEnterStoreFromSystemMasage(std::int32_t packId) {
    StartRoutine(Visit(FromPack("systemMessage", packId)));
}

void GameManager::LogEnterStoreFromPromoButton(std::int32_t packId) {
    StartRoutine(Visit(FromPack("promoButton", packId)));
}

void GameManager::LogEnterMoreDetailsStorePack(std::string externalId) {
    StartRoutine(DetailsVisit(std::move(externalId)));
}

std::string GameManager::GetNumbers(std::string_view input) {
    std::string digits;
    for (const char c : input)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

}  // namespace zolt
