/*
 * Reads the snow switch anew at each enabling and shows or hides the effect to match.
 */
#include "services/SnowFX.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"

namespace zolt {

void SnowFX::OnEnable() {
    if (snowFx) snowFx->SetActive(GameManager::IsSnowFXOn());
}

}  // namespace zolt
