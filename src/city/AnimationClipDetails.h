// `AnimationClipDetails`: one clip a static city animation may play: the animator state to play
// (`name`) and how long it runs (`length`, seconds). `StaticAnimationsAsset` is the scene's list
// of them for every static city object, which picks the entries named after itself.
#pragma once

#include <string>
#include <vector>

namespace zolt {

struct AnimationClipDetails {
    std::string name;
    float length = 0;
    bool operator==(const AnimationClipDetails&) const = default;
};

struct StaticAnimationsAsset {
    std::vector<AnimationClipDetails> animationsDetails;
};

}  // namespace zolt
