/*
 * Holds the stateless steps behind both drag components. Each takes the camera, the map parent and
 * the ratio once at its start; for every drag step it then maps the screen point, turns the step
 * into a flat direction and moves the parent, and after the release it shrinks the speed frame by
 * frame. Positions, directions and speeds stay with the caller.
 */
#include "map/AR/MapDrag.h"

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "map/AR/MapController.h"

#include <cmath>

namespace zolt::AR {

using engine::Vector3;

float MapDrag::TakeController(engine::Ref<engine::Camera>& camera,
                              engine::Ref<engine::GameObject>& mapParent, float depth) {
    if (const MapController* controller = MapController::Instance()) {
        camera = controller->arCamera;
        mapParent = controller->mapParent;
    }
    return ScreenToWorldRatio(camera.get(), depth);
}

Vector3 MapDrag::MappedScreenPosition(engine::Vector2 screen) {
    return {screen.x, 0, static_cast<float>(engine::Device::ScreenHeight()) - screen.y};
}

float MapDrag::ScreenToWorldRatio(const engine::Camera* camera, float depth) {
    const int width = engine::Device::ScreenWidth();
    if (!camera || width <= 0) return 0;
    // Halved as an integer: a width of 1081 gives 540, while the division below still uses 1081.
    const auto half = static_cast<float>(width / 2);
    const float a = camera->ScreenToWorldPoint({-half, 0, depth}).x;
    const float b = camera->ScreenToWorldPoint({half, 0, depth}).x;
    const float ratio = (std::fabs(a) + std::fabs(b)) / static_cast<float>(width);
    return std::isfinite(ratio) ? ratio : 0;
}

Vector3 MapDrag::WorldDirection(const engine::Camera* camera, Vector3 step) {
    if (!camera) return {};
    Vector3 direction = camera->cameraToWorldMatrix().MultiplyVector(step.Normalized());
    direction.y = 0;
    return direction;
}

void MapDrag::Move(engine::Transform& mapParent, Vector3 worldDirection, float pixels,
                   float ratio) {
    // Normalised again because laying the direction flat shortened it; the distance must come from
    // the pixels and the ratio alone.
    const Vector3 local = mapParent.InverseTransformDirection(worldDirection).Normalized();
    mapParent.SetLocalPosition(mapParent.localPosition() + local * (pixels * ratio));
}

bool MapDrag::Decay(Vector3& velocity, float dt, float rate) {
    // The power makes the slowing independent of the frame rate: at rate 0.135 two frames of 0.5 s
    // each keep about 0.37, together the same 0.135 as one frame of 1 s.
    velocity = velocity * std::pow(rate, dt);
    if (velocity.Magnitude() >= kStopSpeed) return true;
    velocity = {};
    return false;
}

}  // namespace zolt::AR
