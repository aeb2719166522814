/*
 * Fills the hook slots through which earlier subsystems reach the account windows, after building
 * the social link modal, the friends scene and the gold gifts scene. The slot functions keep no
 * pointer to a hub or modal; they look up the running GameManager and its modals on each call and
 * do nothing when one is absent. The pause rule is the exception in how it is set: it wraps
 * whatever rule was there before.
 */
#include "account/AccountScene.h"

#include "account/AccountHooks.h"
#include "account/FriendsScene.h"
#include "account/GoldGiftsScene.h"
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

#include <string>
#include <utility>

namespace zolt {

// Tests the two modals independently, the social one first, so one login can put both on the modal
// stack.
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
    FriendsScene::Build(hub);
    GoldGiftsScene::Build(hub);
    QuestHooks::OpenNewAccountView = [] {
        UIAccountOverlay* overlay = UIAccountOverlay::Find();
        if (!overlay) {
            engine::Log::Warning("AccountScene: no account overlay to open");
            return;
        }
        overlay->OpenView(overlay->newAccount.get());
    };
    AccountHooks::ShowDueLinkModals = &ShowDueLinkModals;
    // Makes a slot function from a pointer to a UIModals member. Only that member pointer is
    // captured, so the modal is read at the time of the click and a modal created after Build is
    // still found.
    const auto show = [](auto field) {
        return [field] {
            GameManager* running = GameManager::Instance();
            auto* modal = running && running->uiModals ? (running->uiModals->*field).get() : nullptr;
            if (modal) UIModal::Show(&modal->gameObject(), 0, true);
        };
    };
    AccountHooks::ShowFacebookLinkModal = show(&UIModals::facebookModal);
    AccountHooks::ShowGooglePlayLinkModal = show(&UIModals::GooglePlayModal);
    AccountHooks::GooglePlayLoginCallback = [](const std::string& userId, const std::string& code,
                                               bool isLogin) {
        GameManager* running = GameManager::Instance();
        if (auto* modal = running && running->uiModals ? running->uiModals->GooglePlayModal.get()
                                                       : nullptr)
            modal->GooglePlayLoginCallback(userId, code, isLogin);
    };
    AccountHooks::ShowFailedConnectWindow = [] {
        GameManager* running = GameManager::Instance();
        if (auto* modal = running && running->uiModals ? running->uiModals->GooglePlayModal.get()
                                                       : nullptr)
            modal->ShowFailedConnectWindow();
    };
    // The earlier rule is moved into the capture before the slot is overwritten, so it survives
    // and is asked first. The session is kept if either says so: with an earlier false and the
    // social modal active the answer is true.
    HubHooks::KeepsSessionOverPause = [before = std::move(HubHooks::KeepsSessionOverPause)] {
        if (before && before()) return true;
        GameManager* running = GameManager::Instance();
        UIFacebookModal* social =
            running && running->uiModals ? running->uiModals->facebookModal.get() : nullptr;
        return social && social->isActive;
    };
}

}  // namespace zolt
