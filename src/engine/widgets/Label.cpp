/*
 * Measures a label's text and, in the two resizing overflow modes, feeds that size back into the
 * widget. The text, encoding, font size and overflow setters skip unchanged values and otherwise
 * end in Fit, which takes its numbers from printedSize. The markup switch decides whether text_
 * goes through the markup parser or is used as it stands, for runs and measuring alike.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::widgets {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Fit();
}

void Label::SetSupportEncoding(bool on) {
    if (on == supportEncoding_) return;
    supportEncoding_ = on;
    Fit();
}

std::string Label::processedText() const {
    return supportEncoding_ ? StripSymbols(text_) : text_;
}

std::vector<TextRun> Label::runs() const {
    if (supportEncoding_) return ParseMarkup(text_, color());
    // Empty text gives no runs, as ParseMarkup does, rather than one empty run.
    if (text_.empty()) return {};
    TextRun r;
    r.text = text_;
    r.color = color();
    return {r};
}

void Label::SetFontSize(int size) {
    // A size of at least 1 keeps the advance above zero, which printedSize divides by.
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    Fit();
}

void Label::SetOverflow(Overflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    Fit();
}

// Wrapping counts characters and ignores word boundaries. With font size 20 and width 100 the
// advance is 10, so 10 characters fit; a line of 25 takes 3 rows and the result is 100 by 60.
Vector2 Label::printedSize() const {
    const float advance = static_cast<float>(fontSize_) * 0.5f;
    const bool wrap = overflow_ == Overflow::ResizeHeight;
    const std::size_t perLine =
        wrap ? std::max<std::size_t>(
                   1, static_cast<std::size_t>(static_cast<float>(width()) / advance))
             : 0;
    const std::u32string printed = DecodeUtf8(processedText());
    if (printed.empty()) return {0, 0};
    std::size_t lines = 0, widest = 0, current = 0;
    auto endLine = [&] {
        if (wrap && current > perLine) {
            lines += (current + perLine - 1) / perLine;
            widest = std::max(widest, perLine);
        } else {
            ++lines;
            widest = std::max(widest, current);
        }
        current = 0;
    };
    for (char32_t c : printed) {
        if (c == U'\n')
            endLine();
        else
            ++current;
    }
    // The last line has no newline to end it, so it is closed here; "a\n" therefore counts as two
    // lines.
    endLine();
    if (maxLineCount_ > 0) lines = std::min(lines, static_cast<std::size_t>(maxLineCount_));
    return {static_cast<float>(widest) * advance,
            static_cast<float>(lines) * static_cast<float>(fontSize_)};
}

void Label::OnDimensionsChanged() {
    if (overflow_ == Overflow::ResizeHeight) Fit();
}

void Label::Fit() {
    // Only the resizing modes measure, so a label redrawn every second costs nothing more.
    if (fitting_ || (overflow_ != Overflow::ResizeFreely && overflow_ != Overflow::ResizeHeight))
        return;
    // Resizing may come back through OnDimensionsChanged; the flag stops that call from measuring
    // again.
    fitting_ = true;
    const Vector2 size = printedSize();
    if (overflow_ == Overflow::ResizeFreely)
        SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    else if (overflow_ == Overflow::ResizeHeight)
        SetHeight(static_cast<int>(std::ceil(size.y)));
    fitting_ = false;
}

void Label::DescribeContent(std::string& line) const {
    line += ' ';
    line += DumpQuote(text_);
    if (!supportEncoding_) line += " markup=off";
}

}  // namespace zolt::engine::widgets
