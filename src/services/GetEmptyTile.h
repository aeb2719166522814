// `GetEmptyTile`: waits for the tap on the tile button the graph names (`tileButton`) with the
// press pattern; finishes at once. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

namespace zolt {

class GetEmptyTile : public TutorialAction {
public:
    engine::Ref<engine::widgets::Button> tileButton;

protected:
    void OnEnter() override;
};

}  // namespace zolt
