/*
 * Keeps a list of live roots and converts between screen pixels and world space through the first
 * active one. The conversions and the root's scale both derive from `activeHeight`, and the scale
 * is applied again on each update, so a changed screen size is picked up there. The static
 * functions fall back to a plain shift by half the screen when `Find` gives null.
 */
#include "engine/widgets/Root.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/widgets/PointerInput.h"

#include <algorithm>
#include <vector>

namespace zolt::engine::widgets {

namespace {
// The live roots, oldest first.
std::vector<Root*>& Roots() {
    static std::vector<Root*> roots;
    return roots;
}

Vector2 ScreenSize() {
    const int w = Device::ScreenWidth(), h = Device::ScreenHeight();
    // At least one pixel each way, because the callers divide by these sizes.
    return {static_cast<float>(w > 0 ? w : 1), static_cast<float>(h > 0 ? h : 1)};
}
}  // namespace

Root::Root() {
    Roots().push_back(this);
}

Root::~Root() {
    std::erase(Roots(), this);
}

void Root::Awake() {
    App::Current().System<PointerInput>();
    ApplyScale();
}

void Root::SetManualHeight(int height) {
    manualHeight_ = height > 0 ? height : 0;
    ApplyScale();
}

float Root::activeHeight() const {
    return manualHeight_ > 0 ? static_cast<float>(manualHeight_) : ScreenSize().y;
}

float Root::activeWidth() const {
    const Vector2 s = ScreenSize();
    // A manual height of 720 on a 1920x1080 screen gives 1280.
    return activeHeight() * s.x / s.y;
}

float Root::pixelSize() const {
    return activeHeight() / ScreenSize().y;
}

void Root::ApplyScale() {
    // With a height of 720 the scale is 1/360, so local y 360 lands 1 above the root's centre
    // under an unscaled parent.
    const float s = 2.0f / activeHeight();
    gameObject().transform().SetLocalScale({s, s, s});
}

Vector3 Root::ScreenToWorld(Vector2 screen) const {
    const Vector2 size = ScreenSize();
    // Pixels are taken from the screen centre, then turned into UI units: at 1080 pixels and
    // height 720, k is 2/3 and the top edge becomes 540 * 2/3 = 360. `WorldToScreen` undoes the
    // same steps in reverse.
    const float k = pixelSize();
    return gameObject().transform().TransformPoint(
        {(screen.x - size.x * 0.5f) * k, (screen.y - size.y * 0.5f) * k, 0});
}

Vector2 Root::WorldToScreen(Vector3 world) const {
    const Vector2 size = ScreenSize();
    const float k = pixelSize();
    const Vector3 l = gameObject().transform().InverseTransformPoint(world);
    return {l.x / k + size.x * 0.5f, l.y / k + size.y * 0.5f};
}

Root* Root::Find() {
    // A root stays listed until its destructor runs, so one already being destroyed has to be
    // passed over here.
    for (Root* r : Roots())
        if (!r->isBeingDestroyed() && r->gameObject().activeInHierarchy()) return r;
    return nullptr;
}

Vector3 Root::ScreenPointToWorld(Vector2 screen) {
    if (const Root* r = Find()) return r->ScreenToWorld(screen);
    const Vector2 size = ScreenSize();
    return {screen.x - size.x * 0.5f, screen.y - size.y * 0.5f, 0};
}

Vector2 Root::WorldPointToScreen(Vector3 world) {
    if (const Root* r = Find()) return r->WorldToScreen(world);
    const Vector2 size = ScreenSize();
    return {world.x + size.x * 0.5f, world.y + size.y * 0.5f};
}

std::array<Vector3, 4> Root::ScreenWorldCorners() {
    const Vector2 s = ScreenSize();
    return {ScreenPointToWorld({0, 0}), ScreenPointToWorld({0, s.y}), ScreenPointToWorld(s),
            ScreenPointToWorld({s.x, 0})};
}

}  // namespace zolt::engine::widgets
