// `CanvasOrientation`: the small world-space canvas of a 3D tile's details. Every frame it turns
// its forward axis away from the 3D camera, so that its text reads from there; it moves to the
// place set for the kind of content it shows, and fades through its panel's alpha. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/widgets/Panel.h"
#include "map/AR/TileKinds.h"

namespace zolt::AR {

class CanvasOrientation : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> canvasGroup;
    engine::Vector3 castleCanvasLocalPosition;
    engine::Vector3 resourceCanvasLocalPosition;
    engine::Vector3 monsterCanvasLocalPosition;
    engine::Vector3 wonderCanvasLocalPosition;
    engine::Vector3 direction;
    engine::Vector3 camPos;

    // To the kind's place (None keeps it), shown.
    void SetCanvasOrientation(DetailsCanvasType kind);
    void SetVisibility(float alpha);
    // Hidden.
    void Reset();
    engine::Transform* ArCameraTransform() const { return arCameraTransform; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* arCameraTransform = nullptr;
};

}  // namespace zolt::AR
