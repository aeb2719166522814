/*
 * Turns member objects from a reply into list rows and orders them. `ReadList` feeds each object
 * to the JSON constructor and then sets the highlight, which no constructor does. The longer value
 * constructors take the fields that one kind of list supplies and leave the others at their
 * defaults. Sorting is a separate step on the finished list.
 */
#include "alliance/AllianceMember.h"

#include "alliance/Alliance.h"
#include "alliance/ObjectList.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"

#include <algorithm>
#include <utility>

namespace zolt {

AllianceMember::AllianceMember(const engine::Json& node) {
    if (!node.IsObject()) return;
    // Read through an unsigned 32-bit local because `Value` is a signed 64-bit field: the range
    // check is then the one for power, and 3000000000 stays positive.
    std::uint32_t power = 0;
    ReadField(node, "power", power);
    Value = power;
    ReadField(node, "name", Name);
    ReadField(node, "rank", Rank);
    ReadField(node, "user_id", UserId);
    ReadField(node, "avatarId", AvatarId);
    ReadField(node, "displayedX", DisplayX);
    ReadField(node, "displayedY", DisplayY);
    ReadField(node, "realK", RealK);
    ReadField(node, "last_seen", LastSeen);
    if (const engine::Json* country = node.Find("countryCode")) {
        std::string code;
        ReadValue(country, "countryCode", code);
        CountryCode = code.empty() ? std::string(Alliance::kNoCountry) : std::move(code);
    }
    ReadField(node, "allianceStatus", AllianceStatus);
    ReadField(node, "allianceId", AllianceId);
    ReadField(node, "side", Side);
    // Has to follow the reads of the position and the real kingdom, which it converts; a key that
    // was absent enters as 0.
    Coordinates = KingdomsHandler::GetGridPositionFromRealKingdom(DisplayX, DisplayY, RealK);
}

AllianceMember::AllianceMember(std::int64_t value, std::string name)
    : Value(value), Name(std::move(name)) {}

AllianceMember::AllianceMember(std::int64_t value, std::string name, std::int32_t avatarId,
                               std::int32_t userId, std::uint32_t rank,
                               std::optional<std::string> countryCode, std::string allianceStatus,
                               std::int32_t allianceId, std::int32_t side)
    : Value(value),
      Name(std::move(name)),
      Rank(rank),
      UserId(userId),
      AvatarId(avatarId),
      CountryCode(std::move(countryCode)),
      AllianceStatus(std::move(allianceStatus)),
      AllianceId(allianceId),
      Side(side) {}

AllianceMember::AllianceMember(std::int64_t value, std::string name, std::int32_t realK,
                               std::int32_t displayX, std::int32_t displayY,
                               std::string allianceStatus, std::int32_t allianceId,
                               std::int32_t side)
    : Value(value),
      Name(std::move(name)),
      DisplayX(displayX),
      DisplayY(displayY),
      RealK(realK),
      AllianceStatus(std::move(allianceStatus)),
      AllianceId(allianceId),
      Side(side) {}

std::vector<AllianceMember> AllianceMember::ReadList(const engine::Json* members,
                                                     std::optional<std::int32_t> ownUserId) {
    std::vector<AllianceMember> list;
    // Room for each element, skipped ones included, so the rows are not moved while the list
    // fills.
    if (members && members->IsArray()) list.reserve(members->Size());
    ForEachObject(members, "alliance members", [&](const engine::Json& member) {
        AllianceMember& read = list.emplace_back(member);
        // The optional is tested first because reading an empty one is undefined; without an own
        // id no row is highlighted.
        read.IsHighlighted = ownUserId && read.UserId == *ownUserId;
    });
    return list;
}

void AllianceMember::SortByRankThenValue(std::vector<AllianceMember>& members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const AllianceMember& a, const AllianceMember& b) {
                         // A rank 5 member with 10 comes before a rank 4 member with 900. Both
                         // comparisons are strict, as the sort requires: equal members must
                         // compare false both ways.
                         if (a.Rank != b.Rank) return a.Rank > b.Rank;
                         return a.Value > b.Value;
                     });
}

}  // namespace zolt
