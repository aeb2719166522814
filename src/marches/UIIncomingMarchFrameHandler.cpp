/*
 * Shows, hides and tints a screen frame according to the hub's list of incoming marches. `Start`
 * draws it once, and later draws come from the `UpdateIncomingMarches` event, which is followed
 * only while the component is enabled. `UpdateView` keeps no state and rereads the whole list each
 * time.
 */
#include "marches/UIIncomingMarchFrameHandler.h"

#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "marches/IncomingMarch.h"
#include "ui/UIComponents.h"

#include <cstddef>

namespace zolt {

using Type = March::Type;

void UIIncomingMarchFrameHandler::Start() {
    UpdateView();
}

void UIIncomingMarchFrameHandler::OnEnable() {
    GameManager::UpdateIncomingMarches.Add(this, &UIIncomingMarchFrameHandler::UpdateView);
}

void UIIncomingMarchFrameHandler::OnDisable() {
    GameManager::UpdateIncomingMarches.Remove(this, &UIIncomingMarchFrameHandler::UpdateView);
}

void UIIncomingMarchFrameHandler::UpdateView() {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return;
    engine::GameObject* frame =
        hub->uiComponents ? hub->uiComponents->incomingMarchesFrame.get() : nullptr;
    // Handled before the check for a missing frame, so the marches menu is refreshed even when
    // there is no frame to hide.
    if (hub->PlayerIncomingMarches().empty()) {
        if (frame) frame->SetActive(false);
        if (PushHooks::UpdateMarchMenuView) PushHooks::UpdateMarchMenuView();
        return;
    }
    if (!frame) return;
    frame->SetActive(true);
    bool danger = false;
    for (const auto& march : hub->PlayerIncomingMarches()) {
        if (!march) continue;
        const Type type = march->MarchType;
        danger |= type == Type::Rally || type == Type::Attack || type == Type::Scout ||
                  type == Type::Gather;
    }
    // The tint goes to the frame's active direct children that have a sprite, not to the frame
    // itself; a single dangerous march turns them all red.
    for (std::size_t i = 0; i < frame->childCount(); ++i) {
        engine::GameObject* child = frame->GetChild(i);
        if (!child || !child->activeSelf()) continue;
        if (auto* sprite = child->GetComponent<engine::widgets::Sprite>())
            sprite->SetColor(danger ? kDanger : kSafe);
    }
}

}  // namespace zolt
