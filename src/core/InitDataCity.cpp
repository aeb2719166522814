// The init data's hero, city and construction-timer steps: the embassy details first, the
// hero's supplies, equipment, presets, upgrade timers and record, then the buildings, the
// inventory, the daily bonus, the construction timers, the free-builder bar, the gold and the
// training capacity.
//
// A key of the wrong JSON kind (an array where an object is expected, ...) is skipped with one
// line; an element of a list that is not an object, a building index beyond the city's tiles
// and a building of a type that is none of the seventeen kinds, likewise, and the rest of the
// message still lands.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/Booster.h"
#include "items/ItemsHandler.h"
#include "marches/PresetDefinition.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// The member `key` of `player` when it has the expected kind; null when absent (silently) or of
// another kind (one line).
const Json* Member(const Json& player, std::string_view key, engine::JsonKind kind) {
    const Json* value = player.Find(key);
    if (!value || value->Kind() == kind) return value;
    Log::Warning("init data: \"{}\" is not an {}; skipped", key,
                 kind == engine::JsonKind::Array ? "array" : "object");
    return nullptr;
}

const Json* ObjectMember(const Json& player, std::string_view key) {
    return Member(player, key, engine::JsonKind::Object);
}

const Json* ArrayMember(const Json& player, std::string_view key) {
    return Member(player, key, engine::JsonKind::Array);
}

// An object with at least one member: a running hero upgrade or construction.
const Json* RunningTimer(const Json& player, std::string_view key) {
    const Json* node = ObjectMember(player, key);
    return node && !node->Empty() ? node : nullptr;
}

// A count of copies or pieces: a negative one is skipped (0, logged).
std::int32_t Count(const Json& record, std::string_view key, std::string_view what) {
    const auto count = GetField<std::int32_t>(record, key);
    if (count >= 0) return count;
    Log::Warning("init data: {} with \"{}\" {}; read as 0", what, key, count);
    return 0;
}

std::int32_t KeyNumber(const std::string& key) {
    return ConvertJson::ToInt32(std::string_view(key)).value;
}

void LoadSupplies(const Json& supplies) {
    Game& game = Game::Instance();
    HeroSuppliesState::Items stacks;
    stacks.reserve(supplies.Size());
    std::size_t index = 0;
    for (const Json& supply : supplies.Elements()) {
        const std::size_t at = index++;
        if (!supply.IsObject()) {
            Log::Warning("init data: \"supplies\" element {} is not an object; skipped", at);
            continue;
        }
        const auto slot = GetField<std::int32_t>(supply, "slot", 0);
        const auto finishAt = GetField<std::int32_t>(supply, "finishAt", -1);
        auto stack = std::make_shared<SuppliesItemState>();
        stack->Init(GetField<std::int32_t>(supply, "id"), GetField<std::int32_t>(supply, "level"),
                    Count(supply, "amount", "a supply"), slot, finishAt);
        if (slot != 0) {
            const std::int32_t left = std::max(0, Utils::GetRemainingTime(finishAt));
            game.AddActiveBoost(std::make_shared<Booster>(static_cast<std::uint32_t>(left), 0,
                                                          fmt::format("suppliesSlot{}", slot)));
        }
        stacks.push_back(std::move(stack));
    }
    game.HeroCurrentSupplies = std::make_shared<HeroSuppliesState>();
    game.HeroCurrentSupplies->ReloadEquipment(std::move(stacks));
}

void LoadPresets(const Json& presets) {
    Game& game = Game::Instance();
    if (const Json* equipment = ObjectMember(presets, "equipment"))
        for (const engine::JsonMember& entry : equipment->Members())
            game.HeroPresets->AddEquipmentPreset(
                PresetDefinition().Init(KeyNumber(entry.key), entry.value));
    if (const Json* skills = ObjectMember(presets, "skills"))
        for (const engine::JsonMember& entry : skills->Members())
            game.HeroPresets->AddSkillsPreset(
                PresetDefinition().Init(KeyNumber(entry.key), entry.value));
    // A slot the client already holds keeps its preset (the reset before the login emptied them).
    if (const Json* march = ObjectMember(presets, "march"))
        for (const engine::JsonMember& entry : march->Members())
            if (const std::int32_t slot = KeyNumber(entry.key); !game.MarchPresets.contains(slot))
                game.MarchPresets.emplace(slot, engine::Share(entry.value.Clone()));
}

void LoadEquipment(const Json& equipment) {
    Game& game = Game::Instance();
    HeroEquipmentState::Items pieces;
    pieces.reserve(equipment.Size());
    GameManager::equipmentSkills.clear();
    std::size_t index = 0;
    for (const Json& item : equipment.Elements()) {
        const std::size_t at = index++;
        if (!item.IsObject()) {
            Log::Warning("init data: \"equipment\" element {} is not an object; skipped", at);
            continue;
        }
        const auto id = GetField<std::int32_t>(item, "id");
        const auto level = GetField<std::int32_t>(item, "level");
        // A piece is owned once: a repeated id would count its bonuses twice.
        if (GameManager::equipmentSkills.contains(id)) {
            Log::Warning("init data: equipment id {} is repeated; the first one stands", id);
            continue;
        }
        auto piece = std::make_shared<EquipmentItemState>();
        piece->Init(id, level, Count(item, "items", "an equipment piece"),
                    GetField<bool>(item, "equipped"), GetField<std::int32_t>(item, "slot", 1));
        pieces.push_back(std::move(piece));
        GameManager::equipmentSkills.emplace(id, static_cast<float>(level));
    }
    game.HeroCurrentEquipment = std::make_shared<HeroEquipmentState>();
    game.HeroCurrentEquipment->ReloadEquipment(std::move(pieces));
}

void LoadBuildings(const Json& buildings) {
    Game& game = Game::Instance();
    game.m_BuildingsMaxLevel.clear();
    // Every barracks of the city is placed again below, and the model's reset empties the
    // building slots without taking their capacity off: start the sum afresh, so a re-login
    // without "trainCapacity" does not count the barracks twice.
    game.TrainCapacity = 0;
    const auto elements = buildings.Elements();
    for (std::size_t tile = 0; tile < elements.size(); ++tile) {
        const Json& element = elements[tile];
        if (element.IsNull()) continue;  // an empty tile
        if (!element.IsObject() || !element.Has("type") || !element.Has("level")) {
            Log::Warning(
                "init data: building {} is not an object with \"type\" and \"level\"; "
                "skipped",
                tile);
            continue;
        }
        if (tile >= GameManager::buildingTiles.size()) {
            Log::Warning("init data: building index {} is beyond the city's {} tiles; skipped",
                         tile, GameManager::buildingTiles.size());
            continue;
        }
        const int index = static_cast<int>(tile);
        const auto type = GetField<std::int32_t>(element, "type");
        if (!BuildingFactory::IsBuildingType(type)) {
            Log::Warning("init data: building {} is of type {}, which the city has not; skipped",
                         tile, type);
            continue;
        }
        auto building = BuildingFactory::make(type, index);
        building->SetLevel(GetField<std::int32_t>(element, "level"));
        game.AddBuilding(building);
        GameManager::buildingTiles[tile] = building;
        if (tile < GameManager::cityTiles.size() && GameManager::cityTiles[tile])
            GameManager::SetBuildingTile(building, index, /*isFinished=*/true, /*force=*/false);
    }
}

void LoadDailyBonus(const Json& bonus) {
    Game& game = Game::Instance();
    if (const Json* days = bonus.Find("daysInARow")) {
        // The calendar (30 tiles) counts on from the streak once per tile, so the streak keeps
        // that headroom below the limit; a negative one is no streak.
        constexpr std::int32_t kCalendarDays = 30;
        constexpr std::int32_t kMostDays = std::numeric_limits<std::int32_t>::max() - kCalendarDays;
        const auto read = GetValue<std::int32_t>(days, "dailyBonus daysInARow");
        const auto value = std::clamp(read, 0, kMostDays);
        if (value != read)
            Log::Warning("init data: \"daysInARow\" {} is beyond the calendar; read as {}", read,
                         value);
        game.CurrentDayInARow = value;
        game.CurrentDayInARowForDailyReward = value;
    }
    if (const Json* available = bonus.Find("available"))
        game.isDailyBonusAvailable = ConvertJson::ToBoolean(*available);
    if (const Json* rewards = bonus.Find("rewards"))
        game.DailyRewards = rewards->IsArray() ? engine::Share(rewards->Clone()) : nullptr;
    ReadField(bonus, "rewardId", game.CurrentRewardToBeCollectedForDailyReward);
}

void LoadConstructionTimers(const Json& player) {
    Game& game = Game::Instance();
    GameManager::currentlyBuildingTileId.clear();
    for (const std::int32_t slot : {1, 2}) {
        const std::string key = slot == 1 ? "upgradeTimer" : fmt::format("upgrade{}Timer", slot);
        const Json* node = RunningTimer(player, key);
        if (!node) continue;
        auto timer = std::make_shared<UpgradeBuildingTimer>(*node, slot);
        // The hub's reset makes it -1 before each login: the first running construction with a
        // readable tile names the city's active tile.
        if (GameManager::activeTileId == -1 && timer->TileId() != UpgradeBuildingTimer::kNoCityTile)
            GameManager::activeTileId = timer->TileId();
        GameManager::SetUpgradeTimer(timer);
        GameManager::UpdateUserHelp(*timer, *node);
        // A building under construction for the first time counts as present.
        game.SetPresenceFlag(timer->TypeId(), true);
    }
}

}  // namespace

void GameManager::ShowHeroLevel() {
    const UIHolders* holders = UIHooks::Hub();
    UIComponents* components = holders ? holders->uiComponents : nullptr;
    const auto& handler = Game::Instance().HeroHandler;
    if (!components || !handler || !handler->Hero) return;
    if (auto* label = components->heroLevelLabel.get())
        label->SetText(std::to_string(handler->Hero->Level));
    if (auto* bar = components->heroLevelProgressBar.get())
        bar->SetValue(handler->GetExperienceProgress());
}

void GameManager::LoadInitHero(const Json& player) {
    Game& game = Game::Instance();

    // Step 14, "embassy", among the profile keys in the message's order: no step from there to
    // here reads the embassy details, and the embassy building of step 36 needs them first.
    if (const Json* embassy = ObjectMember(player, "embassy"))
        game.EmbassyDetails = std::make_shared<EmbassyBuildingDetails>(*embassy);

    // 27: supplies, with a boost for each one on a slot.
    if (const Json* supplies = ArrayMember(player, "supplies")) LoadSupplies(*supplies);

    // 28: the supplies upgrade timer.
    if (const Json* node = RunningTimer(player, "upgradeSupplyTimer")) {
        isSupplyUpgradeInProgress = true;
        auto timer = std::make_shared<UpgradeHeroSuppliesTimer>(*node);
        setUpgradeSuppliesTimer(timer);
        UpdateUserHelpEntry("upgradeSupply", *node, std::nullopt, timer->Level);
    } else {
        isSupplyUpgradeInProgress = false;
    }

    // 29: hero and march presets.
    if (const Json* presets = ObjectMember(player, "presets")) LoadPresets(*presets);

    // 30: equipment.
    if (const Json* equipment = ArrayMember(player, "equipment")) LoadEquipment(*equipment);

    // 31: the equipment upgrade timer.
    if (const Json* node = RunningTimer(player, "upgradeEquipmentTimer")) {
        isEquipmentUpgradeInProgress = true;
        auto timer = std::make_shared<UpgradeHeroEquipmentTimer>(*node);
        SetUpgradeEquipmentTimer(timer);
        UpdateUserHelpEntry("upgradeEquipment", *node, timer->EquipmentId, timer->Level);
    } else {
        isEquipmentUpgradeInProgress = false;
    }

    // 32: the hero, and its level on the main screen.
    if (const Json* node = ObjectMember(player, "hero"); node && game.HeroHandler) {
        auto hero = std::make_shared<Hero>(*node);
        game.HeroHandler->SetHero(hero);
        ShowHeroLevel();
    }
}

void GameManager::LoadInitCity(const Json& player) {
    Game& game = Game::Instance();

    // 36: buildings, by city tile.
    if (const Json* buildings = ArrayMember(player, "buildings")) LoadBuildings(*buildings);

    // 37: the inventory.
    if (const Json* items = ObjectMember(player, "items"); items && game.Items)
        game.Items->PlayerItems = items->Clone();

    // 38: the daily login bonus.
    if (const Json* bonus = ObjectMember(player, "dailyBonus")) LoadDailyBonus(*bonus);

    // 39: the construction timers, on the buildings just placed.
    LoadConstructionTimers(player);

    // 40: the free-builder bar.
    if (game.GetFreeBuilder() != 0) {
        if (CityViewHooks::SetBuildingAvailable) CityViewHooks::SetBuildingAvailable();
    } else if (CityViewHooks::DestroyBuildingAvailable) {
        CityViewHooks::DestroyBuildingAvailable();
    }

    // 41: gold.
    if (const Json* gold = ObjectMember(player, "gold"); gold && gold->Has("amount")) {
        ReadField(*gold, "amount", game.GoldAmount);
        UpdateGoldAmount.Raise(game.GoldAmount);
    }

    // 42: the training capacity, over the barracks' sum of step 36.
    ReadField(player, "trainCapacity", game.TrainCapacity);
}

}  // namespace zolt
