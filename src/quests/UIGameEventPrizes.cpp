/*
 * Measures the prizes block from the rows now in its three grids and, a second after it is shown,
 * ties the closing line to the third tier.
 */
#include "quests/UIGameEventPrizes.h"

#include "data/Timer.h"
#include "engine/GameObject.h"

namespace zolt {

namespace {

// A tier that is missing or has no grid counts as 0 rows.
float Rows(const engine::Ref<UIGameEventPrizeDisplay>& prize) {
    return prize && prize->rewardsGrid
               ? static_cast<float>(prize->rewardsGrid->gameObject().childCount())
               : 0.f;
}

}  // namespace

float UIGameEventPrizes::BlockHeight() const {
    const float rowHeight = prize2 && prize2->rewardsGrid ? prize2->rewardsGrid->cellHeight() : 0.f;
    // Tiers of 3, 2 and 1 rows at a cell height of 100 give 100 * 6 + 375 = 975.
    return rowHeight * (Rows(prize1) + Rows(prize2) + Rows(prize3)) + kFrame;
}

void UIGameEventPrizes::OnEnable() {
    StartRoutine(Timer::Start(1.f, [self = engine::Ref<UIGameEventPrizes>(this)] {
        if (self) self->AnchorDetailsEnd();
    }));
}

void UIGameEventPrizes::AnchorDetailsEnd() {
    if (!detailsEndLabel || !prize3) return;
    engine::GameObject* target = &prize3->gameObject();
    detailsEndLabel->topAnchor.Set(target, 0, -10);
    // The bottom keeps the relative value the label already has; the target and the offset change.
    detailsEndLabel->bottomAnchor.Set(target, detailsEndLabel->bottomAnchor.relative, -134);
    detailsEndLabel->UpdateAnchors();
}

}  // namespace zolt
