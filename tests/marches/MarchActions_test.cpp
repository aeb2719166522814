// The hub's march actions without a server: the selection of each map, the gate in front of the
// troop selection, the peace shield around a start (a start that is not answered 200 gives the
// shield back), the toasts of a refused start, and the actions that send nothing.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "items/Booster.h"
#include "map/CastleCacheResource.h"
#include "map/WorldTile.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchHooks.h"
#include "marches/MarchManager.h"
#include "marches/MarchStartToasts.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using Type = March::Type;

// One recorded call of the general modal. The fields stand in the order of the hook's arguments,
// which the brace initialisation in the fixture relies on.
struct Modal {
    std::string title, subtitle, description;
    bool hideExisting;
};

// The hub is driven directly and its effects are read from `modals`, the active boosts and the UI
// block. Map mode, hooks and boosts are global state, so they are put back on both sides of a test
// or at its end.
class MarchActionsTest : public PushTest {
protected:
    MarchActionsTest() {
        GiveUser(1);
        MarchHooks::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        HubHooks::ShowGeneralModal = [this](const std::string& t, const std::string& s,
                                            const std::string& d, bool hide) {
            modals.push_back({t, s, d, hide});
        };
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
    }
    ~MarchActionsTest() override {
        // The hooks may hold lambdas that capture a test's locals by reference, so they are
        // emptied before another test can call them.
        MarchHooks::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Game::Instance().ActiveBoosts.clear();
        hub->activeKingdomTile = nullptr;
        hub->lastSelectedMarch = nullptr;
    }
    // Replaces the whole list with two boosts. The second one is there to show that dropping the
    // shield leaves other boosts alone: the size goes from 2 to 1, not to 0.
    static void GiveShield() {
        Game::Instance().ActiveBoosts = {std::make_shared<Booster>(3600, 0, "peaceShield"),
                                         std::make_shared<Booster>(3600, 10, "troopAttackBooster")};
    }
    static bool HasShield() {
        for (const auto& b : Game::Instance().ActiveBoosts)
            if (b->IsPeaceShield()) return true;
        return false;
    }
    std::vector<Modal> modals;
};

TEST_F(MarchActionsTest, TheSelectionIsTheCurrentMapsAndEmptyWithoutOne) {
    // With nothing selected, each getter answers with an empty value: null, the origin or 0.
    // Callers need no check of their own before asking.
    EXPECT_EQ(hub->GetActiveTileCacheResource(), nullptr);
    EXPECT_EQ(hub->GetActiveTileGridPosition(), (Vector2{0, 0}));
    EXPECT_EQ(hub->GetLastSelectedMarchCacheResource(), nullptr);
    EXPECT_EQ(hub->GetLastSelectedMarchTimeLeft(), 0);

    engine::GameObject& holder = engine::GameObject::Create("Tiles");
    WorldTile* tile = WorldTile::BuildTemplate(holder)->GetComponent<WorldTile>();
    tile->SetGridPosition({12, 34});
    tile->cacheResource =
        std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 12, "y": 34})"));
    hub->activeKingdomTile = tile;
    MarchManager::Instance()->AddMarch(ParseJson(
        R"({"id": 4, "type": 1, "time_left": 25, "real_time": 40, "updatedAt": "a"})"));
    // The march is looked up after it was added, because the hub keeps a pointer to the map's
    // march and not a record of its own.
    hub->lastSelectedMarch = MarchManager::Instance()->FindMarch(4);
    EXPECT_EQ(hub->GetActiveTileCacheResource(), tile->cacheResource);
    EXPECT_EQ(hub->GetActiveTileGridPosition(), (Vector2{12, 34}));
    EXPECT_EQ(hub->GetLastSelectedMarchCacheResource()->MarchID(), 4u);
    // The clock has not moved since the march was added, so this is "time_left" as sent, and not
    // the 40 of "real_time".
    EXPECT_FLOAT_EQ(hub->GetLastSelectedMarchTimeLeft(), 25);

    // The 3D map answers through its slots; without them, nothing.
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    engine::GameObject& tile3D = engine::GameObject::Create("3D Tile");
    // The 3D map has a selection field of its own. The 2D tile at 12, 34 is still selected here,
    // so the origin returned next shows that the 3D mode does not fall back on it.
    hub->arActiveKingdomTile = tile3D.AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(hub->GetActiveTileGridPosition(), (Vector2{0, 0}));
    MarchHooks::TileGridPosition3D = [](const engine::Component&) { return Vector2{7, 8}; };
    EXPECT_EQ(hub->GetActiveTileGridPosition(), (Vector2{7, 8}));
    // The march selected on the 2D map is still set as well, yet it is not reported in 3D mode.
    EXPECT_EQ(hub->GetLastSelectedMarchCacheResource(), nullptr);
    // A mode that is neither of the two maps. Both tile selections are still set, so the empty
    // answers come from the mode alone.
    GameManager::ViewMapMode = static_cast<ViewMapMode>(9);
    EXPECT_EQ(hub->GetActiveTileCacheResource(), nullptr);
    EXPECT_EQ(hub->GetActiveTileGridPosition(), (Vector2{0, 0}));
    EXPECT_EQ(hub->GetLastSelectedMarchTimeLeft(), 0);
}

TEST_F(MarchActionsTest, TheTroopSelectionOpensOnlyWithAFreeMarchSlot) {
    struct Opened {
        Type type;
        Vector2 target;
        std::uint32_t cap;
        bool fort;
        std::int32_t level;
    };
    // Each opening is copied here with its arguments, so the test can check what was passed on as
    // well as how often the window opened.
    std::vector<Opened> opened;
    MarchHooks::ShowSelectMarchTroops = [&](Type t, Vector2 p, std::uint32_t cap, bool fort,
                                            std::int32_t level) {
        opened.push_back({t, p, cap, fort, level});
    };
    // One slot and no march yet, so both ways of opening pass the gate. Opening the window takes
    // no slot, which is why the second call passes too.
    Game::Instance().ActiveMarchesCapacity = 1;
    hub->ShowSelectMarchTroopsWindow(Type::RallyJoin, {5, 6}, 100, true, 3);
    // The button passes no target of its own: the window receives type None and a cap of 0.
    hub->ShowSelectMarchTroopsWindowUIButton();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].type, Type::RallyJoin);
    EXPECT_EQ(opened[0].target, (Vector2{5, 6}));
    EXPECT_EQ(opened[0].cap, 100u);
    EXPECT_TRUE(opened[0].fort);
    EXPECT_EQ(opened[0].level, 3);
    EXPECT_EQ(opened[1].type, Type::None);
    EXPECT_EQ(opened[1].cap, 0u);
    EXPECT_TRUE(modals.empty());

    // This march takes the one slot. The next call is refused: `opened` stays at 2 and a modal
    // appears instead.
    hub->AddPlayerMarchInfo(ParseJson(R"({"id": 1, "type": 1, "time_left": 5, "real_time": 9})"));
    hub->ShowSelectMarchTroopsWindow();
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].title, ScriptLocalization::MaxMarchCapacityReached());
    EXPECT_EQ(modals[0].subtitle, "");
    EXPECT_TRUE(modals[0].hideExisting);
}

TEST_F(MarchActionsTest, TheShieldDropsForHostileMarchesOnly) {
    // Dropping the shield and hiding the modals are separate outcomes, so each has its own flag.
    // Joining a fort rally is the case that tells them apart: the modals are hidden but the shield
    // stays.
    struct Case {
        Type type;
        bool fortRally;
        bool shieldKept;
        bool modalsHidden;
    };
    const Case cases[] = {
        {Type::Attack, false, false, true},    {Type::Scout, false, false, true},
        {Type::Reinforce, false, false, true}, {Type::RallyJoin, false, false, true},
        {Type::Rally, false, false, true},     {Type::RallyStart, false, false, true},
        {Type::RallyJoin, true, true, true},   {Type::Gather, false, true, false},
        {Type::Trade, false, true, false},     {Type::AttackMonster, false, true, false},
        {Type::RallyFortStart, false, true, false},
    };
    for (const Case& c : cases) {
        // The shield is given anew for each case, since the case before may have taken it.
        GiveShield();
        // Hiding all modals leaves this field at None. Setting it to another value first turns it
        // into a marker: None after the call means the modals were hidden, and OpenTilePopup means
        // they were not.
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
        hub->CheckForShield(c.type, c.fortRally);
        const auto type = static_cast<int>(c.type);
        EXPECT_EQ(HasShield(), c.shieldKept) << type;
        // Two boosts mean that nothing was taken, one that the shield alone went and the attack
        // booster stayed.
        EXPECT_EQ(Game::Instance().ActiveBoosts.size(), c.shieldKept ? 2u : 1u) << type;
        EXPECT_EQ(GameManager::ExecuteAfterHideAll == GameManager::QueueAction::None,
                  c.modalsHidden)
            << type;
    }
    GiveShield();
    // The second argument defaults to false, so a plain rally join counts as hostile and loses the
    // shield.
    hub->CheckForShield(Type::RallyJoin);
    EXPECT_FALSE(HasShield());
}

TEST_F(MarchActionsTest, AStartThatCouldNotBeSentKeepsTheShieldAndUnblocksAFrameLater) {
    GiveShield();
    hub->StartMarch({10, 10}, Type::Attack, 30, ParseJson(R"({"1": {"1": 5}})"), false, false,
                    false);
    // No connection: code 0, nothing started, so the shield the server holds is shown again.
    EXPECT_TRUE(HasShield());
    EXPECT_EQ(Game::Instance().ActiveBoosts.size(), 2u);
    // The block is still on when StartMarch returns and is lifted in the next frame, so the order
    // of the check, Step() and the second check matters.
    EXPECT_TRUE(GameManager::isUIBlocked);
    Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(MarchActionsTest, ARefusedStartShowsTheToastsItsMessageNames) {
    // This toast and `oneReinforce` share their title, so the comparison has to look at the
    // message as well.
    const MarchStartToast tryAgain{ScriptLocalization::ActionNotCompleted(),
                                   ScriptLocalization::PleaseTryAgainLater()};
    const MarchStartToast capacity{ScriptLocalization::MarchSizeBiggerThanCapacityTitle(),
                                   ScriptLocalization::MarchSizeBiggerThanCapacityMessage()};
    const MarchStartToast oneRally{ScriptLocalization::OneRallyMarchTitle(),
                                   ScriptLocalization::OneRallyMarchMessage()};
    const MarchStartToast oneReinforce{ScriptLocalization::ActionNotCompleted(),
                                       ScriptLocalization::OneReinforceMarchMessage()};
    struct Case {
        Type type;
        std::string message;
        std::vector<MarchStartToast> toasts;
    };
    // The messages are raw response bodies: a quoted string, an object or nothing. The same text
    // can mean different toasts by type: "troops capacity" gives the general toast for Reinforce
    // but the capacity toast for RallyJoin, while Reinforce gets the capacity toast for "troop
    // capacity". Repeated toasts are not merged, so one RallyJoin case expects the same toast
    // twice. An empty list means that the refusal stays silent.
    const Case cases[] = {
        {Type::Reinforce, R"("March size is bigger than troops capacity")", {tryAgain}},
        {Type::Reinforce, R"({"error": "March size is bigger than troop capacity"})", {capacity}},
        {Type::Reinforce, R"("ER_DUP_ENTRY: key")", {oneReinforce}},
        {Type::RallyJoin, R"("March size is bigger than troops capacity")", {capacity}},
        {Type::RallyJoin, R"("ER_DUP_ENTRY")", {oneRally}},
        {Type::RallyJoin, R"("Cannot modify active marches amount")", {tryAgain, tryAgain}},
        {Type::RallyJoin, "", {tryAgain}},
        {Type::Attack, R"("Cannot modify active marches amount")", {tryAgain}},
        {Type::Attack, R"("ER_DUP_ENTRY")", {}},
        {Type::Scout, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarchStartToasts::For(c.type, c.message), c.toasts)
            << static_cast<int>(c.type) << " " << c.message;
}

TEST_F(MarchActionsTest, ActionsWithoutWhatTheyNeedSendNothing) {
    // False says that there is not enough silver, so the scout is refused with a modal before the
    // tile is looked at. That is why the log below holds one complaint about the tile and not two.
    hub->StartScout(false);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].title, ScriptLocalization::NotEnoughSilver());
    EXPECT_EQ(modals[0].description, ScriptLocalization::NotEnoughSilverDescription());
    // No selected tile: no scout.
    hub->StartScout(true);
    // A start that goes as far as the request leaves the UI blocked until a later frame, as the
    // attack above shows. An unblocked UI right after the call therefore means that nothing was
    // begun.
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("no map tile selected"), 1u);
    // No recall item: nothing.
    hub->StartMarchRecall(nullptr, 5, false);
    EXPECT_FALSE(GameManager::isUIBlocked);
}

}  // namespace
}  // namespace zolt::test
