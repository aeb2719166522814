// The hub's rally start, from the troop selection: the peace shield dropped before the request
// (unless `canKeepShield`, a monster-fort rally) as for a hostile march and put back when the
// server refuses the start, since no rally then exists and the server still holds the shield;
// all modals hidden; then "city.cityHandler.startRally" {"minutes", "troops", "x", "y",
// "usedAutoSelect", "useHero"?} with the UI blocked. The rally arrives by push; a refusal shows
// the one-rally toast naming the fort (nothing without a name).
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "marches/PeaceShieldBoosts.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"

#include <optional>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

constexpr const char* kErrorIcon = "error_icon";

engine::Routine IStartRally(Json message, std::string fortName,
                            PeaceShieldBoosts::Boosts dropped) {
    GameManager::BlockUI();
    Log::Info("IStartRally json: {}", message.Write());
    Response response;
    co_await RequestManager::Instance().StartRally(std::move(message), response);
    if (response.Code != Response::OK) {
        PeaceShieldBoosts::Restore(dropped, "Rally start");
        std::string text = ScriptLocalization::OneRallyPerPlayerPerAllianceMessageMonsterFort();
        if (!text.empty()) {
            text = ScriptLocalization::Replace(std::move(text), "{MONSTER_FORT}", fortName);
            ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::Notice(), text,
                                   std::string(kErrorIcon));
        }
    }
    co_await engine::NextFrame();
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::StartRally(std::int32_t minutes, engine::Vector2 coordFinished,
                             const Json& troopsJson, bool usedQueueMax, bool lordInMarch,
                             bool canKeepShield, std::optional<std::string> fortName) {
    Log::Info("StartRally()");
    PeaceShieldBoosts::Boosts dropped;
    if (!canKeepShield) dropped = PeaceShieldBoosts::Drop();
    UIModal::HideAll();
    Json message = Json::Object();
    message.Set("minutes", Json::Number(minutes));
    message.Set("troops", troopsJson.IsObject() ? troopsJson.Clone() : Json::Object());
    message.Set("x", Json::Number(coordFinished.x));
    message.Set("y", Json::Number(coordFinished.y));
    message.Set("usedAutoSelect", Json::String(usedQueueMax ? "True" : "False"));
    if (lordInMarch) message.Set("useHero", Json::Number(1));
    StartRoutine(IStartRally(std::move(message), fortName.value_or(std::string()), std::move(dropped)));
}

}  // namespace zolt
