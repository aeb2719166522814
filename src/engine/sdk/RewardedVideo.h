// `RewardedVideo`: the stand-in for the outside rewarded-video service, which takes over the
// screen to play an advertisement and then reports how it ended. Headless: a placement is ready
// unless the driver says otherwise, and a shown video ends at once with the outcome scripted for
// it (finished unless scripted), its handler called before `Show` returns. The driver and tests
// script the readiness and the outcome, and read how many videos were shown. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zolt::engine::sdk {

class RewardedVideo {
public:
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
    using Handler = std::function<void(ShowResult)>;

    // The service started for the application's game id; test mode in development builds.
    static void Initialize(std::string gameId, bool testMode);
    static bool IsInitialized();
    static bool IsReady(std::string_view placementId);
    // Plays a video on the placement; the handler gets the outcome. Not ready: the handler gets
    // Failed.
    static void Show(std::string_view placementId, Handler handler);

    // --- the driver's and tests' controls
    static void SetReady(bool ready);
    // The outcome of every video shown from now on.
    static void ScriptOutcome(ShowResult result);
    static int ShownCount();
    static void Reset();
};

}  // namespace zolt::engine::sdk
