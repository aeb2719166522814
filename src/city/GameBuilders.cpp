// The model root's builder slots: which builders are free or busy, on what, and which finishes
// first. Only slots 1 to `NrOfBuilders` count.
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"

#include <functional>

namespace zolt {

namespace {

// The timer of the first counted slot that `match` accepts; null when none.
std::shared_ptr<UpgradeBuildingTimer> FirstCounted(
    const Game& game, const std::function<bool(const UpgradeBuildingTimer&)>& match) {
    const std::int32_t builders = game.NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        const auto timer = game.BuildingTimers.find(slot);
        if (timer != game.BuildingTimers.end() && timer->second && match(*timer->second))
            return timer->second;
    }
    return nullptr;
}

}  // namespace

std::int32_t Game::GetFreeBuilder() const {
    const std::int32_t builders = NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        const auto timer = BuildingTimers.find(slot);
        if (timer == BuildingTimers.end() || !timer->second) return slot;
    }
    return 0;
}

bool Game::IsBuilding() const {
    return FirstCounted(*this, [](const UpgradeBuildingTimer&) { return true; }) != nullptr;
}

std::shared_ptr<UpgradeBuildingTimer> Game::IsBuildingOnTile(std::int32_t tile) const {
    return FirstCounted(
        *this, [tile](const UpgradeBuildingTimer& timer) { return timer.TileId() == tile; });
}

std::shared_ptr<UpgradeBuildingTimer> Game::IsBuildingType(std::int32_t type) const {
    return FirstCounted(
        *this, [type](const UpgradeBuildingTimer& timer) { return timer.TypeId() == type; });
}

std::shared_ptr<UpgradeBuildingTimer> Game::GetFastestBuildTimer() const {
    std::shared_ptr<UpgradeBuildingTimer> fastest;
    const std::int32_t builders = NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        const auto timer = BuildingTimers.find(slot);
        if (timer == BuildingTimers.end() || !timer->second) continue;
        // Strictly less: a tie keeps the lower slot.
        if (!fastest || timer->second->TimeLeft() < fastest->TimeLeft()) fastest = timer->second;
    }
    return fastest;
}

void Game::FreeUpgradeTimer(std::int32_t slot) {
    if (!OnMainThread("Game.FreeUpgradeTimer")) return;
    const auto timer = BuildingTimers.find(slot);
    if (timer == BuildingTimers.end() || !timer->second) return;
    timer->second->ExpireTimer();
    timer->second = nullptr;
}

}  // namespace zolt
