/*
 * Finishes its step first, so an unset `rect` merely leaves the alpha alone.
 */
#include "services/SetWidgetAlpha.h"

namespace zolt {

void SetWidgetAlpha::OnEnter() {
    Finish();
    if (rect) rect->SetAlpha(val);
}

}  // namespace zolt
