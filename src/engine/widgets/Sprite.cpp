/*
 * Resolves atlas replacement chains, and sizes and describes sprites from what their atlas and
 * fields hold.
 */
#include "engine/widgets/Sprite.h"

#include "engine/Log.h"

#include <cmath>

namespace zolt::engine::widgets {

bool Atlas::SetReplacement(std::shared_ptr<const Atlas> atlas) {
    // Walks the candidate's own chain; meeting this atlas there means the link would close a loop.
    // `Resolved` relies on this, since its walk ends only at an atlas without a replacement.
    for (const Atlas* step = atlas.get(); step; step = step->replacement_.get()) {
        if (step == this) {
            Log::Error("Atlas '{}': '{}' as its replacement would make a cycle", name_,
                       atlas->name());
            return false;
        }
    }
    replacement_ = std::move(atlas);
    return true;
}

const Atlas& Atlas::Resolved() const {
    const Atlas* atlas = this;
    while (atlas->replacement_) atlas = atlas->replacement_.get();
    return *atlas;
}

void Sprite::MakePixelPerfect() {
    if (!atlas_) return;
    const std::optional<Vector2> size = atlas_->SpriteSize(spriteName_);
    if (!size) return;
    // lround takes halves away from zero, so 10.5 becomes 11.
    SetDimensions(static_cast<int>(std::lround(size->x)), static_cast<int>(std::lround(size->y)));
}

void Sprite::DescribeContent(std::string& line) const {
    line += ' ';
    line += DumpQuote(spriteName_);
    if (type_ == SpriteType::Filled) line += " fill=" + DumpNumber(fillAmount_);
    if (flip_ != Flip::Nothing) line += " flipped";
}

}  // namespace zolt::engine::widgets
