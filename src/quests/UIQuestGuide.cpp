/*
 * Each `Set` stores what the task concerns and then goes through `Show`, which switches the object
 * off and on so that `OnDisable` and `OnEnable` reset the steps. Fields that a `Set` does not take
 * keep their values from earlier calls.
 */
#include "quests/UIQuestGuide.h"

#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "quests/UIRecommendedQuest.h"
#include "ui/UIComponents.h"

#include <array>
#include <utility>

namespace zolt {

namespace {

constexpr std::array<std::pair<std::string_view, std::int32_t>, 4> kTroopTypes{{
    {"infantry", 1},
    {"ranged", 2},
    {"cavalry", 3},
    {"siege", 4},
}};

}  // namespace

// Does nothing when the hub, its marker object or the adviser component is absent.
void UIQuestGuide::HideQuestArrow() {
    GameManager* hub = GameManager::Instance();
    engine::GameObject* marker =
        hub && hub->uiComponents ? hub->uiComponents->highlightRecommendedQuest.get() : nullptr;
    if (auto* adviser = marker ? marker->GetComponent<UIRecommendedQuest>() : nullptr)
        adviser->DeactivateArrow();
}

void UIQuestGuide::Show(engine::GameObject& tile) {
    // Set again while shown: its steps start over on the new tile.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    // Assigned after the switch-off, because `OnDisable` clears the tile.
    targetTile = &tile;
    gameObject().SetActive(true);
}

void UIQuestGuide::Set(engine::GameObject& tile, std::int32_t building) {
    HideQuestArrow();
    if (building > 0) {
        buildingName = BuildingsTypes::ToString(static_cast<BuildingsTypes::BuildingsEnum>(building));
        buildingId = building;
    }
    Show(tile);
}

void UIQuestGuide::Set(engine::GameObject& tile, std::string_view type, std::int32_t tier) {
    HideQuestArrow();
    troopTier = tier;
    // ("cavalry", 2) gives kind 3 and tier 2; an unknown name still changes the tier.
    for (const auto& [name, value] : kTroopTypes)
        if (name == type) troopType = value;
    Show(tile);
}

void UIQuestGuide::Set(engine::GameObject& tile, ResearchTypes::Type research) {
    HideQuestArrow();
    researchID = research;
    Show(tile);
}

void UIQuestGuide::CloseGuide() {
    restartSteps = true;
    if (fsm) fsm->RestartOnNextEnable();
    // Cleared here and not in `OnDisable`, so hiding the object by other means leaves the flag
    // set.
    GameManager::isGuideActive = false;
    gameObject().SetActive(false);
}

void UIQuestGuide::OnEnable() {
    GameManager::isGuideActive = true;
}

void UIQuestGuide::OnDisable() {
    targetTile = nullptr;
    restartSteps = true;
    if (fsm) fsm->RestartOnNextEnable();
}

}  // namespace zolt
