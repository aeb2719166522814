// `SetScrollViewState`: switches scrolling of the scroll view on `gameobj` on or off
// (`isActive`); finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/TutorialAction.h"

namespace zolt {

class SetScrollViewState : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;
    bool isActive = true;

protected:
    void OnEnter() override;
};

}  // namespace zolt
