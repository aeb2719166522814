// `SkillPointsToBeSent`: the skill points the player placed on the hero's skills and the server
// has not heard of yet, one set for the whole application (the skill tree window's
// `skillPointsToBeSent`). Each key is a skill id in decimal, each value a JSON string holding the
// positive net number of points added to it; a skill whose net change is 0 or less has no key.
//
// The set lives beside the hero record rather than in the window so that the hero push can lay
// its points on the record it installs: the push's "sp" counts only what the server holds, so
// points still waiting here are taken from it, and a push with "skills" gets them added to its
// levels. The tree's sends (`Take`) hand the set to a request and start a new one.
//
// A plain value of the model; main thread only.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <memory>

namespace zolt {

class Hero;

class SkillPointsToBeSent {
public:
    // `value` points more (or fewer, when negative) on the skill. When the skill's net change
    // stays above 0 the hero no longer matches the preset equipped last, and the preference
    // "PresetIndex" is deleted.
    static void Add(std::int32_t skillId, std::int32_t value);
    // The set as it is, and a new empty one in its place.
    static std::shared_ptr<engine::Json> Take();
    // A new empty set; what the old one held is not sent.
    static void Clear();
    static const engine::Json& Current();
    static bool Empty() { return Current().Empty(); }

    // The points of a set's entry; 0 for a value that is not a positive number in 32 bits.
    static std::int32_t PointsOf(const engine::Json& value);
    // A hero record just built from a push: the waiting points taken from its points to spend
    // and, when the push carried "skills", added to its levels (without them the record kept the
    // levels shown, waiting points included).
    static void LayOn(Hero& hero, bool pushHadSkills);

private:
    static std::shared_ptr<engine::Json>& Set();
};

}  // namespace zolt
