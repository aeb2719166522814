/*
 * Turns one pointer position into hit records for the graphics of one canvas. `Raycast` fills a
 * `GraphicCast` through `Begin`, lets `Block` set the distance at which physics cuts the ray, and
 * hands both to `Collect`, which gathers and sorts with `Candidates`, measures with `Distance` and
 * writes with `Append`. `Begin` must succeed first, because the later steps dereference
 * `cast.canvas` unchecked. The sort scratch is shared by every raycaster, while the candidates
 * stay in each raycaster's own `found_`.
 */
#include "engine/canvas/GraphicRaycaster.h"

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Physics2D.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"

namespace zolt::engine::canvas {

namespace {

bool Overlay(const Canvas& c) {
    return c.renderMode == RenderMode::ScreenSpaceOverlay;
}

// The scratch list of every canvas raycaster: empty between calls.
std::vector<Graphic*>& SortedScratch() {
    // Allocated once and never freed, so it keeps its capacity and no destructor runs for it at
    // exit.
    static auto* const sorted = new std::vector<Graphic*>;
    return *sorted;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    if (!canvas_) canvas_ = GetComponent<Canvas>();
    return canvas_.get();
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    return c && Overlay(*c) ? c->sortingOrder : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    return c && Overlay(*c) ? c->renderOrder() : BaseRaycaster::renderOrderPriority();
}

Camera* GraphicRaycaster::EventCameraOf(const Canvas* canvas) {
    if (!canvas || Overlay(*canvas)) return nullptr;
    // May be null: `Begin` then measures against the whole screen and `Distance` reports 0, as for
    // an overlay.
    if (canvas->renderMode == RenderMode::ScreenSpaceCamera) return canvas->worldCamera.get();
    return canvas->worldCamera ? canvas->worldCamera.get() : Camera::main();
}

bool GraphicRaycaster::Begin(const Canvas* canvas, Camera* camera, Vector2 screen,
                             GraphicCast& cast) {
    if (!canvas) return false;
    Vector2 viewport;
    if (camera) {
        const Vector3 v = camera->ScreenToViewportPoint({screen.x, screen.y, 0});
        viewport = {v.x, v.y};
    } else {
        viewport = {screen.x / static_cast<float>(Device::ScreenWidth()),
                    screen.y / static_cast<float>(Device::ScreenHeight())};
    }
    // Both edges count as inside: on a screen 1920 wide without a camera, x = 960 gives 0.5 and x
    // = 1920 gives 1, which still passes.
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
    // The blocking distance starts at the largest float, so until `Block` changes it no ordinary
    // distance is refused.
    cast = {canvas, camera, screen, camera ? camera->ScreenPointToRay(screen) : Ray{},
            std::numeric_limits<float>::max()};
    return true;
}

void GraphicRaycaster::Block(GraphicCast& cast, bool threeD, bool twoD, int mask) {
    if (Overlay(*cast.canvas) || (!threeD && !twoD)) return;
    // Clip planes at 0.5 and 200.5, for example, give a cast 200 long.
    const float length = cast.camera ? cast.camera->farClipPlane - cast.camera->nearClipPlane
                                     : kDefaultBlockingLength;
    if (threeD) {
        RaycastHit hit;
        if (Physics::Raycast(cast.ray, hit, length, mask)) cast.blockingDistance = hit.distance;
    }
    if (twoD) {
        const RaycastHit2D hit =
            Physics2D::Raycast({cast.ray.origin.x, cast.ray.origin.y},
                               {cast.ray.direction.x, cast.ray.direction.y}, length, mask);
        // The fraction is turned back into a distance along the cast: 0.25 of a length of 100
        // blocks at 25.
        if (hit) cast.blockingDistance = length * hit.fraction;
    }
}

void GraphicRaycaster::Candidates(const GraphicCast& cast, std::vector<Graphic*>& sorted) {
    // Without a camera `cast.ray` is empty and has no direction to meet a plane with, so the
    // pointer's own ray is built here.
    sorted.clear();
    // One ray for every rectangle (the pointer's straight line into the screen for overlays).
    const Ray ray = cast.camera ? cast.ray : RectTransform::PointerRay(cast.screen, nullptr);
    for (Graphic* g : cast.canvas->graphics()) {
        if (g->depth() == -1 || !g->raycastTarget) continue;
        const RectTransform* rect = g->rectTransform();
        if (!rect || !RectTransform::RectangleContainsRay(*rect, ray, cast.camera != nullptr))
            continue;
        // The virtual test runs last, only for points already inside the rectangle, so an override
        // need not repeat that check.
        if (g->Raycast(cast.screen, cast.camera)) sorted.push_back(g);
    }
    static constexpr auto kDeepestFirst = [](const Graphic* a, const Graphic* b) {
        return a->depth() > b->depth();
    };
    // Graphics of equal depth come out in no guaranteed order, as `std::sort` is not stable.
    std::sort(sorted.begin(), sorted.end(), kDeepestFirst);
}

bool GraphicRaycaster::Distance(const GraphicCast& cast, const Graphic& graphic,
                                bool ignoreReversed, float& distance) {
    const Transform& t = graphic.gameObject().transform();
    const Vector3 forward = t.TransformDirection({0, 0, 1});
    if (ignoreReversed) {
        const Vector3 cameraForward = cast.camera ? cast.camera->forward() : Vector3::Forward();
        // A graphic seen exactly edge-on has a dot product of 0 and is refused together with those
        // facing away.
        if (!(Vector3::Dot(cameraForward, forward) > 0)) return false;
    }
    distance = 0;
    if (!cast.camera || Overlay(*cast.canvas)) return true;
    const float along = Vector3::Dot(forward, cast.ray.direction);
    // The ray runs along the graphic's plane, and the division below would have no finite result.
    if (along == 0) return false;
    // Distance along the ray to the plane: with both directions (0, 0, 1), the origin at z = 0 and
    // the graphic at z = 10, it is 10 / 1 = 10; a graphic at z = -5 gives -5 and is refused.
    distance = Vector3::Dot(forward, t.position() - cast.ray.origin) / along;
    return distance >= 0;
}

void GraphicRaycaster::Append(const GraphicCast& cast, Graphic& graphic, BaseRaycaster& module,
                              float distance, std::vector<RaycastResult>& results) {
    RaycastResult r;
    r.gameObject = &graphic.gameObject();
    r.module = &module;
    r.distance = distance;
    r.screenPosition = cast.screen;
    // Taken before the push, so it equals the record's place in the list: with two records already
    // there, this one gets 2.
    r.index = static_cast<int>(results.size());
    r.depth = graphic.depth();
    r.sortingLayer = cast.canvas->sortingLayerID;
    r.sortingOrder = cast.canvas->sortingOrder;
    results.push_back(std::move(r));
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
    GraphicCast cast;
    const Canvas* c = canvas();
    if (!Begin(c, eventCamera(), eventData.position, cast)) return;
    const bool all = blockingObjects == BlockingObjects::All;
    Block(cast, all || blockingObjects == BlockingObjects::ThreeD,
          all || blockingObjects == BlockingObjects::TwoD, blockingMask);
    // The extra test refuses nothing here; it exists for raycasters with rules of their own.
    Collect(cast, ignoreReversedGraphics, *this, SortedScratch(), found_, results,
            [](const Graphic&, float) { return false; });
}

}  // namespace zolt::engine::canvas
