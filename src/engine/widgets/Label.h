// `Label`: a widget that prints a text. Main thread only.
//
// With `supportEncoding` on (the default) the text is read with the toolkit's inline markup
// (Markup.h): colour spans, styles, links and the "[[]" escape; `processedText()` is what a player
// reads (the tags removed) and `runs()` gives each styled stretch. With it off, the text prints
// exactly as set, brackets and all. Player text must be escaped (EscapeSymbols) before it goes into
// a label that reads markup.
//
// There is no font rasteriser: the printed size is measured with fixed metrics (every character
// advances half the font size, every line is one font size tall), good enough for the layouts
// that size themselves by their labels. `ResizeFreely` sets the widget to the printed size;
// `ResizeHeight` wraps at the widget's width and sets its height; the other overflow modes leave
// the size alone.
#pragma once

#include "engine/widgets/Markup.h"
#include "engine/widgets/Widget.h"

#include <string>
#include <vector>

namespace zolt::engine::widgets {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class Alignment { Automatic, Left, Center, Right, Justified };
enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    bool supportEncoding() const { return supportEncoding_; }
    void SetSupportEncoding(bool on);

    // The text as printed: markup interpreted and removed (or the text as set with markup off).
    std::string processedText() const;
    std::vector<TextRun> runs() const;

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    // 0: no limit.
    int maxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int lines) { maxLineCount_ = lines < 0 ? 0 : lines; }

    // The measured size of the printed text (see above); wrapped at the widget's width for
    // ResizeHeight, unwrapped otherwise.
    Vector2 printedSize() const;

protected:
    void OnDimensionsChanged() override;
    const char* DumpKind() const override { return "label"; }
    void DescribeContent(std::string& line) const override;

private:
    void Fit();

    std::string text_;
    bool supportEncoding_ = true;
    int fontSize_ = 20;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::string font_;
    Alignment alignment_ = Alignment::Automatic;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLineCount_ = 0;
    bool fitting_ = false;
};

}  // namespace zolt::engine::widgets
