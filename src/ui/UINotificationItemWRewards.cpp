/*
 * Fills a rewards toast from a list of sprite and amount pairs, building one grid row for each,
 * and fades it on a tap. The icon name is used as given.
 */
#include "ui/UINotificationItemWRewards.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"

namespace zolt {

using engine::Inactive;

void UINotificationItemWRewards::Set(const std::string& titleText, const Rewards& rewards,
                                     const std::string& iconName) {
    if (auto* l = title.get()) l->SetText(titleText);
    if (auto* s = icon.get()) s->SetSpriteName(iconName);
    dict = rewards;
    engine::widgets::Grid* g = grid.get();
    // Without a grid the title, the icon and `dict` are still set.
    if (!g) return;
    for (const auto& [sprite, amount] : dict) {
        engine::GameObject* row =
            rewardItemTemplate ? rewardItemTemplate(g->gameObject()) : nullptr;
        // A row that can't be built is skipped; the others still appear.
        if (!row) continue;
        if (auto* l = row->GetComponentInChildren<engine::widgets::Label>(Inactive::Include))
            l->SetText(amount);
        if (auto* s = row->GetComponentInChildren<engine::widgets::Sprite>(Inactive::Include))
            s->SetSpriteName(sprite);
    }
    // Counts the rewards, not the rows built, and comes before Reposition so that the layout uses
    // the new limit.
    if (dict.size() <= 4) g->SetMaxPerLine(1);
    g->Reposition();
}

void UINotificationItemWRewards::OnClick(const engine::widgets::PointerEvent&) {
    if (auto* rect = engine::widgets::AnchoredRect::On(gameObject()))
        engine::Tweens::AlphaTo(*rect, 0.0f, 0.3f);
}

}  // namespace zolt
