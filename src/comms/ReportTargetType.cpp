/*
 * Turns the server's text into a target type, trying the exact, case-sensitive names before a
 * number.
 */
#include "comms/ReportTargetType.h"

#include "engine/ConvertJson.h"

namespace zolt {

std::optional<ReportTargetType> ParseReportTargetType(std::string_view text) {
    if (text == "Gathering") return ReportTargetType::Gathering;
    if (text == "Wonder") return ReportTargetType::Wonder;
    if (text == "Player") return ReportTargetType::Player;
    if (text == "Fort") return ReportTargetType::Fort;
    const std::optional<double> number = ConvertJson::ParseNumber(text);
    // The double is compared before the cast, so a parsed 2 gives Player, while 2.5 or 4 falls
    // through to none.
    if (number && (*number == 0 || *number == 1 || *number == 2 || *number == 3))
        return static_cast<ReportTargetType>(static_cast<std::int32_t>(*number));
    return std::nullopt;
}

}  // namespace zolt
