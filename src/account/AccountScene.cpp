#include "account/AccountScene.h"

#include "account/UIAccountOverlay.h"
#include "account/UIFacebookModal.h"
#include "account/UIGooglePlayModal.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "quests/QuestHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <utility>

namespace zolt {

void AccountScene::ShowDueLinkModals() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiModals) return;
    if (UIFacebookModal* social = hub->uiModals->facebookModal.get())
        if (social->ShouldShowPanel()) UIModal::Show(&social->gameObject(), 0, true);
    if (UIGooglePlayModal* services = hub->uiModals->GooglePlayModal.get())
        if (services->ShouldShowPanel()) UIModal::Show(&services->gameObject(), 0, true);
}

void AccountScene::Build(GameManager& hub) {
    UIFacebookModal::Build(hub);
    QuestHooks::OpenNewAccountView = [] {
        UIAccountOverlay* overlay = UIAccountOverlay::Find();
        if (!overlay) {
            engine::Log::Warning("AccountScene: no account overlay to open");
            return;
        }
        overlay->OpenView(overlay->newAccount.get());
    };
    // Beside whatever else the login's account step does.
    HubHooks::AfterLoginAccountLinks = [before = std::move(HubHooks::AfterLoginAccountLinks)] {
        if (before) before();
        ShowDueLinkModals();
    };
    HubHooks::KeepsSessionOverPause = [before = std::move(HubHooks::KeepsSessionOverPause)] {
        if (before && before()) return true;
        GameManager* running = GameManager::Instance();
        UIFacebookModal* social =
            running && running->uiModals ? running->uiModals->facebookModal.get() : nullptr;
        return social && social->isActive;
    };
}

}  // namespace zolt
