/*
 * Turns the "members" array of one side into a list without repeated ids, and reads single troop
 * counts out of the kept troop objects. AddAll builds a member per element and passes it to Add,
 * which asks Find, through Contains, whether the id is already held. A member keeps clones of its
 * troop objects, so it does not depend on the parsed report afterwards.
 */
#include "comms/RallyMemberReport.h"

#include "engine/Log.h"
#include "engine/RecordField.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

engine::JsonPtr KeepObject(const engine::Json& member, std::string_view key) {
    const engine::Json* node = member.Find(key);
    if (!node || !node->IsObject()) return nullptr;
    return engine::Share(node->Clone());
}

}  // namespace

RallyMemberReport::RallyMemberReport(const engine::Json& member, std::string allianceAcronym)
    : AllianceAcronym(std::move(allianceAcronym)) {
    ReadField(member, "troopsCount", TroopsCount);
    ReadField(member, "troopsLostPower", LostPower);
    ReadField(member, "troopsLostUpkeep", LostUpkeep);
    ReadField(member, "troopsLostAmount", TroopsLost);
    ReadField(member, "troopsKilledBy", TroopsKilledBy);
    ReadField(member, "troopsInjuredBy", TroopsInjuredBy);
    Troops = KeepObject(member, "troops");
    TroopsKilledObject = KeepObject(member, "troopsKilled");
    TroopsSurvivedObject = KeepObject(member, "troopsRemaining");
    if (const engine::Json* player = member.Find("player"); player && player->IsObject()) {
        ReadField(*player, "name", Name);
        ReadField(*player, "id", ID);
    }
    if (const engine::Json* loot = member.Find("loot"); loot && loot->IsObject()) {
        if (const engine::Json* items = loot->Find("items"); items && items->IsArray()) {
            LootItems.reserve(items->Size());
            for (const engine::Json& item : items->Elements()) LootItems.emplace_back(item);
        }
    }
    ReadField(member, "xpEarned", XpEarned);
    ReadField(member, "xpBonus", XpBonus);
}

void RallyMemberReports::AddAll(const engine::Json& members, const std::string& allianceAcronym) {
    if (!members.IsArray()) return;
    // Room for the members already held plus the whole array; repeated ids leave some of it
    // unused.
    m_Members.reserve(m_Members.size() + members.Size());
    for (const engine::Json& member : members.Elements())
        Add(RallyMemberReport(member, allianceAcronym));
}

bool RallyMemberReports::Add(RallyMemberReport member) {
    // A member without a player id keeps id 0, so a second one of that kind counts as a repeat.
    if (Contains(member.ID)) {
        engine::Log::Warning("Report: member {} listed twice on one side; the first kept",
                             member.ID);
        return false;
    }
    m_Members.push_back(std::move(member));
    return true;
}

// A linear search. The pointer leads into the vector, so a later Add may leave it dangling.
const RallyMemberReport* RallyMemberReports::Find(std::uint32_t id) const {
    for (const RallyMemberReport& member : m_Members)
        if (member.ID == id) return &member;
    return nullptr;
}

std::uint32_t RallyMemberReport::TroopCount(const engine::JsonPtr& object, std::int32_t tier,
                                            std::int32_t type) {
    if (!object) return 0;
    // The keys are the numbers as text: tier 2 and type 3 read object["2"]["3"], so {"2": {"3":
    // 150}} gives 150 and tier 5 gives 0.
    const engine::Json* byTier = object->Find(std::to_string(tier));
    if (!byTier || !byTier->IsObject()) return 0;
    return GetField<std::uint32_t>(*byTier, std::to_string(type));
}

}  // namespace zolt
