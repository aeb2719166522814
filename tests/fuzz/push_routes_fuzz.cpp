// Every push route the hub binds on a login (the 86 of `RequestManager::On`), on the hub of a built
// game scene: the input is a run of messages, each a route and a JSON message made of that
// route's own keys (and now and then any key the pushes read) with odd values (-1, the 32-bit
// limits, texts, exponents, null, nested records), the construction timers built from such
// messages too, as the login and the start reply build them. After every message and the frames
// that run its window work the model must hold: the castle stays on tile 0 unless a timer named
// that tile, no piece or supply stack counts below 0, and no running timer reads more seconds
// than any message gave it.
#include <cstdint>
#include <string_view>

#include "HubFuzzScene.h"
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/HealTroopsTimer.h"
#include "city/ResearchTimer.h"
#include "city/TrainTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "map/MapPushes.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuestTimer.h"
#include "quests/VipQuestTimer.h"
#include "services/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using zolt::engine::Json;

namespace {

// Route handlers fetch the scene through this call each time they run, so the route table never
// holds a pointer to the hub.
zolt::GameManager& Hub() {
    return zolt::fuzz::HubFuzzScene();
}

// One route: its name, how the inbox calls it, and the keys its handler reads.
struct Route {
    // Only a view: the text belongs to the table the route came from and must outlive the list in
    // Routes().
    std::string_view name;
    // Hub member functions and the map's own handlers are both stored in this one call form, so
    // the message loop needs no case for either.
    std::function<void(const Json&)> handle;
    // Empty when RouteKeys() has no line for the route; Record() then draws each key from
    // AnyKey().
    std::vector<std::string> keys;
};

// The keys each route's handler reads at the top of its message; routes not listed draw from
// every key below.
const std::vector<std::pair<std::string_view, std::string_view>>& RouteKeys() {
    // Each second text is a list split at single spaces. Names are matched exactly in Routes(),
    // and a name that matches no route raises no error: the route it was meant for just falls back
    // to every key. The words here also flow into AnyKey(), so a new word widens the choice for
    // all routes.
    static const std::vector<std::pair<std::string_view, std::string_view>> keys = {
        {"onRefreshUpgradeTimer", "time_left real_time helps_requested helps_received"},
        {"onRefreshUpgrade2Timer", "time_left real_time helps_requested helps_received"},
        {"onUpgradeTimerFinished", "resource"},
        {"onUpgrade2TimerFinished", "resource"},
        {"onRefreshResearchTimer", "time_left real_time type level helps_requested helps_received"},
        {"onRefreshTrainTimer", "time_left real_time type tier amount helps_requested"},
        {"onRefreshHealTroopsTimer", "time_left real_time amount helps_requested helps_received"},
        {"onRefreshEquipment", "id items slotId level equipped"},
        {"onRefreshEquipmentTimer", "time_left real_time helps_requested helps_received"},
        {"onRefreshSupply", "id level amount"},
        {"onRefreshSupplyTimer", "time_left real_time helps_requested helps_received"},
        {"onRefreshGold", "gold amount"},
        {"onRefreshPower", "power"},
        {"onRefreshResources", "1 2 3 4 5 type amount"},
        {"onHelpRequest", "userId type helps_requested helps_received helpers playerName"},
        {"onHelpReceived", "helperName timerType type"},
        {"onRefreshItems", "items 1001 2402"},
        {"onRefreshTroops", "troops 1 2"},
        {"onRefreshTroopsInjured", "troopsInjured 1 2"},
        {"onRefreshUser", "user"},
        {"onRefreshCounters", "troopsKilled monstersKilled"},
        {"onRefreshAlliancePoints", "total pointsFromHelping"},
        {"onRefreshUnreadMessages", "unreadConversations unreadReports systemMessages"},
        {"onRefreshKnight", "knight id finishAt"},
        {"onRemoveKnight", "knight id"},
        {"onRefreshKingdomPass", "fromKingdomId expireAt"},
        {"onRefreshTitle", "id ownerName ownerAllianceAcronym"},
        {"onRefreshAllianceGiftLevel", "level points pointsRequired"},
        {"onRefreshEvent", "points scope id"},
        {"onRefreshAllianceEventPoints", "points scope id"},
        {"onRefreshQuests", "quests"},
        {"onQuestCompleted", "quest_id"},
        {"onUpdatedDailyTask", "id progress status"},
        {"onRefreshThreshold", "threshold status rewards"},
        {"onCollectThresholdChest", "threshold"},
        {"onRefreshGoogleEvent", "eventId questId eventCounter"},
        {"onFbGoldReceived", "fbSenderId fbName gold"},
        {"onNewMessage", "id sender"},
        {"onRefreshRally", "id owner members cancelled startAt"},
        {"onRefreshRallyMember", "rallyId member"},
        {"onWonderEnteredProtectedMode", "kingName kingAllianceAcronym"},
        {"onMap", "zoneSubscribe refreshMarch"},
        {"onRefreshTile", "castle emptyTile fort gathering monster resource wonder"},
        {"onRefreshKilledMonster", "level"},
        {"onRefreshIncomingMarch", "id time_left real_time troops playerName target type"},
        {"onFinishIncomingMarch", "id"},
        {"onFinishGathering", "gatheringId"},
    };
    return keys;
}

// Cuts at each single space. For "id x", the first pass takes "id" and moves to 3, the second
// finds no space and takes "x" up to length 4, then at becomes 5 and the loop ends. An empty line
// gives an empty list; two spaces in a row would give an empty key.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        // After the last space find() returns npos; the minimum turns that into the end of the
        // line, which also keeps end + 1 from wrapping to 0.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        out.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Every key the pushes read, for nested records and the routes without a list.
const std::vector<std::string>& AnyKey() {
    // Built once. Inputs choose a key by its position modulo the list's size, so adding or
    // removing a key changes what saved inputs mean.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = {
            "id",         "x",          "y",          "k",         "name",      "type",
            "level",      "amount",     "items",      "time_left", "real_time", "tile_id",
            "type_id",    "tier",       "slotId",     "status",    "points",    "user",
            "allianceId", "updated_at", "production", "capacity",  "upkeep",    "details",
            "troops",     "finishAt",   "expireAt",   "startAt",   "rewards",   "progress",
            "1",          "2",          "0",          "perks",     "packId",    "sender",
            "member",     "owner",      "members",    "quests",    "timeLeft"};
        for (const auto& [route, line] : RouteKeys())
            for (std::string& key : Split(line)) all.push_back(std::move(key));
        // The sort has to come first, because unique() drops only neighbouring duplicates. Without
        // both, a key such as "id", which many routes list, would be drawn far more often than the
        // others.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return keys;
}

// The order in which the families are added is part of the input format: a byte picks a route by
// its position here.
const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = [] {
        std::vector<Route> all;
        // The first line with the route's exact name wins; without one the result is empty, which
        // Record() reads as "use any key".
        const auto keysOf = [](std::string_view route) {
            for (const auto& [name, line] : RouteKeys())
                if (name == route) return Split(line);
            return std::vector<std::string>{};
        };
        const auto add = [&](const std::vector<zolt::GameManager::PushRoute>& family) {
            // The member pointer is copied into the closure, so the call does not depend on the
            // family's table entry, and Hub() is looked up when the message is handled.
            for (const auto& entry : family)
                all.push_back({entry.route,
                               [handler = entry.handler](const Json& m) { (Hub().*handler)(m); },
                               keysOf(entry.route)});
        };
        add(zolt::GameManager::TimerPushRoutes());
        add(zolt::GameManager::QuestPushRoutes());
        add(zolt::GameManager::HeroEquipmentPushRoutes());
        add(zolt::GameManager::HeroSuppliesPushRoutes());
        add(zolt::GameManager::GeneralPushRoutes());
        // These handlers are stored as they come, with no hub to call them on.
        for (const auto& entry : zolt::MapPushes::Routes())
            all.push_back({entry.route, entry.handler, keysOf(entry.route)});
        // Catches a family that gained or lost a route without this test being told. The count
        // must also stay at 256 or below for the single byte read in the message loop to reach
        // every route.
        if (all.size() != 86) {
            std::fprintf(stderr, "push routes: %zu, not the 86 of a login\n", all.size());
            std::abort();
        }
        return all;
    }();
    return routes;
}

// The fuzzer's bytes, read front to back; 0 once they run out.
class Bytes {
public:
    // Keeps the pointer without copying, so the input must stay alive as long as this reader.
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Reading past the end leaves the position alone and gives 0, so a message cut short still
    // completes: a record then gets 0 % 6 = 0 members, and a value above the depth limit becomes
    // an empty record.
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    bool Done() const { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Each entry is JSON source text, parsed anew for each use, so "\"7\"" is a text while "1" is a
// number. Several sit in pairs on either side of an integer limit, such as 2147483647 and
// 2147483648 for 32 signed bits. Inputs select by position, so inserting an entry in the middle
// changes what saved inputs mean.
const char* const kValues[] = {"-1",
                               "0",
                               "1",
                               "2",
                               "3",
                               "6",
                               "52",
                               "53",
                               "255",
                               "256",
                               "300",
                               "-50",
                               "65535",
                               "65536",
                               "2147483647",
                               "-2147483648",
                               "2147483648",
                               "-2147483649",
                               "9223372036854775807",
                               "1e12",
                               "1.5",
                               "-0",
                               "1,000",
                               R"("abc")",
                               R"("")",
                               R"("7")",
                               R"("-3")",
                               R"("2027-01-15T09:30:00.000Z")",
                               R"("\u001b[2J\u0007")",
                               R"("secondBuilder")",
                               "true",
                               "false",
                               "null",
                               "[]",
                               "{}"};

// Declared ahead because records hold values and values can be records.
Json Value(Bytes& in, const std::vector<std::string>& keys, int depth);

// Makes up to five members. Their values are built with an empty key list, so a nested record
// draws from every key, not from the route's own.
Json Record(Bytes& in, const std::vector<std::string>& keys, int depth) {
    Json record = Json::Object();
    const int members = in.Next() % 6;
    for (int i = 0; i < members; ++i) {
        const std::uint8_t pick = in.Next();
        // The low two bits of the pick choose the list: one pick in four goes to every key even
        // when the route has its own.
        const std::vector<std::string>& from = keys.empty() || pick % 4 == 0 ? AnyKey() : keys;
        // The other six bits of the pick extend the index beyond one byte, up to 63 * 256 + 255 =
        // 16383, so a list longer than 256 keys is still covered. A pick of 9 followed by 5 gives
        // 2 * 256 + 5 = 517, which in a list of four keys is index 1. Reading this byte in its own
        // statement fixes its place before the bytes of the value.
        const unsigned index = pick / 4u * 256u + in.Next();
        record.Set(from[index % from.size()], Value(in, {}, depth + 1));
    }
    return record;
}

// The kind's remainder by 8 chooses the shape: 0 a record, 1 a list of up to three, the rest a
// fixed value. From depth 4 on only fixed values are made, which bounds the recursion whatever the
// input says.
Json Value(Bytes& in, const std::vector<std::string>& keys, int depth) {
    const std::uint8_t kind = in.Next();
    if (depth < 4 && kind % 8 == 0) return Record(in, keys, depth);
    if (depth < 4 && kind % 8 == 1) {
        Json list = Json::Array();
        for (int i = in.Next() % 4; i > 0; --i) list.Push(Value(in, {}, depth + 1));
        return list;
    }
    // The kind's upper five bits pick the entry: 10 is 8 * 1 + 2, so it takes entry 1, "0". At
    // depth 4 a kind of 80 lands here as well and takes entry 10, "300".
    return Json::Parse(kValues[kind / 8 % std::size(kValues)]).value;
}

// The largest "time_left" anywhere in a message, read as the timers read it.
std::int64_t MostSeconds(const Json& node) {
    // A message without any time gives this minimum, so the caller's maximum leaves its bound as
    // it was.
    std::int64_t most = std::numeric_limits<std::int64_t>::min();
    if (node.IsObject()) {
        // Nested records and lists are searched too, including whatever stands under a time key
        // itself. The result may therefore be more than the handler really used, which loosens the
        // bound but cannot cause a false alarm.
        for (const auto& member : node.Members()) {
            if (member.key == "time_left" || member.key == "timeLeft")
                most = std::max<std::int64_t>(
                    most, zolt::GetValue<std::int32_t>(&member.value, member.key));
            most = std::max(most, MostSeconds(member.value));
        }
    } else if (node.IsArray()) {
        for (const Json& element : node.Elements()) most = std::max(most, MostSeconds(element));
    }
    return most;
}

// A string_view need not end in a zero byte, so its length is passed to the format. The abort is
// what makes the fuzzer keep the input.
void Fail(const char* what, std::string_view route) {
    std::fprintf(stderr, "after %.*s: %s\n", static_cast<int>(route.size()), route.data(), what);
    std::abort();
}

// What every message must leave standing.
struct Invariants {
    // Never reset within an input: once a timer has named tile 0, the castle check stays off for
    // the remaining messages.
    bool castleNamed = false;  // a timer named tile 0 itself: the server may replace the castle
    // Only grows. A later message with a shorter time must not lower it, since a timer from an
    // earlier message may still be running.
    std::int64_t seconds = 0;  // the most seconds any message gave a timer

    // Looks only at the shared game state, so it can run at any point between messages; the route
    // is there just for the failure text.
    void Check(std::string_view route) const {
        zolt::Game& game = zolt::Game::Instance();
        // The model's building and the hub's tile are kept separately, so both must still hold a
        // building of type 1.
        const auto castle = game.GetBuilding(0);
        const auto& view = zolt::GameManager::buildingTiles[0];
        if (!castleNamed && (!castle || castle->Type() != 1 || !view || view->Type() != 1))
            Fail("the castle left tile 0", route);
        if (const auto& equipment = game.HeroCurrentEquipment)
            for (const auto& piece : equipment->CurrentEquipmentItems)
                if (piece && piece->ItemsOwned < 0) Fail("a piece counts below 0", route);
        if (const auto& supplies = game.HeroCurrentSupplies)
            for (const auto& stack : supplies->CurrentSuppliesItems)
                if (stack && stack->ItemsOwned < 0) Fail("a supply stack counts below 0", route);
        // Pointers borrowed for this check only; an entry is null when no such timer runs.
        const zolt::QueueTimer* timers[] = {game.BuildingTimers[1].get(),
                                            game.BuildingTimers[2].get(),
                                            game.ResearchTimer.get(),
                                            game.TrainTimer.get(),
                                            game.HealTimer.get(),
                                            game.UpgradeEquipmentTimer.get(),
                                            game.UpgradeSuppliesTimer.get(),
                                            game.DailyQuestTimer.get(),
                                            game.AllianceQuestTimer.get(),
                                            game.VipQuestTimer.get()};
        // One bound serves all ten timers. With seconds at 50, a timer reading 45 passes and one
        // reading 51 fails, whichever message set it.
        for (const zolt::QueueTimer* timer : timers)
            if (timer && timer->TimeLeft() > seconds)
                Fail("a timer reads beyond its seconds", route);
    }
};

// The model each input starts from: the castle on tile 0, both builders busy, an equipment
// upgrade and a supplies upgrade running, a piece and a stack owned.
void SetUp(Invariants& invariants) {
    // The game is one object shared by all inputs in the process, so whatever a previous input
    // changed in these fields is replaced here.
    zolt::Game& game = zolt::Game::Instance();
    game.User = std::make_shared<zolt::User>(
        Json::Parse(R"({"id": 7, "name": "Me", "allianceId": 3, "k": 1})").value);
    game.MaxTroopsTierLevel = 5;
    // Type 1 on tile 0, the pair that Check() looks for.
    auto castle = zolt::BuildingFactory::make(1, 0);
    castle->SetLevel(5);
    game.AddBuilding(castle);
    // The same object goes into the model above and onto the hub's tile here; Check() fails if
    // either is left out.
    zolt::GameManager::buildingTiles[0] = castle;
    const char* const timers[] = {
        R"({"time_left": 30, "real_time": 60, "tile_id": 3, "type_id": 6, "level": 1})",
        R"({"time_left": 40, "real_time": 60, "tile_id": 60, "type_id": 7, "level": 6})"};
    zolt::fuzz::InstallConstructions(timers);
    game.HeroCurrentEquipment = std::make_shared<zolt::HeroEquipmentState>();
    auto piece = std::make_shared<zolt::EquipmentItemState>();
    // The 11 is also the id in the details of the equipment timer below, so that the running
    // upgrade refers to a piece that is owned.
    piece->Init(11, 2, 4, true, 1);
    game.HeroCurrentEquipment->CurrentEquipmentItems.push_back(piece);
    game.HeroCurrentSupplies = std::make_shared<zolt::HeroSuppliesState>();
    auto stack = std::make_shared<zolt::SuppliesItemState>();
    stack->Init(1, 1, 3, 0, -1);
    game.HeroCurrentSupplies->CurrentSuppliesItems.push_back(stack);
    // The flag and its timer are set together here and cleared together in TearDown().
    zolt::GameManager::isEquipmentUpgradeInProgress = true;
    game.UpgradeEquipmentTimer = std::make_shared<zolt::UpgradeHeroEquipmentTimer>(
        Json::Parse(R"({"time_left": 50, "details": {"id": 11, "level": 3}})").value);
    zolt::GameManager::isSupplyUpgradeInProgress = true;
    game.UpgradeSuppliesTimer = std::make_shared<zolt::UpgradeHeroSuppliesTimer>(
        Json::Parse(R"({"time_left": 50, "details": {"id": 1, "level": 2}})").value);
    // The largest time_left given above (30, 40, 50 and 50). Raising one of those beyond 50 means
    // raising this too, or the first check fails.
    invariants.seconds = 50;
}

// What the handlers add to, and the hero's upgrades, emptied between inputs.
void TearDown() {
    // Reached only when the input passed, as a failed check ends the process. It runs after the
    // last frames, so that work still queued finds the timers it was queued with.
    zolt::fuzz::ClearPushAdditions();
    zolt::Game& game = zolt::Game::Instance();
    game.UpgradeEquipmentTimer = nullptr;
    game.UpgradeSuppliesTimer = nullptr;
    zolt::GameManager::isEquipmentUpgradeInProgress = false;
    zolt::GameManager::isSupplyUpgradeInProgress = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Called for its effect alone: the scene has to stand before SetUp() lays its model over it.
    Hub();
    const std::vector<Route>& routes = Routes();
    Bytes in(data, size);
    Invariants invariants;
    SetUp(invariants);
    // Checked before any message, so a broken start is not blamed on a route.
    invariants.Check("the set-up");
    // An empty input skips the loop but still runs the set-up and the closing frames. The limit of
    // 8 keeps long inputs from becoming slow.
    for (int message = 0; message < 8 && !in.Done(); ++message) {
        const std::uint8_t pick = in.Next();
        // One pick in eight installs a construction timer made of odd values first, as the
        // login data and the start reply do.
        if (pick % 8 == 7) {
            static const std::vector<std::string> kTimerKeys = {
                "tile_id", "type_id", "level", "time_left", "real_time", "helps_requested"};
            // Starting at depth 1 leaves one level of nesting less than a route's message has.
            const Json node = Record(in, kTimerKeys, 1);
            auto timer = std::make_shared<zolt::UpgradeBuildingTimer>(node, 1 + in.Next() % 2);
            // Only the number 0 itself names the castle's tile, whatever the timer made of it.
            if (const Json* tile = node.Find("tile_id"))
                if (zolt::ConvertJson::ParseNumber(tile->Text()) == 0.0)
                    invariants.castleNamed = true;
            // The bound is raised before the timer is installed, or the check that follows would
            // refuse a time the input itself gave.
            invariants.seconds = std::max(invariants.seconds, MostSeconds(node));
            zolt::GameManager::SetUpgradeTimer(timer);
            invariants.Check("a construction timer");
        }
        // With 86 routes a byte reaches each one: 256 is 2 * 86 + 84, so the first 84 have three
        // byte values and the last two have two.
        const Route& route = routes[in.Next() % routes.size()];
        // One message in sixteen may be something other than a record, such as a list or a bare
        // number, to see that the handler copes with a body of the wrong shape.
        const Json body =
            in.Next() % 16 == 0 ? Value(in, route.keys, 0) : Record(in, route.keys, 0);
        invariants.seconds = std::max(invariants.seconds, MostSeconds(body));
        route.handle(body);
        // Run before the check, so that changes made by the queued work are seen while this
        // route's name is still the one reported.
        zolt::fuzz::HubFuzzApp()->Step();  // a frame of the queued window work
        invariants.Check(route.name);
    }
    // Work left in the queue would otherwise run during the next input, on a model it was not made
    // for, and the failure would not repeat from that input alone.
    zolt::fuzz::HubFuzzApp()->Step(8);  // the rest of it, one task a frame
    invariants.Check("the last frames");
    TearDown();
    return 0;
}
