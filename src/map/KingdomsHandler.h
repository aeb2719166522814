// `KingdomsHandler`: the geometry of the world and its kingdom table. The world is one grid of
// 16384 x 16384 tiles cut into 32 x 16 kingdoms of 512 x 1024 tiles. The server speaks global grid
// coordinates and real kingdom ids; the player reads kingdom-local coordinates and the kingdom's
// displayed number, which the configuration's "kingdoms" table maps from the real id ({"<real id>":
// {"displayedId": n, "name": text}}).
//
// This is the part the player's record needs: the constants, the table, the real kingdom of a
// position, the kingdom-local position and the displayed id. The world map adds the rest of the
// conversions (names, texts, 1-D coordinates, the reverse lookup) on the same table.
//
// The table is one class-wide value: constructing a handler replaces it (the latest
// configuration wins), and every operation reads it, so they are static and need no handler.
// Threads: any; the table is swapped under a short lock and never modified, and a reader keeps
// the document it took alive for the length of its call.
#pragma once

#include "data/MonsterKinds.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

class KingdomsHandler {
public:
    // Normal 1, Super 2 (the super-wonder kingdom): the one type the monster tables answer in.
    using KingdomType = zolt::KingdomType;

    static constexpr std::int32_t KingdomWidth = 512;
    static constexpr std::int32_t KingdomHeight = 1024;
    static constexpr std::int32_t KingdomsOnX = 32;
    static constexpr std::int32_t KingdomsOnY = 16;

    // Keeps `kingdoms` (the configuration's "kingdoms" object; a node of a shared document, held
    // with the aliasing constructor) as the table of the whole world map. Null empties it.
    explicit KingdomsHandler(engine::JsonPtr kingdoms);

    // The current table; null while no configuration gave one.
    static engine::JsonPtr Table();

    // trunc(x / 512) + 32 * trunc(y / 1024): the kingdom that holds a grid position.
    static std::int32_t GetRealKingdomId(engine::Vector2 gridPosition);
    // (x mod 512, y mod 1024), the floating-point remainders: the position inside its kingdom.
    static engine::Vector2 GetKingdomDisplayGridPosition(engine::Vector2 gridPosition);
    static engine::Vector2 GetDisplayGridPosition(engine::Vector2 gridPosition) {
        return GetKingdomDisplayGridPosition(gridPosition);
    }
    // The "displayedId" of the real id's entry; the real id itself when there is no entry (or no
    // table) or the entry has no "displayedId".
    static std::int32_t GetDisplayKingdomId(std::int32_t realKingdomId);
    static std::int32_t GetDisplayKingdomId(engine::Vector2 gridPosition) {
        return GetDisplayKingdomId(GetRealKingdomId(gridPosition));
    }
    // "[X:" local x "  Y:" local y "]", the kingdom-local position as whole numbers.
    static std::string GetDisplayCoordinatesString(engine::Vector2 gridPosition);
    // (x + 512 * (k mod 32), y + 1024 * (k div 32)): a kingdom-local position of real kingdom k
    // as a grid position; (0, 0) for a negative k.
    static engine::Vector2 GetGridPositionFromRealKingdom(std::int32_t x, std::int32_t y,
                                                          std::int32_t realKingdomId);
};

}  // namespace zolt
