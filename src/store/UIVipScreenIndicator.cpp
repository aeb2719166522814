/*
 * Writes the level into both looks' labels before choosing which look shows, so a change of look
 * never uncovers an outdated level; without a VIP state that level is 0.
 */
#include "store/UIVipScreenIndicator.h"

#include "core/Game.h"
#include "core/VIPState.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

#include <string>

namespace zolt {

void UIVipScreenIndicator::UpdateInformation() {
    const VIPState* vip = Game::Instance().VipState.get();
    const std::string level = std::to_string(vip ? vip->Level : 0);
    const bool active = vip && vip->IsActive;
    if (levelLabel) levelLabel->SetText(level);
    if (activeLevelLabel) activeLevelLabel->SetText(level);
    if (defaultLook) defaultLook->SetActive(!active);
    if (activeLook) activeLook->SetActive(active);
}

}  // namespace zolt
