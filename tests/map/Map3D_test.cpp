// The 3D map's controller, grid and pool on a small scene of their own: the rebuild around the
// position under the camera, centring, the tile lookups, the pool's free lists and templates,
// the models' materials, and the grid arithmetic with the map container's scale.
#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/GridHelperClass.h"
#include "map/AR/MapAsset.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MapHooks.h"
#include "map/MonsterCacheResource.h"
#include "map/WonderCacheResource.h"
#include "engine/Preferences.h"
#include "map/MapCacheResource.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using AR::MapAssetType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A model with one mesh and one skinned renderer, of the given kind.
engine::ObjectTemplate ModelTemplate(MapAssetType kind) {
    return [kind](GameObject& parent) {
        GameObject& o = parent.AddChild("Model");
        auto* asset = o.AddComponent<AR::MapAsset>();
        asset->m_MapAssetType = kind;
        asset->meshRenderers.emplace_back(o.AddComponent<engine::MeshRenderer>());
        asset->skinnedMeshRenderers.emplace_back(
            o.AddChild("Skin").AddComponent<engine::SkinnedMeshRenderer>());
        return &o;
    };
}

class Map3DTest : public EngineTest {
protected:
    // The 3D map's objects as the game scene sets them, inactive until `Open`.
    Map3DTest() {
        Game::Instance().User = nullptr;
        root = &MakeObject("AR Map");
        root->SetActive(false);
        GameObject& cameraObject = root->AddChild("AR Camera");
        camera = cameraObject.AddComponent<engine::Camera>();
        container = &root->AddChild("Map Container");
        parent = &container->AddChild("Map Parent");
        unused = &root->AddChild("Unused Assets");
        controller = root->AddComponent<AR::MapController>();
        controller->arCamera = camera;
        controller->mapContainer = container;
        controller->mapParent = parent;
        controller->unusedAssetsContainer = unused;
        grid = root->AddComponent<AR::GridHelperClass>();
        pool = root->AddComponent<AR::PoolManager>();
        pool->prefabs = {&AR::WorldTile::BuildTemplate, ModelTemplate(MapAssetType::Castle1),
                         ModelTemplate(MapAssetType::CastleShield)};
        pool->prefabDetails = {{"Tile", "", MapAssetType::EmptyTile},
                               {"Castle", "", MapAssetType::Castle1},
                               {"Second tile", "", MapAssetType::EmptyTile}};
        cells = root->AddComponent<AR::CellSubscriptionManager>();
    }
    ~Map3DTest() override { Game::Instance().User = nullptr; }

    void Open() { root->SetActive(true); }
    void CentreOn(Vector2 g) { controller->CenterGridPosition(g); }

    std::set<std::pair<float, float>> TilePositions() const {
        std::set<std::pair<float, float>> out;
        for (const auto& tile : controller->usedTiles)
            out.insert({tile->GetGridPosition().x, tile->GetGridPosition().y});
        return out;
    }

    GameObject* root = nullptr;
    GameObject* container = nullptr;
    GameObject* parent = nullptr;
    GameObject* unused = nullptr;
    engine::Camera* camera = nullptr;
    AR::MapController* controller = nullptr;
    AR::GridHelperClass* grid = nullptr;
    AR::PoolManager* pool = nullptr;
    AR::CellSubscriptionManager* cells = nullptr;
    engine::LogCapture log;
};

TEST_F(Map3DTest, TheRebuildKeepsAnElevenSquareOfStaggeredTilesAroundTheView) {
    controller->refreshOnEnable = true;
    Open();
    // Enabled before the grid starts: a buffer of 0, only the reference position's tile (no user:
    // the reference is (0, 0), even).
    EXPECT_FALSE(controller->refreshOnEnable);
    EXPECT_EQ(TilePositions(), (std::set<std::pair<float, float>>{{0, 0}}));
    Step();
    EXPECT_EQ(grid->GridBufferSize(), (Vector2{10, 10}));
    EXPECT_EQ(grid->GridBoundsSize(), (Vector2{2.5f, 2.5f}));

    const struct {
        Vector2 view;
        std::size_t tiles;
    } squares[] = {{{700, 1500}, 61}, {{701, 1500}, 60}, {{-3, -8}, 60}, {{16383, 16383}, 61}};
    for (const auto& c : squares) {
        CentreOn(c.view);
        Step();
        EXPECT_EQ(controller->usedTiles.size(), c.tiles) << c.view.x;
        for (const auto& [x, y] : TilePositions()) {
            EXPECT_EQ(static_cast<int>(x + y) % 2, 0) << x << "," << y;
            EXPECT_LE(std::abs(x - c.view.x), 5) << x;
            EXPECT_LE(std::abs(y - c.view.y), 5) << y;
        }
        EXPECT_EQ(controller->currentGridRefencePoint, c.view);
    }

    // One grid step in x: the column that left goes back to the pool, exactly the new column
    // comes from it, and a still map makes nothing.
    CentreOn({700, 1500});
    Step();
    const auto before = TilePositions();
    GameObject* lastMade = pool->LastClone();
    CentreOn({701, 1500});
    Step();
    const auto after = TilePositions();
    std::vector<std::pair<float, float>> gone, came;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(gone));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(came));
    EXPECT_EQ(gone.size(), 6u);
    for (const auto& p : gone) EXPECT_EQ(p.first, 695);
    EXPECT_EQ(came.size(), 5u);
    for (const auto& p : came) EXPECT_EQ(p.first, 706);
    EXPECT_EQ(pool->LastClone(), lastMade);  // reused, none made
    EXPECT_EQ(pool->FreeCount(MapAssetType::EmptyTile), 1u);
    EXPECT_EQ(controller->colMin, 696);
    EXPECT_EQ(controller->rowMax, 1505);
    Step();
    EXPECT_EQ(TilePositions(), after);
    EXPECT_EQ(pool->FreeCount(MapAssetType::EmptyTile), 1u);

    // Parked tiles: off screen, inactive, under the unused container, marked.
    GameObject* parked = nullptr;
    for (std::size_t i = 0; i < unused->childCount(); ++i)
        if (!unused->GetChild(i)->activeSelf()) parked = unused->GetChild(i);
    ASSERT_NE(parked, nullptr);
    ExpectNear(parked->transform().position(), {0, -10000, 0});
    EXPECT_TRUE(parked->GetComponent<AR::WorldTile>()->markedForRepool);
    // Tiles in use: under the map parent at their world position, turned 45 degrees.
    AR::WorldTile* tile = controller->GetWorldTile({702, 1500});
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->gameObject().parent(), parent);
    ExpectNear(tile->gameObject().transform().localPosition(), {702, 0, 1500});
    ExpectNear(tile->gameObject().transform().localEulerAngles(), {0, 45, 0});
    EXPECT_EQ(tile->gameObject().tag(), "KingdomTile");
}

TEST_F(Map3DTest, CentringLookupsAndClosing) {
    Open();
    Step();
    // Built from no tile at all around (0, 0): the origin gets its tile too.
    EXPECT_EQ(controller->usedTiles.size(), 61u);
    EXPECT_NE(controller->GetWorldTile({0, 0}), nullptr);
    CentreOn({100.7f, 200.2f});
    ExpectNear(parent->transform().localPosition(), {-100, 0, -200});
    Step();
    EXPECT_EQ(controller->currentGridRefencePoint, (Vector2{100, 200}));
    // Display coordinates: kingdom-local in the displayed kingdom (no table: (0, 0)).
    controller->CenterGridPosition(10, 20, 999);
    ExpectNear(parent->transform().localPosition(), {0, 0, 0});
    controller->GoToPosition({-4, 0, -6});
    ExpectNear(parent->transform().localPosition(), {-4, 0, -6});
    Step();

    EXPECT_NE(controller->GetWorldTile({4, 6}), nullptr);
    EXPECT_EQ(controller->GetWorldTile({5, 6}), nullptr);  // odd: no tile there

    controller->PrepareToClose();
    EXPECT_TRUE(controller->isClosing);
    EXPECT_TRUE(controller->usedTiles.empty());
    EXPECT_EQ(controller->GetWorldTile({4, 6}), nullptr);
    EXPECT_EQ(pool->FreeCount(MapAssetType::EmptyTile), 61u);
    Step();
    EXPECT_TRUE(controller->usedTiles.empty());  // closing: frames change nothing
    // Enabled again: building resumes.
    root->SetActive(false);
    Open();
    Step();
    EXPECT_FALSE(controller->isClosing);
    EXPECT_EQ(controller->usedTiles.size(), 61u);
    EXPECT_EQ(pool->FreeCount(MapAssetType::EmptyTile), 0u);
}

TEST_F(Map3DTest, TilesShowTheCachedRecordOrAnEmptyOne) {
    Open();
    Step();
    auto castle = std::make_shared<CastleCacheResource>(
        ParseJson(R"({"x": 2, "y": 4, "name": "Knight", "level": 3})"));
    cells->AddMapCacheResource(castle);
    // Shown at once on the tile in use there.
    ASSERT_NE(controller->GetWorldTile({2, 4}), nullptr);
    EXPECT_EQ(controller->GetWorldTile({2, 4})->GetCacheResource(), castle);

    // Set up afresh, a tile takes the cached record; a position with none an empty record of its
    // own, not put into the cache.
    controller->PrepareToClose();
    root->SetActive(false);
    Open();
    Step();
    EXPECT_EQ(controller->GetWorldTile({2, 4})->GetCacheResource(), castle);
    const auto& empty = controller->GetWorldTile({3, 3})->GetCacheResource();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GridPosition(), (Vector2{3, 3}));
    EXPECT_EQ(empty->Cell(), (Vector2{0, 0}));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({3, 3}), nullptr);
}

TEST_F(Map3DTest, ThePoolReusesItsObjectsAndRefusesUnknownKinds) {
    Open();
    // The second template of a kind is refused, the first kept.
    Step();
    EXPECT_EQ(log.Count("A second pool template of type EmptyTile ignored"), 1u);
    controller->PrepareToClose();

    // None free: a new copy under the unused container at (0, -1000, 0).
    AR::MapAsset* model = pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Castle1);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameObject().parent(), unused);
    ExpectNear(model->gameObject().transform().position(), {0, -1000, 0});
    EXPECT_EQ(pool->LastClone(), &model->gameObject());
    EXPECT_FALSE(pool->hasKey(MapAssetType::Castle1));

    // Returned twice, listed once; taken again, the same object, unchanged.
    pool->AddObjectInPool(MapAssetType::Castle1, model->gameObject());
    pool->AddObjectInPool(MapAssetType::Castle1, model->gameObject());
    EXPECT_TRUE(pool->hasObjectOfType(MapAssetType::Castle1));
    EXPECT_EQ(pool->FreeCount(MapAssetType::Castle1), 1u);
    EXPECT_EQ(pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Castle1), model);
    EXPECT_TRUE(pool->hasKey(MapAssetType::Castle1));
    EXPECT_FALSE(pool->hasObjectOfType(MapAssetType::Castle1));

    // No template for the kind.
    EXPECT_EQ(pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Gold), nullptr);
    EXPECT_EQ(log.Count("No object of type: Gold found"), 1u);
    EXPECT_EQ(pool->GetObjectOfType<AR::MapAsset>(MapAssetType::EffectSmoke), nullptr);
    EXPECT_EQ(log.Count("No object of type: EffectSmoke found"), 1u);
    // The template's copy lacks the component asked for.
    EXPECT_EQ(pool->GetObjectOfType<AR::MapAsset>(MapAssetType::EmptyTile), nullptr);
    // A free object the scene destroyed is skipped.
    AR::MapAsset* doomed = pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Castle1);
    doomed->Repool();
    engine::Object::DestroyImmediate(&doomed->gameObject());
    EXPECT_FALSE(pool->hasObjectOfType(MapAssetType::Castle1));
    EXPECT_NE(pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Castle1), nullptr);
}

TEST_F(Map3DTest, ModelsFadeAndTintThroughTheirOwnMaterials) {
    Open();
    Step();
    AR::MapAsset* model = pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Castle1);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsInitialised());
    model->gameObject().transform().SetLocalEulerAngles({0, 30, 0});
    model->Set(*parent, {1, 0, 2});
    ASSERT_EQ(model->ObjectMaterials().size(), 2u);
    EXPECT_EQ(model->gameObject().parent(), parent);
    ExpectNear(model->gameObject().transform().localPosition(), {1, 0, 2});
    ExpectNear(model->gameObject().transform().localEulerAngles(), {0, 0, 0});
    // Each renderer's own instance.
    EXPECT_EQ(model->ObjectMaterials()[0], model->meshRenderers[0]->sharedMaterial());
    EXPECT_EQ(model->ObjectMaterials()[0]->name, "Default (Instance)");

    model->SetVisibility(0.4f);
    model->SetColor({0, 1, 0, 1});
    for (const auto& m : model->ObjectMaterials()) {
        EXPECT_FLOAT_EQ(m->GetFloat("_SliceAmount"), 0.4f);
        EXPECT_EQ(m->GetColor("_Color"), (engine::Color{0, 1, 0, 1}));
    }
    model->Repool();
    for (const auto& m : model->ObjectMaterials()) {
        EXPECT_FLOAT_EQ(m->GetFloat("_SliceAmount"), 0);
        EXPECT_EQ(m->GetColor("_Color"), engine::Color::White());
    }
    EXPECT_EQ(model->gameObject().parent(), container);
    ExpectNear(model->gameObject().transform().position(), {0, -10000, 0});
    EXPECT_FALSE(model->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount(MapAssetType::Castle1), 1u);

    // A tile's models go back with it.
    AR::WorldTile* tile = controller->GetWorldTile({0, 0});
    ASSERT_NE(tile, nullptr);
    AR::MapAsset* shield = pool->GetObjectOfType<AR::MapAsset>(MapAssetType::Castle1);
    shield->Set(tile->gameObject(), {});
    tile->usedAssets.emplace_back(shield);
    tile->Reset();
    EXPECT_TRUE(tile->usedAssets.empty());
    EXPECT_EQ(pool->FreeCount(MapAssetType::Castle1), 1u);
    EXPECT_FALSE(shield->gameObject().activeSelf());
}

TEST_F(Map3DTest, GridArithmeticFollowsTheContainersScale) {
    Open();
    Step();
    const struct {
        float scale;
        Vector2 grid;
        Vector3 world;
        Vector3 back;
        Vector2 backGrid;
    } cases[] = {
        {1, {3, 4}, {3, 0, 4}, {3.9f, 0, 4.9f}, {3, 4}},
        {2, {3, 4}, {6, 0, 8}, {6.5f, 0, 8.5f}, {3, 4}},
        {2, {-3, 4}, {-6, 0, 8}, {-7.9f, 0, 8.5f}, {-3, 4}},  // toward zero
        {0.5f, {10, 20}, {5, 0, 10}, {5.2f, 0, 10.2f}, {10, 20}},
        {0, {3, 4}, {0, 0, 0}, {6, 0, 8}, {0, 0}},  // no division by zero
    };
    for (const auto& c : cases) {
        container->transform().SetLocalScale({c.scale, 1, 1});
        ExpectNear(grid->GridToWorld(c.grid), c.world);
        EXPECT_EQ(grid->tileMultiplier, c.scale);
        EXPECT_EQ(grid->WorldToGrid(c.back), c.backGrid) << c.scale;
    }
    container->transform().SetLocalScale({1, 1, 1});
    // The bounds square is 2.5 x 2.5 around the grid position, corners truncated.
    EXPECT_FALSE(grid->IsOutOfBounds({100, 0, 200}, {100, 200}));
    EXPECT_FALSE(grid->IsOutOfBounds({101, 0, 199}, {100, 200}));
    EXPECT_TRUE(grid->IsOutOfBounds({102, 0, 200}, {100, 200}));
    EXPECT_FALSE(grid->IsOutOfBounds({100, 0, 198}, {100, 200}));
    EXPECT_TRUE(grid->IsOutOfBounds({100, 0, 197}, {100, 200}));
    EXPECT_FALSE(grid->IsOutOfBuffer({105, 0, 195}, {100, 200}));
    EXPECT_TRUE(grid->IsOutOfBuffer({106, 0, 200}, {100, 200}));
    // The measured view is logged; the counts stay 5 x 5.
    EXPECT_EQ(log.Count("TOp: "), 1u);
    EXPECT_EQ(grid->nrOfTilesOnWidth, 5);
}

const std::type_info& KindOf(const MapCacheResource& record) {
    return typeid(record);
}

// The pushes in the 3D modes fill the 3D cache, and through it the tiles in use.
TEST_F(Map3DTest, PushesFillTheThreeDimensionalCacheAndItsTiles) {
    std::vector<std::string> marches;
    MapHooks::AddMarch = [&](const engine::Json& march) { marches.push_back(march.Write()); };
    Open();
    CentreOn({300, 400});
    Step();
    controller->HandleOnMapEvent(ParseJson(R"({"zoneSubscribe": {
        "castles": [{"x": 300, "y": 400, "name": "Knight", "level": 4}],
        "marches": [{"id": 7}],
        "resources": [{"x": 302, "y": 400, "type": 1, "level": 2}],
        "gatherings": [{"x": 304, "y": 400, "type": 2, "level": 3}],
        "monsters": [{"x": 298, "y": 400, "type": 1, "level": 5}],
        "forts": [{"x": 296, "y": 400, "type": 1, "level": 1}],
        "wonders": [{"x": 300, "y": 402}], "zoneId": 51237},
        "refreshMarch": {"id": 8}})"));  // cell (37, 25), subscribed by the frame check
    const struct {
        Vector2 at;
        const std::type_info& kind;
    } shown[] = {{{300, 400}, typeid(CastleCacheResource)},
                 {{302, 400}, typeid(GatherPointCacheResource)},
                 {{304, 400}, typeid(GatheringCacheResource)},
                 {{298, 400}, typeid(MonsterCacheResource)},
                 {{300, 402}, typeid(WonderCacheResource)}};
    for (const auto& c : shown) {
        const auto record = cells->GetMapCacheResourceForPosition(c.at);
        ASSERT_NE(record, nullptr) << c.at.x;
        EXPECT_EQ(KindOf(*record), c.kind) << c.at.x;
        EXPECT_EQ(controller->GetWorldTile(c.at)->GetCacheResource(), record) << c.at.x;
    }
    // The zone's marches and forts are the 2D map's; its "refreshMarch" goes to the manager.
    EXPECT_EQ(cells->CachedResources().size(), 5u);
    EXPECT_EQ(marches, (std::vector<std::string>{R"({"id":8})"}));
    // A zone of a cell the 3D map does not subscribe (late for a dropped cell) leaves nothing.
    controller->HandleOnMapEvent(ParseJson(
        R"({"zoneSubscribe": {"castles": [{"x": 300, "y": 420}], "zoneId": 9}})"));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({300, 420}), nullptr);
    EXPECT_EQ(log.Count("Push onMap: zone 9 is not subscribed by the 3D map; its content dropped"),
              1u);

    // A castle where a monster is cached replaces it; one where a castle is cached updates it.
    const auto castle = cells->GetMapCacheResourceForPosition({300, 400});
    controller->HandleOnRefreshTileEvent(ParseJson(R"({
        "castle": {"x": 298, "y": 400, "name": "Rook", "level": 9},
        "fort": {"x": 306, "y": 400, "type": 1, "level": 1}})"));
    const auto replaced = cells->GetMapCacheResourceForPosition({298, 400});
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(KindOf(*replaced), typeid(CastleCacheResource));
    EXPECT_EQ(controller->GetWorldTile({298, 400})->GetCacheResource(), replaced);
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({306, 400}), nullptr);
    controller->HandleOnRefreshTileEvent(
        ParseJson(R"({"castle": {"x": 300, "y": 400, "level": 11}})"));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({300, 400}), castle);
    EXPECT_EQ(castle->Level, 11);

    // An empty tile: the record goes from cache and tile, and the tile set up there again later
    // shows plain terrain.
    controller->HandleOnRefreshTileEvent(ParseJson(R"({"emptyTile": {"x": 300, "y": 400}})"));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({300, 400}), nullptr);
    EXPECT_EQ(controller->GetWorldTile({300, 400})->GetCacheResource(), nullptr);
    CentreOn({340, 400});
    Step();
    CentreOn({300, 400});
    Step();
    const auto terrain = controller->GetWorldTile({300, 400})->GetCacheResource();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(KindOf(*terrain), typeid(MapCacheResource));

    // The onboarding monster's position is kept; the monster itself is cached.
    engine::Preferences::DeleteAll();
    controller->HandleOnRefreshTileEvent(ParseJson(R"({"type": "monster", "onboarding": true,
        "x": 12, "y": 30, "monster": {"x": 296, "y": 400, "type": 2, "level": 1}})"));
    EXPECT_EQ(engine::Preferences::GetInt("OnboardingMonsterSpanedX"), 12);
    EXPECT_EQ(engine::Preferences::GetInt("OnboardingMonsterSpanedY"), 30);
    EXPECT_FALSE(engine::Preferences::HasKey("OnboardingMonsterSpanedK"));
    ASSERT_NE(cells->GetMapCacheResourceForPosition({296, 400}), nullptr);

    // Closing: pushes change nothing.
    controller->PrepareToClose();
    controller->HandleOnMapEvent(
        ParseJson(R"({"zoneSubscribe": {"castles": [{"x": 310, "y": 400}]}, "refreshMarch": {}})"));
    controller->HandleOnRefreshTileEvent(ParseJson(R"({"castle": {"x": 312, "y": 400}})"));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({310, 400}), nullptr);
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({312, 400}), nullptr);
    EXPECT_EQ(marches.size(), 1u);
    engine::Preferences::DeleteAll();
    MapHooks::AddMarch = nullptr;
}

}  // namespace
}  // namespace zolt::test
