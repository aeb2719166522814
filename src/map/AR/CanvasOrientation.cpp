/*
 * Keeps a tile's canvas turned along the camera's line of sight. The camera's transform is looked
 * up once at the start and read again every frame, while placing, fading and hiding are separate
 * calls that the tile's code makes when its content changes.
 */
#include "map/AR/CanvasOrientation.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "map/AR/MapController.h"

namespace zolt::AR {

void CanvasOrientation::Start() {
    // The camera lives as long as the 3D map; the canvas is part of it.
    const MapController* controller = MapController::Instance();
    arCameraTransform = controller ? controller->ArCameraTransform() : nullptr;
}

void CanvasOrientation::Update() {
    // Without a map controller at the start there is no camera, and the canvas keeps its rotation.
    if (!arCameraTransform) return;
    engine::Transform& own = gameObject().transform();
    camPos = arCameraTransform->position();
    direction = camPos - own.position();
    // A canvas exactly at the camera has no direction to turn to.
    if (direction == engine::Vector3{}) return;
    // With the camera at (0, 5, -5) and the canvas at the origin, forward becomes (0, -5, 5), away
    // from the viewer.
    own.SetRotation(engine::Quaternion::LookRotation(-direction));
}

void CanvasOrientation::SetCanvasOrientation(DetailsCanvasType kind) {
    engine::Transform& own = gameObject().transform();
    switch (kind) {
        case DetailsCanvasType::Castle:
            own.SetLocalPosition(castleCanvasLocalPosition);
            break;
        case DetailsCanvasType::Resource:
            own.SetLocalPosition(resourceCanvasLocalPosition);
            break;
        case DetailsCanvasType::Monster:
            own.SetLocalPosition(monsterCanvasLocalPosition);
            break;
        case DetailsCanvasType::Wonder:
            own.SetLocalPosition(wonderCanvasLocalPosition);
            break;
        case DetailsCanvasType::None:
            break;
    }
    // Runs for every kind, so None also shows the canvas, at its last place.
    gameObject().SetActive(true);
}

void CanvasOrientation::SetVisibility(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void CanvasOrientation::Reset() {
    gameObject().SetActive(false);
}

}  // namespace zolt::AR
