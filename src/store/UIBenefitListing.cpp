/*
 * Fills the two labels independently, so a row lacking one still shows the other.
 */
#include "store/UIBenefitListing.h"

#include "engine/widgets/Label.h"

namespace zolt {

void UIBenefitListing::Set(const std::string& name, const std::string& amount) {
    if (nameLabel) nameLabel->SetText(name);
    if (amountLabel) amountLabel->SetText(amount);
}

}  // namespace zolt
