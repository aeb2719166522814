#include "engine/widgets/Sprite.h"

namespace zolt::engine::widgets {

void Sprite::DescribeContent(std::string& line) const {
    line += ' ';
    line += DumpQuote(spriteName_);
    if (type_ == SpriteType::Filled) line += " fill=" + DumpNumber(fillAmount_);
    if (flip_ != Flip::Nothing) line += " flipped";
}

}  // namespace zolt::engine::widgets
