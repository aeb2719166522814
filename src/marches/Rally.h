// `Rally`: a common attack that its owner prepares for a chosen waiting time while alliance
// members send troops to the owner's castle, as the server describes it (the rally message of the
// login data's "rallies" and "defensiveRallies" and of the rally push). The model keeps the
// offensive ones (the owner is in the player's alliance) in `Game.Rallies` and the defensive ones
// in `Game.DefensiveRallies`, by `ID`, the owner's player id.
//
// A rally is replaced, never edited, except for its member table: a newer message builds a merged
// rally (`Rally(existing, updatedData)`) that keeps every value the message leaves out, down to
// the very member table object when the message carries no "members", so a start timer that holds
// the older rally sees the members it gains. Main thread, like the model.
#pragma once

#include "data/DateTime.h"
#include "marches/RallyMember.h"
#include "marches/RallyOwner.h"
#include "marches/RallyTarget.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

// A rally's members by id, in the order they joined (the rally window numbers its slots so). A
// rally holds few members, so lookups walk the list.
class RallyMemberTable {
public:
    using value_type = std::pair<std::uint32_t, std::shared_ptr<RallyMember>>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(std::uint32_t id);
    const_iterator find(std::uint32_t id) const;
    bool contains(std::uint32_t id) const { return find(id) != end(); }
    std::size_t count(std::uint32_t id) const { return contains(id) ? 1 : 0; }
    // The member of that id; std::out_of_range when none.
    const std::shared_ptr<RallyMember>& at(std::uint32_t id) const;
    // A known id keeps its place; a new one goes last. True when it was new.
    std::pair<iterator, bool> insert_or_assign(std::uint32_t id,
                                               std::shared_ptr<RallyMember> member);
    std::shared_ptr<RallyMember>& operator[](std::uint32_t id);
    iterator erase(const_iterator position) { return entries_.erase(position); }
    std::size_t erase(std::uint32_t id);

private:
    std::vector<value_type> entries_;
};

class Rally {
public:
    // Member id to member, in joining order.
    using MemberTable = RallyMemberTable;

    // A rally message: "troopsRallied", "troopsCapacity", "minutes", "waitingFor", "startAt",
    // "owner", "target", "members", "hero". Offense and the march slot are decided against the
    // player's `User` (no player: id and alliance 0).
    explicit Rally(const engine::Json& data);
    // The rally that replaces `existingRally` after the newer message `updatedData`.
    Rally(const Rally& existingRally, const engine::Json& updatedData);

    // The rally's army has set out ("waitingFor" 255).
    bool IsMarching() const { return WaitingForMembersValue == 255; }

    // The offensive rallies that take one of the player's march slots (`CountsAsMarch`), of a
    // rally table such as `Game.Rallies`.
    static std::int32_t OffensiveRalliesInvolved(
        const std::map<std::uint32_t, std::shared_ptr<Rally>>& rallies);

    std::shared_ptr<MemberTable> Members = std::make_shared<MemberTable>();  // never null
    std::uint32_t ID = 0;  // the owner's id; 0 without an owner
    bool HasHero = false;
    std::uint32_t TroopsRallied = 0;
    std::uint32_t TroopCapacity = 0;
    DateTime StartTime = kZeroDateTime;  // when the waiting time ends
    DateTime InitTime = kZeroDateTime;   // `StartTime` minus `Minutes`: when it was started
    std::optional<RallyOwner> Owner;
    std::optional<RallyTarget> Target;
    std::uint32_t Minutes = 0;       // the waiting time chosen by the owner
    bool WaitingForMembers = false;  // "waitingFor" neither 0 nor 255
    std::uint32_t WaitingForMembersValue = 0;
    bool IsOffensive = false;    // the owner's alliance is the player's
    bool CountsAsMarch = false;  // an offensive rally the player owns or has joined

private:
    void ReadNumbers(const engine::Json& data);
    void ReadOwner(const engine::Json& owner, const RallyOwner* existing);
    void ReadMembers(const engine::Json& members);
    void ComputeInitTime();
};

}  // namespace zolt
