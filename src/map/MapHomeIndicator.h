// `MapHomeIndicator`: the arrow on the 2D map that points from the view towards the player's
// castle, with the distance in grid units ("12 Km"). After each frame's updates it measures from
// the grid's reference point (lowered by 4 units, where the eye rests) to the castle: within 6
// units it hides, otherwise it shows and turns the arrow. Its button centres the map on the
// castle (`GoToCastle`). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class MapHomeIndicator : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::widgets::Sprite> arrow;
    engine::Ref<engine::widgets::Label> distance;

    void GoToCastle();
    // The angle in degrees between the lines p1-p2 and p3-p4 (each taken as vertical when its x
    // difference is 0).
    static float CalcAngle(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                           engine::Vector2 p4);

protected:
    void LateUpdate() override;
};

}  // namespace zolt
