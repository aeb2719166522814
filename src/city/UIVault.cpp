/*
 * Writes the storehouse labels once per enabling, from the active building's level and the
 * construction requirements. Nothing here watches the level, so a change made while the panel is
 * open appears at the next enabling.
 */
#include "city/UIVault.h"

#include "city/ActiveTile.h"
#include "core/Game.h"
#include "data/ConstructionRequirements.h"
#include "data/Requirements.h"
#include "data/ResourcesTypes.h"
#include "data/Utils.h"

#include <cstdint>

namespace zolt {

void UIVault::OnEnable() {
    const auto building = ActiveTileBuilding();
    // With no building on the active tile the amounts are looked up for level 0.
    const std::int32_t level = building ? building->Level() : 0;
    const auto& requirements = Game::Instance().Requirements;
    const auto protectedAmount = [&](int resource) {
        return requirements ? requirements->ConstructionRequirements().GetVaultCapacity(resource, level)
                            : 0;
    };
    const std::pair<engine::widgets::Label*, int> numbers[] = {
        {foodLabel.get(), ResourcesTypes::FOOD},
        {woodLabel.get(), ResourcesTypes::WOOD},
        {stoneLabel.get(), ResourcesTypes::STONE},
        {ironLabel.get(), ResourcesTypes::IRON},
    };
    for (const auto& [label, resource] : numbers)
        if (label) label->SetText(Utils::FormatNumber(protectedAmount(resource)));
    // Silver is kept out of the loop above because an amount of 0 or less reads "-" here, while
    // the other four print their number as it is.
    if (silverLabel) {
        const std::int32_t silver = protectedAmount(ResourcesTypes::SILVER);
        silverLabel->SetText(silver <= 0 ? std::string("-") : Utils::FormatNumber(silver));
    }
}

}  // namespace zolt
