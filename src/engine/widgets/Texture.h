// `Texture`: a widget that shows a whole picture (a splash, a downloaded banner, a picture loaded
// from the resources). Main thread only. Nothing is drawn: the widget keeps the picture's name
// and, when it was given one, the engine's texture record, which it holds (so the picture stays
// in memory) until it is cleared or replaced. `keepAspectRatio` is the widget's aspect-ratio lock
// as the layout would read it; the toolkit keeps it but nothing here resizes by it.
#pragma once

#include "engine/Texture2D.h"
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

namespace zolt::engine::widgets {

enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

class Texture : public Widget {
public:
    // The shown picture's name; empty when none is shown.
    const std::string& mainTexture() const { return mainTexture_; }
    // By name alone (drops any texture record held).
    void SetMainTexture(std::string name) {
        texture_.reset();
        mainTexture_ = std::move(name);
    }
    // The record shown, or null when the picture was set by name or none is shown.
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    // Shows `texture` (its name becomes the shown name); null clears the widget.
    void SetTexture(std::shared_ptr<const Texture2D> texture) {
        mainTexture_ = texture ? texture->name() : std::string();
        texture_ = std::move(texture);
    }
    bool HasTexture() const { return texture_ || !mainTexture_.empty(); }
    void ClearTexture() { SetTexture(nullptr); }

    AspectRatioSource keepAspectRatio() const { return keepAspectRatio_; }
    void SetKeepAspectRatio(AspectRatioSource source) { keepAspectRatio_ = source; }

protected:
    const char* DumpKind() const override { return "texture"; }
    void DescribeContent(std::string& line) const override {
        line += ' ';
        line += DumpQuote(mainTexture_);
    }

private:
    std::string mainTexture_;
    std::shared_ptr<const Texture2D> texture_;
    AspectRatioSource keepAspectRatio_ = AspectRatioSource::Free;
};

}  // namespace zolt::engine::widgets
