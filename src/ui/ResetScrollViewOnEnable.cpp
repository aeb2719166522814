/*
 * Returns a list to its start on enabling, either directly or through a routine that waits for the
 * frame's end; both ways finish in `ResetPos`.
 */
#include "ui/ResetScrollViewOnEnable.h"

namespace zolt {

void ResetScrollViewOnEnable::OnEnable() {
    if (resetAtEndOfFrame)
        StartRoutine(ResetAtEndOfFrame());
    else
        ResetPos();
}

engine::Routine ResetScrollViewOnEnable::ResetAtEndOfFrame() {
    co_await engine::EndOfFrame();
    ResetPos();
}

void ResetScrollViewOnEnable::ResetPos() {
    if (engine::widgets::ScrollView* view = scrollView.get()) view->ResetPosition();
}

}  // namespace zolt
