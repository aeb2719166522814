/*
 * Writes the leaders block's texts and click, and derives its height from the rows already in its
 * list. The rows must therefore be added before `SetLayout` asks for the height.
 */
#include "quests/UIGameEventEventLeaders.h"

#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"

#include <utility>

namespace zolt {

float UIGameEventEventLeaders::BlockHeight() const {
    const engine::widgets::Grid* grid = rewardDisplay ? rewardDisplay->grid.get() : nullptr;
    if (!grid) return kFrame;
    // Three rows in a grid with cells 100 high give 3 * 100 + 417 = 717; an empty grid gives the
    // frame alone.
    return grid->cellHeight() * static_cast<float>(grid->gameObject().childCount()) + kFrame;
}

void UIGameEventEventLeaders::SetupVisuals(const std::optional<std::string>& title,
                                           const std::optional<std::string>& subtitle,
                                           const std::optional<std::string>& footer,
                                           std::function<void()> onClick) {
    if (title && titleLabel) titleLabel->SetText(*title);
    // Only the subtitle gets the right-to-left fix; the title and footer are set as given.
    if (subtitle && subtitleLabel) {
        auto& localization = engine::LocalizationManager::Instance();
        subtitleLabel->SetText(localization.IsRight2Left()
                                   ? engine::LocalizationManager::ApplyRTLfix(*subtitle, 40)
                                   : *subtitle);
    }
    if (footer && footerLabel) footerLabel->SetText(*footer);
    if (button) button->onClick.Set(std::move(onClick));
}

}  // namespace zolt
