#include "map/UILandmarkTileModal.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "ui/ScriptLocalization.h"

#include <limits>

namespace zolt {

std::string UILandmarkTileModal::GetLandmarkTileBonus(std::uint32_t landmarkID) {
    const auto found = Game::LandmarkBonuses.find(landmarkID);
    if (found == Game::LandmarkBonuses.end()) return {};
    const Game::LandmarkBonus& bonus = found->second;
    if (bonus.BonusID > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return {};
    const std::string name =
        Bonuses::GetBonusLocalizedName(static_cast<std::int32_t>(bonus.BonusID));
    if (name.empty()) return {};
    return ScriptLocalization::Bonus() + ": +" + std::to_string(bonus.BonusValue) + "% " + name;
}

}  // namespace zolt
