/*
 * Fills the three labels of one troop line, skipping a label that is not set; a count of zero is
 * formatted and shown like the rest.
 */
#include "marches/UIRallyMemberTroopListing.h"

#include "data/Utils.h"
#include "engine/widgets/Label.h"

namespace zolt {

void UIRallyMemberTroopListing::Set(const std::string& name, std::uint32_t survivedAmount,
                                    std::uint32_t killedAmount) {
    if (troopName) troopName->SetText(name);
    if (troopsSurvived) troopsSurvived->SetText(Utils::FormatNumber(survivedAmount));
    if (troopsKilled) troopsKilled->SetText(Utils::FormatNumber(killedAmount));
}

}  // namespace zolt
