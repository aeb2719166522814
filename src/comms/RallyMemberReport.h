// `RallyMemberReport`: one member's share of a battle or fort report, as the report keeps it in its
// member maps and the rally members overlay lists it. The troop objects are kept as they came
// (tier "1".. to troop type "1".."4" to count) and shared, so copying a member is cheap. The
// acronym is not in the member: the owning report hands over its side's (with brackets) for a
// battle, and the empty text for a fort. A plain value.
#pragma once

#include "engine/Json.h"
#include "map/FortRallyMemberReward.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

class RallyMemberReport {
public:
    // One element of a side's "members": {"troopsCount", "troopsLostPower", "troopsLostUpkeep",
    // "troopsLostAmount", "troopsKilledBy", "troopsInjuredBy", "xpEarned", "xpBonus", "troops",
    // "troopsKilled", "troopsRemaining", "player" {"id", "name"}, "loot" {"items"}}. Counts out of
    // range are clamped; troop objects and "player" are taken only when they are objects.
    RallyMemberReport(const engine::Json& member, std::string allianceAcronym);

    // `object`[tier][type] of one of the troop objects; 0 when the object, the tier or the type is
    // missing.
    static std::uint32_t TroopCount(const engine::JsonPtr& object, std::int32_t tier,
                                    std::int32_t type);

    std::uint32_t TroopsCount = 0;
    std::uint32_t LostPower = 0;
    std::uint32_t LostUpkeep = 0;
    std::uint32_t TroopsLost = 0;
    std::uint32_t TroopsKilledBy = 0;
    std::uint32_t TroopsInjuredBy = 0;
    engine::JsonPtr Troops;                // null without "troops"
    engine::JsonPtr TroopsKilledObject;    // null without "troopsKilled"
    engine::JsonPtr TroopsSurvivedObject;  // null without "troopsRemaining"
    std::string Name;
    std::string AllianceAcronym;
    std::uint32_t ID = 0;
    std::vector<FortRallyMemberReward> LootItems;
    std::uint32_t XpEarned = 0;
    std::uint32_t XpBonus = 0;
};

// A side's members, keyed by player id in the order the report listed them. A second member with
// an id already held is left out (one log line): a side names each player once, so a repeated id
// costs no row and no crash.
class RallyMemberReports {
public:
    // Builds one member per element of `members` (nothing when it is not an array).
    void AddAll(const engine::Json& members, const std::string& allianceAcronym);
    // False (logged) when the id is already held.
    bool Add(RallyMemberReport member);

    bool Contains(std::uint32_t id) const { return Find(id) != nullptr; }
    const RallyMemberReport* Find(std::uint32_t id) const;
    std::size_t size() const { return m_Members.size(); }
    bool empty() const { return m_Members.empty(); }
    auto begin() const { return m_Members.begin(); }
    auto end() const { return m_Members.end(); }

private:
    std::vector<RallyMemberReport> m_Members;
};

}  // namespace zolt
