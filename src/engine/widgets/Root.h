// `Root`: the top of a UI tree and the bridge between screen pixels and UI space. Main thread.
//
// The root lays its UI out in a virtual screen `activeHeight` units tall (the manual height, or
// the screen's pixel height when none is set) and as wide as the screen's aspect gives, centred on
// the root's position. It scales itself so that the screen spans world y from -1 to 1, which is
// what code that tests "is this on screen" reads. Screen points are pixels from the bottom-left
// corner (the device's screen size, `Device::ScreenWidth/Height`).
//
// With no root in the loaded scenes, screen and world are the same pixels with the origin moved to
// the screen's centre, so trees built without a root (tests) still hit-test and anchor sensibly.
//
// Every root is known from its making to its end, so finding the first active one costs the
// number of roots (one or none), not a search of the scene: anchors and panels ask for it per
// widget.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <array>

namespace zolt::engine::widgets {

class Root : public Component {
public:
    Root();
    ~Root() override;

    int manualHeight() const { return manualHeight_; }
    // 0: UI units are screen pixels.
    void SetManualHeight(int height);
    float activeHeight() const;
    float activeWidth() const;
    // UI units per screen pixel.
    float pixelSize() const;

    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;

    // The first active root (in the order they were made), or null.
    static Root* Find();
    // Through the first root, or the pixel mapping without one.
    static Vector3 ScreenPointToWorld(Vector2 screen);
    static Vector2 WorldPointToScreen(Vector3 world);
    // The screen's corners in world space (bottom-left, top-left, top-right, bottom-right).
    static std::array<Vector3, 4> ScreenWorldCorners();

protected:
    // Also makes the App's PointerInput, so that touches reach this UI.
    void Awake() override;
    void Update() override { ApplyScale(); }

private:
    void ApplyScale();
    int manualHeight_ = 0;
};

}  // namespace zolt::engine::widgets
