// `TutorialPointer`: the base of the tutorial steps that point at one entry of a list: the list
// (`parent`), the entry found (`child`) with its button (`button`), the arrow and the four
// blocker widgets that cover everything but the entry. `ShowArrow` places them: at the end of
// the frame the blockers' inner edges go to the entry's edges (with `sideAnchors`, the top and
// bottom blockers also span `parent`), and the arrow points down at the entry when the entry
// lies low (its local height below -350), else up from below it, centred on its width. Main
// thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "services/TutorialAction.h"

namespace zolt {

class TutorialPointer : public TutorialAction {
public:
    static constexpr float kLowEntry = -350;
    static constexpr int kArrowReach = 126;

    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::widgets::Widget> left;
    engine::Ref<engine::widgets::Widget> right;
    engine::Ref<engine::widgets::Widget> bottom;
    engine::Ref<engine::widgets::Widget> top;
    engine::Ref<engine::widgets::Button> button;

protected:
    // `showFirst`: the arrow shows before it is placed.
    void ShowArrow(bool sideAnchors, bool showFirst);

private:
    engine::Routine PlaceBlockers(engine::Ref<engine::Fsm> machine, bool sideAnchors);
    engine::Routine PlaceArrow(engine::Ref<engine::Fsm> machine);
};

}  // namespace zolt
