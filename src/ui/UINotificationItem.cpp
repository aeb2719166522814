/*
 * Fills a plain toast's widgets, skipping those that are not set, and fades it on a tap. The icon
 * helpers are static and keep no state, so they work without an item.
 */
#include "ui/UINotificationItem.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/ArabicHelper.h"

#include <string>

namespace zolt {

// Replaces the whole name, not just the matching part: for side 1, both "advisor_circle" and
// "0_advisor_circle" give "1_advisor_circle".
std::string UINotificationItem::IconFor(std::string iconName) {
    if (iconName.find("advisor_circle") == std::string::npos) return iconName;
    const auto& user = Game::Instance().User;
    const int side = user ? static_cast<int>(user->PlayerSide()) : 0;
    return std::to_string(side) + "_advisor_circle";
}

void UINotificationItem::FixIconForRTL(engine::widgets::Sprite* icon) {
    // The check for an existing helper keeps repeated calls from adding a second one to the same
    // icon.
    if (icon && engine::LocalizationManager::Instance().IsRight2Left() &&
        !icon->gameObject().GetComponent<ArabicHelper>())
        icon->gameObject().AddComponent<ArabicHelper>();
}

void UINotificationItem::Set(const std::string& titleText, const std::string& descriptionText,
                             std::string iconName) {
    if (auto* l = title.get()) l->SetText(titleText);
    if (auto* l = description.get()) l->SetText(descriptionText);
    if (auto* s = icon.get()) s->SetSpriteName(IconFor(std::move(iconName)));
    FixIconForRTL(icon.get());
}

void UINotificationItem::OnClick(const engine::widgets::PointerEvent&) {
    if (auto* rect = engine::widgets::AnchoredRect::On(gameObject()))
        engine::Tweens::AlphaTo(*rect, 0.0f, 0.2f);
}

}  // namespace zolt
