/*
 * Finishes, then deactivates each direct child; without a parent object nothing is hidden.
 */
#include "services/DeactivateAllChildren.h"

namespace zolt {

void DeactivateAllChildren::OnEnter() {
    Finish();
    if (!gameobj) return;
    for (std::size_t i = 0; i < gameobj->childCount(); ++i) gameobj->GetChild(i)->SetActive(false);
}

}  // namespace zolt
