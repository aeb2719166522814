/*
 * Fills one row's icons and name once, then redraws its two amount labels from the stored amounts;
 * labels and icons left unset are skipped.
 */
#include "city/UIInjuredTroopButton.h"

#include "city/TroopTypes.h"
#include "data/Utils.h"

namespace zolt {

void UIInjuredTroopButton::Set(std::uint32_t total, std::uint32_t selected,
                               std::uint32_t tierOfRow, std::uint32_t typeOfRow,
                               const std::string& name, const std::string& iconSprite) {
    tier = tierOfRow;
    type = typeOfRow;
    if (tierIcon) tierIcon->SetSpriteName(TroopTypes::TierSprite(tier));
    if (troopIcon) troopIcon->SetSpriteName(iconSprite);
    if (troopName) troopName->SetText(name);
    UpdateAmounts(selected, total);
}

void UIInjuredTroopButton::UpdateAmounts(std::uint32_t selected) {
    selectedAmount = selected;
    if (troopSelectedAmount) troopSelectedAmount->SetText(Utils::FormatNumber(selectedAmount));
    // The amounts are unsigned, so 5 injured with 7 selected would wrap to 4294967294 without this
    // test.
    if (troopRemainingAmount)
        troopRemainingAmount->SetText(
            Utils::FormatNumber(totalAmount > selectedAmount ? totalAmount - selectedAmount : 0u));
}

void UIInjuredTroopButton::UpdateAmounts(std::uint32_t selected, std::uint32_t total) {
    // The total goes first, because the overload called next computes the remainder from it.
    totalAmount = total;
    UpdateAmounts(selected);
}

}  // namespace zolt
