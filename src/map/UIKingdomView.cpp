/*
 * Switches the active view and three interface objects as the kingdom view is enabled and
 * disabled. OnDisable mirrors the button swap of OnEnable, and both leave the objects alone when
 * the hub or its components are absent.
 */
#include "map/UIKingdomView.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "ui/UIComponents.h"

namespace zolt {

namespace {

// Skips the call when the object already has the wanted state.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void UIKingdomView::Awake() {
    if (!kingdomPanel) kingdomPanel = gameObject().GetComponent<engine::widgets::Panel>();
}

void UIKingdomView::OnEnable() {
    // Set before the hub check, because activeView is static and needs no instance.
    GameManager::activeView = kingdomPanel.get();
    const GameManager* hub = GameManager::Instance();
    const UIComponents* c = hub ? hub->uiComponents : nullptr;
    if (!c) return;
    SetShown(c->mainGoldButton, false);
    SetShown(c->quickSearchOnMapButton, true);
    SetShown(c->quickSearchOnMapPopup, false);
}

void UIKingdomView::OnDisable() {
    const GameManager* hub = GameManager::Instance();
    const UIComponents* c = hub ? hub->uiComponents : nullptr;
    if (!c) return;
    SetShown(c->mainGoldButton, true);
    SetShown(c->quickSearchOnMapButton, false);
    SetShown(c->quickSearchOnMapPopup, false);
}

}  // namespace zolt
