// `RectTransform`: the rectangle of an object of the canvas UI: `size` in the object's own units,
// placed around the object's position by `pivot` (0 to 1 across the rectangle; (0.5, 0.5) is the
// middle). It lies in the object's x-y plane and faces the object's forward direction. A root
// canvas's rectangle is sized by its canvas (Canvas.h); every other one keeps the size it is
// given. The two screen-point tests cast the pointer's ray of a camera (or, without one, the
// straight line into the screen at that pixel, for screen-overlay canvases, whose world units are
// pixels) onto the rectangle's plane. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <array>

namespace zolt::engine {
class Camera;
}

namespace zolt::engine::canvas {

class RectTransform : public Component {
public:
    Vector2 pivot{0.5f, 0.5f};

    Vector2 size() const { return size_; }
    // Negative extents count as 0.
    void SetSize(Vector2 size);

    // The rectangle in the object's own space.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The same corners in screen pixels as `camera` sees them (null: a screen-overlay canvas,
    // whose world units are pixels).
    std::array<Vector2, 4> GetScreenCorners(const Camera* camera) const;
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    Vector3 forward() const;

    // Where the screen point meets the rectangle's plane, in the object's space; false when the
    // ray runs along the plane, or meets it behind the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const Camera* camera);
    // The same test for a ray already cast: `inFrontOnly` refuses a meeting behind its origin.
    static bool RectangleContainsRay(const RectTransform& rect, const Ray& ray, bool inFrontOnly);
    // The ray the two tests cast for a screen point.
    static Ray PointerRay(Vector2 screen, const Camera* camera);

private:
    Vector2 size_{100, 100};
};

}  // namespace zolt::engine::canvas
