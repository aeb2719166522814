/*
 * Passes each new count of available quests to the shared count badge, together with the count
 * before it, while the component is enabled.
 */
#include "quests/UICompletedQuestsNotify.h"

#include "core/GameManager.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "ui/CountBadge.h"

namespace zolt {

void UICompletedQuestsNotify::Awake() {
    // A holder that is already set is kept.
    if (uncollectedQuestsLabel && !uncollectedQuestsHolder)
        uncollectedQuestsHolder = uncollectedQuestsLabel->gameObject().parent();
}

void UICompletedQuestsNotify::OnEnable() {
    GameManager::UpdateAvailableQuests.Add(this, &UICompletedQuestsNotify::OnUpdateAvailableQuests);
}

void UICompletedQuestsNotify::OnDisable() {
    if (UtilsHooks::IsShuttingDown()) return;
    GameManager::UpdateAvailableQuests.Remove(this,
                                              &UICompletedQuestsNotify::OnUpdateAvailableQuests);
}

void UICompletedQuestsNotify::OnUpdateAvailableQuests(int availableQuests) {
    CountBadge::Update(uncollectedQuestsHolder.get(), uncollectedQuestsLabel.get(), availableQuests,
                       lastUncollectedQuestsNumber, pulse_);
    // Stored only after the update, so that the badge gets the old and the new count together.
    lastUncollectedQuestsNumber = availableQuests;
}

}  // namespace zolt
