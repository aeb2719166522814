// `WonderTitleKind`: the titles the holder of the kingdom's wonder hands out, by their server ids.
// The localized term of a title is "The" followed by its name ("TheKing" ... "TheWhippingBoy").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

enum class WonderTitleKind : std::int32_t {
    King = 1,
    Queen = 2,
    Hand = 3,
    Gladiator = 4,
    Palladin = 5,
    Marksman = 6,
    Squire = 7,
    Philosopher = 8,
    Architect = 9,
    Buffoon = 10,
    StableBoy = 11,
    DonkeyHerder = 12,
    Beggar = 13,
    Convict = 14,
    Madman = 15,
    Fool = 16,
    WhippingBoy = 17,
    NotAssigned = 99,
};

// The kind's name ("Queen" for 2); none for an id without a kind.
std::optional<std::string_view> WonderTitleKindName(std::int32_t id);
// "The" + the kind's name, or "The" + the id in decimal when the id has no kind.
std::string WonderTitleTerm(std::int32_t id);

}  // namespace zolt
