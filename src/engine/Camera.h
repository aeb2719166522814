// `Camera`: a view of the scene from its object, headless: it draws nothing, and holds what the
// frame would be drawn with, so that input, the canvas UI and the game's view code can map
// between the screen, the camera's viewport and the world exactly as a drawn frame would.
//
// The camera looks along its object's forward direction (local +z), with local +y up and +x to
// the right. It projects orthographically (`orthographicSize`: half the view's height in world
// units) or in perspective (`fieldOfView`: the vertical angle in degrees), between the near and
// far clip planes, into its viewport `rect` (normalised: 0 to 1 across the screen, from the
// bottom-left corner), whose pixels are `pixelRect` on the device screen (Device.h). `aspect` is
// that rectangle's width over height. A mirrored projection (`SetProjectionMirrored`) flips the
// image horizontally, as the right-to-left languages want: viewport x becomes 1 - x.
//
// Conversions: screen points are pixels from the bottom-left corner of the screen; viewport
// points are normalised to the camera's rectangle; in both, z is the distance in world units in
// front of the camera along its forward direction. `ScreenPointToRay` starts on the near plane.
//
// `cullingMask` and `eventMask` are layer masks (bit `1 << layer`, GameObject::layer) of what the
// camera draws and what its touches reach. `depth` orders cameras (higher draws later, on top).
// `main()` is the first enabled camera, on an active object, tagged "MainCamera". Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Matrix4x4.h"

#include <string_view>
#include <vector>

namespace zolt::engine {

class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    static constexpr int kEverything = -1;

    Camera();
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = kEverything;
    int eventMask = kEverything;

    Rect rect() const { return rect_; }
    // Normalised; each edge is clamped to [0, 1].
    void SetRect(Rect viewport);
    // The viewport in screen pixels.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width(); }
    float pixelHeight() const { return pixelRect().height(); }
    // Width over height of the viewport; 1 for an empty one.
    float aspect() const;

    bool projectionMirrored() const { return mirrored_; }
    void SetProjectionMirrored(bool mirrored) { mirrored_ = mirrored; }

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;

    // From camera space, which looks along -z (x right, y up), to the world: the camera's
    // position, rotation and scale with z flipped.
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // z of the result: the distance in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    static Camera* main();
    // Every enabled camera on an active object, by depth (then creation order).
    static std::vector<Camera*> allCameras();

private:
    // Viewport x, y to the offsets of the view plane at distance 1 (perspective) or at the camera
    // (orthographic), in the camera's right and up directions.
    Vector2 PlaneOffset(Vector2 viewport) const;

    Rect rect_ = Rect::FromSize(0, 0, 1, 1);
    bool mirrored_ = false;
};

}  // namespace zolt::engine
