// `ActivateCenterOnChild`: switches the centring on a child of the list `ScrollView` on or off
// (`isOn`), when it has one; finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/TutorialAction.h"

namespace zolt {

class ActivateCenterOnChild : public TutorialAction {
public:
    engine::Ref<engine::GameObject> ScrollView;
    bool isOn = false;

protected:
    void OnEnter() override;
};

}  // namespace zolt
