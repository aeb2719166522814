// `CenterOnChild`: centres the enclosing list on `gameobj` (its widget kept in `centerObject`):
// the entry gets a centre-on-click behaviour, the list's centring is switched on for the move and
// off again after it; finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Widget.h"
#include "services/TutorialAction.h"

namespace zolt {

class CenterOnChild : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<engine::widgets::Widget> centerObject;

protected:
    void OnEnter() override;
};

}  // namespace zolt
