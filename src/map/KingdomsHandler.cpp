/*
 * Converts between global grid positions, kingdom-local positions, real and displayed kingdom ids
 * and 1-D coordinates. The arithmetic needs no shared state; the id and name lookups go through
 * one file-wide table pointer, which the constructor swaps and Table() copies under the same
 * mutex. Position texts combine both paths: the position gives the local numbers and the real id,
 * and the table turns that id into the displayed one. Going back, GetGridPosition looks up the
 * real id first and then applies the inverse arithmetic.
 */
#include "map/KingdomsHandler.h"

#include "engine/Log.h"
#include "engine/RecordField.h"
#include "map/GridMath.h"
#include "map/MapFields.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

namespace zolt {

namespace {

std::mutex g_tableMutex;
engine::JsonPtr g_table;

// 512 * 32 = 16384, the row stride of 1-D coordinates; packing and unpacking must use the same
// value.
constexpr std::int32_t kWorldWidth = KingdomsHandler::KingdomWidth * KingdomsHandler::KingdomsOnX;

// A kingdom-local coordinate as a whole decimal; a value beyond any grid reads 0.
std::string WholeText(float v) {
    // The range test comes before the cast because converting NaN or an oversized float to an
    // integer is undefined. The cast drops the fraction, so 88.7 reads "88".
    return std::to_string(std::isfinite(v) && std::fabs(v) < 1e9f ? static_cast<std::int64_t>(v)
                                                                  : 0);
}

}  // namespace

KingdomsHandler::KingdomsHandler(engine::JsonPtr kingdoms) {
    // Declared before the lock, so it is destroyed after the unlock: if this was the last
    // reference, the old table is freed without holding up readers.
    engine::JsonPtr old;
    std::lock_guard lock(g_tableMutex);
    old = std::exchange(g_table, std::move(kingdoms));
}

engine::JsonPtr KingdomsHandler::Table() {
    std::lock_guard lock(g_tableMutex);
    return g_table;
}

// For (600, 2100) the column is 1 and the row 2, so the id is 1 + 32 * 2 = 65. The position is not
// checked against the world: x = 16384 gives column 32, which counts as the first kingdom of the
// next row.
std::int32_t KingdomsHandler::GetRealKingdomId(engine::Vector2 gridPosition) {
    const std::int64_t column = map::Truncate(gridPosition.x / static_cast<float>(KingdomWidth));
    const std::int64_t row = map::Truncate(gridPosition.y / static_cast<float>(KingdomHeight));
    return map::SaturateToInt32(column + static_cast<std::int64_t>(KingdomsOnX) * row);
}

engine::Vector2 KingdomsHandler::GetKingdomDisplayGridPosition(engine::Vector2 gridPosition) {
    // (600, 2100) gives (88, 52). fmod keeps fractions and the sign, so a negative coordinate
    // stays negative.
    return {std::fmod(gridPosition.x, static_cast<float>(KingdomWidth)),
            std::fmod(gridPosition.y, static_cast<float>(KingdomHeight))};
}

std::string KingdomsHandler::GetDisplayCoordinatesString(engine::Vector2 gridPosition) {
    const engine::Vector2 local = GetKingdomDisplayGridPosition(gridPosition);
    return "[X:" + WholeText(local.x) + "  Y:" + WholeText(local.y) + "]";
}

std::string KingdomsHandler::GetDisplayCoordinatesWithKingdomString(engine::Vector2 gridPosition) {
    const engine::Vector2 local = GetKingdomDisplayGridPosition(gridPosition);
    // (600, 2100) reads "[S:65  X:88  Y:52]" when kingdom 65 has no displayed id of its own.
    return "[S:" + std::to_string(GetDisplayKingdomId(gridPosition)) + "  X:" + WholeText(local.x) +
           "  Y:" + WholeText(local.y) + "]";
}

std::string KingdomsHandler::Get3DCoordinatesForChat(engine::Vector2 gridPosition) {
    const engine::Vector2 local = GetKingdomDisplayGridPosition(gridPosition);
    return "~#" + std::to_string(GetDisplayKingdomId(gridPosition)) + ":" + WholeText(local.x) +
           ":" + WholeText(local.y) + "~";
}

engine::Vector3 KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(
    engine::Vector2 gridPosition) {
    const engine::Vector2 local = GetKingdomDisplayGridPosition(gridPosition);
    // The local numbers keep their fractions here, unlike in the texts.
    return {local.x, local.y, static_cast<float>(GetDisplayKingdomId(gridPosition))};
}

std::int32_t KingdomsHandler::GetGridPositionAsInt(engine::Vector2 gridPosition) {
    // (600, 2100) packs to 600 + 2100 * 16384 = 34407000. The sum is formed in 64 bits, so a
    // position far outside the world saturates instead of overflowing.
    return map::SaturateToInt32(static_cast<std::int64_t>(map::Truncate(gridPosition.x)) +
                                static_cast<std::int64_t>(map::Truncate(gridPosition.y)) *
                                    kWorldWidth);
}

engine::Vector2 KingdomsHandler::GetGridPostionAsVector2(std::int32_t coordinates1D) {
    // Undoes the packing: 34407000 gives remainder 600 and quotient 2100. Fractions lost in
    // packing do not return.
    return {static_cast<float>(coordinates1D % kWorldWidth),
            static_cast<float>(coordinates1D / kWorldWidth)};
}

bool KingdomsHandler::IsKingdomDefined(engine::Vector2 gridPosition) {
    const engine::JsonPtr table = Table();
    return table && table->Has(std::to_string(GetRealKingdomId(gridPosition)));
}

bool KingdomsHandler::IsOnKingdomBorder(engine::Vector2 gridPosition) {
    const engine::Vector2 local = GetKingdomDisplayGridPosition(gridPosition);
    // An exact comparison, meant for whole tiles: x = 512 is on the border, while 511 and 512.5
    // are not.
    return local.x == 0 || local.y == 0;
}

std::int32_t KingdomsHandler::GetDisplayKingdomId(std::int32_t realKingdomId) {
    const engine::JsonPtr table = Table();
    if (!table) return realKingdomId;
    const engine::Json* entry = table->Find(std::to_string(realKingdomId));
    if (!entry) return realKingdomId;
    return GetField<std::int32_t>(*entry, "displayedId", realKingdomId);
}

std::int32_t KingdomsHandler::GetRealKingdomId(std::int32_t displayedKingdomId) {
    if (const engine::JsonPtr table = Table()) {
        for (const auto& entry : table->Members()) {
            std::int32_t displayed = 0;
            // The read must succeed before the comparison counts; otherwise an entry without the
            // field would match a search for 0 through the initial value.
            if (ReadField(entry.value, "displayedId", displayed) && displayed == displayedKingdomId)
                return map::ReadKey(entry.key, "kingdoms");
        }
    }
    // Also reached with no table. The fallback of GetDisplayKingdomId has no counterpart here, so
    // an id it returned for a kingdom without an entry may not convert back.
    engine::Log::Warning("kingdom not found : {}", displayedKingdomId);
    return -1;
}

std::string KingdomsHandler::GetDisplayKingdomName(std::int32_t realKingdomId) {
    const engine::JsonPtr table = Table();
    const engine::Json* entry = table ? table->Find(std::to_string(realKingdomId)) : nullptr;
    // Set first, so the decimal id remains when the entry or its name is missing.
    std::string name = std::to_string(realKingdomId);
    if (entry) ReadField(*entry, "name", name);
    return name;
}

engine::Vector2 KingdomsHandler::GetGridPositionFromRealKingdom(std::int32_t x, std::int32_t y,
                                                                std::int32_t realKingdomId) {
    // Catches the -1 of a failed lookup. The result equals the true corner of kingdom 0, so
    // callers cannot tell the two apart.
    if (realKingdomId < 0) return {0, 0};
    // Kingdom 65 with local (88, 52): 88 + 512 * 1 = 600 and 52 + 1024 * 2 = 2100. The 64-bit
    // products keep large ids from overflowing.
    const std::int64_t gridX =
        x + static_cast<std::int64_t>(KingdomWidth) * (realKingdomId % KingdomsOnX);
    const std::int64_t gridY =
        y + static_cast<std::int64_t>(KingdomHeight) * (realKingdomId / KingdomsOnX);
    return {static_cast<float>(gridX), static_cast<float>(gridY)};
}

engine::Vector2 KingdomsHandler::GetGridPosition(std::int32_t x, std::int32_t y,
                                                 std::int32_t displayedKingdomId) {
    const std::int32_t realKingdomId = GetRealKingdomId(displayedKingdomId);
    engine::Log::Debug("!!!! {}", realKingdomId);
    return GetGridPositionFromRealKingdom(x, y, realKingdomId);
}

}  // namespace zolt
