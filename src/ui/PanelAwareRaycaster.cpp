/*
 * Finds the graphics of one canvas under the pointer, leaving out those that a widget panel
 * covers. `Raycast` sets up the cast, lets physics objects limit it, gathers the panels on the
 * same ray and then gives `Collect` a test that drops covered graphics. Two scratch lists are
 * static and serve all instances, so one cast has to finish with them before the next begins.
 */
#include "ui/PanelAwareRaycaster.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/widgets/EventCamera.h"
#include "engine/widgets/Panel.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

namespace zolt {

using engine::canvas::Canvas;
using engine::canvas::GraphicRaycaster;
using engine::canvas::RenderMode;

std::vector<engine::canvas::Graphic*> PanelAwareRaycaster::s_SortedGraphics;

namespace {

// The toolkit colliders on the pointer's ray: kept between calls, as the sorted graphics are.
std::vector<engine::RaycastHit>& PanelHits() {
    // Allocated once and never deleted, so no destructor runs for it at program exit.
    static auto* const hits = new std::vector<engine::RaycastHit>;
    return *hits;
}

// The sorting order of the nearest canvas on the graphic or above it: the canvas it is drawn by.
int CanvasOrderOf(const engine::canvas::Graphic& g) {
    const Canvas* c = g.canvas();
    // A graphic without a canvas counts as order 0, so a blocking panel of order 1 or more covers
    // it.
    return c ? c->sortingOrder : 0;
}

}  // namespace

Canvas* PanelAwareRaycaster::canvas() const {
    // The search repeats for as long as it finds nothing, so a canvas added later is still picked
    // up.
    if (!m_Canvas) m_Canvas = GetComponent<Canvas>();
    return m_Canvas.get();
}

engine::Camera* PanelAwareRaycaster::eventCamera() const {
    return GraphicRaycaster::EventCameraOf(canvas());
}

// Only an overlay canvas ranks by its own sorting order; one in another render mode, or none at
// all, falls back to the base class.
int PanelAwareRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay
               ? c->sortingOrder
               : BaseRaycaster::sortOrderPriority();
}

int PanelAwareRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay
               ? c->renderOrder()
               : BaseRaycaster::renderOrderPriority();
}

engine::widgets::EventCamera* PanelAwareRaycaster::widgetCamera() {
    const UIHolders* hub = UIHooks::Hub();
    const engine::GameObject* camera =
        hub && hub->uiComponents ? hub->uiComponents->widgetCamera.get() : nullptr;
    return camera ? camera->GetComponent<engine::widgets::EventCamera>() : nullptr;
}

void PanelAwareRaycaster::Raycast(const engine::canvas::PointerEventData& eventData,
                                  std::vector<engine::canvas::RaycastResult>& results) {
    engine::canvas::GraphicCast cast;
    if (!GraphicRaycaster::Begin(canvas(), eventCamera(), eventData.position, cast)) return;
    const BlockingObjects b = m_BlockingObjects;
    const bool all = b == BlockingObjects::All;
    // For `Panels` both flags come out false: neither kind of physics object is asked to block,
    // and the panels are handled below.
    if (b != BlockingObjects::None)
        GraphicRaycaster::Block(cast, all || b == BlockingObjects::ThreeD,
                                all || b == BlockingObjects::TwoD, m_BlockingMask);

    const bool panels = all || b == BlockingObjects::Panels;
    std::vector<const engine::widgets::Panel*> blocking;
    if (panels) {
        if (const engine::widgets::EventCamera* ui = widgetCamera()) {
            std::vector<engine::RaycastHit>& hits = PanelHits();
            engine::Physics::RaycastAll(cast.ray, hits, ui->RayLength(), ui->RayMask());
            blocking.reserve(hits.size());
            for (const engine::RaycastHit& hit : hits) {
                // A panel with several colliders on the ray is listed several times, which changes
                // nothing: the test below only asks whether some entry qualifies.
                const engine::widgets::Panel* panel =
                    engine::widgets::Panel::Find(*hit.gameObject());
                if (panel && panel->alpha() > 0.001f) blocking.push_back(panel);
            }
            // Clearing keeps the capacity, so later casts can reuse the storage.
            hits.clear();
        }
    }
    GraphicRaycaster::Collect(cast, m_IgnoreReversedGraphics, *this, s_SortedGraphics,
                              m_RaycastResults, results,
                              [&blocking](const engine::canvas::Graphic& g, float) {
                                  if (blocking.empty()) return false;
                                  const int order = CanvasOrderOf(g);
                                  // The comparison is strict: a panel of order 5 hides graphics of
                                  // a canvas at 4, but not those of a canvas at 5.
                                  for (const engine::widgets::Panel* p : blocking)
                                      if (p->sortingOrder() > order) return true;
                                  return false;
                              });
}

}  // namespace zolt
