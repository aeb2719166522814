/*
 * Turns a title id into its name, and the name into its localization term.
 */
#include "alliance/WonderTitleKind.h"

#include <array>
#include <utility>

namespace zolt {

std::optional<std::string_view> WonderTitleKindName(std::int32_t id) {
    // The empty first entry makes the index equal the enum value, so a new kind needs its name at
    // its own id.
    static constexpr std::array<std::string_view, 18> kNames = {
        "",         "King",      "Queen",        "Hand",        "Gladiator",
        "Palladin", "Marksman",  "Squire",       "Philosopher", "Architect",
        "Buffoon",  "StableBoy", "DonkeyHerder", "Beggar",      "Convict",
        "Madman",   "Fool",      "WhippingBoy",
    };
    // Ids 1 to 17 read the table; 0 and negative ids end as nullopt, which makes the term "The0"
    // for 0.
    if (id >= 1 && id < static_cast<std::int32_t>(kNames.size()))
        return kNames[static_cast<std::size_t>(id)];
    if (id == static_cast<std::int32_t>(WonderTitleKind::NotAssigned)) return "NotAssigned";
    return std::nullopt;
}

std::string WonderTitleTerm(std::int32_t id) {
    const auto name = WonderTitleKindName(id);
    return "The" + (name ? std::string(*name) : std::to_string(id));
}

}  // namespace zolt
