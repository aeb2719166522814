// `PanelAwareRaycaster`: the raycaster of a canvas (engine/canvas) that also respects the toolkit:
// a visible toolkit panel in front of the canvas hides the canvas's graphics from touches, so a
// toolkit window never passes a touch through to a canvas button behind it. It finds the graphics
// under the pointer as the standard raycaster does (engine/canvas/GraphicRaycaster.h: viewport
// test, the pointer's ray, the graphics under it front-most first, reversed and blocked ones
// skipped), and in addition, for `Panels` and `All`, casts the same ray through every collider on
// the layers that the toolkit's event camera reaches (`uiComponents.widgetCamera`, its
// EventCamera: culling and event-receiver masks, range or clip distance); the nearest toolkit
// panel of each hit object, when its alpha is above 0.001, blocks every graphic whose canvas has
// a lower sorting order. `TwoD`, `ThreeD` and `All` also let physics objects block, for canvases
// not drawn as overlays.
//
// Per pointer event only the list of blocking panels is made; the candidate lists are reused
// (the sorted scratch list is shared by every instance and empty between calls). Main thread.
#pragma once

#include "engine/Object.h"
#include "engine/canvas/BaseRaycaster.h"

#include <vector>

namespace zolt {

namespace engine::canvas {
class Canvas;
class Graphic;
}  // namespace engine::canvas
namespace engine::widgets {
class EventCamera;
}

class PanelAwareRaycaster : public engine::canvas::BaseRaycaster {
public:
    enum class BlockingObjects { None = 0, Panels = 1, TwoD = 2, ThreeD = 3, All = 4 };
    static constexpr int kNoEventMaskSet = -1;

    bool m_IgnoreReversedGraphics = true;
    int m_BlockingMask = -1;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;

    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool on) { m_IgnoreReversedGraphics = on; }
    BlockingObjects blockingObjects() const { return m_BlockingObjects; }
    void SetBlockingObjects(BlockingObjects b) { m_BlockingObjects = b; }

    // The canvas on the same object, looked up on first use and kept.
    engine::canvas::Canvas* canvas() const;
    engine::Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    void Raycast(const engine::canvas::PointerEventData& eventData,
                 std::vector<engine::canvas::RaycastResult>& results) override;

    // The toolkit's event camera of the game scene, or null.
    static engine::widgets::EventCamera* widgetCamera();

private:
    static std::vector<engine::canvas::Graphic*> s_SortedGraphics;
    std::vector<engine::canvas::Graphic*> m_RaycastResults;
    mutable engine::Ref<engine::canvas::Canvas> m_Canvas;
};

}  // namespace zolt
