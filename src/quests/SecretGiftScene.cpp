/*
 * Creates the secret gift's objects in code and connects them to the rest of the game. Build makes
 * the hidden pop-up first, because the chest's click handler needs it, then the chest, and stores
 * both in the hub. It ends by pointing two SocialHooks functions at the chest: gift data comes in
 * through one, and the reward item is read through the other. The handlers that run later hold
 * engine::Ref handles and test them before use.
 */
#include "quests/SecretGiftScene.h"

#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "quests/UISecretGift.h"
#include "quests/UISecretGiftModal.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <string>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;

namespace {

template <typename W>
W& Part(GameObject& parent, std::string name, int width, int height, int depth) {
    return WidgetOn<W>(GameObject::Create(std::move(name), &parent), width, height, depth);
}

// Depth 10 keeps the button's own widget below the labels placed on it at 11 and 12.
w::Button& ButtonOn(GameObject& object, int width, int height) {
    WidgetOn<w::Widget>(object, width, height, 10);
    object.AddComponent<w::BoxCollider>();
    return *object.AddComponent<w::Button>();
}

UISecretGiftModal& BuildModal(GameObject& holder) {
    GameObject& object = holder.AddChild("Secret Gift Modal");
    object.AddComponent<w::Panel>()->SetDepth(12);
    WidgetOn<w::Widget>(object, 700, 520, 1);
    auto* modal = object.AddComponent<UISecretGiftModal>();
    modal->chestSprite = &Part<w::Sprite>(object, "Chest", 200, 200, 3);
    modal->halloweenChest = &GameObject::Create("Halloween Chest", &object);
    modal->rewardBackgroundSprite = &Part<w::Sprite>(object, "Reward Background", 160, 160, 3);
    modal->rewardSprite = &Part<w::Sprite>(object, "Reward", 120, 120, 4);
    modal->rewardLabel = &Part<w::Label>(object, "Reward Label", 500, 60, 4);
    GameObject& collect = GameObject::Create("Collect Button", &object);
    modal->collectButton = &ButtonOn(collect, 260, 80);
    modal->collectButtonLabel = &Part<w::Label>(collect, "Collect", 240, 60, 11);
    modal->collectButtonTimeLabel = &Part<w::Label>(collect, "Time", 240, 60, 11);
    // The pop-up starts hidden, with its parts already wired, until the chest's click handler
    // shows it.
    object.SetActive(false);
    return *modal;
}

UISecretGift& BuildChest(GameObject& parent, GameObject& modal) {
    GameObject& object = GameObject::Create("Secret Gift", &parent);
    // At the screen's left edge, clear of the city's middle where the tutorials point at tiles.
    object.transform().SetLocalPosition({-580, 120, 0});
    // The handle is tested at click time, so a click after the pop-up is gone does nothing.
    ButtonOn(object, 120, 120).onClick.Add([view = engine::Ref<GameObject>(&modal)] {
        if (view) UIModal::Show(view.get(), 0);
    });
    auto* chest = object.AddComponent<UISecretGift>();
    chest->normalChest = &GameObject::Create("Chest", &object);
    chest->normalGlow = &GameObject::Create("Glow", &object);
    chest->halloweenChest = &GameObject::Create("Halloween Chest", &object);
    // The plain chest and its glow are left active, so this one must start off or both chests
    // would be active together.
    chest->halloweenChest->SetActive(false);
    chest->timeDisplay = &Part<w::Label>(object, "Time", 160, 40, 12);
    return *chest;
}

}  // namespace

void SecretGiftScene::Build(GameManager& hub) {
    // Both guards run before anything is created, so a missing piece of the hub leaves no
    // half-built objects and no hooks set.
    if (!hub.uiComponents || !hub.uiScripts || !hub.uiModals) return;
    GameObject* holder = hub.uiComponents->uiModalHolder.get();
    GameObject* screen = hub.uiComponents->mainUi ? hub.uiComponents->mainUi.get()
                                                  : hub.uiComponents->uiRoot.get();
    if (!holder || !screen) return;
    UISecretGiftModal& modal = BuildModal(*holder);
    hub.uiModals->secretGiftModal = &modal;
    UISecretGift& chest = BuildChest(*screen, modal.gameObject());
    hub.uiScripts->uiSecretGift = &chest;
    engine::Ref<UISecretGift> held(&chest);
    SocialHooks::SetSecretGift = [held](const engine::Json& gift) {
        if (held) held->Set(gift);
    };
    // Yields null once the chest is gone, so callers must be ready for a null item.
    SocialHooks::SecretGiftRewardItem = [held]() -> std::shared_ptr<Item> {
        return held ? held->RewardItem() : nullptr;
    };
}

}  // namespace zolt
