#include "engine/sdk/RewardedVideo.h"

#include "engine/Log.h"

#include <utility>

namespace zolt::engine::sdk {

namespace {

struct State {
    std::string gameId;
    bool initialized = false;
    bool testMode = false;
    bool ready = true;
    RewardedVideo::ShowResult outcome = RewardedVideo::ShowResult::Finished;
    int shown = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void RewardedVideo::Initialize(std::string gameId, bool testMode) {
    State& state = TheState();
    state.gameId = std::move(gameId);
    state.testMode = testMode;
    state.initialized = true;
    Log::Info("RewardedVideo: started{}", testMode ? " in test mode" : "");
}

bool RewardedVideo::IsInitialized() {
    return TheState().initialized;
}

bool RewardedVideo::IsReady(std::string_view placementId) {
    return !placementId.empty() && TheState().ready;
}

void RewardedVideo::Show(std::string_view placementId, Handler handler) {
    State& state = TheState();
    const ShowResult result = IsReady(placementId) ? state.outcome : ShowResult::Failed;
    if (IsReady(placementId)) ++state.shown;
    if (handler) handler(result);
}

void RewardedVideo::SetReady(bool ready) {
    TheState().ready = ready;
}

void RewardedVideo::ScriptOutcome(ShowResult result) {
    TheState().outcome = result;
}

int RewardedVideo::ShownCount() {
    return TheState().shown;
}

void RewardedVideo::Reset() {
    TheState() = State{};
}

}  // namespace zolt::engine::sdk
