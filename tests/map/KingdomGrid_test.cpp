// The 2D map on the game scene, on a 1280 x 720 screen: the tile window the grid keeps around its
// reference point, the per-frame rebuild, the borders, the tints after a teleport and the search;
// then what each tile draws for terrain and for every kind of record, and the home indicator.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "data/SpecialEventHooks.h"
#include "data/TextureHandler.h"
#include "engine/Device.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapHomeIndicator.h"
#include "map/MapTerrainTile.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/UIAnimations.h"
#include "map/WonderCacheResource.h"
#include "map/WorldTile.h"
#include "quests/KvKGameEvent.h"
#include "ui/UIComponents.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <set>

namespace zolt::test {

using engine::Vector2;
using Type = KingdomTileResource::TileSpriteType;

// Puts the 2D map in a known state for each test. Some tests open the map and look at the grid's
// own tiles; others draw records on a single loose tile. The game, its landmarks, the running
// event and the grid measures are shared between tests, so the constructor sets what it needs and
// the destructor clears it.
class KingdomGrid : public PushTest {
protected:
    KingdomGrid() : width_(engine::Device::ScreenWidth()), height_(engine::Device::ScreenHeight()) {
        // The number of tiles and the bounds in the tests below follow from this screen size; the
        // reset makes the grid helper measure it anew.
        engine::Device::SetScreenSize(1280, 720);
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        // The castle at (120, 600) is where the map opens, and the name "Me" and alliance 5 decide
        // how castles and gathering marches are coloured.
        SetUser(R"({"id": 1, "name": "Me", "x": 120, "y": 600, "allianceId": 5})");
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(std::make_shared<engine::Json>(
            ParseJson(R"({"0": {"displayedId": 7}, "1": {"displayedId": 8}})")));
        // Landmarks change the terrain at their position and the radius lights up the tiles around
        // them, so a test starts with neither and adds its own.
        Game::KingdomLandmarks = {};
        Game::Instance().LandmarkRadius = 0;
        grid = MapView().GetComponent<KingdomGridHandler>();
    }
    // Clears what a test may have changed, above all the running event and the landmarks, which
    // would otherwise change the drawing in the next test.
    ~KingdomGrid() override {
        Game::KingdomLandmarks = {};
        Game::Instance().Kingdoms = nullptr;
        KingdomGridHandler::refreshOnEnable = false;
        SpecialEventHooks::SetRunning(SpecialEventType::None);
        engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

    // Replaces the whole player. A field left out of the JSON is not carried over, which is how
    // tests take the alliance away.
    static void SetUser(std::string_view json) {
        Game::Instance().User = std::make_shared<User>(ParseJson(json));
    }
    engine::GameObject& MapView() { return *hub->uiComponents->kingdomView; }
    // What the view switch does on the way to the map.
    void OpenMap() {
        // The grid reads this flag while it is being enabled, so it has to be set first; without
        // it the grid keeps its old window until the next frame.
        KingdomGridHandler::refreshOnEnable = true;
        MapView().SetActive(true);
    }
    // Moves the map's content the opposite way, so that the wanted point comes to lie in the
    // middle: (122.25, 600) puts the content at (-23472, -57600). The grid reacts only in its
    // frame check, so a test has to call Step afterwards.
    void CentreOn(Vector2 grid) {
        const engine::Vector3 w = GridHelperClass::GridToWorld(grid);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition({-w.x, -w.y, 0});
    }
    // A tile of the scene's own template, not on the map.
    WorldTile& LooseTile() {
        // Each call builds a new tile that the grid does not list among its displayed tiles, so a
        // test gives it a record directly and nothing else redraws it.
        engine::GameObject* object = WorldTile::BuildTemplate(*hub->uiComponents->kindomScrollView);
        return *object->GetComponent<WorldTile>();
    }
    template <typename R>
    static std::shared_ptr<R> Record(std::string_view json) {
        // The records read only what the JSON names; several tests leave fields out on purpose, or
        // fill them in by hand afterwards.
        return std::make_shared<R>(ParseJson(json));
    }
    template <typename P>
    static bool Shown(const engine::Ref<P>& part) {
        // A reference may point to an object or to a component, and a component is asked through
        // its object. An empty reference counts as not shown. Only the object's own flag is read,
        // so a part under a hidden parent can still count as shown.
        if constexpr (std::is_same_v<P, engine::GameObject>)
            return part && part->activeSelf();
        else
            return part && part->gameObject().activeSelf();
    }

    KingdomGridHandler* grid = nullptr;

private:
    int width_, height_;
};

// ===== The tile window

TEST_F(KingdomGrid, TheWindowHoldsTheEvenPositionsAroundTheReferencePoint) {
    // Without the grid component every test here would read through a null pointer, so this first
    // test stops at once when the scene lacks it.
    ASSERT_NE(grid, nullptr);
    OpenMap();
    EXPECT_EQ(KingdomGridHandler::Instance(), grid);
    EXPECT_FALSE(KingdomGridHandler::refreshOnEnable);
    EXPECT_EQ(grid->currentGridRefferencePoint, (Vector2{120, 600}));
    // 17 rows from 592 to 608, x from 108 to 132 where x + y is even: 9 rows of 13, 8 of 12.
    const auto& tiles = grid->DisplayedTiles();
    // 9 x 13 + 8 x 12 = 213.
    EXPECT_EQ(tiles.size(), 213u);
    // Collects the positions to catch two tiles on the same spot, which the number of tiles alone
    // would not reveal.
    std::set<std::pair<int, int>> seen;
    for (const WorldTile* tile : tiles) {
        const Vector2 p = tile->GetGridPosition();
        EXPECT_EQ((static_cast<int>(p.x) + static_cast<int>(p.y)) % 2, 0);
        EXPECT_GE(p.x, 108);
        EXPECT_LE(p.x, 132);
        EXPECT_GE(p.y, 592);
        EXPECT_LE(p.y, 608);
        seen.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    }
    EXPECT_EQ(seen.size(), 213u);
    EXPECT_NE(grid->GetWorldTile({120, 600}), nullptr);
    EXPECT_EQ(grid->GetWorldTile({121, 600}), nullptr);  // odd: never a tile
    // The view is centred on the castle.
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), (Vector2{120, 600}));

    // An odd centre row gives the other parity: 212 tiles.
    grid->UpdateKingdomMap({121, 600});
    // With x from 109 to 133 the 9 even rows hold 12 tiles each and the 8 odd rows 13: 108 + 104 =
    // 212.
    EXPECT_EQ(grid->DisplayedTiles().size(), 212u);
}

TEST_F(KingdomGrid, TheViewCentreRebuildsOncePastTheTruncatedBounds) {
    OpenMap();
    // Taken after the first window is filled, so that a later increase can only come from the
    // moves.
    const std::size_t made = engine::ObjectPool::Named(KingdomGridHandler::kPoolName).spawnedCount();
    struct Move {
        float x;
        bool rebuilds;
        float reference;
    };
    // Bounds of 2 grid units each way, truncated: from 122.25 the next edges are 120 and 124.
    const Move steps[] = {{121.9f, false, 120}, {122.25f, true, 122.25f}, {123.9f, false, 122.25f},
                          {124.1f, true, 124.1f}, {122.0f, false, 124.1f}, {121.9f, true, 121.9f}};
    // Each case starts from the reference point the one before left. From 120 the edges are 118
    // and 122, so 121.9 does nothing and 122.25 rebuilds. After 124.1 the lower edge is 122.1 cut
    // to 122: position 122.0 is still inside, and 121.9 rebuilds.
    for (const Move& s : steps) {
        CentreOn({s.x, 600});
        Step();
        EXPECT_FLOAT_EQ(grid->currentGridRefferencePoint.x, s.reference) << s.x;
    }
    // A strip moved: the tiles that left were reused, none made beyond the two parities.
    EXPECT_LE(engine::ObjectPool::Named(KingdomGridHandler::kPoolName).spawnedCount(), made + 1);
    // The reference point is now 121.9, and the window is laid around its whole part, 121, with 12
    // columns to each side.
    for (const WorldTile* tile : grid->DisplayedTiles()) {
        EXPECT_GE(tile->GetGridPosition().x, 121 - 12);
        EXPECT_LE(tile->GetGridPosition().x, 121 + 12);
    }
}

// The grid moves a tile that left the window to a new position: a selection of it ends there, so
// it never follows the tile to another record.
TEST_F(KingdomGrid, AReusedTileIsNoLongerTheSelectedTile) {
    OpenMap();
    WorldTile* selected = grid->GetWorldTile({120, 600});
    ASSERT_NE(selected, nullptr);
    // Stands in for a tap on the tile; the hub keeps a reference to the tile itself, not to its
    // position.
    hub->activeKingdomTile = selected;
    CentreOn({122.25f, 600});  // rebuilt, the tile kept
    Step();
    EXPECT_EQ(hub->activeKingdomTile.get(), selected);
    // The new window starts at column 388, far beyond the old one's 132, so the tile cannot keep
    // its place.
    CentreOn({400, 600});
    Step();
    // The tile object still exists, only elsewhere, so the reference would not have become empty
    // by itself; the grid has to clear it.
    EXPECT_NE(selected->GetGridPosition(), (Vector2{120, 600}));
    EXPECT_EQ(hub->activeKingdomTile.get(), nullptr);
}

// The refresh flag was used up by the first opening, so the second one rebuilds nothing, even
// though the view has moved 80 columns in between.
TEST_F(KingdomGrid, ReEnablingWithoutRefreshKeepsTheWindowUntilTheNextFrame) {
    OpenMap();
    CentreOn({200, 600});
    MapView().SetActive(false);
    MapView().SetActive(true);
    EXPECT_EQ(grid->currentGridRefferencePoint, (Vector2{120, 600}));
    EXPECT_NE(grid->GetWorldTile({120, 600}), nullptr);
    // The frame check finds the view centre outside the bounds and does the rebuild that enabling
    // left out.
    Step();
    EXPECT_EQ(grid->currentGridRefferencePoint, (Vector2{200, 600}));
    EXPECT_NE(grid->GetWorldTile({200, 600}), nullptr);
}

// A border line is drawn for one vertical and one horizontal edge only, so the grid picks the edge
// that may come into view. The distance is measured within the kingdom: 561 - 512 = 49 keeps the
// near edge at 512, while 600 - 512 = 88 picks the far one at 1024.
TEST_F(KingdomGrid, BordersFollowTheNearerKingdomEdge) {
    struct Case {
        Vector2 at;
        int x, y;
    };
    // Within 49 units of the left (lower) edge the line is on it; from 50 on the far edge.
    const Case cases[] = {{{49, 600}, 0, 1024}, {{50, 600}, 512, 1024}, {{561, 30}, 512, 0},
                          {{600, 1030}, 1024, 1024}};
    for (const Case& c : cases) {
        grid->UpdateBoarders(c.at);
        EXPECT_EQ(grid->boarderOnX, c.x) << c.at.x;
        EXPECT_EQ(grid->boarderOnY, c.y) << c.at.y;
        // Both lines meet in the chosen corner: the position uses the x and the y edge together,
        // not just the one the line is named after.
        EXPECT_EQ(grid->boarderOnXSprite->gameObject().transform().localPosition(),
                  GridHelperClass::GridToWorld(c.x, c.y));
    }
    EXPECT_EQ(grid->boarderOnXSprite->width(), 294912);
    EXPECT_EQ(grid->boarderOnYSprite->height(), 294912);
    // Without the kingdoms the update logs its line once and changes nothing. At (100, 100) the
    // far edge would be 512, so the 1024 left from the last case proves that it stopped early.
    Game::Instance().Kingdoms = nullptr;
    engine::LogCapture log;
    grid->UpdateBoarders({100, 100});
    EXPECT_EQ(log.Count("::: Should have reported error here"), 1u);
    EXPECT_EQ(grid->boarderOnX, 1024);
}

TEST_F(KingdomGrid, AfterATeleportOnlyHomeAndTheKillEventsKingdomsStayWhite) {
    OpenMap();
    // Tiles in kingdom 0 and kingdom 1 (x from 512), and a kill event against kingdom 1.
    grid->UpdateKingdomMap({512, 600});
    SetUser(R"({"id": 1, "name": "Me", "x": 700, "y": 600, "k": 1})");
    // Works only for even x inside the window; elsewhere there is no tile and the look-up gives
    // null.
    const auto greyOf = [&](float x) {
        return grid->GetWorldTile({x, 600})->sprite->color() == WorldTile::otherKingdomTintColor;
    };
    // The player now lives in kingdom 1, so the tile at 510 in kingdom 0 turns grey and the one at
    // 514 stays white.
    grid->UpdateTileTintsAfterTeleport();
    EXPECT_TRUE(greyOf(510));
    EXPECT_FALSE(greyOf(514));

    // Home moves to kingdom 3, which has no tile in the window. Without an event both tiles would
    // be grey, so a white one can only come from the event.
    SetUser(R"({"id": 1, "name": "Me", "x": 1700, "y": 600, "k": 3})");
    auto event = std::make_shared<KvKGameEvent>(ParseJson(R"({"type": "killTroops"})"));
    event->MyKingdom = 3;
    event->OtherKingdom = 1;
    Game::Instance().GameEvents.push_back(event);
    grid->UpdateTileTintsAfterTeleport();
    EXPECT_TRUE(greyOf(510));
    EXPECT_FALSE(greyOf(514));  // the opposing kingdom
    // The event is shared with the game's list, so changing it here changes the listed one too.
    // Its kingdoms stay the same; the type alone ends the exception.
    event->Type = "gathering";
    grid->UpdateTileTintsAfterTeleport();
    EXPECT_TRUE(greyOf(514));
}

// The records go to the shared cache without the map being open, and the search finds them there,
// so it does not depend on displayed tiles.
TEST_F(KingdomGrid, SearchListsMonstersButNoFortsNearestFirst) {
    auto monster = [](int x, int level, MonsterCacheResource::MonsterType type) {
        auto r = Record<MonsterCacheResource>(fmt::format(R"({{"x": {}, "y": 600}})", x));
        // Level and kind are set by hand before the record enters the cache, so the cache never
        // holds it half filled.
        r->Level = level;
        r->Type = type;
        CellSubscriptionManager::AddMapCacheResource(r);
        return r;
    };
    // The farther monster is added first, so the expected order cannot come from the order of
    // adding.
    const auto far = monster(160, 2, MonsterCacheResource::MonsterType::Ogre);
    const auto near = monster(124, 3, MonsterCacheResource::MonsterType::Wraith);
    // This record is a monster by class and a fort by kind, closer than the wraith and of the same
    // level. It must appear neither among all monsters nor among those of level 3.
    monster(122, 3, MonsterCacheResource::MonsterType::Fort);
    CellSubscriptionManager::AddMapCacheResource(
        Record<MonsterFortCacheResource>(R"({"x": 118, "y": 600, "level": 1, "type": 1})"));
    CellSubscriptionManager::AddMapCacheResource(
        Record<GatherPointCacheResource>(R"({"x": 130, "y": 600, "level": 3, "type": 2})"));
    const auto all = grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Monster, 0, 0);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0], near);
    EXPECT_EQ((*all)[1], far);
    // Level 0 in the search above stands for any level; here only the wraith matches.
    const auto third = grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Monster, 3, 0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->size(), 1u);
    // A search without a match gives a null pointer, not an empty list, so callers must check
    // before they read the size.
    EXPECT_EQ(grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Monster, 0, 2), nullptr);
    // Just the record of the fort class counts; the monster of the fort kind is not listed here
    // either.
    EXPECT_EQ(grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Fort, 0, 0)->size(), 1u);
    // The gather point's type 2 is wood, so the same record answers this search and not the one
    // for stone.
    EXPECT_EQ(grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Wood, 0, 0)->size(), 1u);
    EXPECT_EQ(grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Stone, 0, 0), nullptr);
    EXPECT_EQ(grid->GetAllResourcesOfType(MapCacheResource::ResourceType::Arena, 0, 0), nullptr);
}

// A record added while the map is open is drawn on its tile at once: the checks follow without a
// frame in between.
TEST_F(KingdomGrid, RecordsReachTheDisplayedTilesAndDroppedCellsGoBackToTerrain) {
    OpenMap();
    CellSubscriptionManager::AddMapCacheResource(
        Record<GatherPointCacheResource>(R"({"x": 122, "y": 600, "level": 4, "type": 3})"));
    WorldTile* tile = grid->GetWorldTile({122, 600});
    EXPECT_EQ(tile->GetTileSpriteType(), Type::Iron);
    EXPECT_TRUE(tile->IsResource());
    EXPECT_EQ(tile->levelLabelDisplay->text(), "4");
    // A record at an odd position is drawn on no tile.
    CellSubscriptionManager::AddMapCacheResource(
        Record<GatherPointCacheResource>(R"({"x": 123, "y": 600, "level": 4, "type": 3})"));
    EXPECT_EQ(grid->GetWorldTile({123, 600}), nullptr);
    // Cells are 8 columns by 16 rows, so (122, 600) lies in cell (15, 37), which covers x from 120
    // to 127 and y from 592 to 607.
    grid->ResetSpritesFromCellToDefault(CellSubscriptionManager::GridToCell(Vector2{122, 600}));
    EXPECT_TRUE(tile->IsTerrain());
    // The tile does not lose its record but gets a terrain one for the same position, so code that
    // reads the position through the record keeps working.
    EXPECT_EQ(tile->cacheResource->GridPosition(), (Vector2{122, 600}));
    EXPECT_FALSE(Shown(tile->levelLabelDisplay));
    // The tap opens the window of the tile's kind.
    auto* button = tile->GetComponent<UIModalButton>();
    // The same button served the iron mine before; the view it opens has to change with the
    // record, or a tap on bare ground would show the wrong window.
    EXPECT_EQ(button->view.get(), &hub->uiModals->terrainTileDetails->gameObject());
    EXPECT_TRUE(button->darkOverlay);
}

// ===== Terrain

TEST_F(KingdomGrid, TheTerrainRule) {
    struct Case {
        Vector2 at;
        Type type;
    };
    // Positions are reduced to their kingdom first: 768 - 512 = 256 and 1536 - 1024 = 512 is the
    // centre again, and (512, 0) is the corner (0, 0) of the next kingdom.
    const Case cases[] = {
        {{0, 0}, Type::Grass1},       {{512, 0}, Type::Grass1},
        {{256, 512}, Type::Wonder1},  {{258, 514}, Type::WonderMargin},
        {{768, 1536}, Type::Wonder1},  // every kingdom's centre
        {{256, 518}, Type::None},      // forest: checked below
    };
    for (const Case& c : cases) {
        // None marks a place with a random result, which a comparison with one fixed value cannot
        // test.
        if (c.type == Type::None) continue;
        EXPECT_EQ(MapTerrainTile::GetSpriteTileType(c.at), static_cast<int>(c.type))
            << c.at.x << "," << c.at.y;
    }
    // The forest reaches the radius itself and draws 27 or 28 anew each time, never 29.
    engine::Random::InitState(7);
    // Forty draws from a fixed start value make the result repeatable and show both variants.
    // Position 306 is exactly 50 columns from the centre at 256.
    std::set<int> forest;
    for (int i = 0; i < 40; ++i) forest.insert(MapTerrainTile::GetSpriteTileType({306, 512}));
    EXPECT_EQ(forest, (std::set<int>{27, 28}));
    // At 51 columns the forest has ended and the ordinary ground begins, with numbers below 11.
    EXPECT_LT(MapTerrainTile::GetSpriteTileType({307, 512}), 11);
    // The same local position in two kingdoms gives the same ground.
    for (const Vector2 p : {Vector2{17, 33}, Vector2{100, 900}, Vector2{3, 1}})
        EXPECT_EQ(MapTerrainTile::GetSpriteTileType(p),
                  MapTerrainTile::GetSpriteTileType(p + Vector2{512 * 3, 1024 * 2}));
    // Landmarks of the kingdom, by entry; empty entries lie nowhere.
    Game::KingdomLandmarks[2] = Landmark(0, 3, ParseJson(R"({"x": 40, "y": 60})"));
    // The landmark sits in entry 2 of the list, and the tile type is the third landmark's.
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType({40, 60}), static_cast<int>(Type::Landmark3));
    // Entries never filled in must not count as landmarks at (0, 0), or each kingdom's corner
    // would show one.
    EXPECT_EQ(MapTerrainTile::GetSpriteTileType({0, 0}), static_cast<int>(Type::Grass1));
    Game::Instance().LandmarkRadius = 5;
    // From (40, 60) to (43, 64) is 3 across and 4 up, a distance of exactly 5, so the radius
    // itself is included. At (44, 64) the distance is about 5.7 and no landmark is near.
    EXPECT_EQ(KingdomGridHandler::GetClosestLandmark({43, 64}), 3u);
    EXPECT_EQ(KingdomGridHandler::GetClosestLandmark({44, 64}), std::nullopt);
}

TEST_F(KingdomGrid, WonderMarginTakesNoTapsAndTheLandmarksTileKeepsItsName) {
    WorldTile& tile = LooseTile();
    tile.SetTerrainTile({258, 514}, Type::WonderMargin);
    EXPECT_FALSE(tile.isClickable);
    // Switching the collider on has no effect while the tile is not clickable, so code that turns
    // the colliders of all tiles on again cannot make the margin react to taps.
    tile.SetBoxColliderState(true);
    EXPECT_FALSE(tile.touchCollider->enabled());
    // The same tile is used again, as the grid does with its own: the new terrain must lift the
    // block on taps that the margin set.
    tile.SetTerrainTile({0, 0}, Type::Landmark2);
    EXPECT_TRUE(tile.IsLandmark());
    EXPECT_EQ(tile.GetSpriteName(), "map_landmark_2");
    EXPECT_EQ(tile.localizedName, Landmark::GetLandmarkName(2));
    EXPECT_TRUE(Shown(tile.camelotFX));
    // An ordinary terrain tile darkens the screen behind its window; a landmark does not, so the
    // flag has to be set anew with each kind.
    EXPECT_EQ(tile.GetComponent<UIModalButton>()->darkOverlay, false);
    tile.SetBoxColliderState(true);
    EXPECT_TRUE(tile.touchCollider->enabled());
}

TEST_F(KingdomGrid, TheLandmarkAreaPulsesWithARandomStart) {
    // The single landmark is entry 0 with number 1. With a radius of 10 the tile at (42, 60), two
    // columns away, lies in its area.
    Game::KingdomLandmarks[0] = Landmark(0, 1, ParseJson(R"({"x": 40, "y": 60})"));
    Game::Instance().LandmarkRadius = 10;
    WorldTile& tile = LooseTile();
    // The fixed start value makes the run repeatable; twenty redraws then check that each new
    // delay stays between 0.1 and 0.9.
    engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        tile.SetTerrainTile({42, 60}, Type::Grass1);
        EXPECT_EQ(tile.LandmarkAreaID, 1u);
        EXPECT_TRUE(Shown(tile.landmarkFXOverlay));
        EXPECT_GE(tile.landmarkFXOverlayTween->delay, 0.1f);
        EXPECT_LE(tile.landmarkFXOverlayTween->delay, 0.9f);
    }
    // 60 columns away the tile leaves the area, and both the number and the overlay from the
    // earlier draws must go.
    tile.SetTerrainTile({100, 60}, Type::Grass1);
    EXPECT_EQ(tile.LandmarkAreaID, std::nullopt);
    EXPECT_FALSE(Shown(tile.landmarkFXOverlay));
}

// ===== Records on tiles

TEST_F(KingdomGrid, CastlesBySizeOwnerAllianceAndKingdomEvent) {
    WorldTile& tile = LooseTile();
    struct Case {
        int level;
        Type type;
    };
    // The cases sit at the edges of the size steps: 4 is still the first castle and 5 the second,
    // 20 is the fifth and 21 the sixth. A negative level falls back to the smallest picture, and
    // 30 stays with the largest.
    for (const Case c : {Case{-3, Type::Castle1}, {4, Type::Castle1}, {5, Type::Castle2},
                         {19, Type::Castle4}, {20, Type::Castle5}, {21, Type::Castle6},
                         {30, Type::Castle6}}) {
        tile.SetCastleResource(Record<CastleCacheResource>(
            fmt::format(R"({{"x": 110, "y": 600, "id": 9, "name": "Other", "level": {}}})", c.level)));
        EXPECT_EQ(tile.GetTileSpriteType(), c.type) << c.level;
    }
    // Looks at the tile as the last case of the loop left it, with level 30 and a stranger's
    // castle, whose name is white.
    EXPECT_EQ(tile.GetSpriteName(), "map_castle_006");
    EXPECT_TRUE(tile.IsKingdom());
    EXPECT_EQ(tile.descriptiveLabelDisplay->color(), engine::Color::White());

    // The player's own castle goes by the name; an alliance mate is cyan, never for alliance 0.
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 77, "name": "Me", "level": 3, "allianceId": 5})"));
    // The id 77 is not the player's 1, yet the castle is green because the names match. The record
    // also has the player's alliance, so the check for the own castle comes before the one for
    // mates.
    EXPECT_EQ(tile.descriptiveLabelDisplay->color(), (engine::Color{0, 1, 0, 1}));
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 8, "name": "Mate", "allianceId": 5, "allianceAcronym": "WLF"})"));
    EXPECT_EQ(tile.descriptiveLabelDisplay->color(), (engine::Color{0, 1, 1, 1}));
    // The alliance's short name stands in angle brackets directly before the castle's name.
    EXPECT_EQ(tile.descriptiveLabelDisplay->text(), "<WLF>Mate");
    // Now the player has no alliance and the castle has alliance 0. Comparing the two numbers
    // alone could take this stranger for a mate, so 0 has to count as none.
    SetUser(R"({"id": 1, "name": "Me", "x": 120, "y": 600})");
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 8, "name": "Loner", "allianceId": 0})"));
    EXPECT_EQ(tile.descriptiveLabelDisplay->color(), engine::Color::White());

    // Server text shows as written.
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 8, "name": "[ff0000]Red", "titles": {"0": 1}})"));
    // The processed text is what remains after the label has read its markup. The colour code is
    // still there, so a player's name cannot colour the label or hide part of itself.
    EXPECT_EQ(tile.descriptiveLabelDisplay->processedText(), "[ff0000]Red");
    EXPECT_TRUE(Shown(tile.wonderTitleSprite));
    EXPECT_EQ(tile.wonderTitleSprite->spriteName(), "theKing");
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 8, "name": "X", "titles": {"0": 55}})"));
    // A title number without a picture hides the sprite. The tile showed "theKing" just before, so
    // the old picture has to be switched off too.
    EXPECT_FALSE(Shown(tile.wonderTitleSprite));

    // A kingdom event against kingdom 1: its castles are outlanders, the player's own is not.
    auto event = std::make_shared<KvKGameEvent>(ParseJson(R"({"type": "killTroops"})"));
    // Column 600 lies in kingdom 1, the opponent's, while the player's kingdom is 0.
    event->MyKingdom = 0;
    event->OtherKingdom = 1;
    Game::Instance().GameEvents.push_back(event);
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 600, "y": 600, "id": 8, "name": "Foe", "level": 2})"));
    // Level 2 still selects the first castle picture; the event only changes which variant of it
    // is drawn.
    EXPECT_EQ(tile.GetSpriteName(), "map_castle_001KVK");
    EXPECT_EQ(tile.descriptiveLabelDisplay->color(), (engine::Color{1, 0.5411765f, 0.5411765f, 1}));
    EXPECT_EQ(tile.descriptiveLabelDisplay->processedText(), "Foe #[8]");
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 600, "y": 600, "id": 1, "name": "Me", "level": 2})"));
    // The same place and level under the player's name gives the normal picture and green again,
    // although the castle stands on the opponent's ground.
    EXPECT_EQ(tile.GetSpriteName(), "map_castle_001");
    EXPECT_EQ(tile.descriptiveLabelDisplay->color(), (engine::Color{0, 1, 0, 1}));
}

// A tile is redrawn many times as it is reused, so it keeps an effect object once made instead of
// building another for each burning castle.
TEST_F(KingdomGrid, FireAndSmokeAreMadeOnceAndThenOnlyToggled) {
    WorldTile& tile = LooseTile();
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 8, "name": "A", "castleState": "fire"})"));
    ASSERT_TRUE(tile.fireObject);
    // Remembers the object itself, so that the check after the second record can tell a reused
    // effect from a new one that looks the same.
    engine::GameObject* fire = tile.fireObject.get();
    EXPECT_EQ(fire->parent(), &tile.sprite->gameObject());
    EXPECT_EQ(fire->transform().localPosition(), (engine::Vector3{0, -20, -70}));
    EXPECT_EQ(fire->transform().localEulerAngles(), (engine::Vector3{-89, 0, 0}));
    // Smoke has not been needed yet, so nothing was made for it.
    EXPECT_FALSE(tile.smokeObject);
    tile.SetCastleResource(Record<CastleCacheResource>(
        R"({"x": 110, "y": 600, "id": 8, "name": "A", "castleState": "smoke"})"));
    // The fire is hidden and kept, ready for the next castle that burns, while the smoke is made
    // now.
    EXPECT_EQ(tile.fireObject.get(), fire);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_TRUE(tile.smokeObject->activeSelf());
    EXPECT_EQ(tile.smokeObject->transform().localEulerAngles(), (engine::Vector3{0, 180, 0}));
}

TEST_F(KingdomGrid, GatheringMarkersByOwner) {
    WorldTile& tile = LooseTile();
    struct Case {
        int userId, allianceId;
        const char* marker;
    };
    // User 1 is the player; user 2 counts as a mate through alliance 5 and as an enemy with
    // alliance 6. The owner affects the marker alone: the tile below stays food in each case.
    for (const Case c : {Case{1, 0, "map_gathering_user"}, {2, 5, "map_gathering_alliance"},
                         {2, 6, "map_gathering_enemy"}}) {
        tile.SetGatheringResource(Record<GatheringCacheResource>(fmt::format(
            R"({{"x": 110, "y": 600, "resourceType": 4, "resourceLevel": 2, "userId": {}, "userAllianceId": {}}})",
            c.userId, c.allianceId)));
        EXPECT_EQ(tile.gatherSprite->spriteName(), c.marker);
        EXPECT_EQ(tile.GetTileSpriteType(), Type::Food);
    }
    // Without an alliance the player sees no alliance markers for alliance id 0.
    SetUser(R"({"id": 1, "name": "Me", "x": 120, "y": 600})");
    tile.SetGatheringResource(Record<GatheringCacheResource>(
        R"({"x": 110, "y": 600, "resourceType": 4, "userId": 2, "userAllianceId": 0})"));
    // Both sides are without an alliance, and two zeros must not make a stranger a mate.
    EXPECT_EQ(tile.gatherSprite->spriteName(), "map_gathering_enemy");
}

TEST_F(KingdomGrid, MonstersAndForts) {
    WorldTile& tile = LooseTile();
    auto monster = Record<MonsterCacheResource>(R"({"x": 110, "y": 600})");
    // Name, level and kind are set on the record by hand, as the JSON here gives only the
    // position.
    monster->Name = "Ogre";
    monster->Level = 4;
    monster->Type = MonsterCacheResource::MonsterType::Ogre;
    tile.SetMonsterResource(monster);
    EXPECT_EQ(tile.GetTileSpriteType(), Type::Monster);
    EXPECT_EQ(tile.GetLevel(), 4);
    EXPECT_EQ(tile.monsterAnimator->runtimeAnimatorController(), hub->uiAnimations->ogreAnimator);
    EXPECT_TRUE(Shown(tile.ogreFx));
    EXPECT_EQ(tile.monsterRenderer->gameObject().transform().localScale().x, 1.1f);
    // Each kind shows its own effect; the Christmas dragon uses its own set.
    SpecialEventHooks::SetRunning(SpecialEventType::Christmas);
    // The tile and the test share this record. Changing its kind does not redraw anything by
    // itself; the record must be given to the tile again.
    monster->Type = MonsterCacheResource::MonsterType::Dragon;
    tile.SetMonsterResource(monster);
    EXPECT_EQ(tile.monsterAnimator->runtimeAnimatorController(),
              hub->uiAnimations->christmasDragonAnimator);
    // The ogre's effect from the previous draw has to go, since one tile serves all kinds in turn.
    EXPECT_FALSE(Shown(tile.ogreFx));
    EXPECT_TRUE(Shown(tile.christmasFx));
    EXPECT_EQ(tile.monsterRenderer->gameObject().transform().localPosition(),
              (engine::Vector3{27, -7, 0}));
    // Ended here so that the cases below are drawn without the event.
    SpecialEventHooks::SetRunning(SpecialEventType::None);
    // None and Fort kinds: no figure, but name and level.
    for (const auto kind : {MonsterCacheResource::MonsterType::None,
                            MonsterCacheResource::MonsterType::Fort}) {
        monster->Type = kind;
        tile.SetMonsterResource(monster);
        // The figure is scaled to nothing instead of being switched off, and its parent object
        // stays active.
        EXPECT_EQ(tile.monsterRenderer->gameObject().transform().localScale(),
                  (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(tile.monsterNameLabel->text(), "Ogre");
        EXPECT_EQ(tile.monsterLevelLabel->text(), "4");
        EXPECT_TRUE(tile.monsterRenderer->gameObject().parent()->activeSelf());
    }
    // A fort of type 0 draws the plain fort from the first atlas; the super fort the second.
    auto* textures = engine::GameObject::Create("Textures").AddComponent<TextureHandler>();
    // The two atlases are made by hand so that the checks can tell by identity which one the tile
    // uses.
    textures->kingdomMapAtlas.Reference =
        std::make_shared<engine::widgets::Atlas>("KingdomMapAtlas");
    textures->kingdomMapAtlas2.Reference =
        std::make_shared<engine::widgets::Atlas>("KingdomMapAtlas2");
    tile.SetMonsterFortResource(
        Record<MonsterFortCacheResource>(R"({"x": 110, "y": 600, "level": 2})"));
    // The record has no "type", which reads as type 0, and still counts as a fort.
    EXPECT_EQ(tile.GetTileSpriteType(), Type::Fort);
    EXPECT_EQ(tile.GetSpriteName(), "map_monster_fort");
    EXPECT_EQ(tile.Atlas, textures->kingdomMapAtlas.Reference);
    // The tile showed a monster just before, so its figure must be switched off or it would stand
    // on the fort.
    EXPECT_FALSE(tile.monsterAnimator->gameObject().activeSelf());
    tile.SetMonsterFortResource(
        Record<MonsterFortCacheResource>(R"({"x": 110, "y": 600, "level": 2, "type": 2})"));
    EXPECT_EQ(tile.Atlas, textures->kingdomMapAtlas2.Reference);
    // Removes the texture handler made above, so that it does not stay behind for the next test.
    engine::Object::DestroyImmediate(&textures->gameObject());
}

TEST_F(KingdomGrid, WondersShowTheKingOrNoOne) {
    WorldTile& tile = LooseTile();
    tile.SetWonderResource(Record<WonderCacheResource>(
        R"({"x": 256, "y": 512, "status": "protected", "allianceAcronym": "[b]", "allianceName": "Lions", "allianceCountryCode": "FR", "king": {"name": "Arthur"}})"));
    EXPECT_TRUE(tile.IsWonder());
    EXPECT_TRUE(Shown(tile.wonderShieldSprite));
    EXPECT_EQ(tile.wonderCountryFlag->spriteName(), "FR");
    // The tile's own sprite is off while a wonder is shown, and the tap area grows to 3.3 times
    // its size.
    EXPECT_FALSE(tile.sprite->enabled());
    EXPECT_EQ(tile.touchCollider->gameObject().transform().localScale(),
              (engine::Vector3{3.3f, 3.3f, 1}));
    // The tile becomes plain grass, as it would when the grid moves it. The sprite must come back
    // and the tap area shrink, or this tile would catch the taps meant for its neighbours.
    tile.SetTerrainTile({250, 512}, Type::Grass1);
    EXPECT_TRUE(tile.sprite->enabled());
    EXPECT_EQ(tile.touchCollider->gameObject().transform().localScale(), (engine::Vector3{1, 1, 1}));
}

// Both blinks run under one tween id, so starting the second ends the first, wherever it is in its
// course.
TEST_F(KingdomGrid, ASecondHighlightEndsTheFirstBlinkAtItsStartColour) {
    WorldTile& first = LooseTile();
    WorldTile& second = LooseTile();
    first.SetTerrainTile({110, 600}, Type::Grass1);
    second.SetTerrainTile({112, 600}, Type::Grass1);
    first.HighlightTile(3);
    for (int i = 0; i < 5; ++i) Step();
    // Makes sure that the blink is under way; otherwise the check for white below would pass
    // without proving anything.
    EXPECT_NE(first.sprite->color(), engine::Color::White());
    second.HighlightTile(1);
    // The first tile must return to its start colour when it is cut off, or it would keep the
    // half-blended tint.
    EXPECT_EQ(first.sprite->color(), engine::Color::White());
    // The id is still in use, now by the second tile's blink.
    EXPECT_TRUE(engine::Tweens::IsTweening(WorldTile::kHighlightTweenId));
}

TEST_F(KingdomGrid, TheHomeIndicatorHidesNearTheCastleAndCountsKilometres) {
    OpenMap();
    MapHomeIndicator* indicator = hub->uiScripts->uiMapHomeIndicator.get();
    ASSERT_NE(indicator, nullptr);
    indicator->gameObject().SetActive(true);
    // With the grid running, its frame check would move the reference point back to the view
    // centre before the indicator reads it.
    grid->SetEnabled(false);  // the reference point stays where the cases put it
    struct Case {
        Vector2 reference;
        bool shown;
        const char* text;
    };
    // The distance is measured 4 units below the reference point.
    for (const Case c : {Case{{120, 610}, false, ""}, {{120, 611.5f}, true, "7 Km"},
                         {{126, 604}, false, ""}}) {
        grid->currentGridRefferencePoint = c.reference;
        Step();
        // From (120, 610) the measuring point is (120, 606), 6 units from the castle, and the
        // indicator hides. From 611.5 it is 7.5 units, shown and cut to "7 Km". (126, 604)
        // measures from (126, 600), again 6 units, so the sideways distance counts as well.
        EXPECT_EQ(indicator->container->activeSelf(), c.shown) << c.reference.y;
        if (c.shown) EXPECT_EQ(indicator->distance->text(), c.text);
    }
    // Straight above the castle the arrow turns by minus a right angle.
    EXPECT_NEAR(MapHomeIndicator::CalcAngle({0, 0}, {0, 10}, {0, 10}, {0, 14}), 0, 1e-3);
    // The angle is taken between two lines, each given by its start and end. Here the first points
    // left and the second up, which makes 90 degrees; above, both point up and the angle is 0.
    EXPECT_NEAR(MapHomeIndicator::CalcAngle({10, 0}, {0, 0}, {0, 0}, {0, 4}), 90, 1e-2);
    indicator->GoToCastle();
    // The jump moves the view itself and does not need the grid, which is still switched off here.
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), (Vector2{120, 600}));
}

}  // namespace zolt::test
