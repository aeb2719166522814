/*
 * Finishes the step first, so a missing list or centring component never holds it up.
 */
#include "services/ActivateCenterOnChild.h"

#include "engine/widgets/CenterOnChild.h"

namespace zolt {

void ActivateCenterOnChild::OnEnter() {
    Finish();
    if (!ScrollView) return;
    if (auto* centre = ScrollView->GetComponent<engine::widgets::CenterOnChild>())
        centre->SetEnabled(isOn);
}

}  // namespace zolt
