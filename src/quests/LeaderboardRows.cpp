/*
 * Turns the JSON reply of a ranking request into rows ready to show, and maps a board's pair of
 * enums to the type name the server knows. Two of the readers share one path: find the rows array,
 * convert each element, then mark the player's own row; they differ in which key supplies the
 * value. The alliances-by-power reader takes the same first step but builds shorter rows and sorts
 * them itself. Nothing is kept between calls; missing rows give an empty list.
 */
#include "quests/LeaderboardRows.h"

#include "core/User.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

// By request-for (Alliance 0, Kingdom 1), then action type.
constexpr std::array<std::array<std::string_view, 4>, 2> kTypeNames{{
    {"alliancesByPower", "alliancesByResourcesGathered", "alliancesByTroopsKilled",
     "alliancesByMonstersKilled"},
    {"playersByPower", "playersByResourcesGathered", "playersByTroopsKilled",
     "playersByMonstersKilled"},
}};

// Acronym "ABC" and name "Rex" give "<ABC>Rex"; with no acronym the name stands alone, without
// empty brackets.
std::string ShownName(std::string acronym, std::string name) {
    if (acronym.empty()) return name;
    return "<" + std::move(acronym) + ">" + std::move(name);
}

// The rows array of a reply's message, or null (a message without "rows" has none; rows that
// are no array are logged).
const Json* RowsOf(const Json* message, std::string_view what) {
    const Json* rows = message && message->IsObject() ? message->Find("rows") : nullptr;
    if (!rows || rows->IsNull()) return nullptr;
    if (!rows->IsArray()) {
        engine::Log::Warning("{}: \"rows\" is not a list; no rows", what);
        return nullptr;
    }
    return rows;
}

// A board row, its value from "value" (64-bit) or, with `power`, "power" (32-bit).
AllianceMember PlayerRow(const Json& row, bool power) {
    // An element that is no object still yields a row, so the list stays as long as the reply's
    // array and later rows keep their index.
    if (!row.IsObject()) return AllianceMember(0, "", 0, 0, 0, std::string("XX"), "", 0, 0);
    // Stays 0 when the key is absent; the 32-bit power widens into it, so both kinds of reply
    // share one row type.
    std::int64_t value = 0;
    if (power)
        value = GetField<std::int32_t>(row, "power");
    else
        ReadField(row, "value", value);
    std::string name = GetField<std::string>(row, "name");
    std::string acronym = GetField<std::string>(row, "allianceAcronym");
    return AllianceMember(
        value, ShownName(std::move(acronym), std::move(name)),
        GetField<std::int32_t>(row, "avatarId"), GetField<std::int32_t>(row, "id"),
        GetField<std::uint32_t>(row, "rank"), GetField<std::string>(row, "countryCode", "XX"),
        GetField<std::string>(row, "allianceStatus"), GetField<std::int32_t>(row, "allianceId"),
        GetField<std::int32_t>(row, "side"));
}

bool OwnRow(const Json& row, const AllianceMember& member, LeaderboardRequestFor forWho,
            const User* user) {
    if (!user) return false;
    if (forWho == LeaderboardRequestFor::Alliance) return member.UserId == user->AllianceId();
    // By the name alone, without the acronym.
    const std::string name = row.IsObject() ? GetField<std::string>(row, "name") : std::string();
    // The row's own "name" is compared because the member's name may already carry the acronym in
    // front; a user without a name matches nothing.
    return user->Name() && name == *user->Name();
}

std::vector<AllianceMember> Players(const Json* message, LeaderboardRequestFor forWho,
                                    const User* user, bool power, std::string_view what) {
    std::vector<AllianceMember> list;
    const Json* rows = RowsOf(message, what);
    if (!rows) return list;
    list.reserve(rows->Size());
    for (const Json& row : rows->Elements()) {
        AllianceMember member = PlayerRow(row, power);
        member.IsHighlighted = OwnRow(row, member, forWho, user);
        list.push_back(std::move(member));
    }
    return list;
}

}  // namespace

std::string_view LeaderboardRows::TypeName(LeaderboardRequestFor forWho,
                                           LeaderboardActionType action) {
    const auto who = static_cast<std::size_t>(forWho);
    const auto kind = static_cast<std::size_t>(action);
    // The casts are unsigned, so a negative enum value turns huge and fails the same check as one
    // past the end. Kingdom (1) with TroopsKilled (2) passes and picks "playersByTroopsKilled".
    if (who >= kTypeNames.size() || kind >= kTypeNames[who].size()) return {};
    return kTypeNames[who][kind];
}

std::vector<AllianceMember> LeaderboardRows::Board(const Json* message,
                                                   LeaderboardRequestFor forWho, const User* user) {
    return Players(message, forWho, user, /*power=*/false, "leaderboard");
}

std::vector<AllianceMember> LeaderboardRows::PlayersByPower(const Json* message, const User* user) {
    return Players(message, LeaderboardRequestFor::Kingdom, user, /*power=*/true,
                   "players by power");
}

std::vector<AllianceMember> LeaderboardRows::AlliancesByPower(const Json* message) {
    std::vector<AllianceMember> list;
    const Json* rows = RowsOf(message, "alliances by power");
    if (!rows) return list;
    list.reserve(rows->Size());
    for (const Json& row : rows->Elements()) {
        if (!row.IsObject()) {
            list.emplace_back(0, "");
            continue;
        }
        list.emplace_back(
            GetField<std::int32_t>(row, "power"),
            ShownName(GetField<std::string>(row, "acronym"), GetField<std::string>(row, "name")));
    }
    // Strictly greater is needed: a comparison true for equal values would break the sort's
    // ordering rule. Powers 50, 90, 50 become 90 and then the two 50s as they came, and a default
    // row, worth 0, falls below any positive power.
    std::stable_sort(
        list.begin(), list.end(),
        [](const AllianceMember& a, const AllianceMember& b) { return a.Value > b.Value; });
    return list;
}

}  // namespace zolt
