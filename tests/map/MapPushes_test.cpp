// The map pushes on the game scene: the ten routes in their order, a zone's records replacing the
// cache and drawn on the displayed tiles before its march refresh, the tile refreshes that merge
// into a record of their own class or replace another, the emptied tile, the onboarding monster,
// the killed monster's level, the 3D modes, and bad input skipped with the rest landing.
#include "data/Monsters.h"
#include "engine/Preferences.h"
#include "map/support/MapSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;

// Adds nothing of its own. The tiles, the recorded draws and marches, the captured log, and
// helpers such as TileAt, Watch, Cached and MapPush are not declared here; they come in with the
// scene fixture.
class MapPushesTest : public MapSceneTest {};

TEST_F(MapPushesTest, TheTenRoutesInTheirOrder) {
    std::vector<std::string_view> routes;
    for (const auto& entry : MapPushes::Routes()) routes.push_back(entry.route);
    // Whole vectors are compared, so an added, missing or moved route fails the test, not just a
    // misspelt one.
    EXPECT_EQ(routes, (std::vector<std::string_view>{
                          "onRefreshGathering", "onRefreshTile", "onMap", "onRefreshKilledMonster",
                          "onRefreshMarch", "onRefreshIncomingMarch", "onFinishIncomingMarch",
                          "onStartGathering", "onFinishGathering", "onFinishAttack"}));

    // The march routes reach their slots with the message; empty slots do nothing.
    std::vector<std::string> got;
    // The returned handler copies the name, because the parameter is gone once slot returns, but
    // refers to got, so that all six handlers write to one list and their relative order can be
    // checked.
    const auto slot = [&](std::string name) {
        return [&got, name](const engine::Json& m) { got.push_back(name + " " + m.Write()); };
    };
    // This pass has to run before the slots are filled. It shows that a route with an empty slot
    // can be called, and the comparison below shows that no message with id 1 was kept for later.
    for (const auto& entry : MapPushes::Routes()) entry.handler(ParseJson(R"({"id": 1})"));
    MapHooks::OnRefreshMarch = slot("refresh");
    MapHooks::OnRefreshIncomingMarch = slot("incoming");
    MapHooks::OnFinishIncomingMarch = slot("incoming end");
    MapHooks::OnStartGathering = slot("gathering");
    MapHooks::OnFinishGathering = slot("gathering end");
    MapHooks::OnFinishAttack = slot("attack end");
    // Ten handlers run but six entries are expected. The first four routes do not end in these
    // slots, and the other six arrive in route order with the message unchanged.
    for (const auto& entry : MapPushes::Routes()) entry.handler(ParseJson(R"({"id":2})"));
    EXPECT_EQ(got,
              (std::vector<std::string>{R"(refresh {"id":2})", R"(incoming {"id":2})",
                                        R"(incoming end {"id":2})", R"(gathering {"id":2})",
                                        R"(gathering end {"id":2})", R"(attack end {"id":2})"}));
}

TEST_F(MapPushesTest, AZoneReplacesTheCacheDrawsItsTilesThenItsMarchRefresh) {
    // One displayed tile for each record in the zone below. A record without a displayed tile is
    // cached but not drawn, so without these the draw list would hold marches alone.
    for (const Vector2 p : {Vector2{700, 1500}, Vector2{702, 1500}, Vector2{704, 1500},
                            Vector2{706, 1500}, Vector2{708, 1500}, Vector2{710, 1500}})
        TileAt(p);
    // A level 3 castle is in the cache before the zone arrives, at the position where the zone
    // brings one of level 12. That makes a replacement distinguishable from a merge.
    CellSubscriptionManager::AddMapCacheResource(
        std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 700, "y": 1500, "level": 3})")));
    // This shared hold keeps the old record alive after the cache lets go of it. Its address
    // therefore cannot be reused, and comparing the two pointers below means something.
    const auto before = CellSubscriptionManager::GetMapCachedResourceForGridPosition({700, 1500});
    draws.clear();
    effectsOff = 0;
    Watch(190552);
    // Zone 7 is subscribed for the empty delivery further down. Zone 190554, also used there, is
    // deliberately left out.
    Watch(7);

    MapPush("onMap", R"({"zoneSubscribe": {
        "castles": [{"x": 700, "y": 1500, "id": 42, "level": 12}],
        "marches": [{"id": 7}, {"id": 8}],
        "resources": [{"x": 702, "y": 1500, "type": 2, "level": 3, "quantity": 900}],
        "gatherings": [{"x": 704, "y": 1500, "resourceType": 4}],
        "monsters": [{"x": 706, "y": 1500, "level": 1, "type": 1}],
        "forts": [{"x": 708, "y": 1500, "level": 2, "type": 1}],
        "wonders": [{"x": 710, "y": 1500, "status": "protected"}],
        "zoneId": 190552},
        "refreshMarch": {"id": 9}})");
    // Marches come between the castles and the resources, while the separate "refreshMarch" comes
    // after the whole zone. A march is recorded as its compact JSON, a tile as its kind and
    // position.
    EXPECT_EQ(draws,
              (std::vector<std::string>{"castle 700,1500", R"(march {"id":7})", R"(march {"id":8})",
                                        "point 702,1500", "gathering 704,1500", "monster 706,1500",
                                        "fort 708,1500", "wonder 710,1500", R"(march {"id":9})"}));
    EXPECT_EQ(effectsOff, 6);  // each drawing switches the tile's effects off first
    const auto castle = CellSubscriptionManager::GetMapCachedResourceForGridPosition({700, 1500});
    EXPECT_NE(castle, before);  // a zone never merges
    EXPECT_EQ(castle->Level, 12);
    EXPECT_EQ(before->Level, 3);  // holders of the old record keep it
    EXPECT_NE(dynamic_cast<const WonderCacheResource*>(Cached({710, 1500})), nullptr);
    // Six records, not seven: the new castle took the old one's place at (700, 1500), and marches
    // are not stored in this cache.
    EXPECT_EQ(CellSubscriptionManager::CachedResources().size(), 6u);
    // at() throws when the key is missing, so this checks that the zone has an entry as well as
    // that it is marked.
    EXPECT_TRUE(hub->ZoneMapStatus.at(190552));

    // An empty zone still counts as delivered; a zone without an id, or of a cell not subscribed,
    // leaves nothing: no record, no march, no mark.
    MapPush("onMap", R"({"zoneSubscribe": {"castles": [], "zoneId": 7}})");
    MapPush("onMap", R"({"zoneSubscribe": {"castles": [{"x": 712, "y": 1500}]}})");
    MapPush("onMap", R"({"zoneSubscribe": {"castles": [{"x": 720, "y": 1500}],
        "marches": [{"id": 10}], "zoneId": 190554}})");
    EXPECT_TRUE(hub->ZoneMapStatus.at(7));
    // The two entries are the subscribed zones 190552 and 7. The unsubscribed 190554 must not
    // create one.
    EXPECT_EQ(hub->ZoneMapStatus.size(), 2u);
    EXPECT_EQ(CellSubscriptionManager::CachedResources().size(), 6u);
    // These are the marches with ids 7, 8 and 9. The march with id 10 came with the refused zone
    // and must not get through on its own.
    EXPECT_EQ(marches.size(), 3u);
}

TEST_F(MapPushesTest, ATileRefreshMergesIntoItsOwnKindAndReplacesAnyOther) {
    // Of the four positions used below, this is the one with a displayed tile, which is why a
    // single draw is expected although four refreshes land in the cache.
    TileAt({700, 1500});
    Watch(190551);
    // Seeds a castle, a resource and a wonder. Nothing is put at (706, 1500), so the last case
    // below refreshes a position with no record.
    MapPush("onMap", R"({"zoneSubscribe": {
        "castles": [{"x": 700, "y": 1500, "id": 42, "level": 12, "castleState": "shield"}],
        "resources": [{"x": 702, "y": 1500, "type": 1}],
        "wonders": [{"x": 704, "y": 1500}], "zoneId": 190551}})");
    const auto castle = CellSubscriptionManager::GetMapCachedResourceForGridPosition({700, 1500});
    draws.clear();

    // A castle sent onto the castle keeps the same record. A castle sent onto the resource or the
    // wonder gives a new one, and the resource sent to the free position gives a first one.
    const struct {
        std::string message;
        Vector2 at;
        bool sameRecord;
        std::string drawn;
    } cases[] = {
        {R"({"castle": {"x": 700, "y": 1500, "level": 13}})", {700, 1500}, true, "castle 700,1500"},
        {R"({"castle": {"x": 702, "y": 1500, "level": 5}})", {702, 1500}, false, ""},
        {R"({"castle": {"x": 704, "y": 1500}})", {704, 1500}, false, ""},
        {R"({"resource": {"x": 706, "y": 1500, "type": 2}})", {706, 1500}, false, ""},
    };
    for (const auto& c : cases) {
        // For (706, 1500) this is null, so the first record there counts as "not the same" without
        // a special case.
        const auto held = CellSubscriptionManager::GetMapCachedResourceForGridPosition(c.at);
        MapPush("onRefreshTile", c.message);
        const auto now = CellSubscriptionManager::GetMapCachedResourceForGridPosition(c.at);
        ASSERT_NE(now, nullptr) << c.message;
        EXPECT_EQ(now == held, c.sameRecord) << c.message;
    }
    // The merge changed the shared record in place, so every holder sees it.
    EXPECT_EQ(castle->Level, 13);
    // The refresh carried no "castleState", so the shield from the zone must survive the merge.
    // The cast to a reference throws if the record is no longer a castle.
    EXPECT_TRUE(dynamic_cast<const CastleCacheResource&>(*castle).HasShield);
    EXPECT_NE(dynamic_cast<const CastleCacheResource*>(Cached({702, 1500})), nullptr);
    EXPECT_NE(dynamic_cast<const CastleCacheResource*>(Cached({704, 1500})), nullptr);
    EXPECT_EQ(draws, (std::vector<std::string>{"castle 700,1500"}));
    // The zone's three positions plus (706, 1500). Replacing the resource and the wonder adds no
    // second record at their positions.
    EXPECT_EQ(CellSubscriptionManager::CachedResources().size(), 4u);
}

TEST_F(MapPushesTest, ACastleAndAnEmptyTileAtOnePositionEndAsTerrain) {
    TileAt({700, 1500});
    // "emptyTile" is written first on purpose. The castle is still handled first and drawn, then
    // the empty tile removes its record and draws terrain, so the result does not depend on the
    // order in the message.
    MapPush("onRefreshTile",
            R"({"emptyTile": {"x": 700, "y": 1500}, "castle": {"x": 700, "y": 1500, "id": 42}})");
    EXPECT_EQ(Cached({700, 1500}), nullptr);
    EXPECT_EQ(draws, (std::vector<std::string>{"castle 700,1500", "tile 700,1500 terrain 4"}));

    // Every member of one message, in the handler's order; empty ones are skipped silently.
    draws.clear();
    for (const Vector2 p : {Vector2{702, 1500}, Vector2{704, 1500}, Vector2{706, 1500},
                            Vector2{708, 1500}, Vector2{710, 1500}})
        TileAt(p);
    log.Clear();
    // The members are listed from fort back to wonder, the reverse of the order in which they must
    // be drawn. The empty object and the null are there to be passed over.
    MapPush("onRefreshTile", R"({"fort": {"x": 710, "y": 1500, "level": 1, "type": 1},
        "monster": {"x": 708, "y": 1500, "level": 1, "type": 1},
        "gathering": {"x": 706, "y": 1500}, "resource": {"x": 704, "y": 1500},
        "wonder": {"x": 702, "y": 1500}, "emptyTile": {}, "castle": null})");
    // Empty object, empty array, empty string and 0 all count as absent. Compare the last test,
    // where 5 and [1] in the same kind of member are reported.
    MapPush("onRefreshTile", R"({"resource": {}, "gathering": [], "monster": "", "fort": 0})");
    EXPECT_EQ(draws,
              (std::vector<std::string>{"wonder 702,1500", "point 704,1500", "gathering 706,1500",
                                        "monster 708,1500", "fort 710,1500"}));
    EXPECT_EQ(log.Count("--->> {\"x\":710"), 1u);
    EXPECT_EQ(log.Count("onRefreshTile"), 0u);
}

TEST_F(MapPushesTest, TheOnboardingMonsterIsKeptInThePreferences) {
    // The position is stored when the type is "monster" and "onboarding" is true, where the text
    // "TRUE" also counts. A missing or false flag, or another type, stores nothing.
    const struct {
        std::string message;
        bool stored;
    } cases[] = {
        {R"({"type": "monster", "onboarding": true, "x": 120, "y": 300, "k": 33})", true},
        {R"({"type": "monster", "onboarding": "TRUE", "x": 120, "y": 300, "k": 33})", true},
        {R"({"type": "monster", "x": 120, "y": 300, "k": 33})", false},
        {R"({"type": "monster", "onboarding": false, "x": 120, "y": 300, "k": 33})", false},
        {R"({"type": "castle", "onboarding": true, "x": 120, "y": 300, "k": 33})", false},
    };
    for (const auto& c : cases) {
        // The preferences and the position in Game outlive a message, so both are cleared;
        // otherwise a stored case would make the next unstored one look stored.
        engine::Preferences::DeleteAll();
        Game::Instance().ClosestLowLevelMonsterPosition = {};
        MapPush("onRefreshTile", c.message);
        EXPECT_EQ(engine::Preferences::HasKey(Game::kOnboardingMonsterX), c.stored) << c.message;
        // With k 33, x goes from 120 to 632, which is 512 more, and y from 300 to 1324, which is
        // 1024 more. The preferences below keep the numbers as they were sent, before this shift.
        EXPECT_EQ(Game::Instance().ClosestLowLevelMonsterPosition,
                  c.stored ? (Vector2{632, 1324}) : Vector2{})
            << c.message;
        if (!c.stored) continue;
        // The keys are written out as literals, odd spelling included. Values already saved under
        // them would no longer be found if a key were renamed.
        EXPECT_EQ(engine::Preferences::GetInt("OnboardingMonsterSpanedX"), 120);
        EXPECT_EQ(engine::Preferences::GetInt("OnboardingMonsterSpanedY"), 300);
        EXPECT_EQ(engine::Preferences::GetInt("OnboardingMonsterSpanedK"), 33);
        // The model root finds it again from the preferences.
        Game::Instance().ClosestLowLevelMonsterPosition = {};
        // The call does more than answer: the position was just cleared, and HasMonsterSpawned
        // works it out again from the stored x, y and k.
        EXPECT_TRUE(Game::Instance().HasMonsterSpawned());
        EXPECT_EQ(Game::Instance().ClosestLowLevelMonsterPosition, (Vector2{632, 1324}));
    }
    // What is missing counts as 0 and is not stored.
    engine::Preferences::DeleteAll();
    MapPush("onRefreshTile", R"({"type": "monster", "onboarding": true, "x": 5})");
    // With k counted as 0 there is no shift, so x stays 5 and the missing y is 0. The position is
    // set for now, but HasMonsterSpawned below does not accept what was stored, since k has no
    // key.
    EXPECT_EQ(Game::Instance().ClosestLowLevelMonsterPosition, (Vector2{5, 0}));
    EXPECT_TRUE(engine::Preferences::HasKey("OnboardingMonsterSpanedX"));
    EXPECT_FALSE(engine::Preferences::HasKey("OnboardingMonsterSpanedK"));
    EXPECT_FALSE(Game::Instance().HasMonsterSpawned());
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
}

TEST_F(MapPushesTest, TheKilledMonsterLevelAndTheOnboardingCount) {
    auto& monsters = *Game::Instance().Monsters;
    monsters.ApplyConfiguration(SharedJson(R"({"newMonsters": {"1": {}, "2": {}}})"));
    MapPush("onRefreshKilledMonster", R"({"level": 7})");
    // A message without "level" must leave the stored 7 alone and not reset it to 0.
    MapPush("onRefreshKilledMonster", R"({})");
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Normal), 7);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Super), 0);
    // The reference above points into the object that is given up here, so it must not be used
    // after this line.
    Game::Instance().Monsters = std::make_shared<Monsters>();

    GameManager::isOnboardingActive = true;
    MapPush("onMap", R"({"zoneSubscribe": {"zoneId": 1}})");
    MapPush("onMap", R"({"refreshMarch": {"id": 1}})");
    GameManager::isOnboardingActive = false;
    MapPush("onMap", R"({"zoneSubscribe": {"zoneId": 2}})");
    // The 2 are the messages sent while the flag was set. A message with nothing but a march
    // counts too, and so does zone 1, which this test never subscribed; zone 2 came after the flag
    // was cleared.
    EXPECT_EQ(GameManager::onboardingCellsSubscriptionNr, 2);
    MapPush("onRefreshGathering", R"({"x": 1})");  // ignored
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
}

TEST_F(MapPushesTest, InA3DModeTheWholeMessageGoesToThe3DMap) {
    for (const ViewMapMode mode : {ViewMapMode::Normal3D, ViewMapMode::AugmentedReality}) {
        GameManager::ViewMapMode = mode;
        const std::string zone = R"({"zoneSubscribe":{"castles":[{"x":700,"y":1500}],"zoneId":3}})";
        const std::string tile = R"({"castle":{"x":700,"y":1500}})";
        MapPush("onMap", zone);  // no 3D map: dropped
        // A fresh list for each mode. It is declared after the first push, and the two entries
        // expected below show that this push was dropped and not held back until a 3D map
        // appeared.
        std::vector<std::string> got;
        MapHooks::HandleOnMapEvent = [&](const engine::Json& m) { got.push_back(m.Write()); };
        MapHooks::HandleOnRefreshTileEvent = [&](const engine::Json& m) {
            got.push_back(m.Write());
        };
        MapPush("onMap", zone);
        MapPush("onRefreshTile", tile);
        // Both sides pass through the same parser and writer, so spacing cannot cause a
        // difference. The message arrives whole, with its "zoneSubscribe" wrapper.
        EXPECT_EQ(got,
                  (std::vector<std::string>{ParseJson(zone).Write(), ParseJson(tile).Write()}));
        EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
        EXPECT_TRUE(hub->ZoneMapStatus.empty());
        // The handlers refer to got, which ends with this pass of the loop, so they must be
        // removed before it does.
        MapHooks::HandleOnMapEvent = nullptr;
        MapHooks::HandleOnRefreshTileEvent = nullptr;
    }
}

TEST_F(MapPushesTest, BadInputIsSkippedWithOneLineAndTheRestLands) {
    // Without this subscription the whole zone would be refused, and the checks on its separate
    // lists would prove nothing.
    Watch(11);
    MapPush("onMap", R"({"zoneSubscribe": {"castles": 5,
        "resources": [1, {"x": 702, "y": 1500, "type": 1}, "a", null], "marches": {"id": 1},
        "zoneId": 11}})");
    EXPECT_EQ(log.Count(R"("zoneSubscribe"."castles" is a number, not an array; skipped)"), 1u);
    // The 1, the "a" and the null are the three bad elements. They share one log line with a
    // count, and the object among them is still stored.
    EXPECT_EQ(log.Count(R"(3 of the 4 elements of "zoneSubscribe"."resources" are not objects)"),
              1u);
    EXPECT_EQ(log.Count(R"("zoneSubscribe"."marches" is an object, not an array)"), 1u);
    EXPECT_NE(Cached({702, 1500}), nullptr);
    EXPECT_TRUE(hub->ZoneMapStatus.at(11));
    // The object under "marches" is not taken for a single march, even though it looks like one.
    EXPECT_TRUE(marches.empty());

    // A castle or wonder that is not an object would be a record at (-1, -1) that no cell drops.
    log.Clear();
    MapPush("onRefreshTile", R"({"castle": 5, "wonder": [{"x": 1}], "monster": [1],
        "resource": {"x": 704, "y": 1500, "type": 2}})");
    EXPECT_EQ(log.Count(R"(Push onRefreshTile: "castle" is a number, not a tile object)"), 1u);
    EXPECT_EQ(log.Count(R"(Push onRefreshTile: "wonder" is an array, not a tile object)"), 1u);
    EXPECT_EQ(log.Count(R"(Push onRefreshTile: "monster" is an array, not a tile object)"), 1u);
    EXPECT_EQ(Cached({-1, -1}), nullptr);
    // The resource stands beside three bad members and must still land: a bad member is skipped,
    // not the message.
    EXPECT_NE(Cached({704, 1500}), nullptr);

    for (const char* route : {"onMap", "onRefreshTile", "onRefreshKilledMonster"}) {
        log.Clear();
        MapPush(route, "[1]");
        // Here the message itself is an array, so nothing in it can be used and it is dropped
        // whole, with one line that names the route.
        EXPECT_EQ(log.Count(fmt::format("Push {} dropped: its message is an array", route)), 1u);
    }
    MapPush("onMap", R"({"zoneSubscribe": 3, "refreshMarch": "x"})");
    EXPECT_TRUE(marches.empty());
    // The two records are the good resources at (702, 1500) and (704, 1500).
    EXPECT_EQ(CellSubscriptionManager::CachedResources().size(), 2u);
}

}  // namespace
}  // namespace zolt::test
