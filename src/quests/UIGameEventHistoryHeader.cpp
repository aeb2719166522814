/*
 * Writes a finished event's title and its date range, for example "1 May - 3 May".
 */
#include "quests/UIGameEventHistoryHeader.h"

#include "engine/LocalizationManager.h"

namespace zolt {

void UIGameEventHistoryHeader::Set(const std::string& _title,
                                   const std::optional<std::string>& _startDate,
                                   const std::optional<std::string>& _endDate) {
    if (title) title->SetText(_title);
    if (!date) return;
    if (_startDate && _endDate) date->SetText(*_startDate + " - " + *_endDate);
    // The fix reads the text back from the label, so it has to come after the new dates are
    // written.
    if (engine::LocalizationManager::Instance().IsRight2Left())
        date->SetText(engine::LocalizationManager::ApplyRTLfix(date->text(), 40));
}

}  // namespace zolt
