/*
 * Reads a title from JSON in two independent steps: the constructor takes its bonuses,
 * AssignPlayer its holder, and neither touches the other's field.
 */
#include "alliance/WonderTitle.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <charconv>

namespace zolt {

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one integer: "12a" and "1.5" stop before the end, and a number
    // beyond 32 bits sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

WonderTitle::WonderTitle(const engine::Json& entry) {
    if (!entry.IsObject()) return;
    for (const auto& bonus : entry.Members()) {
        const auto type = ParseInt(bonus.key);
        const auto value = bonus.value.IsNumber() ? ParseInt(bonus.value.Text()) : std::nullopt;
        if (!type || !value) {
            engine::Log::Warning("Wonder title bonus left out: {}: {}", bonus.key,
                                 bonus.value.Write());
            continue;
        }
        BonusesList.emplace_back(*type, *value);
    }
}

void WonderTitle::AssignPlayer(const engine::Json& titleJson) {
    Player player;
    ReadField(titleJson, "userId", player.UserId);
    ReadField(titleJson, "userName", player.UserName);
    ReadField(titleJson, "allianceAcronym", player.AllianceAcronym);
    // Replaces the former holder as a whole, so a field absent from the new element does not keep
    // the old player's value.
    AssignedPlayer = std::move(player);
}

}  // namespace zolt
