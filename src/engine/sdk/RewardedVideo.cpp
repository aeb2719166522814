/*
 * Plays no video: it checks readiness, counts the showing and reports a scripted result. The
 * handler runs either inside Show or, when pausing is on and an App exists, in a task posted to
 * the main thread between a pause and a resume. Initialize must come first, since nothing is ready
 * before it.
 */
#include "engine/sdk/RewardedVideo.h"

#include "engine/App.h"
#include "engine/Log.h"

#include <utility>

namespace zolt::engine::sdk {

namespace {

struct State {
    std::string gameId;
    bool initialized = false;
    bool testMode = false;
    // True from the start, so after Initialize a non-empty placement is ready without further
    // scripting.
    bool ready = true;
    bool pausesApplication = false;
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
    const State& state = TheState();
    return state.initialized && state.ready && !placementId.empty();
}

void RewardedVideo::Show(std::string_view placementId, Handler handler) {
    State& state = TheState();
    // A refused video isn't counted in `shown`, and its handler runs immediately even when pausing
    // is on.
    if (!IsReady(placementId)) {
        Log::Warning("RewardedVideo: no video ready on \"{}\"", placementId);
        if (handler) handler(ShowResult::Failed);
        return;
    }
    ++state.shown;
    // The outcome is fixed here, so a ScriptOutcome call made before the posted task runs affects
    // only later videos.
    const ShowResult result = state.outcome;
    if (!state.pausesApplication || !App::TryCurrent()) {
        if (handler) handler(result);
        return;
    }
    // The video takes over the screen from the next frame: the application goes to the
    // background for it and comes back once it has reported.
    App::PostToMain([handler = std::move(handler), result] {
        // The App is looked up again because it may have gone since the task was posted; the
        // handler gets its result either way, just without the pause and resume.
        App* app = App::TryCurrent();
        if (app) app->SendApplicationPause(true);
        if (handler) handler(result);
        if (app) app->SendApplicationPause(false);
    });
}

void RewardedVideo::SetReady(bool ready) {
    TheState().ready = ready;
}

void RewardedVideo::ScriptOutcome(ShowResult result) {
    TheState().outcome = result;
}

void RewardedVideo::SetPausesApplication(bool pauses) {
    TheState().pausesApplication = pauses;
}

int RewardedVideo::ShownCount() {
    return TheState().shown;
}

// Also forgets the start, so IsReady is false until Initialize is called again. A task already
// posted still reports its result.
void RewardedVideo::Reset() {
    TheState() = State{};
}

}  // namespace zolt::engine::sdk
