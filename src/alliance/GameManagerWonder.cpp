// The hub's kingdom-title operations: who holds the titles of a kingdom, and the king giving one.
#include "alliance/AllianceSupport.h"
#include "alliance/WonderTitle.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Runs as a coroutine: the request fills response while this routine waits, and a kingdom's titles
// are then written into the entries already in Game::WonderTitles. Entries are neither created nor
// removed here.
engine::Routine FetchTitles(std::int32_t realKingdomId) {
    // Lives in the coroutine frame, so it spans the wait and ends at whichever co_return is taken.
    const alliance::BlockedMeanwhile blocked;
    Response response;
    co_await RequestManager::Instance().RequestGetWonderTitles(std::to_string(realKingdomId),
                                                               response);
    // Whatever the answer, the holders of another kingdom (or of an older reply) go.
    for (const auto& [id, title] : Game::WonderTitles)
        if (title) title->Reset();
    // The reset above has already run, so after a failed request the titles stay without holders.
    // This return and the one for a missing list both come before the event is raised.
    if (response.Code != Response::OK) co_return;
    const Json* titles = response.Message ? response.Message->Find("titles") : nullptr;
    if (!titles) {
        Log::Error("Error receiveing titles");
        co_return;
    }
    for (const Json& element : titles->Elements()) {
        if (!element.IsObject()) continue;
        const auto titleId = GetField<std::uint32_t>(element, "titleId");
        // Looked up with find, since operator[] would add an empty entry for an unknown id. Such
        // an id is logged and skipped, and the elements after it are still read.
        const auto found = Game::WonderTitles.find(titleId);
        if (found == Game::WonderTitles.end() || !found->second) {
            Log::Error("Title not found! Title id:{}", titleId);
            continue;
        }
        found->second->AssignPlayer(element);
    }
    GameManager::UpdateWonderTitles.Raise();
}

// The callback is taken by value so that the coroutine frame owns it until the answer arrives. It
// may be empty, and otherwise gets true only for an OK answer.
engine::Routine GiveTitle(std::int32_t kingdomId, std::int32_t userId, std::int32_t titleId,
                          std::function<void(bool)> callback) {
    const alliance::BlockedMeanwhile blocked;
    Response response;
    co_await RequestManager::Instance().AssignWonderTitle(kingdomId, userId, titleId, response);
    if (callback) callback(response.Code == Response::OK);
}

}  // namespace

void GameManager::GetWonderTitles(std::int32_t realKingdomId) {
    StartRoutine(FetchTitles(realKingdomId));
}

void GameManager::AssignTitle(std::int32_t kingdomId, std::int32_t userId, std::int32_t titleId,
                              std::function<void(bool success)> callback) {
    StartRoutine(GiveTitle(kingdomId, userId, titleId, std::move(callback)));
}

}  // namespace zolt
