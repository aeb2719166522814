// `UIModalCoordinatesOptions`: the small modal of one map position (the hub's
// `uiModals.coordinatesOptionModal`): its title names the position, and its two buttons copy the
// position's chat token or jump there. Filled by `SetInfo` with display coordinates; a kingdom
// number the configuration does not list leaves the grid position (0, 0), which the copy then
// takes. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace zolt {

class UIModalCoordinatesOptions : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> coordonatesTitle;
    engine::Vector2 coordinates2D{};  // grid position
    engine::Vector3 coordinates3D{};  // display x, display y, displayed kingdom

    // "Coordinates: [S:k X:x Y:y]", the numbers in their shortest form.
    void SetInfo(float x, float y, float k);
    // The token on the clipboard; the modal hidden at once.
    void CopyCoordinates();
    // The jump, with each part truncated to a whole number.
    void GoToMap();
};

}  // namespace zolt
