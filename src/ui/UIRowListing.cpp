/*
 * Fills a row's labels and icon, skipping unset widgets, and corrects the left text afterwards for
 * right-to-left languages.
 */
#include "ui/UIRowListing.h"

#include "engine/LocalizationManager.h"

#include <utility>

namespace zolt {

void UIRowListing::Set(std::string leftText, std::string rightText, std::string spriteName) {
    if (engine::widgets::Label* left = leftLabel.get()) left->SetText(std::move(leftText));
    if (engine::widgets::Label* right = rightLabel.get()) right->SetText(std::move(rightText));
    if (engine::widgets::Sprite* sprite = icon.get()) sprite->SetSpriteName(std::move(spriteName));
    // The text is read back from the label because leftText has already been moved from.
    engine::widgets::Label* left = leftLabel.get();
    if (left && engine::LocalizationManager::Instance().IsRight2Left())
        left->SetText(engine::LocalizationManager::ApplyRTLfix(left->text()));
}

void UIRowListing::Set(std::string leftText, std::string rightText, std::string spriteName,
                       std::shared_ptr<const engine::widgets::Atlas> atlas) {
    // Only the atlas is handled here; the other overload does the rest, so the right-to-left step
    // applies to both.
    if (engine::widgets::Sprite* sprite = icon.get()) sprite->SetAtlas(std::move(atlas));
    Set(std::move(leftText), std::move(rightText), std::move(spriteName));
}

}  // namespace zolt
