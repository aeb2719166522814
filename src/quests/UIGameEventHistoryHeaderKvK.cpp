/*
 * Extends the plain history header with the two kingdoms' line and marks one side as the winner.
 */
#include "quests/UIGameEventHistoryHeaderKvK.h"

namespace zolt {

void UIGameEventHistoryHeaderKvK::Set(const std::string& _title,
                                      const std::optional<std::string>& _startDate,
                                      const std::optional<std::string>& _endDate,
                                      const std::string& kingdomVsKingdom, bool firstIsWinner) {
    // This `Set` hides the base's three-argument one, so the base has to be named to be reached.
    UIGameEventHistoryHeader::Set(_title, _startDate, _endDate);
    if (kingdomVsKingdomLabel) kingdomVsKingdomLabel->SetText(kingdomVsKingdom);
    // The two marks are opposites: there is no state for a draw.
    if (kingdom1Win) kingdom1Win->SetActive(firstIsWinner);
    if (kingdom2Win) kingdom2Win->SetActive(!firstIsWinner);
}

}  // namespace zolt
