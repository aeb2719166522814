// The map tile records: each kind's reading and defaults, the merge of a later object into the
// shared record, the values derived from the keys (names, sprites, shields, titles, expiry) and
// the gather-owner asset.
#include "core/Game.h"
#include "core/User.h"
#include "data/Monsters.h"
#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/CastleCacheResource.h"
#include "map/GatherOwnerScriptableObject.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "support/EngineFixture.h"
#include "support/MapJson.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace zolt {
namespace {

using engine::Json;
using engine::Vector2;
using Type = FortDetails::Type;

using test::Parse;

// The special event and the Game instance are shared by the whole process, so they are reset both
// before and after each test. Otherwise a running event or a player left by one test would change
// names and distances in the next.
class MapRecordsTest : public test::EngineTest {
protected:
    MapRecordsTest() { Reset(); }
    ~MapRecordsTest() override { Reset(); }
    static void Reset() {
        SpecialEventHooks::Reset();
        Game::Instance().Monsters = std::make_shared<Monsters>();
        // With no user, DistanceToPlayer measures from (0, 0), which the terrain test relies on.
        Game::Instance().User = nullptr;
    }
};

TEST_F(MapRecordsTest, ACastleMergesLaterObjectsIntoTheSharedRecord) {
    auto castle = std::make_shared<CastleCacheResource>(Parse(
        R"({"x": 700, "y": 1500, "id": 42, "name": "Arthur", "level": 12, "allianceAcronym": "ABC",
            "castleState": "shield", "power": 5000, "side": 2, "titles": {"33": 1, "40": 99}})"));
    // Same object, seen through the base class. Updates go through this pointer and are read back
    // through castle, which shows that the update is virtual and changes the record in place.
    const std::shared_ptr<MapCacheResource> tile = castle;  // the tile's and a window's hold
    EXPECT_EQ(tile->GridPosition(), (Vector2{700, 1500}));
    // A cell is 8 wide and 16 high: 700 / 8 = 87.5 and 1500 / 16 = 93.75, both rounded down.
    EXPECT_EQ(tile->Cell(), (Vector2{87, 93}));
    EXPECT_EQ(tile->OwnerID(), 42);
    EXPECT_EQ(tile->OwnerName(), "Arthur");
    EXPECT_EQ(tile->Level, 12);
    EXPECT_EQ(tile->MapResourceType(), MapCacheResource::ResourceType::Empty);
    // The angle brackets are added on reading; the object holds the bare letters.
    EXPECT_EQ(castle->AllianceAcronym, "<ABC>");
    EXPECT_TRUE(castle->HasShield);
    EXPECT_FALSE(castle->HasFire || castle->HasSmoke);
    EXPECT_EQ(castle->FromKingdomId, 0);
    EXPECT_EQ(castle->CountryCode, "XX");
    EXPECT_EQ(castle->AllianceCountryCode, "XX");
    EXPECT_EQ(castle->Power, 5000u);
    EXPECT_EQ(castle->PlayerSide, PlayerSide::South);
    // The text keys become numbers, and the value 99 is taken as it is.
    EXPECT_EQ(castle->TitleIds, (decltype(castle->TitleIds){{33, 1}, {40, 99}}));
    EXPECT_EQ(tile->GetSpriteName(), "");

    // Leaves out most keys on purpose. A missing acronym or title list clears the field, while a
    // missing name, power or castle state keeps the old value, so a new field needs a decision on
    // which way it goes.
    tile->UpdateCacheResource(Parse(R"({"x": 700, "y": 1500, "fromKingdomId": 7, "level": 13})"));
    EXPECT_TRUE(castle->HasShield);  // no "castleState": the state stays
    EXPECT_EQ(castle->AllianceAcronym, "");
    EXPECT_TRUE(castle->TitleIds.empty());
    EXPECT_EQ(castle->FromKingdomId, 7);
    EXPECT_EQ(castle->Level, 13);
    EXPECT_EQ(castle->OwnerName(), "Arthur");  // kept
    EXPECT_EQ(castle->Power, 5000u);

    // The states run in this order on one record. "shield" comes again before null and before the
    // unknown "burning", so that there is a flag for those two to clear.
    const struct {
        const char* state;
        bool shield, fire, smoke;
    } states[] = {{R"("fire")", false, true, false},   {R"("smoke")", false, false, true},
                  {R"("shield")", true, false, false}, {"null", false, false, false},
                  {R"("shield")", true, false, false}, {R"("burning")", false, false, false}};
    for (const auto& s : states) {
        tile->UpdateCacheResource(Parse(std::string(R"({"x": 700, "y": 1500, "castleState": )") +
                                        s.state + R"(, "allianceAcronym": "", "titles": [1, 2]})"));
        EXPECT_EQ(castle->HasShield, s.shield) << s.state;
        EXPECT_EQ(castle->HasFire, s.fire) << s.state;
        EXPECT_EQ(castle->HasSmoke, s.smoke) << s.state;
    }
    // An acronym that is present but empty is still framed, unlike the missing one above, which
    // gave an empty string.
    EXPECT_EQ(castle->AllianceAcronym, "<>");
    EXPECT_TRUE(castle->TitleIds.empty());  // "titles" that is not an object
    // The 7 from the earlier update is gone, because the later objects did not carry the key.
    EXPECT_FALSE(castle->FromKingdomId);
}

TEST_F(MapRecordsTest, GatherPointsAndGatheringsReadTheirResource) {
    GatherPointCacheResource point(Parse(R"({"x": 17, "y": 33, "level": 4, "type": 4,
                                             "quantity": 90000})"));
    EXPECT_EQ(point.MapResourceType(), MapCacheResource::ResourceType::Food);
    EXPECT_EQ(point.Level, 4);
    EXPECT_EQ(point.ResourceQuantity(), 90000);
    EXPECT_EQ(point.Cell(), (Vector2{2, 2}));
    // Unlike a castle, a gather point keeps nothing: the missing level and quantity fall back to
    // -1, and a type it does not know becomes Empty.
    point.UpdateCacheResource(Parse(R"({"x": 17, "y": 33, "type": 7})"));
    EXPECT_EQ(point.MapResourceType(), MapCacheResource::ResourceType::Empty);
    EXPECT_EQ(point.Level, -1);
    EXPECT_EQ(point.ResourceQuantity(), -1);
    EXPECT_EQ(GatherPointCacheResource(Parse("{}")).GridPosition(), (Vector2{-1, -1}));

    GatheringCacheResource gathering(Parse(R"({"x": 17, "y": 33, "gatheringSpeed": 2.6,
        "resourceType": 6, "resourceLevel": 3, "userId": 5, "userName": "Morgan",
        "userAllianceAcronym": "KT", "amountLeft": 4000, "troops": {"2": {"1": 120}}})"));
    // 2.6 becomes 3, so the value is rounded and not cut off.
    EXPECT_EQ(gathering.Speed(), 3.0f);  // read as a whole number
    EXPECT_EQ(gathering.MapResourceType(), MapCacheResource::ResourceType::GoldKvK);
    EXPECT_EQ(gathering.Level, 3);
    EXPECT_EQ(gathering.OwnerID(), 5);
    EXPECT_EQ(gathering.UserAllianceAcronym(), "KT");  // not framed
    ASSERT_TRUE(gathering.Troops());
    EXPECT_EQ(gathering.Troops()->Write(), R"({"2":{"1":120}})");
    // The object carries no start time; it is taken from the clock at the moment of reading.
    const DateTime first = gathering.StartTime();
    EXPECT_EQ(first, Utils::UtcNow());

    clock.Advance(10);
    // An update restarts the start time, here 10 seconds later, and turns the unknown resource
    // type into Empty. The name, the amount left and the troops are not in it and stay.
    gathering.UpdateCacheResource(Parse(R"({"x": 17, "y": 33, "resourceType": 9})"));
    EXPECT_EQ(gathering.StartTime() - first, std::chrono::seconds(10));
    EXPECT_EQ(gathering.MapResourceType(), MapCacheResource::ResourceType::Empty);
    EXPECT_EQ(gathering.OwnerName(), "Morgan");
    EXPECT_EQ(gathering.AmountLeft(), 4000);
    EXPECT_TRUE(gathering.Troops());
}

TEST_F(MapRecordsTest, AWondersStatusAndExpiry) {
    const char* date = "2024-03-01T12:30:00.000Z";
    WonderCacheResource wonder(Parse(std::string(R"({"x": 256, "y": 512, "status": "Protected",
        "kingId": 9, "name": "Uther", "kingX": 20, "kingK": 3, "expireAt": ")") +
                                     date + "\"}"));
    // A status that is not recognised becomes Contested, and the capital P is enough for that.
    EXPECT_EQ(wonder.Status, WonderCacheResource::WonderStatus::Contested);  // case matters
    EXPECT_EQ(wonder.ExpireAt, *Utils::GetDateValue(std::string_view(date)));
    EXPECT_EQ(wonder.KingName, "Uther");
    EXPECT_EQ(wonder.KingX, 20);
    EXPECT_EQ(wonder.KingK, 3);

    // A date that cannot be read leaves the old expiry in place, whereas the next update, with no
    // "expireAt" at all, sets it to the zero date. The status behaves differently: when missing,
    // it is kept.
    wonder.UpdateCacheResource(Parse(R"({"x": 256, "y": 512, "status": "protected",
                                         "expireAt": "tomorrow"})"));
    EXPECT_EQ(wonder.Status, WonderCacheResource::WonderStatus::Protected);
    EXPECT_EQ(wonder.ExpireAt, *Utils::GetDateValue(std::string_view(date)));  // kept
    wonder.UpdateCacheResource(Parse(R"({"x": 256, "y": 512})"));
    EXPECT_EQ(wonder.ExpireAt, kZeroDateTime);
    EXPECT_EQ(wonder.Status, WonderCacheResource::WonderStatus::Protected);
    EXPECT_EQ(wonder.KingId, 9);
    EXPECT_FALSE(wonder.AllianceName);
}

TEST_F(MapRecordsTest, AMonsterTakesItsKindFromTheTableOfItsKingdom) {
    auto& monsters = *Game::Instance().Monsters;
    monsters.InitDefault(engine::Share(Parse(R"({"levels": {"5": {"type": 1}}})")));
    // Both tables have a level 5 but give it different types, so the resulting kind shows which
    // table was asked.
    monsters.InitSuperWonder(engine::Share(Parse(R"({"levels": {"5": {"type": 3}}})")));

    // The object's "type" chooses the kingdom and not the kind: 2 means Super. The kind then comes
    // from that kingdom's table, where level 5 has type 3, a dragon.
    MonsterCacheResource super(Parse(R"({"x": 10, "y": 20, "level": 5, "type": 2})"));
    EXPECT_EQ(super.Level, 5);
    EXPECT_EQ(super.kingdomType, KingdomsHandler::KingdomType::Super);
    EXPECT_EQ(super.Type, MonsterType::Dragon);
    EXPECT_EQ(super.Name, ScriptLocalization::Translate("SuperWonderDragon"));
    // The literal backs up the line above, which would also pass if the record and the test got
    // the same wrong text for the key.
    EXPECT_EQ(super.Name, "Ancient Dragon");

    // Set before the record is built, because the name expected below depends on the running
    // event.
    SpecialEventHooks::SetRunning(SpecialEventType::Christmas);
    // Type 7 falls to the normal kingdom, whose table gives level 5 type 1, a wraith.
    MonsterCacheResource normal(Parse(R"({"x": 10, "y": 20, "level": 5, "type": 7})"));
    EXPECT_EQ(normal.kingdomType, KingdomsHandler::KingdomType::Normal);
    EXPECT_EQ(normal.Type, MonsterType::Wraith);
    EXPECT_EQ(normal.Name, ScriptLocalization::Translate("WraithChristmas"));

    // Without "type" the level is not stored either; an update then moves only the position.
    MonsterCacheResource bare(Parse(R"({"x": 10, "y": 20, "level": 5})"));
    EXPECT_EQ(bare.Level, 0);
    EXPECT_EQ(static_cast<int>(bare.kingdomType), 0);
    EXPECT_EQ(bare.Type, MonsterType::None);
    EXPECT_EQ(bare.Name, "");
    // The update carries "type": 2, which would mean Super in a new record, yet level and kingdom
    // stay as they were.
    normal.UpdateCacheResource(Parse(R"({"x": 30, "y": 40, "type": 2})"));
    EXPECT_EQ(normal.GridPosition(), (Vector2{30, 40}));
    // 30 / 8 = 3.75 and 40 / 16 = 2.5, rounded down: the cell follows the new position.
    EXPECT_EQ(normal.Cell(), (Vector2{3, 2}));
    EXPECT_EQ(normal.Level, 5);
    EXPECT_EQ(normal.kingdomType, KingdomsHandler::KingdomType::Normal);
}

TEST_F(MapRecordsTest, AFortsNameAndSpritesFollowItsTypeAndTheRunningEvent) {
    // An event need not change all three texts. Christmas changes the icon and the name but not
    // the map sprite, Halloween and St Patrick change all of them, and Thanksgiving none. For the
    // assault fort the level becomes part of the text, "_5" on the map but "5" in the icon. The
    // super fort ignores the Chinese event, and type 0 gets the plain sprites with no name.
    const struct {
        Type type;
        int level;
        SpecialEventType event;
        const char* map;
        const char* icon;
        const char* term;
    } cases[] = {
        {Type::Normal, 1, SpecialEventType::None, "map_monster_fort", "fort_icon", "MonsterFort"},
        {Type::Normal, 1, SpecialEventType::Christmas, "map_monster_fort", "christmas_fort_icon",
         "MonsterFortchristmas"},
        {Type::Normal, 1, SpecialEventType::Halloween, "map_monster_fort_halloween",
         "halloween_fort_icon", "MonsterForthalloween"},
        {Type::Normal, 1, SpecialEventType::stPatrick, "map_monster_fort_stpatrick",
         "stpatrick_fort_icon", "MonsterFortstpatrick"},
        {Type::Normal, 1, SpecialEventType::ThanksGiving, "map_monster_fort", "fort_icon",
         "MonsterFort"},
        {Type::FortsAssaultHalloween, 5, SpecialEventType::None,
         "map_monster_fort_fortsassaulthalloween_5", "fort_icon_fortsassaulthalloween5",
         "MonsterFortsAssaultHalloween5"},
        {Type::SuperWonder, 2, SpecialEventType::Chinese, "map_monster_fort_super",
         "fort_icon_super", "SuperWonderMonsterFort"},
        {static_cast<Type>(0), 1, SpecialEventType::None, "map_monster_fort", "fort_icon", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        // The fort takes the event from the hooks, so it has to be running before the fort is
        // built. GetFortUISpriteName is handed the event as an argument instead.
        SpecialEventHooks::SetRunning(c.event);
        const MonsterFortCacheResource fort(
            Parse("{\"x\": 1, \"y\": 2, \"level\": " + std::to_string(c.level) +
                  ", \"type\": " + std::to_string(static_cast<int>(c.type)) + "}"));
        EXPECT_EQ(fort.GetSpriteName(), c.map);
        EXPECT_EQ(MonsterFortCacheResource::GetFortUISpriteName(c.type, c.level, c.event), c.icon);
        // An empty term marks the type without a name; it is not looked up.
        const std::string expected = *c.term ? ScriptLocalization::Translate(c.term) : "";
        EXPECT_EQ(fort.Name, expected);
        // Catches a missing translation, which could otherwise be empty on both sides and compare
        // equal.
        if (*c.term) EXPECT_FALSE(fort.Name.empty());
    }
    EXPECT_EQ(MonsterFortCacheResource(Parse(R"({"x": 1, "y": 2})")).Level, -1);
}

TEST_F(MapRecordsTest, OnlyAnAssaultFortCountsDownToItsExpiry) {
    MonsterFortCacheResource fort(Parse(R"({"x": 1, "y": 2, "level": 3, "type": 3})"));
    EXPECT_TRUE(fort.HasExpireTimer());
    EXPECT_EQ(fort.GetRemainingTime(), 0);  // the zero date has passed
    // 90.5 seconds are left and 90 is expected, so part seconds are dropped.
    fort.ExpireAt = Utils::ServerNow() + std::chrono::milliseconds(90'500);
    EXPECT_EQ(fort.GetRemainingTime(), 90);
    // 91 seconds later the expiry lies half a second in the past, and the result stops at 0 and
    // does not go negative.
    clock.Advance(91);
    EXPECT_EQ(fort.GetRemainingTime(), 0);

    MonsterFortCacheResource normal(Parse(R"({"x": 1, "y": 2, "level": 3, "type": 1})"));
    // The expiry is a full hour ahead, so the 0 below comes from the fort's type and not from the
    // date.
    normal.ExpireAt = Utils::ServerNow() + std::chrono::hours(1);
    EXPECT_FALSE(normal.HasExpireTimer());
    EXPECT_EQ(normal.GetRemainingTime(), 0);
}

TEST_F(MapRecordsTest, TerrainTilesOutsideValuesAndTheDistanceToTheCastle) {
    // This constructor is given the cell, unlike the one that reads an object. (12, 12) is also
    // what the division would give: 100 / 8 = 12.5 and 200 / 16 = 12.5.
    const MapCacheResource terrain(Vector2{100, 200}, Vector2{12, 12});
    EXPECT_EQ(terrain.OwnerID(), -1);
    EXPECT_EQ(terrain.Level, 0);
    EXPECT_EQ(terrain.Cell(), (Vector2{12, 12}));
    EXPECT_EQ(terrain.DistanceToPlayer(), std::sqrt(100.0f * 100 + 200.0f * 200));
    Game::Instance().User = std::make_shared<User>(Parse(R"({"x": 97, "y": 204})"));
    // The user is 3 away in x and 4 in y, so the distance is 5.
    EXPECT_EQ(terrain.DistanceToPlayer(), 5.0f);

    // The capture has to exist before the castle is read, since the lines it counts are written
    // during the reading.
    engine::LogCapture log;
    const CastleCacheResource castle(
        Parse(R"({"x": "abc", "y": "1000", "level": 30000000000, "id": {"a": 1}, "power": -5})"));
    // Text that is not a number gives 0, not the -1 of a missing coordinate, and the text "1000"
    // is read as a number. The level is cut to the largest int and the negative power to 0; these
    // two make up the "out of range" lines.
    EXPECT_EQ(castle.GridPosition(), (Vector2{0, 1000}));
    EXPECT_EQ(castle.Level, 2147483647);
    EXPECT_EQ(castle.Power, 0u);
    EXPECT_EQ(log.Count("out of range"), 2u);

    EXPECT_EQ(
        MapCacheResource::GetLocalizedStringForResourceType(MapCacheResource::ResourceType::Wood),
        ScriptLocalization::WoodResource());
    // A type that is not a gatherable resource gets the general word for resources, not an empty
    // string.
    EXPECT_EQ(MapCacheResource::GetLocalizedStringForResourceType(
                  MapCacheResource::ResourceType::Monster),
              ScriptLocalization::Resources());
}

TEST(GatherOwnerTest, TheFirstPairOfAnOwnerGivesItsSprite) {
    GatherOwnerScriptableObject asset;
    // User appears twice, so a lookup that let later pairs overwrite earlier ones would return
    // "gather_second".
    asset.gatherOwners = {{GatherOwner::User, "gather_own"},
                          {GatherOwner::Alliance, "gather_ally"},
                          {GatherOwner::User, "gather_second"}};
    EXPECT_EQ(asset.GetGatherIndicatorForOwner(GatherOwner::User), "gather_own");
    EXPECT_EQ(asset.GetGatherIndicatorForOwner(GatherOwner::Alliance), "gather_ally");
    // An owner with no pair gives no value at all, which a caller can tell apart from an empty
    // sprite name.
    EXPECT_EQ(asset.GetGatherIndicatorForOwner(GatherOwner::Enemy), std::nullopt);
}

}  // namespace
}  // namespace zolt
