// `BuildingsTypes`: the fixed catalogue of the seventeen kinds of city building, ids 1 to 17 (0 is
// no building). Requests and server records carry the numeric ids; `stringId` holds the keys that
// name sprites (the key plus a level-band suffix, from the urban or the rural atlas as `IsUrban`
// says) and the analytics label of a pressed city tile.
//
// Tables are indexed by the id, entry 0 empty; callers index them only with an id in range.
// `stringId` is a table of literals, readable from any thread. `names` and `descriptions` (long
// descriptions; the graveyard has none and keeps the empty text) are the right-to-left-fixed
// texts of their terms, built the first time either is read in the language current then, and
// retranslated in place by the two refreshes, which the language switch calls: main thread
// only, like the localization package. They live as long as the program.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zolt {

class BuildingsTypes {
public:
    static constexpr int NONE = 0;
    static constexpr int CASTLE = 1;
    static constexpr int WALLS = 2;
    static constexpr int GRAVEYARD = 3;
    static constexpr int STOREHOUSE = 4;
    static constexpr int HOUSE = 5;
    static constexpr int FARM = 6;
    static constexpr int LUMBER_CAMP = 7;
    static constexpr int IRON_MINE = 8;
    static constexpr int QUARRY = 9;
    static constexpr int BARRACKS = 10;
    static constexpr int UNIVERSITY = 11;
    static constexpr int HOSPITAL = 12;
    static constexpr int WATCHTOWER = 13;
    static constexpr int MARKETPLACE = 14;
    static constexpr int GOLD_MINE = 15;
    static constexpr int EMBASSY = 16;
    static constexpr int HALL_OF_WAR = 17;

    enum class BuildingsEnum : int {
        NONE = 0,
        CASTLE = 1,
        WALLS = 2,
        GRAVEYARD = 3,
        STOREHOUSE = 4,
        HOUSE = 5,
        FARM = 6,
        LUMBER_CAMP = 7,
        IRON_MINE = 8,
        QUARRY = 9,
        BARRACKS = 10,
        UNIVERSITY = 11,
        HOSPITAL = 12,
        WATCHTOWER = 13,
        MARKETPLACE = 14,
        GOLD_MINE = 15,
        EMBASSY = 16,
        HALL_OF_WAR = 17,
    };

    static constexpr std::size_t Count = 18;
    using Table = std::array<std::string, Count>;

    static constexpr std::array<std::string_view, Count> stringId{
        "",         "castle",      "walls",       "graveyard", "storehouse", "house",
        "farm",     "lumber_camp", "iron_mine",   "quarry",    "barracks",   "university",
        "hospital", "watchtower",  "marketplace", "gold_mine", "embassy",    "hall_of_war"};

    static const Table& names();
    static const Table& descriptions();

    // Castle, walls, storehouse, house, barracks, university, hospital, watchtower, marketplace,
    // embassy and hall of war; false for every other number. Any thread.
    static bool IsUrban(int type);
    // The same by key, exact and case-sensitive ("Castle" is not urban). Any thread.
    static bool IsUrban(std::string_view key);

    // The enumerator's name ("LUMBER_CAMP"), the text the quest guide keeps; a value outside the
    // enumeration gives its number as text. Any thread.
    static std::string ToString(BuildingsEnum building);

    static void RefreshBuildingNames();
    static void RefreshBuildingDescriptions();
};

}  // namespace zolt
