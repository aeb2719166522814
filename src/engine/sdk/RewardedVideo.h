// `RewardedVideo`: the stand-in for the outside rewarded-video service, which takes over the
// screen to play an advertisement and then reports how it ended (Failed, Skipped or Finished).
// Headless: once started with the application's game id, a placement is ready unless the driver
// says otherwise, and a shown video ends with the outcome scripted for it (finished unless
// scripted). By default its handler is called before `Show` returns; with
// `SetPausesApplication(true)` the video plays as on a phone, over the running App: in the next
// frame the application pauses, the handler gets the outcome and the application resumes. The
// driver and tests script the readiness, the outcome and the pause, and read how many videos
// were shown. Main thread only.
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
    // Ready once started, unless the driver said otherwise; never for an empty placement.
    // Plays a video on the placement; the handler gets the outcome. Not ready: the handler gets
    // Failed at once.
    static void Show(std::string_view placementId, Handler handler);

    // --- the driver's and tests' controls
    static void SetReady(bool ready);
    // The outcome of every video shown from now on.
    static void ScriptOutcome(ShowResult result);
    // Whether a video pauses and resumes the application around its outcome (off at first).
    static void SetPausesApplication(bool pauses);
    static int ShownCount();
    static void Reset();
};

}  // namespace zolt::engine::sdk
