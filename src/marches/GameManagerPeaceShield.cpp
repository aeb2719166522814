// A peace shield just used: the attacks and scouts heading for the castle no longer reach it, so
// they leave the incoming list at once; the toast, the incoming-march button and the views'
// refresh are window work for a later frame.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "marches/IncomingMarch.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <string>

namespace zolt {

void GameManager::AddPieceShield(std::shared_ptr<Item> item) {
    (void)item;
    std::erase_if(m_PlayerIncomingMarches, [](const std::shared_ptr<IncomingMarch>& march) {
        return march && (march->MarchType == March::Type::Attack ||
                         march->MarchType == March::Type::Scout);
    });
    ScheduleTask([] {
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               ScriptLocalization::ShieldActivatedNotificationTitle(),
                               ScriptLocalization::ShieldActivatedNotificationText(),
                               std::string("peaceShield"));
        GameManager* hub = Instance();
        if (hub && !hub->m_PlayerIncomingMarches.empty() &&
            Game::Instance().hasWatchtowerBuilding && hub->uiComponents)
            if (engine::GameObject* button = hub->uiComponents->incomingMarchButton.get())
                button->SetActive(true);
        if (UpdateIncomingMarches.HasSubscribers()) UpdateIncomingMarches.Raise();
    });
}

}  // namespace zolt
