#include "account/UIGooglePlayModal.h"

#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Panel.h"
#include "quests/QuestHooks.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

namespace zolt {

UIGooglePlayModal* UIGooglePlayModal::Build(GameManager& hub) {
    engine::GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (!holder || !hub.uiModals) return nullptr;
    engine::GameObject& view = engine::GameObject::Create("GooglePlayModal", holder);
    view.AddComponent<engine::widgets::Panel>()->SetDepth(12);
    auto* modal = view.AddComponent<UIGooglePlayModal>();
    view.SetActive(false);
    hub.uiModals->GooglePlayModal = modal;
    engine::Ref<engine::GameObject> shown(view);
    QuestHooks::ShowGooglePlayModal = [shown] {
        if (shown) UIModal::Show(shown.get(), 0, true);
    };
    engine::Ref<UIGooglePlayModal> held(modal);
    ProfileHooks::SetGooglePlayUserID = [held](const std::string& userId) {
        if (held) held->googlePlayUserID = userId;
    };
    return modal;
}

}  // namespace zolt
