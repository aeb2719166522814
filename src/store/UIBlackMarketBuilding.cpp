/*
 * Derives both the entry's look and the answer to a tap from the same castle level test, read
 * afresh on each call, so no locked state is stored that could go stale.
 */
#include "store/UIBlackMarketBuilding.h"

#include "city/Building.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

std::int32_t UIBlackMarketBuilding::CastleLevel() {
    // An empty tile gives level 0, which the callers treat as locked.
    const auto& castle = GameManager::buildingTiles[0];
    return castle ? castle->Level() : 0;
}

void UIBlackMarketBuilding::CheckForBlackMarketIcon() {
    const bool open = GameManager::buildingTiles[0] && CastleLevel() > kLockedUpToCastleLevel;
    SetActive(lockedGO, !open);
    // Both conditions count: with no refresh done, level 5 shows the lock alone and level 6 the
    // indicator alone; after a refresh, level 6 shows neither.
    SetActive(indicatorGO, open && Game::Instance().BlackMarketRefreshesCount == 0);
}

void UIBlackMarketBuilding::ShowBlackMarketWindow() {
    if (CastleLevel() > kLockedUpToCastleLevel) {
        if (window) UIWindow::Show(window.get(), /*hideLauncherWindow=*/true);
        return;
    }
    if (GameManager* hub = GameManager::Instance())
        hub->ShowGeneralModal(ScriptLocalization::BlackMarketTitle(), {},
                              ScriptLocalization::BlackMarketLocked(), /*hideExisting=*/true);
}

void UIBlackMarketBuilding::ShowIndicator() {
    SetActive(indicatorGO, true);
}

}  // namespace zolt
