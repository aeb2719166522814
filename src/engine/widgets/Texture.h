// `Texture`: a widget that shows a whole picture (a splash, a downloaded banner) by its name.
// Main thread only; the picture itself is not loaded, only its name is kept.
#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace zolt::engine::widgets {

class Texture : public Widget {
public:
    const std::string& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string name) { mainTexture_ = std::move(name); }

protected:
    const char* DumpKind() const override { return "texture"; }
    void DescribeContent(std::string& line) const override {
        line += ' ';
        line += DumpQuote(mainTexture_);
    }

private:
    std::string mainTexture_;
};

}  // namespace zolt::engine::widgets
