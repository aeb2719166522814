// `MapCacheResource`: the record of one occupied tile of the world map, as the zone and tile
// pushes send it, and the base of the six kinds of tile content (castle and wonder through
// `BuildingCacheResource`, gather point, gathering, monster and monster fort). A plain record also
// stands for an empty terrain tile. Code tells the kinds apart by class, never by `ResourceType`,
// which only gather points and gatherings set.
//
// Construction: a kind's constructor from a tile object sets its defaults and then runs its own
// `ConstructResource`, which reads its base's keys first and then its own; the kinds that can be
// built are final, so the reading always reaches the kind's part. `UpdateCacheResource` merges a
// later object for the same tile by reading it again into the same record. Records are shared
// (`std::shared_ptr`) by the map cache, the tiles and the tile windows, so every holder sees a
// merge; a replacement is a new record. Not copyable, so no holder can slice one.
//
// Missing keys keep the field or reset it as each reader says; numbers read through ConvertJson
// (a number beyond its field is clamped with one line); nothing throws. Main thread only.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

class MapCacheResource {
public:
    // 7 to 9 name categories of the map search and the attackable tile levels; a record holds
    // only Empty or a gathered resource (1 to 6).
    enum class ResourceType : std::int32_t {
        Empty = 0,
        Stone = 1,
        Wood = 2,
        Iron = 3,
        Food = 4,
        Silver = 5,
        GoldKvK = 6,
        Arena = 7,
        Monster = 8,
        Fort = 9,
    };

    // An empty terrain tile: the position and cell, no owner, level 0.
    MapCacheResource(engine::Vector2 gridPosition, engine::Vector2 cell);
    // A tile object read as a plain record ("x", "y"; -1 each when missing).
    explicit MapCacheResource(const engine::Json& details);
    virtual ~MapCacheResource() = default;
    MapCacheResource(const MapCacheResource&) = delete;
    MapCacheResource& operator=(const MapCacheResource&) = delete;

    // Reads a tile object into the record, the base's keys first.
    virtual void ConstructResource(const engine::Json& details);
    // Merges a later object for the same tile: reads it again.
    virtual void UpdateCacheResource(const engine::Json& details);
    // The map sprite of the tile content; empty for every kind but the fort.
    virtual std::string GetSpriteName() const;

    ResourceType MapResourceType() const { return m_ResourceType; }
    // The map cell of the tile: (floor(x / 8), floor(y / 16)).
    engine::Vector2 Cell() const { return m_Cell; }
    std::int32_t OwnerID() const { return m_OwnerID; }  // -1 when none
    const std::string& OwnerName() const { return m_OwnerName; }
    engine::Vector2 GridPosition() const { return m_GridPosition; }
    // Tiles from the player's castle (`User.X`, `User.Y`; (0, 0) before the login).
    float DistanceToPlayer() const;

    // Level of the content: castle, resource, monster or fort.
    std::int32_t Level = 0;

    // The localized name of a resource kind (terms StoneResource to SilverResource, and Gold);
    // the term Resources for any other kind.
    static std::string GetLocalizedStringForResourceType(ResourceType type);
    // A server resource type: 1 to 6 as they are, anything else Empty.
    static ResourceType FromServerResourceType(std::int32_t type);

protected:
    MapCacheResource() = default;
    void SetGridPosition(std::int32_t x, std::int32_t y);

    ResourceType m_ResourceType = ResourceType::Empty;
    engine::Vector2 m_Cell;
    std::int32_t m_OwnerID = -1;
    std::string m_OwnerName;
    engine::Vector2 m_GridPosition;
};

}  // namespace zolt
