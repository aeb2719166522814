/*
 * Keeps a window of tile objects around a reference point of the 2D map and moves it as the map is
 * scrolled. `Update` compares the scrolled centre with the reference; once it is out of bounds,
 * `UpdateKingdomMap` frees the tiles that fell outside, gives them to the uncovered positions and
 * spawns more only when none are left. Each position is drawn from its cached record, or as
 * terrain without one. The reference point, the placement marks and the displayed and reusable
 * lists are shared by these steps, and `Init` must have sized the marks first.
 */
#include "map/KingdomGridHandler.h"
#include "map/UILandmarkTileModal.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatherPointCacheResource.h"
#include "map/GridHelperClass.h"
#include "map/GridMath.h"
#include "map/KingdomsHandler.h"
#include "map/MapTerrainTile.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WarZone.h"
#include "map/WorldTile.h"
#include "quests/GameEvent.h"
#include "quests/KvKGameEvent.h"
#include "ui/UIComponents.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <algorithm>
#include <cmath>

namespace zolt {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Type = KingdomTileResource::TileSpriteType;
using TileKind = KingdomTileResource::TileType;
using ResourceType = MapCacheResource::ResourceType;

// While true, the next `OnEnable` redraws and centres the map on the user's position; the hub's
// jump to a position waits until it is false again.
bool KingdomGridHandler::refreshOnEnable = false;

namespace {

// The buffer of the tile window in whole grid units, never below 0.
std::pair<std::int32_t, std::int32_t> BufferUnits() {
    // The clamp matters because the results become container sizes, where a negative number would
    // turn into a huge one.
    const Vector2 buffer = GridHelperClass::Instance().GridBufferSize();
    return {std::max(0, map::Truncate(buffer.x)), std::max(0, map::Truncate(buffer.y))};
}

// The window a tap on a tile of that kind opens.
GameObject* TileWindow(TileKind kind) {
    GameManager* hub = GameManager::Instance();
    UIModals* modals = hub ? hub->uiModals : nullptr;
    if (!modals) return nullptr;
    const auto object = [](const auto& panel) -> GameObject* {
        return panel ? &panel->gameObject() : nullptr;
    };
    switch (kind) {
        case TileKind::Terrain:
            return object(modals->terrainTileDetails);
        case TileKind::Resource:
            return object(modals->resourceGatherTileDetails);
        case TileKind::Castle:
            return object(modals->kingdomTileDetails);
        case TileKind::Monster:
            return object(modals->monsterTileDetails);
        case TileKind::Landmark:
            return object(modals->landmarkTileModal);
        case TileKind::Wonder:
            return object(modals->wonderBuildingTileDetails);
        case TileKind::WonderForest:
            return object(modals->wonderForestTileDetails);
        case TileKind::None:
            break;
    }
    return nullptr;
}

}  // namespace

// ===== Lifecycle

void KingdomGridHandler::Awake() {
    // A template assigned beforehand is kept.
    if (!WorldTilePrefab) WorldTilePrefab = engine::Resources::LoadTemplate(kTemplatePath);
}

// Makes this handler the instance and sizes the marks to one more than the buffer on each axis,
// since the window includes both of its edges: a buffer 24 wide spans -12 to 12, which is 25
// columns. The tile lists are only emptied, the tiles in them are not destroyed.
void KingdomGridHandler::Init() {
    instance_ = this;
    const auto [bw, bh] = BufferUnits();
    m_TilesPlacement.assign(static_cast<std::size_t>(bw) + 1,
                            std::vector<bool>(static_cast<std::size_t>(bh) + 1, false));
    currentGridRefferencePoint = kStartReferencePoint;
    m_ListOfDisplayedTerrainTiles.clear();
    m_ListOfDisplayedTerrainTiles.reserve(static_cast<std::size_t>(bw / 2) *
                                              static_cast<std::size_t>(bh / 2) +
                                          1);
    m_ListOfReusableTerrainTiles.clear();
    reuseHead_ = 0;
}

// Without `refreshOnEnable` this only clears the marks and puts the reference at the user's
// position, or at the origin without a user; no tile is drawn until `Update` finds the centre out
// of bounds.
void KingdomGridHandler::OnEnable() {
    if (!instance_) Init();
    for (auto& row : m_TilesPlacement) std::fill(row.begin(), row.end(), false);
    const User* user = Game::Instance().User.get();
    currentGridRefferencePoint =
        user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())} : Vector2{};
    if (!refreshOnEnable) return;
    UpdateKingdomMap(currentGridRefferencePoint);
    // The scroll position must follow the new window. Left at its old place, it would be out of
    // bounds in the next `Update`, which would move the window back there.
    CenterGridPosition(currentGridRefferencePoint);
    UpdateBoarders(currentGridRefferencePoint);
    refreshOnEnable = false;
}

void KingdomGridHandler::Update() {
    const GameManager* hub = GameManager::Instance();
    const GameObject* view =
        hub && hub->uiComponents ? hub->uiComponents->kingdomView.get() : nullptr;
    if (view && !view->activeInHierarchy()) return;
    if (!scrollView) return;
    const Vector3 local = scrollView->transform().localPosition();
    // The content moves against the view, so the negated scroll position is the world point in the
    // middle of the screen.
    const Vector3 centre{-local.x, -local.y, -local.z};
    // The bounds are smaller than the buffer, so the window moves before its edge scrolls into
    // view. With 8 by 8 tiles in view, the centre may drift 2 grid units each way while tiles
    // reach 12 sideways and 8 up and down.
    if (!GridHelperClass::Instance().IsOutOfBounds(centre, currentGridRefferencePoint)) return;
    UpdateKingdomMap(GridHelperClass::WorldToGrid(centre));
    // Uses the reference point that `UpdateKingdomMap` has just set.
    UpdateBoarders(currentGridRefferencePoint);
}

// A handler set up by a direct call never woke, and so never sees its OnDestroy.
KingdomGridHandler::~KingdomGridHandler() {
    // The test spares a newer handler that has taken over as the instance.
    if (instance_ == this) instance_ = nullptr;
}

void KingdomGridHandler::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    m_ListOfDisplayedTerrainTiles.clear();
    m_ListOfReusableTerrainTiles.clear();
    reuseHead_ = 0;
}

GameObject& KingdomGridHandler::TileParent() {
    return scrollView ? *scrollView : gameObject();
}

// ===== The tile window

void KingdomGridHandler::UpdateKingdomMap(Vector2 gridPosition, bool) {
    if (m_TilesPlacement.empty()) Init();
    const auto [bw, bh] = BufferUnits();
    const std::int32_t gx = map::Truncate(gridPosition.x);
    const std::int32_t gy = map::Truncate(gridPosition.y);
    const Vector2 topLeft{static_cast<float>(gx - bw / 2), static_cast<float>(gy + bh / 2)};
    const Vector2 bottomRight{static_cast<float>(gx + bw / 2), static_cast<float>(gy - bh / 2)};
    m_TilePlacementTopLeftCorner = topLeft;
    GetReusableSprites(topLeft, bottomRight);
    for (std::int32_t y = gy - bh / 2; y <= gy + bh / 2; ++y) {
        std::int32_t x = gx - bw / 2;
        // Tiles exist only where x + y is even, which gives the interleaved rows. For x = -5 and y
        // = 4 the remainder is -1, hence the test against 0 and not 1; x then starts at -4 and
        // goes on in steps of 2.
        if ((x + y) % 2 != 0) ++x;
        for (; x <= gx + bw / 2; x += 2) {
            const auto column = static_cast<std::size_t>(x - (gx - bw / 2));
            // Rows count downward from the top edge, as in `GetReusableSprites`; both must use the
            // same corner or the marks would name other tiles.
            const auto row = static_cast<std::size_t>(gy + bh / 2 - y);
            if (column < m_TilesPlacement.size() && row < m_TilesPlacement[column].size() &&
                m_TilesPlacement[column][row])
                continue;
            SetupOrReuseTile(GridHelperClass::GridToWorld(x, y),
                             {static_cast<float>(x), static_cast<float>(y)});
        }
    }
    currentGridRefferencePoint = gridPosition;
}

// Splits the displayed tiles into those inside the new window, which are kept and marked, and
// those outside, which join the reusable list. It has to run before the positions are filled,
// which relies on both the marks and the list.
void KingdomGridHandler::GetReusableSprites(Vector2 topLeft, Vector2 bottomRight) {
    // Entries before `reuseHead_` were handed out by the last pass and are on display again; left
    // here, one tile could be given to two positions.
    m_ListOfReusableTerrainTiles.erase(
        m_ListOfReusableTerrainTiles.begin(),
        m_ListOfReusableTerrainTiles.begin() + static_cast<std::ptrdiff_t>(reuseHead_));
    reuseHead_ = 0;
    for (auto& row : m_TilesPlacement) std::fill(row.begin(), row.end(), false);
    kept_.clear();
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        const Vector2 p = tile->GetGridPosition();
        if (p.y < bottomRight.y || p.y > topLeft.y || p.x > bottomRight.x || p.x < topLeft.x) {
            m_ListOfReusableTerrainTiles.push_back(tile);
            continue;
        }
        kept_.push_back(tile);
        // Not negative, since tiles left of or above the window were sorted out just before.
        const auto column = static_cast<std::size_t>(p.x - topLeft.x);
        const auto row = static_cast<std::size_t>(topLeft.y - p.y);
        if (column < m_TilesPlacement.size() && row < m_TilesPlacement[column].size())
            m_TilesPlacement[column][row] = true;
    }
    // Swapping keeps the memory of both lists for the next pass.
    m_ListOfDisplayedTerrainTiles.swap(kept_);
}

void KingdomGridHandler::SetupOrReuseTile(Vector3 worldPosition, Vector2 gridPosition) {
    WorldTile* tile = nullptr;
    // Advancing an index spares shifting the list for each tile taken; the used part is erased in
    // the next `GetReusableSprites`.
    if (reuseHead_ < m_ListOfReusableTerrainTiles.size()) {
        tile = m_ListOfReusableTerrainTiles[reuseHead_++];
        // The tile moves to another position: a selection of it would follow it there.
        if (GameManager* hub = GameManager::Instance(); hub && hub->activeKingdomTile.get() == tile)
            hub->activeKingdomTile = nullptr;
    } else {
        GameObject* object = AddPooledChild(TileParent(), WorldTilePrefab);
        tile = object ? object->GetComponent<WorldTile>() : nullptr;
        // The position stays empty and is not listed as displayed, so the next `UpdateKingdomMap`
        // tries it again.
        if (!tile) {
            engine::Log::Error("KingdomGridHandler: the tile template made no tile");
            return;
        }
        object->transform().SetLocalScale(Vector3::One());
    }
    m_ListOfDisplayedTerrainTiles.push_back(tile);
    // The tile's position first: the drawing of a record reads it.
    tile->SetGridPosition(gridPosition);
    // A cached record is drawn by the subscription manager; a position without one gets the
    // terrain type that `MapTerrainTile` computes for it.
    if (const auto& record = CellSubscriptionManager::GetMapCachedResourceForGridPosition(gridPosition))
        CellSubscriptionManager::UpdateTile(tile, record);
    else
        tile->SetTerrainTile(gridPosition,
                             static_cast<Type>(MapTerrainTile::GetSpriteTileType(gridPosition)));
    tile->gameObject().transform().SetLocalPosition(worldPosition);
}

GameObject* KingdomGridHandler::AddPooledChild(GameObject& parent,
                                               const engine::ObjectTemplate& objectTemplate) {
    return engine::ObjectPool::Named(kPoolName).Spawn(objectTemplate, parent);
}

// ===== Centring and borders

void KingdomGridHandler::CenterGridPosition(Vector2 gridPosition) {
    if (!scrollView) return;
    const Vector3 world = GridHelperClass::GridToWorld(map::Truncate(gridPosition.x),
                                                       map::Truncate(gridPosition.y));
    // Moving the content by the negated world position brings that point to the middle: grid (10,
    // 4) is world (1920, 384), so the content goes to (-1920, -384). `Update` reverses the same
    // sign.
    scrollView->transform().SetLocalPosition({-world.x, -world.y, -world.z});
}

void KingdomGridHandler::CenterGridPosition(std::int32_t displayedX, std::int32_t displayedY,
                                            std::int32_t displayedKingdom) {
    if (!scrollView) return;
    const Vector3 world = GridHelperClass::GridToWorld(
        KingdomsHandler::GetGridPosition(displayedX, displayedY, displayedKingdom));
    scrollView->transform().SetLocalPosition({-world.x, -world.y, -world.z});
}

// Moves the two border sprites to the kingdom corner nearest to hand. `p` minus its position
// within the kingdom is where the kingdom starts; from 50 on, the far side is taken instead. With
// p.x = 1060 and local.x = 60 the start is 1000, and `KingdomWidth` is added because 60 is at
// least 50. Each axis is decided on its own.
void KingdomGridHandler::UpdateBoarders(Vector2 p) {
    if (!Game::Instance().Kingdoms) {
        engine::Log::Warning(
            "::: Should have reported error here, but i kind of dont update border b/c something "
            "is null. Good Job, Me!");
        return;
    }
    const Vector2 local = KingdomsHandler::GetKingdomDisplayGridPosition(p);
    float cornerX = p.x - local.x;
    if (local.x >= 50) cornerX += KingdomsHandler::KingdomWidth;
    float cornerY = p.y - local.y;
    if (local.y >= 50) cornerY += KingdomsHandler::KingdomHeight;
    const std::int32_t x = map::Truncate(cornerX);
    const std::int32_t y = map::Truncate(cornerY);
    // The corner stays the same for most moves within a kingdom, and then the sprites need no
    // change.
    if (x == boarderOnX && y == boarderOnY) return;
    boarderOnX = x;
    boarderOnY = y;
    const Vector2 sprite = GridHelperClass::SpriteSize();
    const Vector3 corner = GridHelperClass::GridToWorld(boarderOnX, boarderOnY);
    if (boarderOnXSprite) {
        boarderOnXSprite->SetWidth(static_cast<int>(sprite.x * (512 * 3) * 0.5f));
        boarderOnXSprite->gameObject().transform().SetLocalPosition(corner);
    }
    if (boarderOnYSprite) {
        boarderOnYSprite->SetHeight(static_cast<int>(sprite.y * (1024 * 3) * 0.5f));
        boarderOnYSprite->gameObject().transform().SetLocalPosition(corner);
    }
}

// ===== Tiles and records

WorldTile* KingdomGridHandler::GetWorldTile(Vector2 gridPosition) const {
    // A linear search over the window; the position must match exactly, and one outside the window
    // gives null.
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles)
        if (tile->GetGridPosition() == gridPosition) return tile;
    return nullptr;
}

// Redraws as terrain the displayed tiles whose record belongs to `cell`; tiles without a record
// are left alone.
void KingdomGridHandler::ResetSpritesFromCellToDefault(Vector2 cell) {
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        if (!tile->cacheResource || tile->cacheResource->Cell() != cell) continue;
        const Vector2 p = tile->GetGridPosition();
        tile->SetTerrainTile(p, static_cast<Type>(MapTerrainTile::GetSpriteTileType(p)));
    }
}

// Sets the inactive look of every displayed tile again from the kingdom the user now stands in.
// Normally only that kingdom is active. During a kill event the opposing kingdom and the user's
// origin are active too: standing in 5, from 3, against 8, tiles of 3, 5 and 8 are active and
// those of 4 are not.
void KingdomGridHandler::UpdateTileTintsAfterTeleport() {
    const Game& game = Game::Instance();
    const User* user = game.User.get();
    if (!user) return;
    std::int32_t other = -1;
    for (const auto& event : game.GameEvents) {
        if (!event || event->GameEventType != GameEvent::EventType::KVKEvent) continue;
        if (event->IsKillEvent())
            if (const auto* kvk = dynamic_cast<const KvKGameEvent*>(event.get()))
                other = kvk->OtherKingdom;
        // Only the first kingdom-versus-kingdom event in the list counts, even when it is not a
        // kill event; `other` then stays -1, meaning no opponent.
        break;
    }
    const std::int32_t home = KingdomsHandler::GetRealKingdomId(
        Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())});
    const std::int32_t origin = KingdomsHandler::GetRealKingdomId(user->MyOrOriginalDisplayKingdom());
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        const Vector2 p = tile->cacheResource ? tile->cacheResource->GridPosition()
                                              : tile->GetGridPosition();
        const std::int32_t k = KingdomsHandler::GetRealKingdomId(p);
        bool inactive = k != home;
        if (other != -1 && (k == other || k == origin)) inactive = false;
        tile->SetupAsInactiveKingdom(inactive);
    }
}

// Collects the cached records of one kind, nearest to the player first. A `level` or `kingdom` of
// 0 or less does not filter. The result is null, never an empty list, when nothing matches, when
// the kind is not handled or when there is no user.
std::unique_ptr<std::vector<std::shared_ptr<MapCacheResource>>>
KingdomGridHandler::GetAllResourcesOfType(ResourceType kind, std::int32_t level,
                                          std::int32_t kingdom) const {
    auto found = std::make_unique<std::vector<std::shared_ptr<MapCacheResource>>>();
    for (const auto& record : CellSubscriptionManager::CachedResources()) {
        if (!record) continue;
        bool take = false;
        switch (kind) {
            case ResourceType::Stone:
            case ResourceType::Wood:
            case ResourceType::Iron:
            case ResourceType::Food:
            case ResourceType::Silver:
                // Only free tiles count: a tile under gathering is a `GatheringCacheResource` and
                // fails the cast even when its resource kind matches.
                take = dynamic_cast<const GatherPointCacheResource*>(record.get()) &&
                       record->MapResourceType() == kind;
                break;
            case ResourceType::GoldKvK:
                take = record->MapResourceType() == ResourceType::GoldKvK;
                break;
            case ResourceType::Monster: {
                const auto* monster = dynamic_cast<const MonsterCacheResource*>(record.get());
                // Forts have a case of their own, so a monster record of type `Fort` is left out
                // here.
                take = monster && monster->Type != MonsterCacheResource::MonsterType::Fort;
                break;
            }
            case ResourceType::Fort:
                take = dynamic_cast<const MonsterFortCacheResource*>(record.get()) != nullptr;
                break;
            default:
                break;
        }
        if (take) found->push_back(record);
    }
    if (found->empty() || !Game::Instance().User) return nullptr;
    std::erase_if(*found, [&](const auto& record) {
        return (level > 0 && record->Level != level) ||
               (kingdom > 0 && KingdomsHandler::GetRealKingdomId(record->GridPosition()) != kingdom);
    });
    if (found->empty()) return nullptr;
    // Records at equal distance may come in any order, as `std::sort` is not stable.
    std::sort(found->begin(), found->end(), [](const auto& a, const auto& b) {
        return a->DistanceToPlayer() < b->DistanceToPlayer();
    });
    return found;
}

// ===== The common drawing step and the terrain functions

void KingdomGridHandler::SetTile(Vector2 position, WorldTile& tile, Type type, bool outlander) {
    if (tile.sprite) tile.sprite->SetEnabled(true);
    tile.SetGridPosition(position);
    // The second argument rises as y falls: y = 10 gives -10 and y = 9 gives -9.
    tile.SetDisplayData(type, -map::Truncate(position.y), outlander, tile.cacheResource.get());

    if (const auto landmark = GetClosestLandmark(position))
        tile.HighlightLandmarkInfluence(type, landmark);
    else
        tile.HighlightLandmarkInfluence(Type::None, std::nullopt);
    if (type == Type::Wonder1) tile.SetWonderSpriteAndFX(type);

    tile.SetWonderTitle(std::nullopt);
    tile.SetDescriptiveLabelColor(engine::Color::White());
    tile.SetDescriptiveLabel(false, {});
    tile.SetLevelLabel(false, {});
    tile.SetGatherIndicator(false, false, false);
    tile.SetShield(false);
    tile.SetCountryFlag({}, false);
    tile.SetPlayerSideFlag(0, false);
    tile.SetWonderShield(false);
    tile.SetFire(false);
    tile.SetSmoke(false);
    tile.SetMonster(false, MonsterCacheResource::MonsterType::None, {}, 0);
    tile.SetFort(false, {}, 0);

    bool inactive = false;
    if (const User* user = Game::Instance().User.get()) {
        const std::int32_t k = KingdomsHandler::GetRealKingdomId(position);
        // Inactive means neither the user's own or original kingdom, nor the current one, nor an
        // outlander. Without a user no tile is inactive.
        inactive = k != user->MyOrOriginalRealKingdom() && k != user->KingdomId() &&
                   !KvKGameEvent::IsOutlander(k);
    }
    tile.SetupAsInactiveKingdom(inactive);

    if (!GameManager::Instance()) return;
    auto* button = tile.GetComponent<UIModalButton>();
    if (!button) return;
    // Set on each call, because a reused tile may have been a landmark, the one kind that turns
    // the overlay off.
    button->darkOverlay = true;
    const TileKind kind = tile._tileType;
    if (kind < TileKind::Terrain || kind > TileKind::WonderForest) return;
    button->view = TileWindow(kind);
    if (kind == TileKind::Landmark) button->darkOverlay = false;
    button->mAction = UIModalButton::ModalAction::Show;
}

// Returns the first landmark in list order whose distance is at most `LandmarkRadius`, so the
// order of the list decides where two areas overlap. Entries with ID 0 are skipped.
std::optional<std::uint32_t> KingdomGridHandler::GetClosestLandmark(Vector2 p) {
    const float radius = Game::Instance().LandmarkRadius;
    for (const Landmark& landmark : Game::KingdomLandmarks) {
        if (landmark.ID == 0) continue;
        if ((landmark.Coordinates - p).Magnitude() <= radius) return landmark.ID;
    }
    return std::nullopt;
}

// Classifies a position by its offset from the war zone centre of its own kingdom, testing the
// innermost area first, since the centre would pass the later tests too. The margin is a diamond
// and the forest a circle: offset (3, 1) sums to 4 and is margin, while (3, 2) sums to 5 and is
// forest if the radius is at least about 3.61.
KingdomGridHandler::WarZoneArea KingdomGridHandler::IsWarZoneForest(Vector2 p) {
    const Vector2 c = WarZone::GetCenterGridCoordinates(KingdomsHandler::GetRealKingdomId(p));
    const float dx = std::fabs(p.x - c.x);
    const float dy = std::fabs(p.y - c.y);
    if (p == c) return WarZoneArea::Wonder;
    if (dx + dy <= 4) return WarZoneArea::WonderMargin;
    const double distance =
        std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (distance <= Game::Instance().WarZoneRadius) return WarZoneArea::Forest;
    return WarZoneArea::None;
}

}  // namespace zolt
