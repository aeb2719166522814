// `ReportTargetType`: what a battle report's or a rally's target is. The server names it by its
// enumerator ("Gathering", "Wonder", "Player", "Fort") or by its number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

enum class ReportTargetType : std::int32_t { Gathering = 0, Wonder = 1, Player = 2, Fort = 3 };

// The type a text names (an enumerator, exactly, or its number 0 to 3); none for any other text.
std::optional<ReportTargetType> ParseReportTargetType(std::string_view text);

}  // namespace zolt
