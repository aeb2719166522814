// `KingdomsHandler`: the geometry of the world and its kingdom table. The world is one grid of
// 16384 x 16384 tiles cut into 32 x 16 kingdoms of 512 x 1024 tiles. The server speaks global grid
// coordinates and real kingdom ids; the player reads kingdom-local coordinates and the kingdom's
// displayed number, which the configuration's "kingdoms" table maps from the real id ({"<real id>":
// {"displayedId": n, "name": text}}).
//
// Every conversion of the world map lives here: real and displayed kingdom ids, kingdom-local
// positions, 1-D coordinates (x + 16384 * y, the form bookmarks keep) and the coordinate texts.
// Coordinate texts write the kingdom-local numbers as whole decimals, with two blanks before "X:"
// and "Y:".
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
    // The real kingdom whose entry carries this "displayedId" (the first in the table's order); -1
    // with the warning "kingdom not found : <id>" when none does.
    static std::int32_t GetRealKingdomId(std::int32_t displayedKingdomId);
    // The "name" of the real id's entry; the real id in decimal when there is none.
    static std::string GetDisplayKingdomName(std::int32_t realKingdomId);
    static std::string GetDisplayKingdomName(engine::Vector2 gridPosition) {
        return GetDisplayKingdomName(GetRealKingdomId(gridPosition));
    }
    // (x + 512 * (k mod 32), y + 1024 * (k div 32)): a kingdom-local position of real kingdom k
    // as a grid position; (0, 0) for a negative k.
    static engine::Vector2 GetGridPositionFromRealKingdom(std::int32_t x, std::int32_t y,
                                                          std::int32_t realKingdomId);
    // The same for the kingdom the player knows by its displayed number; (0, 0) when the table
    // has no kingdom of that number.
    static engine::Vector2 GetGridPosition(std::int32_t x, std::int32_t y,
                                           std::int32_t displayedKingdomId);

    // 1-D coordinates: trunc(x) + 16384 * trunc(y), and back in integer arithmetic.
    static std::int32_t GetGridPositionAsInt(engine::Vector2 gridPosition);
    static engine::Vector2 GetGridPostionAsVector2(std::int32_t coordinates1D);

    // "[S:" displayed id "  X:" local x "  Y:" local y "]".
    static std::string GetDisplayCoordinatesWithKingdomString(engine::Vector2 gridPosition);
    // "[X:" local x "  Y:" local y "]".
    static std::string GetDisplayCoordinatesString(engine::Vector2 gridPosition);
    static std::string GetDisplayCoordinatesFrom1D(std::int32_t coordinates1D) {
        return GetDisplayCoordinatesWithKingdomString(GetGridPostionAsVector2(coordinates1D));
    }
    // "~#" displayed id ":" local x ":" local y "~": the coordinate token of chat messages.
    static std::string Get3DCoordinatesForChat(engine::Vector2 gridPosition);
    // (local x, local y, displayed id).
    static engine::Vector3 GetDisplayCoordinatesWithKingdomVector(engine::Vector2 gridPosition);

    // The table has an entry for the position's real kingdom (a teleport needs one).
    static bool IsKingdomDefined(engine::Vector2 gridPosition);
    // The first column or row of a kingdom (x mod 512 = 0 or y mod 1024 = 0).
    static bool IsOnKingdomBorder(engine::Vector2 gridPosition);
};

}  // namespace zolt
