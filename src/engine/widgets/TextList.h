// `TextList`: a label that keeps the last paragraphs added to it, one a line, and can be scrolled
// through them. Past `paragraphHistory` paragraphs the oldest go. The label shows the kept
// paragraphs joined by new lines; `scrollValue` is 0 at the oldest and 1 at the newest. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstddef>
#include <deque>
#include <string>

namespace zolt::engine::widgets {

class Label;

class TextList : public Component {
public:
    Ref<Label> textLabel;
    std::size_t paragraphHistory = 30;
    float scrollValue = 1;

    void Add(std::string paragraph);
    void Clear();
    void ScrollToEnd() { scrollValue = 1; }
    const std::deque<std::string>& paragraphs() const { return paragraphs_; }

private:
    void Show();
    std::deque<std::string> paragraphs_;
};

}  // namespace zolt::engine::widgets
