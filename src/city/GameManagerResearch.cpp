// The hub's research actions, called by the requirements window's research mode, the install of
// a research record, and the test that every research stands at its maximum. Each action is a
// routine on the hub: block, one request, unblock. Only a reply of 200 counts as done (0 means
// the request never reached the server, or its connection closed).
#include "city/Research.h"
#include "city/ResearchTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Requirements.h"
#include "data/ResearchTypes.h"
#include "engine/Log.h"
#include "services/AppsFlyerManager.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::Log;

// Starts timed and instant research, installs the research timer and answers whether anything is
// left to research. The two start methods each launch a routine that blocks the interface, waits
// for one reply and unblocks, and they log the action without regard to the outcome. Neither
// routine touches the stored timer: that happens in SetResearchTimer, which updates a running
// timer or replaces an old one. Game holds the timer and the research records that these methods
// share.
std::string ServerId(std::int32_t researchType) {
    return ResearchTypes::StringId(static_cast<ResearchTypes::Type>(researchType));
}

// Each link from the hub to the queue may be missing, in which case nothing is offered.
void OfferIdleResearchRow() {
    GameManager* hub = GameManager::Instance();
    if (UIQueue* queue = hub && hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr)
        queue->SetResearchAvailable();
}

// Success is only tracked here; no timer is taken from the reply and no window is closed.
engine::Routine Timed(std::int32_t researchType, std::int32_t level) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().Research(researchType, level, response);
    if (response.Code == Response::OK)
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::startResearch);
    else
        Log::Info("GameManager.StartResearch: the server answered {}; nothing changes",
                  RequestManager::CodeName(response.Code));
    GameManager::UnBlockUI();
}

// The gold cost comes from the caller and is passed on unchanged, while the time is worked out
// here.
engine::Routine Instant(std::int32_t researchType, std::int32_t level, std::int32_t goldCost) {
    GameManager::BlockUI();
    const Game& game = Game::Instance();
    const std::int32_t baseTime =
        game.Requirements ? game.Requirements->getTimeNeeded(
                                Requirements::RequirementType::Research, researchType, level)
                          : 0;
    // The level's base time is turned into the time after bonuses, which is what the server is
    // sent. Without loaded requirements the base is 0.
    const std::int32_t realTime = game.Bonuses.GetResearchRealTime(baseTime);
    Response response;
    co_await RequestManager::Instance().InstantResearch(researchType, level, realTime, goldCost,
                                                         response);
    if (response.Code == Response::OK) {
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::startResearch);
        UIWindow::ShowClean(nullptr, true);
        ActionExtensions::Fire(
            HubHooks::ShowNotification, ScriptLocalization::ResearchCompleted(),
            fmt::format("{} {} {}",
                        ResearchTypes::Name(static_cast<ResearchTypes::Type>(researchType)),
                        ScriptLocalization::Level(), level),
            std::string("research_icon"));
        // Instant research leaves no timer running, so the row for idle research can be offered
        // straight away.
        OfferIdleResearchRow();
    } else {
        Log::Info("GameManager.StartInstantResearch: the server answered {}; nothing changes",
                  RequestManager::CodeName(response.Code));
    }
    GameManager::UnBlockUI();
}

}  // namespace

// The log entry records the request, not its success: it is written even if the server refuses.
void GameManager::StartResearch(std::int32_t researchType, std::int32_t level) {
    StartRoutine(Timed(researchType, level));
    MetricsManagerHandler::Log_ActionCityView(
        {"Research", "Start Research", ServerId(researchType), std::to_string(level)});
}

void GameManager::StartInstantResearch(std::int32_t researchType, std::int32_t level,
                                       std::int32_t goldCost) {
    StartRoutine(Instant(researchType, level, goldCost));
    MetricsManagerHandler::Log_ActionCityView(
        {"Research", "Instant Research", ServerId(researchType), std::to_string(level)});
}

// Returns true only when the given timer became the stored one. False covers both a null timer and
// an update of the running one, so it does not by itself mean failure.
bool GameManager::SetResearchTimer(std::shared_ptr<ResearchTimer> researchTimer) {
    if (!researchTimer) {
        Log::Warning("GameManager.SetResearchTimer: no timer; nothing stored");
        return false;
    }
    Game& game = Game::Instance();
    // The running timer is kept and given the new times, so whoever already holds it sees them.
    // The incoming object is dropped and DisplayTimer is not fired again.
    if (isResearchInProgress && game.ResearchTimer) {
        game.ResearchTimer->SetTimeLeft(researchTimer->TimeLeft());
        game.ResearchTimer->SetRealTime(researchTimer->RealTime());
        return false;
    }
    // A timer left from earlier research is expired before its place is taken; after the
    // assignment Game would no longer refer to it.
    if (game.ResearchTimer) game.ResearchTimer->ExpireTimer();
    game.ResearchTimer = researchTimer;
    // Fired after the timer is stored, so a listener that reads it from Game finds the new one.
    ActionExtensions::Fire(CityViewHooks::DisplayTimer,
                           std::static_pointer_cast<QueueTimer>(researchTimer));
    return true;
}

bool GameManager::ResearchesMaxLevelReached() {
    const auto& slots = Game::Instance().Researches();
    // Starts at 1, so slot 0 is never judged. Empty slots are passed over, and a list without
    // records gives true.
    for (std::size_t id = 1; id < slots.size(); ++id) {
        const auto& record = slots[id];
        // A maximum of 0 needs its own test: level 0 of 0 is not below the maximum, yet it must
        // not count as finished. Level 4 of 5 also gives false, and 5 of 5 lets the walk go on.
        if (record && (record->CurrentLevel < record->MaxLevel() || record->MaxLevel() == 0))
            return false;
    }
    return true;
}

}  // namespace zolt
