/*
 * Forwards a click to the hub's quests window with this button's page kind, and does nothing when
 * that window is absent.
 */
#include "quests/UIQuestsTypePicker.h"

#include "core/GameManager.h"
#include "ui/UIScripts.h"

namespace zolt {

void UIQuestsTypePicker::OnClick() {
    GameManager* hub = GameManager::Instance();
    UIEmpireQuests* window = hub && hub->uiScripts ? hub->uiScripts->uiEmpireQuests.get() : nullptr;
    if (window) window->PickQuestsTypes(QuestType);
}

}  // namespace zolt
