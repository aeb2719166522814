// The march manager and the 2D march drawing in the game scene: refreshes by "updatedAt", the
// move and the arrival (the target tile shines), the facing, the line, the removal of marches
// outside the subscribed cells, the 3D hand-over, the colliders around a tap, and the march
// slots with the marches-menu button.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/VectorLine.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "map/UIAnimations.h"
#include "map/WorldTile.h"
#include "marches/ActiveReinforcement.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchHooks.h"
#include "marches/MarchLine.h"
#include "marches/MarchManager.h"
#include "marches/Rally.h"
#include "marches/support/MarchJson.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Direction = March::Direction;

// Feeds march records as JSON through the map's slot, runs frames with Step, then reads the
// manager's list and the objects made for it: figure, line, collider, sprite. The manager finds
// marches by id, so a test looks its march up with FindMarch after adding it. The view mode, the
// march hooks and the line camera are static and shared between tests, so the fixture resets them.
// A record takes effect on Add itself; the arrival and the flow of the dashes need frames after
// it.
class MarchDrawingTest : public PushTest {
protected:
    // The view mode must be 2D before the first Add, since in the 3D view marches go to a hook and
    // not to the manager. It is set here as well as on the way out, so that a test does not depend
    // on the one that ran before it.
    MarchDrawingTest() {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        GiveUser(1);
        MarchHooks::Reset();
    }
    // A drawn line leaves VectorLine in its 3D camera mode, as the line test checks. That is
    // static state, so it is put back for the tests that follow.
    ~MarchDrawingTest() override {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        MarchHooks::Reset();
        engine::VectorLine::ResetCamera();
    }

    static MarchManager& Manager() { return *MarchManager::Instance(); }
    // Through the map's slot, as the map pushes hand marches over.
    static void Add(const std::string& json) { MapHooks::AddMarch(ParseJson(json)); }
    // The figure is the animator's object, not the march's root. Its local position is in the
    // units of GridToWorld, so tests compare the two directly.
    static Vector3 FigureAt(const March& march) {
        return march.animator->gameObject().transform().localPosition();
    }
};

TEST_F(MarchDrawingTest, TheSceneListsMarchesUnderTheMapAndARepeatedRecordChangesNothing) {
    ASSERT_NE(MarchManager::Instance(), nullptr);
    Add(MarchJson(5, 1, {100, 100}, {110, 110}, 50, 60, "2027-01-01T10:00:00Z"));
    ASSERT_EQ(Manager().Marches().size(), 1u);
    March* march = Manager().FindMarch(5);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->gameObject().parent(), hub->uiComponents->kindomScrollView.get());
    EXPECT_EQ(march->gameObject().tag(), "KingdomMarch");
    EXPECT_EQ(march->marchCollider->gameObject().parent()->tag(), "KingdomMarch");
    EXPECT_TRUE(march->IsActive());
    // Whole time less time left: 60 - 50 = 10 seconds already on the way.
    EXPECT_FLOAT_EQ(march->TimePassed(), 10);

    Step(3);
    // Kept to tell an ignored record from an applied one: both repeats below would put the march
    // back to 10 if they were taken.
    const float moved = march->TimePassed();
    EXPECT_GT(moved, 10);
    // The same stamp, and no stamp at all: the march goes on undisturbed.
    Add(MarchJson(5, 1, {100, 100}, {110, 110}, 50, 60, "2027-01-01T10:00:00Z"));
    Add(MarchJson(5, 1, {100, 100}, {110, 110}, 50, 60, ""));
    EXPECT_FLOAT_EQ(march->TimePassed(), moved);
    // A later stamp restarts the same object from the new time left.
    Add(MarchJson(5, 6, {110, 110}, {100, 100}, 20, 30, "2027-01-01T10:00:05Z"));
    // The object is reused, so a March pointer held elsewhere survives such a refresh.
    EXPECT_EQ(Manager().FindMarch(5), march);
    EXPECT_EQ(Manager().Marches().size(), 1u);
    // 30 - 20 is 10 again, the same as for the first record, so it is the kind and the time left
    // below that prove the new record was taken.
    EXPECT_FLOAT_EQ(march->TimePassed(), 10);
    EXPECT_EQ(march->cacheResource->MarchType(), March::Type::ReturningAttack);
    EXPECT_FLOAT_EQ(march->TimeLeft(), 20);
}

TEST_F(MarchDrawingTest, AMarchWithNoTimeLeftArrivesOnItsFirstFrameAndItsTargetShines) {
    // The map shown around the target, so that the grid has the target's tile.
    engine::GameObject& view = *hub->uiComponents->kingdomView;
    const Vector3 centre = GridHelperClass::GridToWorld(Vector2{300, 300});
    // Shifting the scroll view by the target's negated position brings tile (300, 300) to the
    // middle. This is done before the view is activated, so the grid is first shown around the
    // target.
    hub->uiComponents->kindomScrollView->transform().SetLocalPosition({-centre.x, -centre.y, 0});
    view.SetActive(true);
    Step(2);
    ASSERT_NE(KingdomGridHandler::Instance(), nullptr);
    ASSERT_NE(KingdomGridHandler::Instance()->GetWorldTile({300, 300}), nullptr);
    // A highlight already running under this id would fail the check for no tween after the first
    // frame and would let the last check pass without an arrival.
    engine::Tweens::Kill(WorldTile::kHighlightTweenId);

    Add(MarchJson(8, 1, {290, 290}, {300, 300}, 0, 60, "2027-01-01T10:00:00Z"));
    March* march = Manager().FindMarch(8);
    ASSERT_NE(march, nullptr);
    Step();
    // Shown at the target for one frame.
    ASSERT_EQ(Manager().Marches().size(), 1u);
    // Arrival takes two frames: the first makes the march inactive but leaves it listed, the
    // second removes it and lights the tile. After that second step the march pointer must be
    // treated as gone.
    EXPECT_FALSE(march->IsActive());
    EXPECT_EQ(FigureAt(*march), GridHelperClass::GridToWorld(Vector2{300, 300}));
    EXPECT_FALSE(engine::Tweens::IsTweening(WorldTile::kHighlightTweenId));
    Step();
    EXPECT_TRUE(Manager().Marches().empty());
    EXPECT_EQ(Manager().FindMarch(8), nullptr);
    EXPECT_TRUE(engine::Tweens::IsTweening(WorldTile::kHighlightTweenId));
}

TEST_F(MarchDrawingTest, AMovingMarchFollowsItsWayAndFacesIt) {
    Add(MarchJson(3, 4, {100, 100}, {110, 110}, 10, 10, "a"));
    March& scout = *Manager().FindMarch(3);
    // The way (10, 10) lies at 45 degrees, with y growing to the north.
    EXPECT_EQ(scout.direction, Direction::NorthEast);
    EXPECT_EQ(scout.animator->GetInteger("Direction"), static_cast<int>(Direction::NorthEast));
    EXPECT_EQ(scout.animator->runtimeAnimatorController(), hub->uiAnimations->scoutAnimator);
    // A kind with its own animation set has no fixed sprite; the picture is left to the animator.
    EXPECT_TRUE(scout.marchSpriteRenderer->sprite.name.empty());
    const Vector3 start = GridHelperClass::GridToWorld(Vector2{100, 100});
    const Vector3 finish = GridHelperClass::GridToWorld(Vector2{110, 110});
    EXPECT_EQ(FigureAt(scout), start);
    // 5 of the 10 seconds, so the figure stands halfway on the straight line between the two
    // tiles.
    scout.UpdateMarch(5);
    const Vector3 half = FigureAt(scout);
    EXPECT_NEAR(half.x, (start.x + finish.x) / 2, 0.01);
    EXPECT_NEAR(half.y, (start.y + finish.y) / 2, 0.01);

    struct Case {
        Vector2 from, to;
        Direction facing;
    };
    // The facing follows the angle of the way: (0, -10) is -90 degrees, South, and (10, -10) is
    // -45, SouthEast. Equal ends have no angle and give East, so a march without a way still has a
    // facing.
    const Case cases[] = {
        {{100, 100}, {100, 90}, Direction::South},  {{100, 100}, {90, 100}, Direction::West},
        {{100, 100}, {100, 110}, Direction::North}, {{100, 100}, {110, 90}, Direction::SouthEast},
        {{100, 100}, {90, 90}, Direction::SouthWest}, {{100, 100}, {100, 100}, Direction::East},
    };
    for (const Case& c : cases)
        EXPECT_EQ(March::TranslateToDirections(c.from, c.to), c.facing)
            << c.to.x << "," << c.to.y;
    // A half between two octants goes to the even one.
    const std::pair<float, Direction> angles[] = {
        {22.5f, Direction::East},   {67.5f, Direction::North},  {112.5f, Direction::North},
        {202.5f, Direction::West},  {337.5f, Direction::East},  {-90, Direction::South},
        {-22.4f, Direction::East},  {NAN, Direction::East},
    };
    // The octant is the angle divided by 45 and rounded: 67.5 gives 1.5 and goes up to 2, North,
    // while 112.5 gives 2.5 and goes down to 2 as well. 337.5 gives 7.5, goes to 8 and wraps to 0,
    // East; -90 gives -2 and wraps to 6, South. NaN must not reach the conversion to a whole
    // number, and ends as East.
    for (const auto& [degrees, facing] : angles)
        EXPECT_EQ(March::DirectionFromAngle(degrees), facing) << degrees;
}

TEST_F(MarchDrawingTest, TheLineIsMadeOnceWithItsKindsColourAndItsDashesFlow) {
    Add(MarchJson(4, 3, {100, 100}, {104, 100}, 30, 30, "a"));
    March& gather = *Manager().FindMarch(4);
    MarchLine& line = *gather.marchLine;
    ASSERT_TRUE(line.line);
    // Held for comparing identity: another march must have a different material, and a refresh
    // must leave this very one in place.
    const std::shared_ptr<engine::Material> material = line.lineMaterial;
    EXPECT_EQ(line.line->name(), "Linie");
    EXPECT_EQ(line.line->color(), line.gatherColor);
    EXPECT_EQ(line.line->material(), material);
    EXPECT_EQ(material->renderQueue, 3410);
    EXPECT_FLOAT_EQ(line.line->lineWidth(), 8);
    EXPECT_EQ(line.line->lineType(), engine::VectorLine::LineType::Discrete);
    EXPECT_TRUE(line.line->normals());
    EXPECT_TRUE(engine::VectorLine::IsCamera3D());
    EXPECT_EQ(line.line->drawTransform(), &line.gameObject());
    const Vector3 s = GridHelperClass::GridToWorld(Vector2{100, 100});
    const Vector3 f = GridHelperClass::GridToWorld(Vector2{104, 100});
    // The line's object stands on the start tile and the points are relative to it, hence f - s
    // for the second point and not f.
    EXPECT_EQ(line.gameObject().transform().localPosition(), s);
    ASSERT_EQ(line.line->points3().size(), 2u);
    EXPECT_EQ(line.line->points3()[1], f - s);
    // One repeat of the texture per 40 units of length, so dashes keep their size on short and
    // long ways alike.
    EXPECT_FLOAT_EQ(material->mainTextureScale.x, (f - s).Magnitude() / 40);

    // Another march's copy is its own; the dashes move a step per frame while the map shows.
    Add(MarchJson(6, 7, {100, 100}, {100, 104}, 30, 30, "a"));
    EXPECT_NE(Manager().FindMarch(6)->marchLine->lineMaterial, material);
    const float offset = material->mainTextureOffset.x;
    Step(2);
    // Exact equality, because the offset is not touched while the kingdom view is inactive.
    EXPECT_EQ(material->mainTextureOffset.x, offset);
    hub->uiComponents->kingdomView->SetActive(true);
    Step(2);
    // Two frames move the offset by -0.1, so 0.05 a frame. fmod keeps it within one repeat and
    // keeps its sign: from 0 it goes to -0.1, not to 0.9.
    EXPECT_NEAR(material->mainTextureOffset.x, std::fmod(offset - 0.1f, 1.0f), 1e-5);

    // A refresh of another kind moves the line but keeps its colour and material.
    Add(MarchJson(4, 2, {104, 100}, {100, 100}, 30, 30, "b"));
    EXPECT_EQ(line.line->color(), line.gatherColor);
    EXPECT_EQ(line.lineMaterial, material);
    // The new record starts at (104, 100), the old finish, so the line's object now stands on f.
    EXPECT_EQ(line.gameObject().transform().localPosition(), f);

    // Pointers to members name which of the line's own colours is expected, whatever values the
    // scene gives them. Kinds 0 and 4 have no colour of their own and fall back to the default.
    const std::pair<int, engine::Color MarchLine::*> colours[] = {
        {1, &MarchLine::defaultColor},         {2, &MarchLine::gatherColor},
        {3, &MarchLine::gatherColor},          {6, &MarchLine::returningAttackColor},
        {7, &MarchLine::tradeColor},           {8, &MarchLine::tradeColor},
        {11, &MarchLine::reinforceColor},      {12, &MarchLine::reinforceColor},
        {13, &MarchLine::reinforceColor},      {14, &MarchLine::rallyColor},
        {4, &MarchLine::defaultColor},         {0, &MarchLine::defaultColor},
    };
    for (const auto& [type, colour] : colours)
        EXPECT_EQ(line.ColorOf(static_cast<March::Type>(type)), line.*colour) << type;
}

TEST_F(MarchDrawingTest, AMarchStaysWhileItsWayCrossesTheSubscribedCells) {
    // Cells 10..14 across and 10..6 down; a march from cell 8 to cell 16 (row 8) passes over them.
    Add(MarchJson(1, 1, {64, 128}, {128, 128}, 30, 30, "a"));
    // Wholly to the right of the cells.
    Add(MarchJson(2, 1, {160, 128}, {170, 128}, 30, 30, "a"));
    // Without coordinates: from and to (-1, -1), outside.
    Add(R"({"id": 3, "type": 1, "time_left": 30, "real_time": 30, "updatedAt": "a"})");
    // Missing coordinates do not stop the march from being made; it is drawn at (-1, -1) until a
    // view check removes it.
    EXPECT_EQ(FigureAt(*Manager().FindMarch(3)), GridHelperClass::GridToWorld(Vector2{-1, -1}));
    // A cell is 8 tiles wide and 16 high here: x 64 is cell 8, x 128 is cell 16, y 128 is row 8.
    // Both ends of march 1 lie outside 10..14, so it stays for the way between them. March 2
    // begins at 160 / 8 = 20, past the right edge. The larger y comes in the first corner.
    MapHooks::CleanMarchesNotInView(Vector2{10, 10}, Vector2{14, 6});
    ASSERT_EQ(Manager().Marches().size(), 1u);
    EXPECT_NE(Manager().FindMarch(1), nullptr);
    EXPECT_EQ(Manager().FindMarch(2), nullptr);
    EXPECT_EQ(Manager().FindMarch(3), nullptr);

    // Before every login all marches go.
    HubHooks::RemoveMapMarches();
    // March 1, which the view check kept, goes too: this removal takes no account of the cells.
    EXPECT_TRUE(Manager().Marches().empty());
}

TEST_F(MarchDrawingTest, TheThreeDViewsTakeTheMarchesOfTheirKindsAndTheTemplateShowsTheRest) {
    std::vector<int> handed;
    // The hooks capture this test's locals by reference, so they must not be called once the test
    // body has ended.
    MarchHooks::AddMarch3D = [&](std::shared_ptr<const MarchCacheResource> r) {
        handed.push_back(static_cast<int>(r->MarchType()));
    };
    int cleared = 0;
    MarchHooks::ClearMarches3D = [&] { ++cleared; };
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    // The ids 20 + type stay positive and distinct, 18 to 35. Kinds 1 and 14 are handed over;
    // zero, the negative ones and 15 are held back.
    for (int type : {0, -1, -2, 1, 14, 15}) Add(MarchJson(20 + type, type, {1, 1}, {2, 2}, 5, 5, "a"));
    // The view changes before the clear, so the hand-over is seen in the plain 3D view and the
    // clear in the augmented one.
    GameManager::ViewMapMode = ViewMapMode::AugmentedReality;
    MapHooks::ClearMarches();
    EXPECT_EQ(handed, (std::vector<int>{1, 14}));
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(Manager().Marches().empty());

    // In 2D a march of no kind is shown with the template's sprite and animation set.
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    Add(MarchJson(30, 0, {1, 1}, {2, 2}, 5, 5, "a"));
    March& none = *Manager().FindMarch(30);
    EXPECT_EQ(none.marchSpriteRenderer->sprite.name, "march_default");
    EXPECT_EQ(none.animator->runtimeAnimatorController(), nullptr);
}

TEST_F(MarchDrawingTest, CollidersSwitchForTheMarchesWithinAScreenOfTheTap) {
    Add(MarchJson(1, 1, {100, 100}, {101, 101}, 30, 30, "a"));
    Add(MarchJson(2, 1, {400, 400}, {401, 401}, 30, 30, "a"));
    March& near = *Manager().FindMarch(1);
    March& far = *Manager().FindMarch(2);
    EXPECT_FALSE(near.marchCollider->enabled());
    // The tap is a world position, so this reads position() and not the local one that FigureAt
    // gives.
    const Vector3 tap = near.animator->gameObject().transform().position();
    Manager().SetSpriteCollidersState(true, tap);
    // The marches are 300 tiles apart on both axes, so the tap reaches the first alone. Colliders
    // start switched off and are switched by this call.
    EXPECT_TRUE(near.marchCollider->enabled());
    EXPECT_FALSE(far.marchCollider->enabled());
    Manager().SetSpriteCollidersState(false, tap);
    EXPECT_FALSE(near.marchCollider->enabled());
}

TEST_F(MarchDrawingTest, FreeMarchSlotsAndTheMarchesMenuButton) {
    Game& game = Game::Instance();
    game.ActiveMarchesCapacity = 3;
    engine::GameObject& button = *hub->uiComponents->marchMenuButton;
    button.SetActive(false);
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), 3);

    // A rally join takes no slot and alone leaves the button hidden.
    hub->AddPlayerMarchInfo(ParseJson(R"({"id": 2, "type": 13, "time_left": 50, "real_time": 60})"));
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), 3);
    EXPECT_FALSE(button.activeSelf());
    // ...unless its rally counts as a march.
    auto rally = std::make_shared<Rally>(ParseJson(R"({"owner": {"id": 44}})"));
    rally->CountsAsMarch = true;
    // Writing to the table raises no event, so the button is decided again by raising
    // UpdateMarchMenu by hand. The key is the rally owner's id.
    game.Rallies[44] = rally;
    GameManager::UpdateMarchMenu.Raise();
    EXPECT_TRUE(button.activeSelf());
    // 3 - 1 = 2: the rally takes a slot, the join still takes none.
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), 2);
    game.Rallies.clear();
    GameManager::UpdateMarchMenu.Raise();
    EXPECT_FALSE(button.activeSelf());

    hub->AddPlayerMarchInfo(ParseJson(R"({"id": 1, "type": 1, "time_left": 50, "real_time": 60})"));
    hub->AddPlayerGatheringInfo(ParseJson(R"({"id": 7, "time_left": 50, "real_time": 60})"));
    game.ActiveReinforcements[9] = std::make_shared<ActiveReinforcement>(ParseJson(R"({"id": 9})"));
    // A march, a gathering and a reinforcement take a slot each: 3 - 3 = 0. The slots are counted
    // on the call, so the reinforcement written straight into the table counts without an event.
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), 0);
    EXPECT_TRUE(button.activeSelf());
    game.ActiveMarchesCapacity = 2;
    // The result is not held at zero: 2 - 3 = -1 when the capacity drops below what is already
    // out. Callers must test for zero or less, not for zero alone.
    EXPECT_EQ(MarchManager::NrOfAvailableMarchesLeft(), -1);
}

}  // namespace
}  // namespace zolt::test
