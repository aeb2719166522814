// The hub's start of a heal batch and its request. The batch's timer, the troops left injured
// and the resources come by their pushes (city/HealingPushes.cpp), so the reply's code is read
// and nothing acts on it: a refused heal changes nothing and shows nothing.
#include "city/HealSelection.h"
#include "core/GameManager.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

namespace {

engine::Routine Heal(engine::Json selection, bool instant) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().StartHeal(response, selection, instant);
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::StartHeal(const engine::Json& selection, bool instant) {
    StartRoutine(Heal(selection.Clone(), instant));
    MetricsManagerHandler::Log_ActionCityView({"Start Heal"});
}

engine::Routine RequestManager::StartHeal(Response& response, const engine::Json& selection,
                                          bool instant) {
    engine::Json body = engine::Json::Object();
    body.Set("troops", engine::Json::String(HealSelectionText(selection)));
    body.Set("instant", engine::Json::Bool(instant));
    return Send("city.cityHandler.startHeal", std::move(body), response);
}

}  // namespace zolt
