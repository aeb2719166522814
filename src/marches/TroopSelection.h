// `TroopSelection`: the plain rules of the march troop selection, apart from its widgets: the
// march kind a selected map tile implies, the size cap, the troop selection object that march,
// rally and preset requests send ({tier: {type: count}}), the spreading of an excess over the
// other rows, the row names that sort the highest tier first, and the conversions of a slider
// share and of a typed amount into a count. Pure functions on plain values; any thread.
#pragma once

#include "engine/Json.h"
#include "marches/March.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class MapCacheResource;

class TroopSelection {
public:
    // One row of the selection: a troop kind and the count chosen of it.
    struct Row {
        std::uint32_t type = 0;  // 1 infantry, 2 ranged, 3 cavalry, 4 siege
        std::uint32_t tier = 0;  // 1 to 5
        std::uint32_t count = 0;
    };

    // The kind of march the selected tile asks for: Reinforce for a castle or wonder of the
    // player's alliance (id at least 1), Attack for any other castle or wonder, a gather point
    // with an owner and a gathering; Gather for a free gather point; AttackMonster for a
    // monster; None for anything else or no tile.
    static March::Type TypeFromTile(const MapCacheResource* tile, std::int32_t playerAllianceId);

    // The cap in force: the bonus-raised march size, or the target's room when that is smaller
    // (a room of 0 is no limit).
    static std::uint32_t Cap(float realMarchSize, std::uint32_t maxMarchSizeTarget);

    // {tier: {type: count}} of the rows with a count of at least 1: tiers "1" up to the highest
    // tier among all rows, a tier without a counted row left out, types in row order.
    static engine::Json SelectedTroops(const std::vector<Row>& rows);

    // Takes `sum of counts - cap` from the rows other than `changed` (a row of another kind and
    // tier, count above 0) evenly, the remainder one troop each from the last rows of the list,
    // never below 0; the changed row keeps its count. Nothing when the sum is within the cap or
    // `changed` is not a row.
    static void SpreadExcess(std::vector<Row>& rows, std::size_t changed, std::uint32_t cap);

    // The row's object name: (9 - tier), "_", type; "4_1" for tier 5 infantry, "8_4" for tier 1
    // siege, so that an alphabetical grid shows the highest tier first.
    static std::string RowName(std::uint32_t tier, std::uint32_t type);

    // The count a slider share stands for: rowMax x share, rounded to the nearest, halves to even
    // (0.5 of 5 is 2, of 7 is 4); within 0 and rowMax.
    static std::uint32_t CountFromShare(std::uint32_t rowMax, float share);
    // The share a count takes of the row; 0 when the row holds nothing.
    static float ShareOf(std::uint32_t count, std::uint32_t rowMax);

    // What the typing check leaves in the amount field (markup symbols already stripped): none
    // to leave it alone (empty, or a number within the row), the row maximum for a number above
    // it (one too large for an integer too), "0" for 0 or a text that is no number.
    static std::optional<std::string> CheckTypedCount(std::string_view text,
                                                      std::uint32_t rowMax);
    // The share a submitted amount selects: the whole row for an empty text or 0, else the
    // number over the row maximum rounded to 6 decimals (0 for a row of 0 or no number).
    static float SubmittedShare(std::string_view text, std::uint32_t rowMax);
};

}  // namespace zolt
