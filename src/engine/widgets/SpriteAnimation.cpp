/*
 * Steps a sprite through the atlas names that match the prefix. Each update gathers the frames
 * anew, turns the elapsed time into whole steps and writes the sprite's name only when a step was
 * made.
 */
#include "engine/widgets/SpriteAnimation.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

namespace zolt::engine::widgets {

void SpriteAnimation::ResetToBeginning() {
    // Stays -1 when there is no sprite or no frame; the first update that finds frames then shows
    // the first one.
    index_ = -1;
    delta_ = 0;
    finished_ = false;
    if (Sprite* sprite = GetComponent<Sprite>()) {
        std::vector<std::string> frames = Frames(*sprite);
        if (!frames.empty()) {
            index_ = 0;
            sprite->SetSpriteName(frames.front());
        }
    }
}

std::vector<std::string> SpriteAnimation::Frames(const Sprite& sprite) const {
    std::vector<std::string> frames;
    if (!sprite.atlas()) return frames;
    for (const std::string& name : sprite.atlas()->spriteNames())
        if (name.compare(0, namePrefix.size(), namePrefix) == 0) frames.push_back(name);
    return frames;  // the set keeps them in name order
}

void SpriteAnimation::Update() {
    if (finished_ || framesPerSecond <= 0) return;
    Sprite* sprite = GetComponent<Sprite>();
    if (!sprite) return;
    std::vector<std::string> frames = Frames(*sprite);
    if (frames.empty()) return;
    // At most a second's worth per frame, so a long stall does not spin through the whole list.
    delta_ += std::min(1.0, App::Current().clock().unscaledDeltaTime());
    const double rate = 1.0 / framesPerSecond;
    // The frame list may have become shorter since the last update, so the old index is clamped to
    // it.
    int index = std::min(index_, int(frames.size()) - 1);
    bool moved = index_ < 0;
    if (index < 0) index = 0;
    // Time left over carries to the next update: at 10 frames a second, 0.25 s makes two steps and
    // keeps 0.05 s.
    while (delta_ >= rate) {
        delta_ -= rate;
        if (index + 1 < int(frames.size())) {
            ++index;
        } else if (loop) {
            index = 0;
        } else {
            // Set one period after the last picture appeared, so that picture gets its full time
            // and stays shown.
            finished_ = true;
            break;
        }
        moved = true;
    }
    index_ = index;
    if (moved) sprite->SetSpriteName(frames[std::size_t(index)]);
}

}  // namespace zolt::engine::widgets
