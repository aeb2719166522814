// `OffsetBoxCollider`: two frames after each enabling, moves the centre of the box collider on its
// object to (-127, 0, 0), once the toolkit has laid the object out. The collider is taken at each
// enabling; without one nothing is moved. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/BoxCollider.h"

namespace zolt {

class OffsetBoxCollider : public engine::Component {
public:
    static constexpr engine::Vector3 kCenter{-127, 0, 0};

    engine::Ref<engine::widgets::BoxCollider> boxCollider;

protected:
    void OnEnable() override;

private:
    engine::Routine SetOffset();
};

}  // namespace zolt
