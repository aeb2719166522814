// `Canvas`: the root of a tree of the canvas UI, the engine's second UI system beside the toolkit
// (widgets/). It is drawn, as `renderMode` says, over everything in screen pixels
// (`ScreenSpaceOverlay`), in front of a camera at `planeDistance` filling its view
// (`ScreenSpaceCamera`, with `worldCamera`; without a camera it falls back to the overlay), or as
// an object of the world (`WorldSpace`, placed by its transform).
//
// Layout: a root canvas drawn in screen space gives its object the screen's size (the camera's
// viewport in pixels) divided by the canvas scale factor (CanvasScaler.h, 1 without one) as its
// rectangle, and the position and scale that cover the screen: an overlay's world units are
// screen pixels, origin bottom left; a camera canvas's units are those of the camera's view at
// the plane distance. Drawing order: between canvases, higher `sortingOrder` (within a sorting
// layer) is in front; overlays are drawn in `renderOrder`. Within a canvas, every enabled graphic
// (Graphic.h) on an active object is numbered in tree order, depth first (`depth`: 0 first, the
// last one in front); a graphic not drawn has depth -1. A nested canvas numbers its own graphics.
//
// Canvases are laid out and numbered once per frame, after Update (so routines that wait for the
// end of the frame read a laid-out canvas), when a canvas is enabled, and on demand
// (`ForceUpdateCanvases`). Each canvas lists the graphics it draws (`graphics()`), which the
// raycasters read. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace zolt::engine {
class Camera;
}

namespace zolt::engine::canvas {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    int sortingLayerID = 0;

    // No canvas on the objects above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The scale factor of the canvas scaler on its object (1 without one).
    float scaleFactor() const;
    // Its place among the overlay canvases, back to front (0 for the others).
    int renderOrder() const { return renderOrder_; }
    RectTransform* rectTransform() const;

    // The graphics whose nearest canvas this is, enabled ones only.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // The nearest canvas on `object` or above it, or null.
    static Canvas* Find(const GameObject& object);
    // Lays out and numbers every canvas now.
    static void ForceUpdateCanvases();
    static const std::vector<Canvas*>& All();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend class Graphic;

    void Register(Graphic* graphic);
    void Unregister(Graphic* graphic);
    void Layout();
    void NumberGraphics();

    std::vector<Graphic*> graphics_;
    int renderOrder_ = 0;
};

}  // namespace zolt::engine::canvas
