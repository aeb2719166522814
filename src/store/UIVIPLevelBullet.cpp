/*
 * Stores the state and level first and then switches every look against the stored state, so the
 * look of the earlier state goes off in the same call.
 */
#include "store/UIVIPLevelBullet.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

#include <string>

namespace zolt {

void UIVIPLevelBullet::Set(VipLevelState newState, std::uint32_t newLevel) {
    state = newState;
    level = newLevel;
    const auto show = [&](const engine::Ref<engine::GameObject>& look, VipLevelState its) {
        // A look the scene leaves out is skipped and the others are still switched.
        if (look) look->SetActive(state == its);
    };
    show(availableLook, VipLevelState::Available);
    show(currentLook, VipLevelState::Current);
    show(activeLook, VipLevelState::Active);
    show(lockedLook, VipLevelState::Locked);
    if (levelLabel) levelLabel->SetText(std::to_string(level));
}

void UIVIPLevelBullet::Focus(bool on) {
    if (notFocusedOverlay) notFocusedOverlay->SetActive(!on);
}

}  // namespace zolt
