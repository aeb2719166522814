/*
 * Turns the contents of an opened chest into display rows and passes them, with the grid, scroll
 * view and row template, to the shared row builder.
 */
#include "heroes/SuppliesItemsReceivedModal.h"

#include "data/Utils.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesRules.h"

#include <vector>

namespace zolt {

void SuppliesItemsReceivedModal::ShowItems(const HeroHooks::SuppliesReceived& items) {
    std::vector<heroes::ReceivedRow> rows;
    for (const auto& [definition, amount] : items) {
        // An entry without a definition has no kind to name or draw, so it gets no row.
        if (!definition) continue;
        rows.push_back({supplies::KindName(definition->SuppliesId), Utils::FormatNumber(amount),
                        SuppliesIconTable::IconSprite(definition->SuppliesId),
                        SuppliesIconTable::BackgroundSprite(definition.get())});
    }
    heroes::ShowReceivedRows(gameObject(), grid.get(), scrollView.get(), rowTemplate, rows);
}

}  // namespace zolt
