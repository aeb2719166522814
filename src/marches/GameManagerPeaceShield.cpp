// A peace shield just used: the attacks and scouts heading for the castle no longer reach it, so
// they leave the incoming list at once; the toast, the incoming-march button and the views'
// refresh are window work for a later frame.
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "items/Item.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

void GameManager::AddPieceShield(std::shared_ptr<Item> item) {
    (void)item;
    RemoveIncomingMarches({March::Type::Attack, March::Type::Scout});
    ScheduleTask([] {
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               ScriptLocalization::ShieldActivatedNotificationTitle(),
                               ScriptLocalization::ShieldActivatedNotificationText(),
                               std::string("peaceShield"));
        if (const GameManager* hub = Instance()) hub->ShowIncomingMarchButtonWhileIncoming();
        if (UpdateIncomingMarches.HasSubscribers()) UpdateIncomingMarches.Raise();
    });
}

}  // namespace zolt
