/*
 * Keeps a square of pooled tiles around the grid position in view. Each frame Update reads that
 * position from the map parent's offset, and updateMap sends tiles outside the square back to the
 * pool, then has setupTile fill the uncovered positions with cached records or blank ones.
 * usedTiles is the shared record of what is placed; the lookup by position reads it and closing
 * empties it. After PrepareToClose, Update does nothing until the next OnEnable.
 */
#include "map/AR/MapController.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/Constants.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/GridHelperClass.h"
#include "map/AR/MapAssetType.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "map/GridMath.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "map/MapExtensions.h"

#include <algorithm>
#include <memory>

namespace zolt::AR {

using engine::Vector2;
using engine::Vector3;

namespace {

float Truncated(float v) {
    return static_cast<float>(map::Truncate(v));
}

}  // namespace

// The map slides beneath the view, so the position is the parent's offset negated. At a scale of 2
// and tile size 1, an offset of (-20, 0, -30) means grid (10, 15).
Vector2 MapController::GridPositionUnderCamera() const {
    const GridHelperClass* grid = GridHelperClass::Instance();
    if (!grid || !mapParent) return {};
    return grid->WorldToGrid(-mapParent->transform().localPosition());
}

void MapController::OnEnable() {
    isClosing = false;
    const auto& user = Game::Instance().User;
    currentGridRefencePoint =
        user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())} : Vector2{};
    // The parent must be centred as well as the tiles built: the next Update derives the position
    // from the parent and would otherwise return to the old place.
    if (refreshOnEnable) {
        updateMap(currentGridRefencePoint);
        CenterGridPosition(currentGridRefencePoint);
        refreshOnEnable = false;
    }
}

void MapController::Update() {
    if (isClosing) return;
    updateMap(GridPositionUnderCamera());
}

void MapController::updateMap(Vector2 gridPosition) {
    GridHelperClass* grid = GridHelperClass::Instance();
    if (!grid) return;
    const std::int32_t gx = map::Truncate(gridPosition.x);
    const std::int32_t gy = map::Truncate(gridPosition.y);
    const Vector2 buffer = grid->GridBufferSize();
    const std::int32_t halfX = map::Truncate(buffer.x * 0.5f);
    const std::int32_t halfY = map::Truncate(buffer.y * 0.5f);
    // The corners are summed in 64 bits and clamped, so a position near the 32-bit limits cannot
    // wrap round.
    const auto at = [](std::int64_t v) { return static_cast<float>(map::SaturateToInt32(v)); };
    // The top has the larger y. Around (100, 200) a buffer of 10 gives a half of 5, so top left
    // (95, 205) and bottom right (105, 195).
    const Vector2 topLeft{at(std::int64_t{gx} - halfX), at(std::int64_t{gy} + halfY)};
    const Vector2 bottomRight{at(std::int64_t{gx} + halfX), at(std::int64_t{gy} - halfY)};

    // Tiles that left the keep square go back to the pool; a tile the scene destroyed is dropped.
    for (std::size_t i = 0; i < usedTiles.size();) {
        WorldTile* tile = usedTiles[i].get();
        if (!tile) {
            usedTiles.erase(usedTiles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A tile already marked for repooling stays in the list, even outside the square, and is
        // not repooled a second time here.
        if (!tile->markedForRepool &&
            MapExtensions::OutsideBounds(tile->GetGridPosition(), topLeft, bottomRight)) {
            // Taken off the list before it is repooled, so the list does not hold a tile that the
            // pool may hand out again. The index stays put because the next entry has moved into
            // this slot.
            usedTiles.erase(usedTiles.begin() + static_cast<std::ptrdiff_t>(i));
            tile->Repool();
            continue;
        }
        ++i;
    }

    // Finds the box around the tiles that were kept. No null check is needed in the loop, as
    // destroyed tiles were removed above.
    minX = maxX = minY = maxY = 0;
    bool first = true;
    for (const auto& held : usedTiles) {
        const Vector2 p = held->GetGridPosition();
        if (first) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            first = false;
            continue;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }

    rowMin = static_cast<std::int32_t>(bottomRight.y);
    rowMax = static_cast<std::int32_t>(topLeft.y);
    colMin = static_cast<std::int32_t>(topLeft.x);
    colMax = static_cast<std::int32_t>(bottomRight.x);
    // With no tile kept the box is no tile's: every position gets one (the box of zeros would
    // leave grid (0, 0) without a tile for good).
    const bool anyKept = !usedTiles.empty();
    const float keptMinX = minX, keptMaxX = maxX, keptMinY = minY, keptMaxY = maxY;
    for (std::int64_t y = rowMin; y <= rowMax; ++y) {
        // Row 195 from column 95 starts at 95 (sum 290), row 196 at 96 (291 is odd). The test is
        // against 0, not 1, because the remainder of a negative odd sum is -1.
        std::int64_t x = colMin;
        // Staggered: only x + y even carries a tile.
        if (((x + y) % 2) != 0) ++x;
        for (; x <= colMax; x += 2) {
            const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Relies on the kept tiles filling their box. Moving from (100, 200) to (102, 200)
            // keeps columns 95 to 105 cut down to 97 to 105, so only columns 106 and 107 get new
            // tiles.
            if (anyKept && fx >= keptMinX && fx <= keptMaxX && fy >= keptMinY && fy <= keptMaxY)
                continue;
            setupTile(grid->GridToWorld(fx, fy), {fx, fy, 0});
        }
    }
    currentGridRefencePoint = gridPosition;
}

void MapController::setupTile(Vector3 worldPosition, Vector3 gridPosition,
                              const std::string& extraText) {
    const Vector2 grid{gridPosition.x, gridPosition.y};
    CellSubscriptionManager* cells = CellSubscriptionManager::Instance();
    // A position without a cached record gets a blank one holding just its grid position and cell,
    // so the tile is never set up with a null record.
    std::shared_ptr<MapCacheResource> record =
        cells ? cells->GetMapCacheResourceForPosition(grid) : nullptr;
    if (!record)
        record = std::make_shared<MapCacheResource>(grid, CellSubscriptionManager::GridToCell(grid));
    PoolManager* pool = PoolManager::Instance();
    if (!pool) {
        static bool logged = false;
        // Logged once only, since this can be reached for many positions in every frame.
        if (!std::exchange(logged, true)) engine::Log::Error("The 3D map has no pool");
        return;
    }
    WorldTile* tile = pool->GetObjectOfType<WorldTile>(MapAssetType::EmptyTile);
    if (!tile || !mapParent) return;
    tile->Set(*mapParent, gridPosition, worldPosition, std::move(record), extraText);
    usedTiles.emplace_back(tile);
}

void MapController::CenterGridPosition(Vector2 gridPosition) {
    GridHelperClass* grid = GridHelperClass::Instance();
    if (!grid || !mapParent) return;
    // The parent moves the opposite way to bring the position into view; truncating first puts a
    // whole tile there.
    mapParent->transform().SetLocalPosition(
        -grid->GridToWorld(Truncated(gridPosition.x), Truncated(gridPosition.y)));
}

void MapController::CenterGridPosition(std::int32_t displayX, std::int32_t displayY,
                                       std::int32_t displayK) {
    GridHelperClass* grid = GridHelperClass::Instance();
    if (!grid || !mapParent) return;
    const Vector2 position = KingdomsHandler::GetGridPosition(displayX, displayY, displayK);
    mapParent->transform().SetLocalPosition(-grid->GridToWorld(position));
}

void MapController::GoToPosition(Vector3 localPosition) {
    if (mapParent) mapParent->transform().SetLocalPosition(localPosition);
}

// Searches the tiles in use by exact comparison, which suits the whole-number positions that
// updateMap hands out. Null when no tile stands there.
WorldTile* MapController::GetWorldTile(Vector2 gridPosition) const {
    for (const auto& tile : usedTiles)
        if (tile && tile->GetGridPosition() == gridPosition) return tile.get();
    return nullptr;
}

engine::GameObject* MapController::CheckForMainUICollision(Vector2 screenPoint) {
    return KingdomGridHandler::CheckForMainUICollision(screenPoint);
}

engine::GameObject* MapController::CheckForKingdomCollision(Vector2 screenPoint) const {
    // The 3D view's own drag catcher, when it has one.
    engine::GameObject* catcher = KingdomGridHandler::FindTagged(gameObject(), KingdomGridHandler::kDragCatcherTag);
    const bool catcherWasActive = catcher && catcher->activeSelf();
    // Switched off during the test so that the catcher itself is not reported as the object hit,
    // and restored before returning only if it was on.
    if (catcherWasActive) catcher->SetActive(false);
    engine::GameObject* found = CheckForMainUICollision(screenPoint);
    const int layer = Constants::ARLayer();
    // The main UI wins; the ray into the 3D scene is cast only when nothing was found there. The
    // range check keeps the shift for the layer mask valid.
    if (!found && arCamera && layer >= 0 && layer < 32) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(arCamera->ScreenPointToRay(screenPoint), hit, kTouchRayLength,
                                     1 << layer))
            found = hit.gameObject();
    }
    if (catcherWasActive) catcher->SetActive(true);
    return found;
}

void MapController::PrepareToClose() {
    // Set first, so that Update does not fill the square again while the map is closing.
    isClosing = true;
    // The list is emptied before any tile is repooled, so nothing that runs during Repool can find
    // a returned tile in it or disturb this loop.
    std::vector<engine::Ref<WorldTile>> tiles = std::exchange(usedTiles, {});
    for (const auto& tile : tiles)
        if (tile) tile->Repool();
}

}  // namespace zolt::AR
