/*
 * Holds the base part of a map tile's record: where it lies, how it is read from a tile object and
 * how far it is from the player's castle. Construction and later merges both run
 * ConstructResource, which passes the position to SetGridPosition, where the cell is derived.
 */
#include "map/MapCacheResource.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/ResourcesTypes.h"
#include "engine/RecordField.h"
#include "map/CellSubscriptionManager.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

// Both values are stored as given, so the caller must pass the cell that belongs to the position.
MapCacheResource::MapCacheResource(engine::Vector2 gridPosition, engine::Vector2 cell)
    : m_Cell(cell), m_GridPosition(gridPosition) {}

MapCacheResource::MapCacheResource(const engine::Json& details) {
    ConstructResource(
        details);  // the dynamic type is this class here, and nothing derives this way
}

void MapCacheResource::ConstructResource(const engine::Json& details) {
    // A missing coordinate becomes -1 on a merge too; the earlier position is not kept.
    SetGridPosition(GetField<std::int32_t>(details, "x", -1),
                    GetField<std::int32_t>(details, "y", -1));
}

void MapCacheResource::UpdateCacheResource(const engine::Json& details) {
    // A virtual call, so a derived record rereads its own keys as well.
    ConstructResource(details);
}

std::string MapCacheResource::GetSpriteName() const {
    return {};
}

void MapCacheResource::SetGridPosition(std::int32_t x, std::int32_t y) {
    m_GridPosition = {static_cast<float>(x), static_cast<float>(y)};
    // Position and cell change together: (600, 2100) lies in cell (75, 131).
    m_Cell = CellSubscriptionManager::GridToCell(x, y);
}

float MapCacheResource::DistanceToPlayer() const {
    engine::Vector2 castle;
    if (const auto& user = Game::Instance().User)
        castle = {static_cast<float>(user->X()), static_cast<float>(user->Y())};
    // The straight-line length, not a count of steps.
    return (m_GridPosition - castle).Magnitude();
}

std::string MapCacheResource::GetLocalizedStringForResourceType(ResourceType type) {
    switch (type) {
        case ResourceType::Stone:
            return ScriptLocalization::StoneResource();
        case ResourceType::Wood:
            return ScriptLocalization::WoodResource();
        case ResourceType::Iron:
            return ScriptLocalization::IronResource();
        case ResourceType::Food:
            return ScriptLocalization::FoodResource();
        case ResourceType::Silver:
            return ScriptLocalization::SilverResource();
        case ResourceType::GoldKvK:
            return ScriptLocalization::Gold();
        default:
            return ScriptLocalization::Resources();
    }
}

MapCacheResource::ResourceType MapCacheResource::FromServerResourceType(std::int32_t type) {
    // The cast relies on the returned numbers matching the enumerators, with 0 for Empty.
    return static_cast<ResourceType>(ResourcesTypes::GetMapGatherResourceType(type));
}

}  // namespace zolt
