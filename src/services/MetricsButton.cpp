/*
 * A click counts as player input even when there is no arrow to hide: the hub is told first, and a
 * missing components object, marker or adviser only skips the hiding.
 */
#include "services/MetricsButton.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "quests/UIRecommendedQuest.h"
#include "ui/UIComponents.h"

namespace zolt {

void MetricsButton::OnClick(const engine::widgets::PointerEvent&) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    hub->BugUserForInput();
    engine::GameObject* marker =
        hub->uiComponents ? hub->uiComponents->highlightRecommendedQuest.get() : nullptr;
    if (auto* adviser = marker ? marker->GetComponent<UIRecommendedQuest>() : nullptr)
        adviser->DeactivateArrow();
}

}  // namespace zolt
