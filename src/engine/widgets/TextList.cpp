/*
 * Keeps a bounded queue of paragraphs and rebuilds the label's whole text after each change.
 */
#include "engine/widgets/TextList.h"

#include "engine/widgets/Label.h"

#include <utility>

namespace zolt::engine::widgets {

void TextList::Add(std::string paragraph) {
    // The new paragraph goes in before the oldest are dropped; a `paragraphHistory` of 0 keeps
    // them all.
    paragraphs_.push_back(std::move(paragraph));
    while (paragraphHistory > 0 && paragraphs_.size() > paragraphHistory) paragraphs_.pop_front();
    Show();
}

void TextList::Clear() {
    paragraphs_.clear();
    Show();
}

void TextList::Show() {
    if (!textLabel) return;
    std::string text;
    for (const std::string& p : paragraphs_) {
        if (!text.empty()) text += '\n';
        text += p;
    }
    textLabel->SetText(std::move(text));
}

}  // namespace zolt::engine::widgets
