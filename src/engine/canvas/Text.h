// `Text`: a graphic of the canvas UI that shows a line of text in its rectangle (no markup: the
// canvas UI shows what it is given). Main thread only.
#pragma once

#include "engine/canvas/Graphic.h"

#include <string>
#include <utility>

namespace zolt::engine::canvas {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace zolt::engine::canvas
