#include "store/PromoScene.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "store/UISubscriptionIndicator.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

Sprite& Icon(GameObject& parent, const char* name, const char* sprite) {
    Sprite& icon = WidgetOn<Sprite>(GameObject::Create(name, &parent), 80, 80, 6);
    icon.SetSpriteName(sprite);
    return icon;
}

void BuildSubscriptionIndicator(GameManager& hub, GameObject& mainUi) {
    GameObject& object = GameObject::Create("Subscription Indicator", &mainUi);
    object.transform().SetLocalPosition({540, 120, 0});
    WidgetOn<Sprite>(object, 100, 100, 5);
    object.AddComponent<BoxCollider>();
    auto* indicator = object.AddComponent<UISubscriptionIndicator>();
    indicator->button = object.AddComponent<Button>();
    indicator->normalIcon = &Icon(object, "Normal Icon", "monthly_chest");
    indicator->specialIcon = &Icon(object, "Special Icon", "monthly_chest_halloween");
    indicator->specialIcon->gameObject().SetActive(false);
    object.SetActive(false);
    hub.uiScripts->uiSubscriptionIndicator = indicator;

    engine::Ref<UISubscriptionIndicator> held(indicator);
    ProfileHooks::CheckForActiveSubscriptions = [held] {
        if (UISubscriptionIndicator* i = held.get()) i->CheckForActiveSubscriptions();
    };
    ProfileHooks::IncetiveSubscriptions = [held] {
        if (UISubscriptionIndicator* i = held.get()) i->IncetiveSubscriptions();
    };
    HubHooks::HideResetButtons = [others = HubHooks::HideResetButtons, held] {
        if (others) others();
        if (UISubscriptionIndicator* i = held.get()) i->gameObject().SetActive(false);
    };
}

}  // namespace

void PromoScene::Build(GameManager& hub) {
    if (!hub.uiScripts || !hub.uiComponents) return;
    if (GameObject* mainUi = hub.uiComponents->mainUi.get())
        BuildSubscriptionIndicator(hub, *mainUi);
}

}  // namespace zolt
