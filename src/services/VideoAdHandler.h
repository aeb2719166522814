// `VideoAdHandler`: the rewarded-video speed-ups as far as the timer bars need them so far:
// `CanShowVideoAd`, whether the cool-down since the player's last rewarded video
// (`Game.LastViewedVideoAd`, the server's time of the last view) has passed: the server-corrected
// now minus the last view is at least `Game.VideoAdsInterval`. A player who never watched one
// (the last view at the zero date) may watch one at once. Main thread, like the model.
#pragma once

namespace zolt {

class VideoAdHandler {
public:
    static bool CanShowVideoAd();
};

}  // namespace zolt
