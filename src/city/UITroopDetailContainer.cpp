/*
 * Writes each of the two labels on its own, skipping whichever is not set.
 */
#include "city/UITroopDetailContainer.h"

#include "data/Utils.h"

namespace zolt {

void UITroopDetailContainer::Set(const std::string& name, std::uint32_t amount) {
    if (troopName) troopName->SetText(name);
    if (troopAmount) troopAmount->SetText(Utils::FormatNumber(amount));
}

}  // namespace zolt
