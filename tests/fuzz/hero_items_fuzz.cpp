// Any JSON document as the message of each of the six hero equipment and supplies pushes, and as
// the pieces of an equipment and a supplies chest, on the hub of a built game scene holding a
// small catalogue, owned pieces, stacks on the slots and both upgrades running; then the frames
// that run their queued window work, and the rules and bonuses over whatever the pushes left.
// Nothing crashes, wraps or hangs, whatever the kinds and values the server sends.
#include <cstdint>
#include <string_view>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "services/GameScene.h"

#include <cstdlib>
#include <memory>
#include <tuple>

using zolt::engine::Json;

namespace {

// Null until Hub has run. Hub creates the app and registers its deletion at exit; the entry point
// only steps it.
zolt::engine::App* g_app = nullptr;

// For the fixed texts in the setup only: it hands back the value without looking at errors. The
// fuzzer's bytes go through TryParse instead.
Json Parse(std::string_view text) {
    return Json::Parse(text).value;
}

// Builds the scene and fills the catalogue once. Give and Clear then reset the parts that change
// from one input to the next.
zolt::GameManager& Hub() {
    static zolt::GameManager* hub = [] {
        zolt::engine::Log::SetConsole(false);
        g_app = new zolt::engine::App(zolt::engine::ClockMode::Manual);
        // The app has to exist before the scene is built, and it is stepped before the user and
        // the catalogue are put in.
        zolt::GameManager* built = zolt::GameScene::Build();
        g_app->Step();
        g_app->Step(30);
        // Static objects that were complete before this registration are destroyed after the
        // handler runs, so the app is deleted while they still exist.
        std::atexit([] { delete g_app; });
        zolt::Game& game = zolt::Game::Instance();
        game.User = std::make_shared<zolt::User>(Parse(R"({"id": 7, "name": "Me"})"));
        // Item 11 has two levels and item 16 only one. Give hands out both at level 1, so the
        // first has a level left to reach and the second is already at its maximum.
        for (const char* row :
             {R"({"id": 11, "type": "Helmet", "group": "set1", "maxLevel": 2,
                                    "levels": {"1": {"bonuses": {"2": 1}},
                                               "2": {"requirements": 2, "bonuses": {"2": 2}}}})",
              R"({"id": 16, "type": "Accessory", "group": "set9", "maxLevel": 1})"}) {
            auto definition = std::make_shared<zolt::EquipmentItemDefinition>();
            definition->Init(Parse(row));
            game.AvailableEquipmentItems.push_back(definition);
        }
        auto kind = std::make_shared<zolt::SuppliesItemDefinition>();
        kind->Init(Parse(R"({"id": 1, "maxLevel": 2, "levels": {"1": {"duration": 60,
            "bonuses": {"13": 5}}, "2": {"requirements": 2, "duration": 90}}})"));
        game.AvailableSuppliesItems.push_back(kind);
        return built;
    }();
    return *hub;
}

// Called before each input's pushes. It empties both lists and refills them, so pieces and stacks
// that an earlier input added or changed are gone.
void Give() {
    zolt::Game& game = zolt::Game::Instance();
    auto& equipment = *game.HeroCurrentEquipment;
    equipment.CurrentEquipmentItems.clear();
    for (auto [id, level, worn] : {std::tuple{11, 1, true}, std::tuple{16, 1, true}}) {
        auto piece = std::make_shared<zolt::EquipmentItemState>();
        piece->Init(id, level, 3, worn, 1);
        equipment.CurrentEquipmentItems.push_back(piece);
    }
    auto& supplies = *game.HeroCurrentSupplies;
    supplies.CurrentSuppliesItems.clear();
    // All three stacks are of the same kind and level, and differ only in the last three values.
    // Handlers thus meet several stacks that match by id and level.
    for (auto [level, amount, slot, finishAt] :
         {std::tuple{1, 4, 0, -1}, std::tuple{1, 1, 1, 2'000'000'000}, std::tuple{1, 1, 0, 5}}) {
        auto stack = std::make_shared<zolt::SuppliesItemState>();
        stack->Init(1, level, amount, slot, finishAt);
        supplies.CurrentSuppliesItems.push_back(stack);
    }
    // Both timers name something that was just handed out, item 11 and supply 1, with level 2 as
    // the target, which is the maximum in both catalogue rows.
    game.UpgradeEquipmentTimer = std::make_shared<zolt::UpgradeHeroEquipmentTimer>(
        Parse(R"({"time_left": 60, "details": {"id": 11, "level": 2}})"));
    game.UpgradeSuppliesTimer = std::make_shared<zolt::UpgradeHeroSuppliesTimer>(
        Parse(R"({"time_left": 60, "details": {"id": 1, "level": 2}})"));
    // These flags are static members of GameManager, apart from the timers in Game, so they have
    // to be set along with them. Clear leaves them alone.
    zolt::GameManager::isEquipmentUpgradeInProgress = true;
    zolt::GameManager::isSupplyUpgradeInProgress = true;
}

// Drops what Give does not reset: help requests, boosts and queued tasks. A task left in the queue
// would otherwise run during the next input's frames.
void Clear() {
    zolt::Game& game = zolt::Game::Instance();
    game.UserHelpRequests = Json::Array();
    game.ActiveBoosts.clear();
    game.UpgradeEquipmentTimer = nullptr;
    game.UpgradeSuppliesTimer = nullptr;
    zolt::GameManager::TaskQueue().Clear();
}

// Sends one message to every handler of both route tables, in table order and with the finish
// routes included.
void Run(zolt::GameManager& hub, const Json& message) {
    for (const auto& route : zolt::GameManager::HeroEquipmentPushRoutes())
        (hub.*route.handler)(message);
    for (const auto& route : zolt::GameManager::HeroSuppliesPushRoutes())
        (hub.*route.handler)(message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zolt::GameManager& hub = Hub();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    // Text that is not JSON ends here, before Give, so it leaves the game as it was.
    if (!parsed) return 0;
    const Json& doc = parsed.value;
    zolt::Game& game = zolt::Game::Instance();

    Give();
    // The refreshes first, while both upgrades run, then the finishes.
    for (const auto& route : zolt::GameManager::HeroEquipmentPushRoutes())
        if (route.route != "onFinishEquipmentTimer") (hub.*route.handler)(doc);
    // The finish route is held back here as well, so the supplies refreshes get the document
    // before any finish handler has run.
    for (const auto& route : zolt::GameManager::HeroSuppliesPushRoutes())
        if (route.route != "onFinishSupplyTimer") (hub.*route.handler)(doc);
    // Each member's value is a message of its own: {"a": 5} delivers a bare 5 to every handler, a
    // kind they would not meet if only the whole object were sent.
    if (doc.IsObject())
        for (const auto& member : doc.Members()) Run(hub, member.value);
    // The refresh handlers now get the same document a second time, as with a repeated push, and
    // the finish handlers get it whole for the first time.
    Run(hub, doc);
    zolt::GameManager::EquipmentChestOpened(doc);
    zolt::GameManager::SuppliesChestOpened(doc);
    if (doc.IsArray())
        for (const Json& element : doc.Elements()) {
            zolt::GameManager::EquipmentChestOpened(element);
            zolt::GameManager::SuppliesChestOpened(element);
        }
    // Stepped only after all pushes and chests, so the work they queued runs against the state the
    // last of them left.
    g_app->Step(12);

    // The rules over what the pushes left.
    auto& supplies = *game.HeroCurrentSupplies;
    auto& equipment = *game.HeroCurrentEquipment;
    // Writes to a volatile must be carried out, so the results are used and not optimised away.
    // Bonuses 2 and 13 are the ones the catalogue rows give.
    volatile float sink = equipment.GetEquippedBonus(2) + supplies.GetEquippedBonus(13);
    for (const auto& piece : equipment.CurrentEquipmentItems) {
        sink = sink + static_cast<float>(piece->IsUpgradeAvailable());
        piece->SendUpgradeStart();
        piece->CancelUpgradeStart();
        piece->Upgrade();
    }
    // The three calls form one edit: store the state for slot 2, put a piece on that slot, commit.
    // With no pieces left the middle step is skipped, since back() on an empty list is undefined,
    // and the commit follows directly.
    equipment.StoreInitialState("accessory", 2);
    if (!equipment.CurrentEquipmentItems.empty())
        equipment.EquipItem(equipment.CurrentEquipmentItems.back(), 2);
    equipment.CommitModifiedState(true);
    // A copy, because equipping and unequipping may change the live list and so break the loop
    // over it. The copied pointers also keep each stack alive until its turn is over.
    const auto stacks = supplies.CurrentSuppliesItems;
    // Every stack is switched over: a worn one is taken off, any other is put on. The last
    // argument is the largest signed 32-bit number, so adding anything to it in that type would
    // overflow.
    for (const auto& stack : stacks) {
        sink = sink + static_cast<float>(stack->IsUpgradeAvailable());
        if (stack->IsEquipped())
            supplies.UnequipSupply(stack);
        else
            supplies.EquipSupplyOnEmptySlot(stack, 2, 2'147'483'647);
    }
    // The list may be empty by now, and front() needs an element. UpgradingItem is set first, so
    // the start has an item to work on.
    if (!supplies.CurrentSuppliesItems.empty()) {
        supplies.UpgradingItem = supplies.CurrentSuppliesItems.front();
        supplies.UpgradeStarted();
    }
    game.ClearExpiredSupplies();
    (void)sink;
    // Runs at the end of each parsed input, so no timer, boost or queued task outlives it.
    Clear();
    return 0;
}
