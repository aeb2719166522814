/*
 * Turns rally messages into rallies, either from nothing or merged over an earlier rally, and
 * keeps the small ordered table of their members. Both constructors read the numbers and the start
 * time first, then the owner, the target and last the members: the start of the waiting time is
 * derived from those numbers, and a member's claim to a march slot depends on the alliance found
 * with the owner. The player they are compared with is looked up again at each such read.
 */
#include "marches/Rally.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace zolt {

RallyMemberTable::iterator RallyMemberTable::find(std::uint32_t id) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [id](const value_type& entry) { return entry.first == id; });
}

RallyMemberTable::const_iterator RallyMemberTable::find(std::uint32_t id) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [id](const value_type& entry) { return entry.first == id; });
}

const std::shared_ptr<RallyMember>& RallyMemberTable::at(std::uint32_t id) const {
    const auto held = find(id);
    if (held == end()) throw std::out_of_range("no rally member of that id");
    return held->second;
}

std::pair<RallyMemberTable::iterator, bool> RallyMemberTable::insert_or_assign(
    std::uint32_t id, std::shared_ptr<RallyMember> member) {
    if (auto held = find(id); held != end()) {
        held->second = std::move(member);
        return {held, false};
    }
    // The insertion may reallocate the vector, which ends every iterator into it, so the new entry
    // is reached from the end only afterwards.
    entries_.emplace_back(id, std::move(member));
    return {std::prev(entries_.end()), true};
}

// An unknown id gains a null entry at the end, so even a plain lookup through this operator can
// grow the table. The reference holds until the next insertion or erase.
std::shared_ptr<RallyMember>& RallyMemberTable::operator[](std::uint32_t id) {
    if (auto held = find(id); held != end()) return held->second;
    return entries_.emplace_back(id, nullptr).second;
}

std::size_t RallyMemberTable::erase(std::uint32_t id) {
    const auto held = find(id);
    if (held == end()) return 0;
    entries_.erase(held);
    return 1;
}


namespace {

struct Player {
    std::int64_t id = 0;
    std::int64_t allianceId = 0;
};

Player ThePlayer() {
    const auto& user = Game::Instance().User;
    if (!user) return {};
    return {user->Id(), user->AllianceId()};
}

}  // namespace

Rally::Rally(const engine::Json& data) {
    ReadNumbers(data);
    if (auto start = Utils::GetDateValue(data.Find("startAt"))) StartTime = *start;
    ComputeInitTime();
    HasHero = data.Has("hero");
    if (const engine::Json* owner = data.Find("owner"); owner && owner->IsObject())
        ReadOwner(*owner, nullptr);
    if (const engine::Json* target = data.Find("target"); target && target->IsObject())
        Target.emplace(*target);
    if (const engine::Json* members = data.Find("members"); members && members->IsArray())
        ReadMembers(*members);
}

Rally::Rally(const Rally& existingRally, const engine::Json& updatedData) : Rally(existingRally) {
    ReadNumbers(updatedData);
    // A start that is not a server date keeps the known one.
    if (auto start = Utils::GetDateValue(updatedData.Find("startAt"))) StartTime = *start;
    ComputeInitTime();
    // The flag is only ever raised here: a newer message without a hero leaves it as it was.
    if (updatedData.Has("hero")) HasHero = true;
    if (const engine::Json* owner = updatedData.Find("owner"); owner && owner->IsObject())
        ReadOwner(*owner, Owner ? &*Owner : nullptr);
    if (const engine::Json* target = updatedData.Find("target"); target && target->IsObject()) {
        // The merged target is complete as a temporary before emplace destroys the held one, which
        // the merge still has to read.
        if (Target)
            Target.emplace(RallyTarget(*Target, *target));
        else
            Target.emplace(*target);
    }
    // Until here the copy shares its table with `existingRally`; a new table keeps the older
    // rally's list unchanged while this one fills. An empty array therefore gives an empty table.
    if (const engine::Json* members = updatedData.Find("members"); members && members->IsArray()) {
        // The members listed are all there is now: the slot counts afresh from owner and members.
        Members = std::make_shared<MemberTable>();
        const Player player = ThePlayer();
        // With player 7 and owner 5, a slot gained by joining is dropped here and returns only if
        // 7 is in the new list. With owner 7 an offensive rally keeps it whatever the list holds.
        CountsAsMarch = IsOffensive && Owner && Owner->ID == player.id;
        ReadMembers(*members);
    }
}

void Rally::ReadNumbers(const engine::Json& data) {
    ReadField(data, "troopsRallied", TroopsRallied);
    ReadField(data, "troopsCapacity", TroopCapacity);
    ReadField(data, "minutes", Minutes);
    // The flag is worked out again only when a value was read, so flag and value stay in step
    // across merges.
    if (ReadField(data, "waitingFor", WaitingForMembersValue))
        WaitingForMembers = WaitingForMembersValue != 0 && WaitingForMembersValue != 255;
}

void Rally::ReadOwner(const engine::Json& owner, const RallyOwner* existing) {
    // `existing` points into `Owner` itself, so the merge must finish in a temporary before
    // emplace replaces the value.
    if (existing)
        Owner.emplace(RallyOwner(*existing, owner));
    else
        Owner.emplace(owner);
    ID = Owner->ID;
    const Player player = ThePlayer();
    IsOffensive = Owner->AllianceId == player.allianceId;
    if (Owner->ID == player.id && IsOffensive) CountsAsMarch = true;
}

void Rally::ReadMembers(const engine::Json& members) {
    const Player player = ThePlayer();
    for (const engine::Json& element : members.Elements()) {
        if (!element.IsObject()) {
            engine::Log::Warning("rally {}: a member that is not an object was skipped", ID);
            continue;
        }
        auto member = std::make_shared<RallyMember>(element);
        // Needs `IsOffensive` from `ReadOwner`. A member id that occurs twice keeps its first
        // place and takes the later data.
        if (member->ID == player.id && IsOffensive) CountsAsMarch = true;
        (*Members)[member->ID] = std::move(member);
    }
}

void Rally::ComputeInitTime() {
    if (StartTime == kZeroDateTime) {
        InitTime = kZeroDateTime;
        return;
    }
    // A start at 12:00 with 30 minutes gives 11:30. Both inputs must be current, so a merge that
    // changes just the minutes moves this time too.
    InitTime = StartTime - std::chrono::minutes(Minutes);
    if (InitTime < kZeroDateTime) InitTime = kZeroDateTime;
}

std::int32_t Rally::OffensiveRalliesInvolved(
    const std::map<std::uint32_t, std::shared_ptr<Rally>>& rallies) {
    std::int32_t count = 0;
    for (const auto& [id, rally] : rallies)
        if (rally && rally->CountsAsMarch) ++count;
    return count;
}

}  // namespace zolt
