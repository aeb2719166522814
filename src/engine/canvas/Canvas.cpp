/*
 * Keeps each canvas's list of graphics, fits root canvases to the screen or a camera's view, and
 * numbers what is drawn. ForceUpdateCanvases drives this for all canvases, from a frame system
 * after Update or on demand; OnEnable does it for a single canvas. Graphics join and leave through
 * Register and Unregister, and NumberGraphics then walks the object tree to give the listed ones
 * their depth. Layout relies on DrawnAsOverlay to choose between the two screen-space cases, so
 * the camera is used only where one is set.
 */
#include "engine/canvas/Canvas.h"

#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolt::engine::canvas {

namespace {

// Lays the canvases out once per frame, after Update.
class CanvasUpdates final : public FrameSystem {
public:
    void AfterUpdate() override { Canvas::ForceUpdateCanvases(); }
};

// The one place that decides the fallback for a missing camera. Once this is false in
// ScreenSpaceCamera mode, worldCamera is set and may be dereferenced.
bool DrawnAsOverlay(const Canvas& c) {
    return c.renderMode == RenderMode::ScreenSpaceOverlay ||
           (c.renderMode == RenderMode::ScreenSpaceCamera && !c.worldCamera);
}

// Sum of the rotations from the root down to `t`: a camera's facing, for the canvas in front of
// it (UI rotations are simple: a sum of angles is what they compose to).
Vector3 WorldAngles(const Transform& t) {
    Vector3 a = t.localEulerAngles();
    for (const Transform* p = t.parent(); p; p = p->parent()) a = a + p->localEulerAngles();
    return a;
}

}  // namespace

Canvas::Canvas() {
    Registry<Canvas>::Add(this);
    // Asks for the frame system from the constructor, so canvases are updated each frame without
    // any setup; with no App running there is none to ask.
    if (App* app = App::TryCurrent()) app->System<CanvasUpdates>();
}

// Graphics can outlive their canvas; at -1 they no longer count as drawn.
Canvas::~Canvas() {
    for (Graphic* g : graphics_) g->depth_ = -1;
    Registry<Canvas>::Remove(this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry<Canvas>::All();
}

Canvas* Canvas::Find(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject().parent();
    return !p || !Find(*p);
}

// Keeps overwriting `root` on the way up, so the topmost canvas wins, not the nearest.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

// A camera canvas scales by the camera's viewport, the others by the whole screen.
float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->isActiveAndEnabled()) return 1;
    if (!DrawnAsOverlay(*this) && renderMode == RenderMode::ScreenSpaceCamera) {
        const Rect r = worldCamera->pixelRect();
        return scaler->ComputeScaleFactor(r.width(), r.height());
    }
    return scaler->ComputeScaleFactor(static_cast<float>(Device::ScreenWidth()),
                                      static_cast<float>(Device::ScreenHeight()));
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // Graphics enabled before this canvas existed take it as their canvas now.
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>())
        if (g->isActiveAndEnabled() && g->canvas() != this && Find(g->gameObject()) == this) {
            // Leaves the former canvas's list first, so that no graphic is listed, and numbered,
            // by two canvases. Graphics under a nested canvas were passed over above, as Find
            // gives that canvas for them.
            if (Canvas* old = g->canvas()) old->Unregister(g);
            g->canvas_ = this;
            Register(g);
        }
    Layout();
    NumberGraphics();
}

// Registering twice is harmless: a graphic is listed once.
void Canvas::Register(Graphic* graphic) {
    if (std::find(graphics_.begin(), graphics_.end(), graphic) == graphics_.end())
        graphics_.push_back(graphic);
}

void Canvas::Unregister(Graphic* graphic) {
    graphic->depth_ = -1;
    graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), graphic), graphics_.end());
}

// Nested and world canvases keep the placement they were given.
void Canvas::Layout() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const float factor = scaleFactor();
    Transform& t = gameObject().transform();
    if (DrawnAsOverlay(*this)) {
        const auto w = static_cast<float>(Device::ScreenWidth());
        const auto h = static_cast<float>(Device::ScreenHeight());
        // Size times scale covers the screen: at 1920 by 1080 with a factor of 2 the rectangle is
        // 960 by 540 and each of its units spans two pixels.
        rect->SetSize({w / factor, h / factor});
        t.SetLocalEulerAngles({});
        t.SetLocalScale({factor, factor, factor});
        t.SetPosition({w * 0.5f, h * 0.5f, 0});
        return;
    }
    const Camera& camera = *worldCamera;
    const Rect pixels = camera.pixelRect();
    // An empty viewport, or a NaN height, would spoil the division below.
    if (!(pixels.height() > 0)) return;
    const float viewHeight =
        camera.orthographic
            ? 2 * camera.orthographicSize
            : 2 * planeDistance *
                  std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    // World units per canvas unit. An orthographicSize of 5 gives a view 10 high; over 1000 pixels
    // with a factor of 2 that is 0.02, and the rectangle's 500 units times 0.02 make 10 again.
    const float unit = viewHeight / pixels.height() * factor;
    rect->SetSize({pixels.width() / factor, pixels.height() / factor});
    t.SetLocalEulerAngles(WorldAngles(camera.gameObject().transform()));
    t.SetLocalScale({unit, unit, unit});
    t.SetPosition(camera.ViewportToWorldPoint({0.5f, 0.5f, planeDistance}));
}

void Canvas::NumberGraphics() {
    // Clears first, so that whatever the walk does not reach stays at -1.
    for (Graphic* g : graphics_) g->depth_ = -1;
    if (!isActiveAndEnabled()) return;
    int next = 0;
    // Depth first in tree order; a nested canvas numbers its own part.
    auto walk = [this, &next](auto& self, const GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (&o != &gameObject() && o.GetComponent<Canvas>()) return;
        if (Graphic* g = o.GetComponent<Graphic>();
            g && g->canvas_.get() == this && g->isActiveAndEnabled())
            g->depth_ = next++;
        for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.GetChild(i));
    };
    walk(walk, gameObject());
}

void Canvas::ForceUpdateCanvases() {
    std::vector<Canvas*> overlays;
    for (Canvas* c : Registry<Canvas>::All()) {
        c->renderOrder_ = 0;
        c->NumberGraphics();  // a canvas switched off draws nothing: its graphics at -1
        if (!c->isActiveAndEnabled()) continue;
        c->Layout();
        c->NumberGraphics();
        if (c->isRootCanvas() && DrawnAsOverlay(*c)) overlays.push_back(c);
    }
    // Stable, so canvases of equal sortingOrder keep their registry order: orders 5, 0, 5 get
    // renderOrder 1, 0, 2.
    std::stable_sort(overlays.begin(), overlays.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (std::size_t i = 0; i < overlays.size(); ++i)
        overlays[i]->renderOrder_ = static_cast<int>(i);
}

}  // namespace zolt::engine::canvas
