#include "services/CollapsableGridHeader.h"

#include "engine/Tween.h"

namespace zolt {

void CollapsableGridHeader::SetCollapsedState() {
    const bool collapsed = IsCollapsed;
    if (onApply) onApply(collapsed);
    if (arrow)
        engine::Tweens::LocalRotateTo(*arrow, {0, 0, collapsed ? kCollapsedAngle : 0}, kArrowTurn);
    // A section made while its window is still coming up runs the callback at once.
    if (gameObject().activeInHierarchy())
        StartRoutine(AfterLayout());
    else if (callback)
        callback();
}

void CollapsableGridHeader::OnClick(const engine::widgets::PointerEvent&) {
    IsCollapsed = !IsCollapsed;
    SetCollapsedState();
}

engine::Routine CollapsableGridHeader::AfterLayout() {
    co_await engine::EndOfFrame();
    if (callback) callback();
}

}  // namespace zolt
