// `UIInjuredTroopButton`: one row of the hospital's list: an injured troop kind (tier, type) with
// its injured count, the amount chosen for healing, and what it shows of both (selected, and the
// injured not selected). Filled by the hospital when it builds the row; set where the row
// template is built. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <string>

namespace zolt {

class UIInjuredTroopButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> troopRemainingAmount;
    engine::Ref<engine::widgets::Label> troopSelectedAmount;
    engine::Ref<engine::widgets::Label> troopName;
    engine::Ref<engine::widgets::Sprite> troopIcon;
    engine::Ref<engine::widgets::Sprite> tierIcon;

    std::uint32_t totalAmount = 0;
    std::uint32_t selectedAmount = 0;

    std::uint32_t Tier() const { return tier; }
    std::uint32_t Type() const { return type; }

    void Set(std::uint32_t total, std::uint32_t selected, std::uint32_t tierOfRow,
             std::uint32_t typeOfRow, const std::string& name, const std::string& iconSprite);
    // Stores the amounts and redraws the selected and remaining labels (a selection above the
    // injured count leaves 0 remaining).
    void UpdateAmounts(std::uint32_t selected);
    void UpdateAmounts(std::uint32_t selected, std::uint32_t total);

private:
    std::uint32_t tier = 0;
    std::uint32_t type = 0;
};

}  // namespace zolt
