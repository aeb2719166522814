/*
 * Looks the scroll view up on entry; the step finishes even when the object or its component is
 * missing.
 */
#include "services/SetScrollViewState.h"

#include "engine/widgets/ScrollView.h"

namespace zolt {

void SetScrollViewState::OnEnter() {
    Finish();
    if (auto* view = gameobj ? gameobj->GetComponent<engine::widgets::ScrollView>() : nullptr)
        view->SetEnabled(isActive);
}

}  // namespace zolt
