/*
 * Reads the refund's amount and reason once, in the constructor, and builds the subject and the
 * body on request from those two fields. Both texts branch on the same reason strings and put the
 * amount into a localized template; nothing is cached, so each call reads the template anew.
 */
#include "comms/StaminaRefundReport.h"

#include "data/SpecialEventHooks.h"
#include "engine/RecordField.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

using engine::Json;

StaminaRefundReport::StaminaRefundReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (!details) return;
    ReadField(*details, "amount", Amount);
    // Set only when the key is present: an unset optional equals neither reason below, so both
    // texts are then empty.
    if (details->Find("reason")) ReasonType = GetField<std::string>(*details, "reason");
}

std::string StaminaRefundReport::GetReportSubject() const {
    const std::string amount = std::to_string(Amount);
    if (ReasonType == "cancel")
        return ScriptLocalization::Replace(ScriptLocalization::StaminaRefundMessageSubject(),
                                           "{AMOUNT_STAMINA}", amount);
    if (ReasonType == "noMember")
        return ScriptLocalization::Replace(
            ScriptLocalization::FortStaminaRefundNoMembersMessageSubject(), "{AMOUNT_STAMINA}",
            amount);
    return {};
}

std::string StaminaRefundReport::GetReportBody() const {
    const std::string amount = std::to_string(Amount);
    if (ReasonType == "cancel") {
        // The amount goes in first; its result is the template for the second replacement, which
        // names the fort.
        const std::string text = ScriptLocalization::Replace(
            ScriptLocalization::FortStaminaRefundMessageTextDynamic(), "{AMOUNT_STAMINA}", amount);
        return ScriptLocalization::Replace(
            text, "{MONSTER}",
            SpecialEventHandler::GetFortTermTranslation(SpecialEventHooks::Running(), false));
    }
    if (ReasonType == "noMember")
        return ScriptLocalization::Replace(
            ScriptLocalization::FortStaminaRefundNoMembersMessageText(), "{AMOUNT_STAMINA}",
            amount);
    return {};
}

}  // namespace zolt
