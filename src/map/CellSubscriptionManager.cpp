#include "map/CellSubscriptionManager.h"

#include "map/GridMath.h"

#include <cmath>

namespace zolt {

namespace {

constexpr float kCellWidth = 8;
constexpr float kCellHeight = 16;
// Cells in one world row: (512 / 8) per kingdom, 32 kingdoms across.
constexpr float kCellsPerRow = (512 / 8.0f) * 32;

}  // namespace

engine::Vector2 CellSubscriptionManager::GridToCell(std::int32_t x, std::int32_t y) {
    return GridToCell(engine::Vector2{static_cast<float>(x), static_cast<float>(y)});
}

engine::Vector2 CellSubscriptionManager::GridToCell(engine::Vector2 gridPosition) {
    return {std::floor(gridPosition.x / kCellWidth), std::floor(gridPosition.y / kCellHeight)};
}

std::int32_t CellSubscriptionManager::GetCellId(engine::Vector2 cell) {
    return map::SaturateToInt32(static_cast<std::int64_t>(map::Truncate(cell.x)) +
                                map::Truncate(cell.y * kCellsPerRow));
}

}  // namespace zolt
