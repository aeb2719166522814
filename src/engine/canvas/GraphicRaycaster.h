// `GraphicRaycaster`: the standard raycaster of a canvas (on the canvas's object): it reports the
// canvas's graphics under the pointer (BaseRaycaster.h). For a pointer at screen point p:
// 1. nothing without a canvas, or when p lies outside the event camera's viewport (the screen,
//    without a camera);
// 2. the pointer's ray is the event camera's ray through p (an empty ray without one);
// 3. for a canvas not drawn as an overlay, physics objects may block it (`blockingObjects`, on
//    the layers of `blockingMask`, over the camera's clip range or 100 units): the nearest 3D
//    collider's distance, or the 2D hit's fraction of that length;
// 4. the candidates are the drawn graphics that are ray targets, whose rectangle contains p as
//    seen from the event camera and whose own test accepts p, front-most (deepest) first;
// 5. each is hit unless it faces away from the camera (`ignoreReversedGraphics`), lies behind the
//    ray's origin, or is not nearer than the blocking distance; distances are 0 for overlays.
// The event camera is none for an overlay (or a camera canvas without a camera), else the
// canvas's camera, or the main camera when the canvas has none. An overlay canvas lends its
// sorting order and render order as the raycaster's priorities.
//
// The steps are public, for raycasters that add rules of their own (`Begin` for 1 to 3,
// `Collect` for 4 and 5 with an extra test). They reuse the caller's lists and allocate nothing
// once those have grown. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/canvas/BaseRaycaster.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zolt::engine::canvas {

class Canvas;
class Graphic;

enum class BlockingObjects { None, TwoD, ThreeD, All };

// One pointer event's cast on one canvas.
struct GraphicCast {
    const Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    Vector2 screen{};
    Ray ray{};
    float blockingDistance = std::numeric_limits<float>::max();
};

class GraphicRaycaster : public BaseRaycaster {
public:
    static constexpr float kDefaultBlockingLength = 100;

    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;
    int blockingMask = -1;

    // The canvas on the same object, looked up on first use and kept.
    Canvas* canvas() const;

    Camera* eventCamera() const override { return EventCameraOf(canvas()); }
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    // --- the steps
    static Camera* EventCameraOf(const Canvas* canvas);
    // Steps 1 and 2 and the ray; false: no hits.
    static bool Begin(const Canvas* canvas, Camera* camera, Vector2 screen, GraphicCast& cast);
    // Step 3: lowers `cast.blockingDistance` by the 3D and / or 2D physics hits.
    static void Block(GraphicCast& cast, bool threeD, bool twoD, int mask);
    // Steps 4 and 5: appends the hits, skipping a graphic for which `skip(graphic, distance)`
    // is true; `sorted` is scratch (empty again on return), `found` keeps the candidates.
    template <typename Skip>
    static void Collect(const GraphicCast& cast, bool ignoreReversed, BaseRaycaster& module,
                        std::vector<Graphic*>& sorted, std::vector<Graphic*>& found,
                        std::vector<RaycastResult>& results, Skip&& skip) {
        Candidates(cast, sorted);
        found.assign(sorted.begin(), sorted.end());
        sorted.clear();
        for (Graphic* g : found) {
            float distance = 0;
            if (!Distance(cast, *g, ignoreReversed, distance)) continue;
            if (!(distance < cast.blockingDistance) || skip(*g, distance)) continue;
            Append(cast, *g, module, distance, results);
        }
    }

private:
    static void Candidates(const GraphicCast& cast, std::vector<Graphic*>& sorted);
    static bool Distance(const GraphicCast& cast, const Graphic& graphic, bool ignoreReversed,
                         float& distance);
    static void Append(const GraphicCast& cast, Graphic& graphic, BaseRaycaster& module,
                       float distance, std::vector<RaycastResult>& results);

    mutable Ref<Canvas> canvas_;
    std::vector<Graphic*> found_;
};

}  // namespace zolt::engine::canvas
