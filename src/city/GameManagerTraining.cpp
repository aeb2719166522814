// The hub's start of a training batch and its request. The batch's timer and the trained troops
// come by their pushes (city/TrainingPushes.cpp), so the reply's code is all that is read: a
// refused start changes nothing and shows nothing.
#include "core/GameManager.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

namespace {

engine::Routine Train(std::uint32_t tier, std::uint32_t type, std::uint32_t amount) {
    Response response;
    GameManager::BlockUI();
    // Counted as asked for, whatever the server answers.
    AppsFlyerManager::TrackTrainTroops(tier, type, amount);
    co_await RequestManager::Instance().Train(tier, type, amount, response);
    if (response.Code == Response::OK)
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::startTrain);
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::StartTrain(std::uint32_t tier, std::uint32_t type, std::uint32_t amount) {
    StartRoutine(Train(tier, type, amount));
}

engine::Routine RequestManager::Train(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                                      Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("tier", engine::Json::Number(tier));
    body.Set("type", engine::Json::Number(type));
    body.Set("amount", engine::Json::Number(amount));
    return Send("city.cityHandler.startTrain", std::move(body), response);
}

}  // namespace zolt
