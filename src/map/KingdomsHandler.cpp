#include "map/KingdomsHandler.h"

#include "session/RecordField.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

namespace zolt {

namespace {

std::mutex g_tableMutex;
engine::JsonPtr g_table;

// Truncation toward zero that stays defined for any float: positions come from the server.
std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    const float t = std::trunc(value);
    if (t <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (t >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

}  // namespace

KingdomsHandler::KingdomsHandler(engine::JsonPtr kingdoms) {
    engine::JsonPtr old;
    std::lock_guard lock(g_tableMutex);
    old = std::exchange(g_table, std::move(kingdoms));
}

engine::JsonPtr KingdomsHandler::Table() {
    std::lock_guard lock(g_tableMutex);
    return g_table;
}

std::int32_t KingdomsHandler::GetRealKingdomId(engine::Vector2 gridPosition) {
    const std::int64_t column = Truncate(gridPosition.x / static_cast<float>(KingdomWidth));
    const std::int64_t row = Truncate(gridPosition.y / static_cast<float>(KingdomHeight));
    const std::int64_t id = column + static_cast<std::int64_t>(KingdomsOnX) * row;
    if (id < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (id > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(id);
}

engine::Vector2 KingdomsHandler::GetKingdomDisplayGridPosition(engine::Vector2 gridPosition) {
    return {std::fmod(gridPosition.x, static_cast<float>(KingdomWidth)),
            std::fmod(gridPosition.y, static_cast<float>(KingdomHeight))};
}

std::string KingdomsHandler::GetDisplayCoordinatesString(engine::Vector2 gridPosition) {
    const engine::Vector2 local = GetKingdomDisplayGridPosition(gridPosition);
    // Whole numbers: grid positions are whole, and a value beyond the range reads 0.
    const auto whole = [](float v) {
        return std::isfinite(v) && std::fabs(v) < 1e9f ? static_cast<std::int64_t>(v) : 0;
    };
    return "[X:" + std::to_string(whole(local.x)) + "  Y:" + std::to_string(whole(local.y)) + "]";
}

std::int32_t KingdomsHandler::GetDisplayKingdomId(std::int32_t realKingdomId) {
    const engine::JsonPtr table = Table();
    if (!table) return realKingdomId;
    const engine::Json* entry = table->Find(std::to_string(realKingdomId));
    if (!entry) return realKingdomId;
    return GetField<std::int32_t>(*entry, "displayedId", realKingdomId);
}

engine::Vector2 KingdomsHandler::GetGridPositionFromRealKingdom(std::int32_t x, std::int32_t y,
                                                                std::int32_t realKingdomId) {
    if (realKingdomId < 0) return {0, 0};
    const std::int64_t gridX =
        x + static_cast<std::int64_t>(KingdomWidth) * (realKingdomId % KingdomsOnX);
    const std::int64_t gridY =
        y + static_cast<std::int64_t>(KingdomHeight) * (realKingdomId / KingdomsOnX);
    return {static_cast<float>(gridX), static_cast<float>(gridY)};
}

}  // namespace zolt
