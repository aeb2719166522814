// `Alliance`: the summary of one alliance as the server sends it, in the player's own alliance
// profile and in the list of alliances open to joining. A plain value, replaced whole on every
// fetch and never sent back. Built leniently, as every record (engine/RecordField.h): a missing
// or null key keeps the field's default, a number outside its field's range is clamped with one
// log line, and a "members_power" that is no whole number keeps 0 with one line. A text the
// server left out reads as the empty text.
//
// `Status` is the recruitment status: "open" (anyone joins at once), "join" (players apply and a
// manager accepts) or "closed"; windows compare against these exact words. Wherever an alliance
// is titled it reads "<" + `Acronym` + ">" + `Name`, and both are the server's text: escape them
// before they go into a label that reads markup. Main thread, like the model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class Alliance {
public:
    // The recruitment status words.
    static constexpr std::string_view kStatusOpen = "open";
    static constexpr std::string_view kStatusJoin = "join";
    static constexpr std::string_view kStatusClosed = "closed";
    // The flag of an alliance that has chosen none.
    static constexpr std::string_view kNoCountry = "XX";

    Alliance() = default;
    // From an alliance object: "id", "acronym", "name", "members_count", "members_power",
    // "leader_name", "leader_id", "status", "giftLevel", "countryCode" (taken as sent, also when
    // empty). Anything that is not an object gives the defaults.
    explicit Alliance(const engine::Json& node);
    // The profile window's placeholder while it loads: no leader id, no status, gift level 0.
    Alliance(std::int32_t id, std::string acronym, std::string name, std::uint64_t power,
             std::string leader, std::int32_t members);

    // One alliance per element of `alliances` (a reply's "alliances"), in the server's order. An
    // element that is not an object is skipped, one that is not an array gives none (each with
    // one log line); null or absent gives none, silently.
    static std::vector<std::shared_ptr<Alliance>> ReadList(const engine::Json* alliances);

    std::int32_t ID = 0;
    std::string Acronym;
    std::string Name;
    std::int32_t Members = 0;  // the number of members
    std::uint64_t Power = 0;   // the members' total power
    std::string Leader;        // the leader's player name
    std::int32_t LeaderId = 0;
    std::string Status;
    std::uint32_t GiftLevel = 0;
    std::string CountryCode{kNoCountry};
};

}  // namespace zolt
