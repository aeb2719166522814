// The hub's bookkeeping of the player's own marches, gatherings and rally start timers, shared by
// the login data and the march and rally pushes.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "engine/Log.h"
#include "marches/GatheringTimer.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"

#include <algorithm>
#include <utility>

namespace zolt {

namespace {

// With the hook slot empty, the timer is still listed by the caller but nothing is shown.
void Display(const std::shared_ptr<QueueTimer>& timer) {
    if (SocialHooks::DisplayTimer) SocialHooks::DisplayTimer(timer);
}

// A listed timer takes the new one's times and the new one is dropped (the listed one keeps its
// text); otherwise the new one is listed and shown.
template <typename Timer, typename Matches>
void KeepOnePerId(std::vector<std::shared_ptr<Timer>>& timers, std::shared_ptr<Timer> timer,
                  Matches matches) {
    // Empty entries are passed over, so the matcher can use its argument without a null check.
    const auto listed =
        std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t && matches(*t); });
    // The listed object itself is updated, not swapped, so whatever already holds that pointer
    // sees the new times.
    if (listed != timers.end()) {
        (*listed)->SetRealTime(timer->RealTime());
        (*listed)->SetTimeLeft(timer->TimeLeft());
        return;
    }
    timers.push_back(timer);
    Display(timer);
}

}  // namespace

// A march sent again replaces its old entry and moves to the end of the list. The id is read first
// because the march is moved into the list at the end.
void GameManager::AddPlayerMarchInfo(const engine::Json& node) {
    auto march = std::make_shared<PlayerMarchCacheResource>(node);
    const std::uint64_t id = march->MarchID();
    RemovePlayerMarchInfo(id);
    SetMarchTimer(std::make_shared<MarchTimer>(node), id);
    m_PlayerMarchesInfo.push_back(std::move(march));
    UpdateActiveMarchesViews.Raise();
    UpdateMarchMenu.Raise();
}

// Empty entries go out along with the match, and an unknown id still raises the event. The march's
// timer in Game's list is not touched here, so a later SetMarchTimer with the same id finds it
// again.
void GameManager::RemovePlayerMarchInfo(std::uint64_t id) {
    std::erase_if(m_PlayerMarchesInfo, [id](const auto& m) { return !m || m->MarchID() == id; });
    UpdateMarchMenu.Raise();
}

void GameManager::SetMarchTimer(std::shared_ptr<MarchTimer> timer, std::uint64_t marchId) {
    if (!timer) return;
    KeepOnePerId(Game::Instance().MarchTimers, std::move(timer),
                 [marchId](const MarchTimer& t) { return t.MarchID() == marchId; });
}

void GameManager::AddPlayerGatheringInfo(const engine::Json& node) {
    auto gathering = std::make_shared<PlayerGatheringCacheResource>(node);
    const std::uint64_t id = gathering->gatheringId();
    // A gathering new to the list skips the removal, and with it the removal's own menu event.
    const bool listed = std::any_of(m_PlayerGatheringsInfo.begin(), m_PlayerGatheringsInfo.end(),
                                    [id](const auto& g) { return g && g->gatheringId() == id; });
    // The listed timer is ended here and given the new time just below, so it keeps its bar.
    if (listed) RemovePlayerGatheringInfo(id);
    SetGatheringTimer(std::make_shared<GatheringTimer>(node), id);
    m_PlayerGatheringsInfo.push_back(std::move(gathering));
    UpdateActiveMarchesViews.Raise();
    UpdateMarchMenu.Raise();
}

void GameManager::RemovePlayerGatheringInfo(std::uint64_t id) {
    std::erase_if(m_PlayerGatheringsInfo,
                  [id](const auto& g) { return !g || g->gatheringId() == id; });
    // The timer is set to zero but stays in the list, which is what lets SetGatheringTimer match
    // it by id later.
    for (const auto& timer : Game::Instance().GatheringTimers)
        if (timer && timer->GahteringId() == id) timer->SetTimeLeft(0);
    UpdateMarchMenu.Raise();
}

void GameManager::SetGatheringTimer(std::shared_ptr<GatheringTimer> timer,
                                    std::uint64_t gatheringId) {
    if (!timer) return;
    KeepOnePerId(Game::Instance().GatheringTimers, std::move(timer),
                 [gatheringId](const GatheringTimer& t) { return t.GahteringId() == gatheringId; });
}

void GameManager::SetStartRallyTimer(std::shared_ptr<StartRallyTimer> rallyTimer,
                                     std::uint32_t rallyID) {
    if (!rallyTimer) {
        engine::Log::Warning("SetStartRallyTimer: no timer for rally {}; ignored", rallyID);
        return;
    }
    // A timer without an ActiveRally never matches. When one does match, it keeps its own
    // ActiveRally and takes only the times.
    KeepOnePerId(Game::Instance().StartRallyTimers, std::move(rallyTimer),
                 [rallyID](const StartRallyTimer& t) {
                     return t.ActiveRally && t.ActiveRally->ID == rallyID;
                 });
}

void GameManager::SetRallyIndicator() {
    const Game& game = Game::Instance();
    // Both ends count: rallies of 5 and 15 minutes turn the sign on, those of 4 and 16 do not.
    const auto calling = [](const auto& entry) {
        return entry.second && entry.second->Minutes >= 5 && entry.second->Minutes <= 15;
    };
    const auto count =
        std::count_if(game.Rallies.begin(), game.Rallies.end(), calling) +
        std::count_if(game.DefensiveRallies.begin(), game.DefensiveRallies.end(), calling);
    // The hook is called for a count of zero too, which is how the sign goes off again. One rally
    // of 10 minutes and one of 60 give a count of 1, so it shows.
    if (SocialHooks::ShowRallyIndicator) SocialHooks::ShowRallyIndicator(count > 0);
}

}  // namespace zolt
