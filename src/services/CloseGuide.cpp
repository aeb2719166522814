/*
 * Closes the current guide when a press hits this object, checking in turn for the press, a
 * camera, a collider and a matching name.
 */
#include "services/CloseGuide.h"

#include "core/GameManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "services/UIOnboardingHolder.h"
#include "ui/UIScripts.h"

namespace zolt {

void CloseGuide::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit))
        return;
    engine::GameObject* touched = hit.gameObject();
    // Compares names, not identity, so another object with the same name also closes the guide.
    if (!touched || touched->name() != gameObject().name()) return;
    GameManager* hub = GameManager::Instance();
    // An assigned holder wins; otherwise the hub's is used, and null if either link is absent.
    UIOnboardingHolder* closing = holder ? holder.get()
                                  : hub && hub->uiScripts ? hub->uiScripts->uiOnboardingHolder.get()
                                                          : nullptr;
    if (closing) closing->CloseCurrentGuide();
}

}  // namespace zolt
