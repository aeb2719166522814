// `PointAtControl`: a tutorial step's pointer. While its state is active it shows the step's
// overlay (`StepOverlay`): the adviser's line of the step (`term`, a localized term; none keeps
// the line hidden), an arrow on the control the step waits for (`target`, asked each frame, since
// the control may come with a window or a reply and move with a scroll) and four blockers that
// cover the screen around that control, so that a tap anywhere else is taken by the overlay. The
// arrow points down at a control that lies low on the screen and up at any other; the line sits
// on the half of the screen the control is not on. A step whose control is not an interface
// control (a map tile) points without blocking. Without a control shown there is nothing to
// point at and nothing is blocked. The action finishes at once (the state's other actions decide
// when it is left); leaving the state hides the overlay. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "services/TutorialAction.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace zolt {

// The objects one machine's pointer steps share.
struct StepOverlay {
    static constexpr float kLowControl = -200;
    static constexpr float kFar = 4000;
    static constexpr int kArrowReach = 126;

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::widgets::Label> line;
    engine::Ref<engine::widgets::Sprite> arrow;
    // Top, bottom, left, right.
    std::array<engine::Ref<engine::widgets::Widget>, 4> blockers;

    // An inactive overlay under `parent`, its blockers with colliders (and `onBlockedTap` as
    // their buttons' click, when given).
    static StepOverlay Build(engine::GameObject& parent, std::function<void()> onBlockedTap = {});
    // The arrow and, with `block`, the blockers around `control` (hidden with none).
    void PointAt(engine::GameObject* control, bool block = true);
    // The control's rectangle in the overlay's space; false when it has none.
    bool AreaOf(const engine::GameObject& control, engine::Rect& area) const;
};

class PointAtControl : public TutorialAction {
public:
    PointAtControl(StepOverlay overlay, std::string term,
                   std::function<engine::GameObject*()> target, bool block = true)
        : overlay_(std::move(overlay)),
          term_(std::move(term)),
          target_(std::move(target)),
          block_(block) {}

    // The control pointed at now; null while there is none.
    engine::GameObject* pointedAt() const { return pointed_.get(); }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Routine Follow(engine::Ref<engine::Fsm> machine, std::uint64_t visit);

    StepOverlay overlay_;
    std::string term_;
    std::function<engine::GameObject*()> target_;
    bool block_;
    engine::Ref<engine::GameObject> pointed_;
    std::uint64_t visit_ = 0;
};

}  // namespace zolt
