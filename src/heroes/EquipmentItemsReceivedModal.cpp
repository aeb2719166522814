/*
 * Turns each received piece into a display row of name, formatted amount, icon and background,
 * then hands all rows to the shared list code at once.
 */
#include "heroes/EquipmentItemsReceivedModal.h"

#include "data/Utils.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/UIHeroItems.h"

#include <vector>

namespace zolt {

void EquipmentItemsReceivedModal::ShowItems(const HeroHooks::EquipmentReceived& equipmentItems) {
    std::vector<heroes::ReceivedRow> rows;
    for (const auto& [definition, amount] : equipmentItems) {
        // A piece without a catalogue row has no name or sprites to show, so it gets no row.
        if (!definition) continue;
        rows.push_back(
            {definition->DisplayName(), Utils::FormatNumber(amount),
             UIHeroItems::GetIconEquipmentSprite(UIHeroItems::SpriteKeyOf(definition->ItemType),
                                                 definition.get(), true),
             UIHeroItems::GetIconBackgroundSprite(definition.get(), true)});
    }
    // Also reached with no rows at all, when the chest gave nothing that can be shown.
    heroes::ShowReceivedRows(gameObject(), grid.get(), scrollView.get(), rowTemplate, rows);
}

}  // namespace zolt
