// `ResourcesTypes`: the fixed catalogue of the player's resources, ids 1 to 6 (stone, wood, iron,
// food and silver of the city, and gold as a resource gathered on the map). Server records and
// requests carry the numeric ids; `stringId` holds the keys that name icons ("stone" gives the
// reward icon "stone_s") and analytics labels.
//
// Tables are indexed by the id, entry 0 empty; callers index them only with an id in range
// (checked, or passed through `GetMapGatherResourceType`). `stringId` is a table of literals,
// readable from any thread. `names` (the display names, translated without the right-to-left
// fix) and `kingdomTileNames` (the names of the map tiles the resource is gathered on, with the
// fix) are built from the localization package the first time either is read, in the language
// current then, and retranslated in place by `RefreshNames`, which the language switch calls:
// main thread only, like the package. They live as long as the program.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zolt {

class ResourcesTypes {
public:
    static constexpr int STONE = 1;
    static constexpr int WOOD = 2;
    static constexpr int IRON = 3;
    static constexpr int FOOD = 4;
    static constexpr int SILVER = 5;
    static constexpr int GOLDKVK = 6;

    static constexpr std::size_t Count = 7;
    using Table = std::array<std::string, Count>;

    static constexpr std::array<std::string_view, Count> stringId{"",     "stone",  "wood", "iron",
                                                                  "food", "silver", "gold"};

    static const Table& names();
    static const Table& kingdomTileNames();

    // `type` when it lies in 1 to 6, else 0: resource types that arrive from the server go
    // through it before they index a table. Any thread.
    static int GetMapGatherResourceType(int type);
    // The small icon of a resource: "stone_s" .. "silver_s", "goldkvk_s" for the gathered kinds
    // 1 to 6; empty for any other type. Any thread.
    static std::string SmallIconSprite(int type);

    // The right-to-left-fixed name of "stone", "food", "iron", "silver" or "wood" (exact,
    // case-sensitive) or of the ids 1 to 5; "Not Localized Resource" for anything else, gold
    // included.
    static std::string GetLocalizedResourceName(std::string_view key);
    static std::string GetLocalizedResourceName(int type);

    // Translates `names` again, and `kingdomTileNames` with it, so that a report shows its tile
    // names in the new language too.
    static void RefreshNames();
};

}  // namespace zolt
