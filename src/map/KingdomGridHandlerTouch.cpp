// The 2D map's hit test.
#include "data/Constants.h"
#include "data/UtilsHooks.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Physics2D.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Root.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "map/WorldTile.h"

#include <array>
#include <cmath>
#include <vector>

namespace zolt {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Depths closer than this count as one (tiles lie in one plane).
constexpr float kSameDepth = 0.001f;

int MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
}

std::array<int, 3> InterfaceLayers() {
    return {Constants::MainUiLayer(), UtilsHooks::LayerIndex(Constants::ENGINE_UI_LAYER),
            UtilsHooks::LayerIndex(Constants::OVER_ENGINE_UI_LAYER)};
}

// The parent of the collider's object (the object itself for a root).
GameObject* Owner(GameObject* colliderObject) {
    if (!colliderObject) return nullptr;
    return colliderObject->parent() ? colliderObject->parent() : colliderObject;
}

// The ray of a camera through a screen point. The map's tiles and marches lie in the interface's
// space (they are widgets of the 2D view), so the ray passes where the toolkit maps the point,
// along the camera's view, and reaches from half its length in front of that point to half
// behind it.
engine::Ray TouchRay(const engine::Camera* camera, Vector2 screenPoint) {
    const Vector3 at = engine::widgets::Root::ScreenPointToWorld(screenPoint);
    const Vector3 forward = camera ? camera->forward().Normalized() : Vector3{0, 0, 1};
    return {at - forward * (KingdomGridHandler::kTouchRayLength / 2), forward};
}

// How far inside its diamond (the drawn tile within the collider's box) a point lies: 0 at the
// centre, 1 on the diamond's edge; the box's corners beyond that reach 2.
float DiamondDistance(const engine::widgets::BoxCollider& collider, Vector3 world) {
    const Vector3 local = collider.gameObject().transform().InverseTransformPoint(world);
    const Vector3 size = collider.size();
    const float hx = size.x > 0 ? size.x / 2 : 1, hy = size.y > 0 ? size.y / 2 : 1;
    return std::abs(local.x - collider.center().x) / hx +
           std::abs(local.y - collider.center().y) / hy;
}

// The nearest box the ray meets. The boxes of neighbouring tiles overlap around their diamonds
// at one depth; of boxes met at the same depth the one whose diamond holds the point wins.
bool NearestTile(const engine::Ray& ray, int mask, engine::RaycastHit& hit) {
    static std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(ray, hits, KingdomGridHandler::kTouchRayLength, mask);
    bool found = false;
    float best = 0;
    for (const engine::RaycastHit& h : hits) {
        const float diamond = DiamondDistance(*h.collider, h.point);
        const bool nearer = !found || h.distance < hit.distance - kSameDepth;
        const bool tied = found && std::abs(h.distance - hit.distance) <= kSameDepth;
        if (nearer || (tied && diamond < best)) {
            hit = h;
            best = diamond;
            found = true;
        }
    }
    hits.clear();
    return found;
}

}  // namespace

GameObject* KingdomGridHandler::FindTagged(GameObject& object, std::string_view tag) {
    if (object.tag() == tag) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (GameObject* found = FindTagged(*object.GetChild(i), tag)) return found;
    return nullptr;
}

bool KingdomGridHandler::IsInterfaceLayer(int layer) {
    for (int l : InterfaceLayers())
        if (l >= 0 && l == layer) return true;
    return false;
}

GameObject* KingdomGridHandler::CheckForMainUICollision(Vector2 screenPoint) {
    const engine::Ray ray = TouchRay(engine::Camera::main(), screenPoint);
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
    if (!found) {
        const engine::Ray ray = TouchRay(KingdomCamera.get(), screenPoint);
        const int mask = ~MaskOf(Constants::MainUiLayer());
        engine::RaycastHit hit;
        const bool boxHit = NearestTile(ray, mask, hit);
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
