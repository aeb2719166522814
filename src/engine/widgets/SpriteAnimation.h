// `SpriteAnimation`: plays the pictures of its sprite's atlas whose names begin with
// `namePrefix`, in name order, `framesPerSecond` a second on the unscaled clock, from the first
// again after the last unless `loop` is off. It sits on the object of a `Sprite` and runs while
// it is enabled; disabling it pauses it where it is, and `ResetToBeginning` goes back to the first
// picture. An atlas that lists no names (any name goes) has no frames to play: the sprite then
// keeps its name. Main thread only; one pass over the atlas's names per frame played.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace zolt::engine::widgets {

class Sprite;

class SpriteAnimation : public Component {
public:
    std::string namePrefix;
    int framesPerSecond = 30;
    bool loop = true;

    // Enabled, active, and not stopped at the end of a single pass.
    bool isPlaying() const { return isActiveAndEnabled() && !finished_; }
    // The index of the shown picture among the frames; -1 before the first.
    int frameIndex() const { return index_; }
    void ResetToBeginning();

protected:
    void Update() override;

private:
    std::vector<std::string> Frames(const Sprite& sprite) const;

    int index_ = -1;
    double delta_ = 0;
    bool finished_ = false;
};

}  // namespace zolt::engine::widgets
