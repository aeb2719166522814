/*
 * Finishes its step first, then switches the component if one is set.
 */
#include "services/SetPinchZoomState.h"

namespace zolt {

void SetPinchZoomState::OnEnter() {
    Finish();
    if (pinchZoomScript) pinchZoomScript->SetEnabled(isActive);
}

}  // namespace zolt
