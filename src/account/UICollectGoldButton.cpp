/*
 * Drives the countdown on the city's gold button and decides what a tap opens. Build assembles the
 * component and installs a hook; a call to that hook reaches UpdateCollectGoldTimer, which picks
 * the expiry and has StartTimer arm a repeating tick. UpdateTimer then either rewrites the label
 * or stops the tick and hides the object. The expiry field is the only state passed between these
 * steps, so it must be set before the tick starts.
 */
#include "account/UICollectGoldButton.h"

#include "account/AccountManager.h"
#include "account/FBGoldReceived.h"
#include "account/GoldGifts.h"
#include "account/UIFacebookModal.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace zolt {

namespace {

namespace w = engine::widgets;

constexpr const char* kTick = "UpdateTimer";

}  // namespace

void UICollectGoldButton::UpdateCollectGoldTimer() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const auto& gifts = hub->fbGoldReceived;
    // A single gift is taken without a validity check. Among several, a later valid entry
    // overwrites an earlier one, so list order decides rather than the longest time left. With an
    // empty list, or several gifts that have all expired, the earlier expiry stays and the first
    // tick judges it.
    if (gifts.size() == 1) {
        collectGoldExpire = gifts.front()->ExpireTime();
    } else {
        const DateTime now = Utils::ServerNow();
        for (const auto& gift : gifts)
            if (gift->ExpireTime() > now) collectGoldExpire = gift->ExpireTime();
    }
    StartTimer();
}

void UICollectGoldButton::StartTimer() {
    // Cancelling under the same name first keeps a restart from running beside an earlier tick.
    // The 0.001 delay fills the label almost at once instead of a second later.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, [this] { UpdateTimer(); }, 0.001, 1);
}

void UICollectGoldButton::UpdateTimer() {
    const DateTime now = Utils::ServerNow();
    const Game& game = Game::Instance();
    if (collectGoldExpire > now &&
        static_cast<std::int64_t>(game.FBGoldCollectedCount) !=
            static_cast<std::int64_t>(game.GoldCollectLimit())) {
        const auto left = std::chrono::duration<double>(collectGoldExpire - now).count();
        if (timer) timer->SetText(Utils::FormatTime(static_cast<float>(left)));
        return;
    }
    if (timer) timer->SetText("00:00:00");
    CancelInvoke(kTick);
    // No method of this class activates the object again, so showing it is up to the caller.
    gameObject().SetActive(false);
}

void UICollectGoldButton::OnClick() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (!AccountManager::IsFbAuthentificated()) {
        UIFacebookModal* modal = hub->uiModals ? hub->uiModals->facebookModal.get() : nullptr;
        if (modal) UIModal::Show(&modal->gameObject(), 0, true);
        return;
    }
    goldgifts::AfterSocialLogin(this, [this] { OpenCollectWindow(); });
}

void UICollectGoldButton::OpenCollectWindow() {
    GameManager* hub = GameManager::Instance();
    w::Panel* window = hub && hub->uiWindows ? hub->uiWindows->collectGold.get() : nullptr;
    if (!window) {
        engine::Log::Warning("UICollectGoldButton: no collect-gold window to open");
        return;
    }
    UIWindow::Show(window, false);
}

UICollectGoldButton* UICollectGoldButton::Build(GameManager& hub) {
    engine::GameObject* object =
        hub.uiComponents ? hub.uiComponents->collectGoldButton.get() : nullptr;
    if (!object || !hub.uiScripts) return nullptr;
    // A repeated Build returns the existing component before a second label or click handler can
    // be added.
    if (auto* built = object->GetComponent<UICollectGoldButton>()) return built;
    auto* button = object->AddComponent<UICollectGoldButton>();
    button->timer = engine::Ref<w::Label>(
        &WidgetOn<w::Label>(engine::GameObject::Create("Timer", object), 100, 30, 6));
    if (!object->GetComponent<w::BoxCollider>()) object->AddComponent<w::BoxCollider>();
    const engine::Ref<UICollectGoldButton> self(button);
    object->AddComponent<w::Button>()->onClick.Add([self] {
        if (self) self->OnClick();
    });
    hub.uiScripts->uiCollectGoldButton = self;
    // The hook captures no button; it looks up the registered one through the hub when called, so
    // it follows a rebuilt scene and does nothing without one.
    SocialHooks::UpdateCollectGoldTimer = [] {
        GameManager* running = GameManager::Instance();
        UICollectGoldButton* shown =
            running && running->uiScripts ? running->uiScripts->uiCollectGoldButton.get() : nullptr;
        if (shown) shown->UpdateCollectGoldTimer();
    };
    return button;
}

}  // namespace zolt
