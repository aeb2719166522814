// The hub's send-home of the embassy's received reinforcements, which the embassy's demolish
// awaits.
#include "city/EmbassyBuildingDetails.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

// Asks the server to send the reinforcements home and, on OK, releases the troops held locally.
// Any other code, 0 included, shows an error notification instead. Both paths then wait a frame
// before the awaiting routine resumes. The interface is not blocked here; that is left to the
// caller.
engine::Routine GameManager::ISendReinforcementsHome() {
    Response response;
    co_await RequestManager::Instance().SendReinforcementsHome(response);
    if (response.Code == Response::OK) {
        if (const auto& details = Game::Instance().EmbassyDetails) details->ReleaseTroops();
    } else {
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                               ScriptLocalization::PleaseTryAgainLater(),
                               std::string("error_icon"));
    }
    co_await engine::NextFrame();
}

}  // namespace zolt
