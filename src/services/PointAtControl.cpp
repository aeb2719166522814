/*
 * Builds a step's overlay and keeps it on a control that may appear, move or vanish. `Build` makes
 * the objects once, inactive; `OnEnter` shows the root and starts `Follow`, which asks for the
 * control each frame and hands it to `PointAt`; `OnExit` hides the root again. `visit_` ties a
 * routine to one stay in the state: entry and exit both raise it, so a routine left from an
 * earlier stay ends at its next check.
 */
#include "services/PointAtControl.h"

#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Rect;
namespace w = engine::widgets;

namespace {

// A widget stretched over a rectangle of its parent's space.
void Cover(w::Widget& widget, float xMin, float yMin, float xMax, float yMax) {
    // Sides that cross, as with a control reaching past `kFar`, give size 0 instead of a negative
    // one. The position is the rectangle's middle: x from 50 to 250 gives width 200 and x 150.
    const float width = std::max(0.0f, xMax - xMin);
    const float height = std::max(0.0f, yMax - yMin);
    widget.gameObject().transform().SetLocalPosition({xMin + width / 2, yMin + height / 2, 0});
    widget.SetDimensions(static_cast<int>(std::floor(width)), static_cast<int>(std::floor(height)));
}

}  // namespace

StepOverlay StepOverlay::Build(GameObject& parent, std::function<void()> onBlockedTap) {
    StepOverlay overlay;
    GameObject& root = GameObject::Create("Step Overlay", &parent);
    overlay.root = &root;
    GameObject& line = GameObject::Create("Line", &root);
    overlay.line = &WidgetOn<w::Label>(line, 900, 120, 62);
    GameObject& arrow = GameObject::Create("Arrow", &root);
    overlay.arrow = &WidgetOn<w::Sprite>(arrow, 80, kArrowReach, 61);
    overlay.arrow->SetSpriteName("arrow_up");
    arrow.SetActive(false);
    const char* names[] = {"Blocker Top", "Blocker Bottom", "Blocker Left", "Blocker Right"};
    for (std::size_t i = 0; i < overlay.blockers.size(); ++i) {
        GameObject& blocker = GameObject::Create(names[i], &root);
        overlay.blockers[i] = &WidgetOn<w::Widget>(blocker, 0, 0, 60);
        blocker.AddComponent<w::BoxCollider>();
        auto* button = blocker.AddComponent<w::Button>();
        if (onBlockedTap) button->onClick.Add(onBlockedTap);
        blocker.SetActive(false);
    }
    root.SetActive(false);
    return overlay;
}

bool StepOverlay::AreaOf(const GameObject& control, Rect& area) const {
    if (!root || !w::AnchoredRect::On(control)) return false;
    return w::AnchoredRect::TargetSides(control, &root->transform(), area);
}

void StepOverlay::PointAt(GameObject* control, bool block) {
    Rect area;
    // The order matters: `AreaOf` runs only for a control that exists and is active, and `area` is
    // read below only when it succeeded.
    const bool shown = control && control->activeInHierarchy() && AreaOf(*control, area);
    if (arrow) arrow->gameObject().SetActive(shown);
    for (const auto& blocker : blockers)
        if (blocker) blocker->gameObject().SetActive(shown && block);
    if (!shown) return;
    const float middleX = (area.xMin + area.xMax) / 2;
    const float middleY = (area.yMin + area.yMax) / 2;
    if (arrow) {
        // A control from y -400 to -300 has its middle at -350, under `kLowControl`, so the arrow
        // points down from y -300 + 63 = -237. One from 100 to 200 gets the up arrow at 100 - 63 =
        // 37.
        const bool low = middleY < kLowControl;
        arrow->SetSpriteName(low ? "arrow_down" : "arrow_up");
        const float reach = static_cast<float>(kArrowReach);
        const float y = low ? area.yMax + reach / 2 : area.yMin - reach / 2;
        arrow->gameObject().transform().SetLocalPosition({middleX, y, 0});
    }
    if (line) {
        // On the other half of the screen from the control.
        line->gameObject().transform().SetLocalPosition({0, middleY < 0 ? 250.0f : -250.0f, 0});
    }
    // Around the control, so that only it takes a tap.
    if (blockers[0]) Cover(*blockers[0], -kFar, area.yMax, kFar, kFar);
    if (blockers[1]) Cover(*blockers[1], -kFar, -kFar, kFar, area.yMin);
    // The side blockers span only the control's height, since the top and bottom ones already
    // cover the full width; the four meet at its edges without overlapping.
    if (blockers[2]) Cover(*blockers[2], -kFar, area.yMin, area.xMin, area.yMax);
    if (blockers[3]) Cover(*blockers[3], area.xMax, area.yMin, kFar, area.yMax);
}

void PointAtControl::OnEnter() {
    // Ahead of the early return, so the action is already finished when the overlay turns out to
    // be missing.
    Finish();
    ++visit_;
    pointed_ = nullptr;
    if (!overlay_.root) return Missing("overlay to point with");
    overlay_.root->SetActive(true);
    if (overlay_.line) {
        overlay_.line->gameObject().SetActive(!term_.empty());
        overlay_.line->SetText(term_.empty() ? std::string()
                                             : ScriptLocalization::Translate(term_));
    }
    // Steps share the overlay, so arrow and blockers start hidden here and stay so until the
    // routine finds this step's control.
    overlay_.PointAt(nullptr);
    StartWaiting(Follow(Machine(), visit_));
}

void PointAtControl::OnExit() {
    ++visit_;
    pointed_ = nullptr;
    overlay_.PointAt(nullptr);
    if (overlay_.root) overlay_.root->SetActive(false);
}

engine::Routine PointAtControl::Follow(engine::Ref<engine::Fsm> machine, std::uint64_t visit) {
    // `machine` is tested first, so that `visit_`, a member of the action, is not read once the
    // machine is gone.
    while (machine && visit_ == visit) {
        GameObject* control = target_ ? target_() : nullptr;
        if (control && !control->activeInHierarchy()) control = nullptr;
        pointed_ = control;
        overlay_.PointAt(control, block_);
        co_await engine::NextFrame();
    }
}

}  // namespace zolt
