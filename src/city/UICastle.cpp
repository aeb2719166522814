/*
 * Fills the castle panel with resource figures when the component is enabled. OnEnable walks a
 * table of five blocks, looks each resource up in Game and hands the finished lines to SetText,
 * which finds a label through the name of the object that holds it. Nothing is kept between
 * enablings, so the figures are read afresh each time.
 */
#include "city/UICastle.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "data/ResourcesTypes.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "ui/ScriptLocalization.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace {

// A missing holder, or a holder without a label, drops the line silently, so the descendant names
// passed in below must match the scene exactly.
void SetText(engine::GameObject& block, std::string_view descendant, std::string text) {
    engine::GameObject* holder = Utils::GetTransform(descendant, &block);
    auto* label = holder ? holder->GetComponent<engine::widgets::Label>() : nullptr;
    if (label) label->SetText(std::move(text));
}

}  // namespace

void UICastle::OnEnable() {
    struct Block {
        engine::GameObject* block;
        int type;
        std::string (*capacityTerm)();
    };
    // The capacity term is held as a function and called while its line is built, so the text is
    // fetched anew at each enabling.
    const Block blocks[] = {
        {foodGridItem.get(), ResourcesTypes::FOOD, &ScriptLocalization::CityFoodCapacity},
        {silverGridItem.get(), ResourcesTypes::SILVER, &ScriptLocalization::CitySilverCapacity},
        {woodGridItem.get(), ResourcesTypes::WOOD, &ScriptLocalization::CityWoodCapacity},
        {ironGridItem.get(), ResourcesTypes::IRON, &ScriptLocalization::CityOreCapacity},
        {stoneGridItem.get(), ResourcesTypes::STONE, &ScriptLocalization::CityStoneCapacity},
    };
    const Game& game = Game::Instance();
    for (const Block& b : blocks) {
        if (!b.block) continue;
        // One lookup serves all the lines of a block. When it finds nothing, the lines are still
        // written, with 0, so no older figures stay on the labels.
        const auto resource = game.getResource(b.type);
        // A resource the login data left out reads as none of it.
        if (!resource) engine::Log::Warning("UICastle: no record of resource {}; shown as 0", b.type);
        const std::uint64_t income = resource ? resource->OverallHourlyIncome() : 0;
        SetText(*b.block, "Overal Income",
                ScriptLocalization::OverallHourlyIncome() + ": " + Utils::FormatNumber(income));
        if (b.type == ResourcesTypes::FOOD) {
            const std::uint64_t upkeep = resource ? resource->Upkeep() : 0;
            SetText(*b.block, "Upkeep",
                    ScriptLocalization::TotalHourlyUpkeep() + ": [D8004CFF] " +
                        Utils::FormatNumber(upkeep));
        }
        SetText(*b.block, "You Own",
                ScriptLocalization::OwnItems() + ": " +
                    Utils::FormatNumber(resource ? resource->Amount() : std::uint64_t{0}));
        SetText(*b.block, "City Capacity",
                b.capacityTerm() + ": " +
                    Utils::FormatNumber(resource ? resource->Capacity() : std::uint64_t{0}));
    }
}

}  // namespace zolt
