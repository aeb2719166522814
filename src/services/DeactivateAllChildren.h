// `DeactivateAllChildren`: hides every direct child of `gameobj`; finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/TutorialAction.h"

namespace zolt {

class DeactivateAllChildren : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;

protected:
    void OnEnter() override;
};

}  // namespace zolt
