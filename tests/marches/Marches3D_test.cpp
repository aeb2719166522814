// The marches of the 3D map in the game scene: the pooled object of each kind under the map's
// parent, the forest timing and the place along the way, refreshes by "updatedAt", the arrival
// (back to the pool, the target tile shines, a selection of it ended and its details closed), the
// clearing, and a tap that selects the march and opens its details.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "map/AR/MapAsset.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "map/CastleCacheResource.h"
#include "map/MapHooks.h"
#include "map/TouchHandlerModule.h"
#include "marches/AR/MarchObject.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchDetailsWindow.h"
#include "marches/MarchManager.h"
#include "marches/support/MarchJson.h"
#include "support/ExpectNear.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using AR::MapAssetType;
using AR::MarchObject;
using engine::Vector2;
using engine::Vector3;
using Travel = AR::MarchTravelType;

// Feeds march records as JSON through the map's hook to the march manager, then checks the
// MarchObject found under the record's id. Time advances in two ways: Step runs whole frames of
// the scene, 30 to the second, while UpdateMarch moves one march by the seconds given. Arrival has
// two stages, which the tests keep apart: the update that uses up the time leaves the march
// inactive at its target, and the next Step returns its object to the pool. The expected forest
// times depend on the war zone radius of 50 set in the constructor.
class Marches3D : public PushTest {
protected:
    Marches3D() {
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1, "name": "Me", "x": 700, "y": 1500, "k": 1, "allianceId": 0})"));
        Game::Instance().WarZoneRadius = 50;
        GameManager::ViewMapMode = ViewMapMode::Normal3D;
        view = hub->uiComponents->arKingdomView.get();
        view->SetActive(true);
        Step();
        // Fetched only once the view is active and has run a frame. A constructor cannot use
        // gtest's ASSERT macros, which return from the function, so each test checks the
        // controller for null itself.
        controller = AR::MapController::Instance();
        pool = AR::PoolManager::Instance();
    }
    // The view mode is a static of GameManager and would carry over into the next test. The
    // selection is dropped so that it does not outlast the marches made here.
    ~Marches3D() override {
        if (view) view->SetActive(false);
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        hub->arLastSelectedMarch = nullptr;
        UIModal::HideAll();
    }

    static MarchManager& Manager() { return *MarchManager::Instance(); }
    // Through the map's slot, as the map pushes hand marches over.
    static MarchObject* Add(const std::string& json) {
        // The text is parsed twice: once for the map, and once into a separate record that only
        // serves to read the id. The result is null when no march is listed under that id, which
        // the test of the types without a model relies on.
        MapHooks::AddMarch(ParseJson(json));
        const auto record = MarchCacheResource(ParseJson(json));
        return Manager().FindMarch3D(record.MarchID());
    }
    // Grid y becomes world z at height 0, one unit to the tile: {702, 1500} lies at (702, 0,
    // 1500).
    Vector3 Ground(Vector2 grid) const { return {grid.x, 0, grid.y}; }
    static Vector3 At(const MarchObject& march) {
        return march.gameObject().transform().localPosition();
    }

    engine::GameObject* view = nullptr;
    AR::MapController* controller = nullptr;
    AR::PoolManager* pool = nullptr;
};

// With the forest of radius 50 around (256, 512).
TEST_F(Marches3D, MarchesSlowDownInTheForestAndArriveOnTime) {
    ASSERT_NE(controller, nullptr);
    // First row: the way is 200 tiles long, entering the circle at y = 462 and leaving at 562, so
    // p = 62/200 = 0.31 and q = 162/200 = 0.81. A tile inside takes eight times as long as one
    // outside, giving 62 + 8 * 100 + 38 = 900 shares of the 450 s, half a second each: the edge at
    // 31 s, out again at 431 s, and 19 s more to the target.
    const struct {
        Vector2 from, to;
        float realTime;
        Travel travel;
        // A way that crosses the edge once fills only p and t1. Second row: 0.62 of it is slow, so
        // the weights sum to 0.62 * 8 + 0.38 = 5.34 and the edge comes after 100 * 4.96 / 5.34 =
        // 92.88 s. In the third row the fast 0.38 comes first and takes 100 * 0.38 / 5.34 = 7.12
        // s. Without a crossing all four stay 0.
        float p, q, t1, t2;
        std::vector<std::pair<float, float>> progress;  // seconds, fraction of the way
    } marches[] = {
        {{256, 400},
         {256, 600},
         450,
         Travel::SlowedMiddle,
         0.31f,
         0.81f,
         31,
         431,
         {{31, 0.31f}, {231, 0.56f}, {431, 0.81f}, {440.5f, 0.905f}}},
        // Crawls out of the forest over 62 of 100 tiles, then speeds up at the edge.
        {{256, 500},
         {256, 600},
         100,
         Travel::StartsSlow,
         0.62f,
         0,
         100 * 0.62f * 8 / 5.34f,
         0,
         {{46.44f, 0.31f}, {92.88f, 0.62f}, {96.44f, 0.81f}}},
        {{256, 600},
         {256, 500},
         100,
         Travel::EndsSlow,
         0.38f,
         0,
         100 * 0.38f / 5.34f,
         0,
         {{100 * 0.38f / 5.34f, 0.38f}}},
        // Outside and missing the circle: uniform.
        {{100, 400}, {150, 420}, 60, Travel::Default, 0, 0, 0, 0, {{15, 0.25f}, {45, 0.75f}}},
        {{250, 500}, {260, 500}, 40, Travel::AllSlow, 0, 0, 0, 0, {{10, 0.25f}}},
    };
    std::uint64_t id = 1;
    for (const auto& c : marches) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        MarchObject* march = Add(MarchJson(id++, 1, c.from, c.to, c.realTime, c.realTime));
        ASSERT_NE(march, nullptr);
        const AR::MarchDetails& d = march->Details();
        EXPECT_EQ(d.travelType, c.travel);
        EXPECT_NEAR(d.intersectionDistancePercent, c.p, 1e-4);
        EXPECT_NEAR(d.secondIntersectionDistancePercent, c.q, 1e-4);
        EXPECT_NEAR(d.intersectionTimePassed, c.t1, 1e-2);
        EXPECT_NEAR(d.secondIntersectionTimePassed, c.t2, 1e-2);
        const Vector3 way = Ground(c.to) - Ground(c.from);
        ExpectNear(d.totalTravel, way);
        // Started at the start, facing the target.
        ExpectNear(At(*march), Ground(c.from));
        ExpectNear(march->gameObject().transform().localRotation() * Vector3{0, 0, 1},
                   way.Normalized(), 1e-4f);
        float t = 0;
        for (const auto& [seconds, fraction] : c.progress) {
            // The table counts seconds from the start, but UpdateMarch takes the time since the
            // last call: the first row is fed 31, 200, 200 and 9.5 s.
            march->UpdateMarch(seconds - t);
            t = seconds;
            // The tolerance covers the table's rounded seconds: 0.004 s at 5.34 tiles a second is
            // about 0.02 tiles.
            ExpectNear(At(*march), Ground(c.from) + way * fraction, 0.05f);
            EXPECT_TRUE(march->IsActive());
        }
        // The rest of the time, 9.5 s in the first row, brings the march in. TimePassed is back at
        // 0 while the object still stands at the target, so a 0 alone does not mean that a march
        // has just begun.
        march->UpdateMarch(c.realTime - t);
        EXPECT_FALSE(march->IsActive());
        EXPECT_EQ(march->TimePassed(), 0);
        ExpectNear(At(*march), Ground(c.to));
    }
}

TEST_F(Marches3D, TheTimeLeftStartsFromTheServersAndZeroCompletesAtOnce) {
    ASSERT_NE(controller, nullptr);
    // The time left comes before the total, so this march appears with 15 of its 60 s behind it.
    // The thirty frames below take one second off the 45.
    MarchObject* march = Add(MarchJson(1, 1, {700, 1500}, {702, 1500}, 45, 60));
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->TimeLeft(), 45);
    EXPECT_EQ(march->TotalTime(), 60);
    Step(30);
    EXPECT_NEAR(march->TimeLeft(), 44, 1e-3);
    // Nothing left, or no time at all: done on the first frame, at the target.
    for (const auto& json : {MarchJson(2, 1, {700, 1500}, {702, 1500}, 0, 60),
                             MarchJson(3, 1, {700, 1500}, {702, 1500}, -5, 60),
                             MarchJson(4, 1, {700, 1500}, {702, 1500}, 0, 0),
                             MarchJson(5, 1, {700, 1500}, {702, 1500}, 10, -10)}) {
        MarchObject* done = Add(json);
        ASSERT_NE(done, nullptr);
        // One frame's time must do for all four. The last record has 10 s left of a total of -10
        // and must still end at the target, not at a point worked out from that ratio.
        done->UpdateMarch(1.0f / 30);
        EXPECT_FALSE(done->IsActive()) << json;
        ExpectNear(At(*done), Ground({702, 1500}));
    }
}

TEST_F(Marches3D, EachKindTakesItsPooledModelUnderTheMapParent) {
    ASSERT_NE(controller, nullptr);
    const struct {
        int type;
        MapAssetType kind;
    } kinds[] = {{1, MapAssetType::MarchAttack},  {6, MapAssetType::MarchAttack},
                 {9, MapAssetType::MarchAttack},  {10, MapAssetType::MarchAttack},
                 {11, MapAssetType::MarchAttack}, {12, MapAssetType::MarchAttack},
                 {13, MapAssetType::MarchAttack}, {2, MapAssetType::MarchGather},
                 {3, MapAssetType::MarchGather},  {7, MapAssetType::MarchGather},
                 {8, MapAssetType::MarchGather},  {4, MapAssetType::MarchScout},
                 {5, MapAssetType::MarchScout},   {14, MapAssetType::MarchRally}};
    for (const auto& c : kinds) {
        // The ids 101 to 114 differ, so no march refreshes another and all fourteen stay listed
        // for the count below.
        MarchObject* march = Add(MarchJson(100 + c.type, c.type, {700, 1500}, {710, 1500}, 9, 9));
        ASSERT_NE(march, nullptr) << c.type;
        EXPECT_EQ(march->mapAssetType(), c.kind) << c.type;
        EXPECT_EQ(march->gameObject().parent(), controller->MapParent());
        EXPECT_EQ(march->gameObject().tag(), Constants::TAG_KINGDOM_MARCH);
        EXPECT_EQ(march->gameObject().layer(), Constants::ARLayer());
        EXPECT_TRUE(march->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(Manager().MArMarches().size(), 14u);
    // No 3D kind: nothing shown.
    for (const int type : {0, -1, -2, 15})
        EXPECT_EQ(Add(MarchJson(200, type, {1, 1}, {2, 2}, 5, 5)), nullptr);
    EXPECT_EQ(Manager().MArMarches().size(), 14u);
}

TEST_F(Marches3D, ARepeatedRecordGoesOnAndANewerOneRestarts) {
    ASSERT_NE(controller, nullptr);
    MarchObject* march = Add(MarchJson(7, 1, {700, 1500}, {710, 1500}, 50, 60, "a"));
    ASSERT_NE(march, nullptr);
    Step(30);
    // About 11 s: 60 - 50 = 10 at the start and one from the thirty frames. No frame runs before
    // the comparison, so the values must match exactly; a restart would put the march back to 10.
    const float passed = march->TimePassed();
    EXPECT_EQ(Add(MarchJson(7, 1, {700, 1500}, {710, 1500}, 50, 60, "a")), march);
    EXPECT_EQ(Add(MarchJson(7, 1, {700, 1500}, {710, 1500}, 50, 60, "")), march);
    EXPECT_EQ(march->TimePassed(), passed);
    // A newer one: the same object, set up again from the record.
    EXPECT_EQ(Add(MarchJson(7, 2, {710, 1500}, {700, 1500}, 30, 60, "b")), march);
    // 60 - 30 = 30, with the earlier progress dropped. The object is kept even though type 2 takes
    // the gathering model when the march is new.
    EXPECT_EQ(march->TimePassed(), 30);
    EXPECT_EQ(march->marchCacheResource->TimeStamp(), "b");
    EXPECT_EQ(Manager().MArMarches().size(), 1u);
}

TEST_F(Marches3D, ArrivedMarchesGoBackToThePoolAndTheirTargetShines) {
    ASSERT_NE(controller, nullptr);
    AR::WorldTile* target = controller->GetWorldTile({700, 1500});
    ASSERT_NE(target, nullptr);
    target->UpdateTile(std::make_shared<CastleCacheResource>(
        ParseJson(R"({"x": 700, "y": 1500, "name": "Rook", "level": 3})")));
    const auto tint = [&] {
        return target->usedAssets.front()->ObjectMaterials().front()->GetColor(
            AR::MapAsset::kColor);
    };
    // Only this march ends on the castle's tile. The scout beside it has 60 s to go and shows that
    // an arrival leaves other marches alone and that free objects are counted by kind.
    MarchObject* march = Add(MarchJson(1, 1, {704, 1500}, {700, 1500}, 1, 1));
    MarchObject* other = Add(MarchJson(2, 4, {704, 1500}, {702, 1500}, 60, 60));
    ASSERT_NE(march, nullptr);
    // Twenty frames are about 0.67 s of the 1 s. Finishing the march by hand afterwards, without a
    // frame of the scene, lets the test see it arrived but still listed.
    Step(20);
    EXPECT_TRUE(march->IsActive());
    march->UpdateMarch(1);  // arrives
    EXPECT_FALSE(march->IsActive());
    EXPECT_EQ(Manager().MArMarches().size(), 2u);
    Step();  // back to the pool, the target blinking
    EXPECT_EQ(Manager().MArMarches().size(), 1u);
    EXPECT_EQ(Manager().FindMarch3D(1), nullptr);
    EXPECT_FALSE(march->gameObject().activeSelf());
    EXPECT_EQ(march->gameObject().parent(), controller->UnusedAssetsContainer());
    ExpectNear(march->gameObject().transform().position(), Constants::OFFSCREEN_POSITION);
    EXPECT_EQ(pool->FreeCount(MapAssetType::MarchAttack), 1u);
    Step(9);  // 0.3 s: highlighted
    EXPECT_NEAR(tint().r, 0, 0.1f);
    EXPECT_NEAR(tint().g, 1, 0.1f);
    // The pool hands the same object to the next march of the kind.
    EXPECT_EQ(Add(MarchJson(3, 6, {700, 1500}, {704, 1500}, 9, 9)), march);
    // Type 6 shares the attack model with type 1, so the one free object is in use again.
    EXPECT_EQ(pool->FreeCount(MapAssetType::MarchAttack), 0u);
    // Cleared: all back to the pool.
    MapHooks::ClearMarches();
    // Neither march had arrived, so clearing does not wait for the end of the way.
    EXPECT_TRUE(Manager().MArMarches().empty());
    EXPECT_FALSE(other->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount(MapAssetType::MarchAttack), 1u);
    EXPECT_EQ(pool->FreeCount(MapAssetType::MarchScout), 1u);
}

// The details window of a 3D march closes when it arrives, without showing its whole travel time
// again, and the pooled object handed to the next march selects nothing.
TEST_F(Marches3D, AnArrivedMarchClosesItsDetailsAndItsPooledObjectSelectsNoOther) {
    ASSERT_NE(controller, nullptr);
    MarchObject* march = Add(MarchJson(1, 1, {704, 1500}, {700, 1500}, 2, 2));
    ASSERT_NE(march, nullptr);
    hub->arLastSelectedMarch = march;
    engine::GameObject& details = hub->uiModals->marchDetails->gameObject();
    const auto* window = details.GetComponent<MarchDetailsWindow>();
    ASSERT_NE(window, nullptr);
    UIModal::Show(&details, 0);
    Step();
    ASSERT_TRUE(details.activeSelf());
    const std::string first = window->timeLeftLabel->text();
    // Once the label has moved on from its first text, that text must not return. It would if the
    // time passed went back to 0 with the window still open.
    bool counted = false;
    // The march needs about 60 frames. The limit of 200 ends the loop if the window never closes,
    // and the check of the window below then fails.
    for (int frame = 0; frame < 200 && details.activeSelf(); ++frame) {
        Step();
        const std::string shown = window->timeLeftLabel->text();
        if (shown != first) counted = true;
        EXPECT_FALSE(counted && shown == first) << "frame " << frame << ": " << shown;
    }
    // The check in the loop needs a change first, so a label that never moved would pass it
    // unnoticed.
    EXPECT_TRUE(counted);
    EXPECT_FALSE(details.activeSelf());
    EXPECT_EQ(hub->arLastSelectedMarch.get(), nullptr);

    // The same object travels for another player now: no window, no selection, no target.
    ASSERT_EQ(Add(MarchJson(2, 1, {700, 1500}, {710, 1500}, 30, 30)), march);
    Step(3);
    EXPECT_EQ(hub->arLastSelectedMarch.get(), nullptr);
    EXPECT_EQ(hub->GetLastSelectedMarchCacheResource(), nullptr);
    EXPECT_FALSE(details.activeSelf());

    // Selected again, it closes with the map's clearing too.
    hub->arLastSelectedMarch = march;
    // Most of the 30 s are still to go, so it is the clearing and not an arrival that drops the
    // selection.
    MapHooks::ClearMarches();
    EXPECT_EQ(hub->arLastSelectedMarch.get(), nullptr);
}

TEST_F(Marches3D, ATapSelectsTheMarchAndOpensItsDetails) {
    ASSERT_NE(controller, nullptr);
    auto* router = hub->gameObject().GetComponentInChildren<TouchHandlerModule>();
    ASSERT_NE(router, nullptr);
    hub->uiComponents->fullScreenPreloader->SetActive(false);
    // A march where the interface leaves the map free, the tiles out of the way.
    std::vector<Vector2> places;
    for (const auto& tile : controller->usedTiles) {
        places.push_back(tile->GetGridPosition());
        tile->gameObject().SetActive(false);
    }
    MarchObject* march = nullptr;
    Vector2 at;
    // Tries the tiles' places until one is in view and clear of the interface. The id stays 1, so
    // a single march moves from place to place, and the stamp changes with each try because a
    // repeated one would leave the march where it was.
    for (std::size_t i = 0; i < places.size() && !march; ++i) {
        MarchObject* candidate =
            Add(MarchJson(1, 1, places[i], places[i] + Vector2{0, 1}, 600, 600, std::to_string(i)));
        ASSERT_NE(candidate, nullptr);
        // The collider's centre is local to the march, so it goes to world space and then to the
        // screen. A z of 0 or less is not in front of the camera, whatever x and y say.
        const Vector3 centre =
            candidate->gameObject().transform().TransformPoint(candidate->boxCollider->center());
        const Vector3 screen = controller->ArCamera()->WorldToScreenPoint(centre);
        if (screen.z > 0 && !AR::MapController::CheckForMainUICollision({screen.x, screen.y})) {
            march = candidate;
            at = {screen.x, screen.y};
        }
    }
    ASSERT_NE(march, nullptr);
    // Checks the hit by itself, so that a failure further down points to the touch handling and
    // not to the chosen point.
    ASSERT_EQ(controller->CheckForKingdomCollision(at), &march->gameObject());
    router->OnFingerDown({0, at, {}});
    router->OnFingerUp({0, at, {}});
    EXPECT_EQ(hub->arLastSelectedMarch.get(), march);
    EXPECT_EQ(hub->GetLastSelectedMarchCacheResource(), march->marchCacheResource);
    EXPECT_FLOAT_EQ(hub->GetLastSelectedMarchTimeLeft(), march->TimeLeft());
    // The selection is set as soon as the finger lifts, while the window gets a second of frames
    // to open.
    Step(30);
    EXPECT_TRUE(hub->uiModals->marchDetails->gameObject().activeInHierarchy());

    // A tagged object without a march object: the tap changes nothing.
    hub->arLastSelectedMarch = nullptr;
    engine::GameObject& bare = view->AddChild("Bare");
    bare.SetTag(std::string(Constants::TAG_KINGDOM_MARCH));
    // The earlier selection was dropped first, so one found afterwards could only come from this
    // call.
    MapHooks::TapMarch3D(bare);
    EXPECT_EQ(hub->arLastSelectedMarch.get(), nullptr);
}

}  // namespace
}  // namespace zolt::test
