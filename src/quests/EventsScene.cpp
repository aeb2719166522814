/*
 * Adds a hidden badge sprite to the main screen's events button, with the component that controls
 * it and is set to player events.
 */
#include "quests/EventsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "quests/UIEventBadge.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"

namespace zolt {

void EventsScene::Build(GameManager& hub) {
    engine::GameObject* button = hub.uiComponents ? hub.uiComponents->eventsButton.get() : nullptr;
    if (!button) return;
    engine::GameObject& badge = engine::GameObject::Create("Event Badge", button);
    badge.transform().SetLocalPosition({36, 36, 0});
    // Depth 7 draws the badge over the button's icons, which `EventWindowScene` places at depth 6.
    auto& sprite = WidgetOn<engine::widgets::Sprite>(badge, 40, 40, 7);
    badge.SetActive(false);
    auto* component = button->AddComponent<UIEventBadge>();
    component->eventBadge = &sprite;
    component->eventType = GameEvent::EventType::UserEvent;
}

}  // namespace zolt
