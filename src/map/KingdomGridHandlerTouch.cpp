// The 2D map's hit test.
#include "data/Constants.h"
#include "data/UtilsHooks.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Physics2D.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "map/WorldTile.h"

#include <array>

namespace zolt {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

int MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
}

std::array<int, 3> InterfaceLayers() {
    return {Constants::MainUiLayer(), UtilsHooks::LayerIndex(Constants::ENGINE_UI_LAYER),
            UtilsHooks::LayerIndex(Constants::OVER_ENGINE_UI_LAYER)};
}

GameObject* FindTagged(GameObject& object, std::string_view tag) {
    if (object.tag() == tag) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (GameObject* found = FindTagged(*object.GetChild(i), tag)) return found;
    return nullptr;
}

// The parent of the collider's object (the object itself for a root).
GameObject* Owner(GameObject* colliderObject) {
    if (!colliderObject) return nullptr;
    return colliderObject->parent() ? colliderObject->parent() : colliderObject;
}

}  // namespace

bool KingdomGridHandler::IsInterfaceLayer(int layer) {
    for (int l : InterfaceLayers())
        if (l >= 0 && l == layer) return true;
    return false;
}

GameObject* KingdomGridHandler::CheckForMainUICollision(Vector2 screenPoint) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    for (int layer : InterfaceLayers()) {
        const int mask = MaskOf(layer);
        if (mask == 0) continue;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray, hit, kTouchRayLength, mask)) continue;
        GameObject* owner = Owner(hit.gameObject());
        return owner && IsInterfaceLayer(owner->layer()) ? owner : nullptr;
    }
    return nullptr;
}

void KingdomGridHandler::SetSpriteCollidersState(bool on, Vector2 centre) {
    const Vector2 screen = GridHelperClass::Instance().ScreenSize;
    const float size = KingdomCamera ? KingdomCamera->orthographicSize : 1;
    const float halfW = screen.x * size / 2, halfH = screen.y * size / 2;
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        if (!tile) continue;
        const Vector3 p = tile->gameObject().transform().localPosition();
        const float w = tile->widget ? tile->widget->width() : 0;
        const float h = tile->widget ? tile->widget->height() : 0;
        if (p.x > centre.x - halfW - w && p.x < centre.x + halfW + w && p.y > centre.y - halfH - h &&
            p.y < centre.y + halfH + h)
            tile->SetBoxColliderState(on);
    }
}

GameObject* KingdomGridHandler::CheckForKingdomCollision(Vector2 screenPoint) {
    GameObject* catcher = FindTagged(gameObject(), kDragCatcherTag);
    const bool catcherWasActive = catcher && catcher->activeSelf();
    if (catcherWasActive) catcher->SetActive(false);
    Vector2 centre{};
    if (scrollView) {
        const Vector3 local = scrollView->transform().localPosition();
        centre = {-local.x, -local.y};
    }
    SetSpriteCollidersState(true, centre);
    if (MapHooks::SetMarchCollidersState) MapHooks::SetMarchCollidersState(true, centre);

    GameObject* found = CheckForMainUICollision(screenPoint);
    if (!found && KingdomCamera) {
        const engine::Ray ray = KingdomCamera->ScreenPointToRay(screenPoint);
        const int mask = ~MaskOf(Constants::MainUiLayer());
        engine::RaycastHit hit;
        const bool boxHit = engine::Physics::Raycast(ray, hit, kTouchRayLength, mask);
        // The marches carry flat colliders of the 2D physics; the nearer of the two wins.
        const engine::RaycastHit2D flat =
            engine::Physics2D::GetRayIntersection(ray, kTouchRayLength, mask);
        if (flat && (!boxHit || flat.distance < hit.distance))
            found = Owner(&flat.collider->gameObject());
        else if (boxHit)
            found = Owner(hit.gameObject());
    }

    if (MapHooks::SetMarchCollidersState) MapHooks::SetMarchCollidersState(false, centre);
    SetSpriteCollidersState(false, centre);
    if (catcherWasActive) catcher->SetActive(true);
    return found;
}

}  // namespace zolt
