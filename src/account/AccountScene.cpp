#include "account/AccountScene.h"

#include "account/UIAccountOverlay.h"
#include "engine/Log.h"
#include "quests/QuestHooks.h"

namespace zolt {

void AccountScene::Build(GameManager& /*hub*/) {
    QuestHooks::OpenNewAccountView = [] {
        UIAccountOverlay* overlay = UIAccountOverlay::Find();
        if (!overlay) {
            engine::Log::Warning("AccountScene: no account overlay to open");
            return;
        }
        overlay->OpenView(overlay->newAccount.get());
    };
}

}  // namespace zolt
