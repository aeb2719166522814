// `WorldTile`: one drawn tile of the 2D map (placed and recycled by `KingdomGridHandler`): its
// grid position, the record it shows (for terrain a placeholder record of its position) and the
// setters that draw each kind of record. Every setter begins with the grid's common drawing step
// (`KingdomGridHandler::SetTile`), which resets what a previous use left. Text that players or
// the server wrote (owner, alliance and king names) is escaped before it reaches a label, so it
// shows as written.
//
// `BuildTemplate` makes the tile's object tree (ground sprite, labels, flags, monster holder,
// effects, wonder holder, collider and the tap's modal button); the grid spawns tiles from it
// through its pool. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomTileResource.h"

#include <cstdint>
#include <memory>

namespace zolt {

class CastleCacheResource;
class GatherPointCacheResource;
class GatheringCacheResource;
class MapCacheResource;
class MonsterCacheResource;
class MonsterFortCacheResource;
class WonderCacheResource;

class WorldTile : public KingdomTileResource {
public:
    static constexpr engine::Color otherKingdomTintColor{0.4f, 0.4f, 0.4f, 1};
    // The highlight's blink colour and the id of its sequence: one tile blinks at a time.
    static constexpr engine::Color highlightColor{0, 0.88235295f, 0.9411765f, 1};
    static constexpr std::string_view kHighlightTweenId = "TileShine";

    engine::Ref<engine::widgets::Widget> widget;
    std::shared_ptr<MapCacheResource> cacheResource;
    engine::Vector2 _coordinates;
    std::int32_t _level = 0;

    // A new tile object, the last child of `parent`, with every part bound.
    static engine::GameObject* BuildTemplate(engine::GameObject& parent);

    void SetTerrainTile(engine::Vector2 gridPosition, TileSpriteType type);
    void SetCastleResource(const std::shared_ptr<CastleCacheResource>& record);
    void SetGatherPointResource(const std::shared_ptr<GatherPointCacheResource>& record);
    void SetGatheringResource(const std::shared_ptr<GatheringCacheResource>& record);
    void SetMonsterResource(const std::shared_ptr<MonsterCacheResource>& record);
    void SetMonsterFortResource(const std::shared_ptr<MonsterFortCacheResource>& record);
    void SetWonderResource(const std::shared_ptr<WonderCacheResource>& record);

    // Blinks the tile `nrOfTimes` after completing any blink in progress.
    virtual void HighlightTile(int nrOfTimes);
    // Grey when inactive, white otherwise.
    void SetupAsInactiveKingdom(bool inactive);
    void TintTile(engine::Color color);
    // The landmark-area overlay for the landmark `id` (`None`: off).
    void HighlightLandmarkInfluence(TileSpriteType type, std::optional<std::uint32_t> id);

    engine::Vector2 GetGridPosition() const { return _coordinates; }
    void SetGridPosition(engine::Vector2 position) { _coordinates = position; }
    std::int32_t GetLevel() const { return _level; }

private:
    // The sprite kind of a gathered resource.
    static TileSpriteType ResourceSpriteType(std::int32_t resourceType);
};

}  // namespace zolt
