/*
 * Finishes its step before the reset, so an unset scroll view doesn't hold up the tutorial.
 */
#include "services/ResetScrollViewPosition.h"

namespace zolt {

void ResetScrollViewPosition::OnEnter() {
    Finish();
    if (scrollView) scrollView->ResetPosition();
}

}  // namespace zolt
