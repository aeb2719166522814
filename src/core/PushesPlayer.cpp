// The pushes of the player's own state: bonuses, power, the user record, the kingdom pass, the
// hero and its stamina, gold, items, researches, troops, capacities, counters, VIP,
// subscriptions, store packs and the peace shield. (The resources push, with its coalesced
// raise, is in Pushes.cpp.)
#include "city/Research.h"
#include "core/BuildingCapacities.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "data/ActionExtensions.h"
#include "data/ResearchTypes.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/SkillPointsToBeSent.h"
#include "items/Booster.h"
#include "items/ItemsHandler.h"
#include "services/GooglePlayServicesManager.h"
#include "session/Response.h"
#include "store/Subscription.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// The power and the hero level that earn the IncreaseYourPower and ExperiencedHero achievements.
constexpr std::uint32_t kPowerForAchievement = 1000;
constexpr std::int32_t kHeroLevelForAchievement = 3;

// The research that opens an extra march slot.
constexpr std::int32_t kExtraMarchSlotResearch = 38;

// The research id a push key names: its decimal text, exactly, of a value of the research types.
std::optional<std::size_t> ResearchId(std::string_view key) {
    std::size_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size() || id >= ResearchTypes::Count)
        return std::nullopt;
    if (std::to_string(id) != key) return std::nullopt;  // "038", "+3"
    return id;
}

// The player's record, or null with one line: a push about the player before the login reply
// has nothing to apply to.
const std::shared_ptr<User>& PlayerOr(std::string_view route) {
    const auto& user = Game::Instance().User;
    if (!user) Log::Warning("Push {} dropped: there is no player record yet", route);
    return user;
}

void PowerRefresh() {
    const auto& user = Game::Instance().User;
    if (user && user->Power() >= kPowerForAchievement)
        if (GameManager* hub = GameManager::Instance())
            hub->UnlockAchievement(GooglePlayServicesManager::Achievements().IncreaseYourPower);
    Response::UpdateAllPower();
}

// The user push's redraw, from the player's record as it is now; the alliance change is the one
// the pushes it stands for made.
void RedrawUser(std::int32_t allianceBefore, std::int32_t allianceAfter) {
    Response::UpdateAllPower();
    const auto& user = Game::Instance().User;
    GameManager* hub = GameManager::Instance();
    if (user && hub && hub->uiComponents && hub->uiComponents->userAvatar)
        hub->uiComponents->userAvatar->SetSpriteName(user->ComputeAvatarSpriteName());
    ActionExtensions::Fire(PushHooks::UpdateSideGraphics);
    ActionExtensions::Fire(PushHooks::RedrawUserProfile);
    if (allianceAfter == allianceBefore) return;
    if (allianceAfter == 0) {
        // Left or removed: the alliance's windows must not stay open.
        ActionExtensions::Fire(HubHooks::UnwindToBaseWindow);
        ActionExtensions::Fire(PushHooks::SetChatPreview,
                               static_cast<std::int32_t>(Game::Chatroom::Kingdom));
    } else {
        ActionExtensions::Fire(PushHooks::SetChatPreview,
                               static_cast<std::int32_t>(Game::Chatroom::Alliance));
    }
}

// The player's alliance changed (a kick, a join, a leave): the old alliance's room ends as the
// leave operation ends it, its channel left when it was joined, and its history goes with it, so
// the next join fills the room with the new alliance's messages only.
void EndAllianceRoom(GameManager& hub, std::int32_t allianceBefore) {
    Game& game = Game::Instance();
    if (game.IsAllianceChatJoined)
        hub.StartRoutine(hub.ILeaveChannel("alliance_" + std::to_string(allianceBefore)));
    game.IsAllianceChatJoined = false;
    // A join of the old room still in flight must not hold back the new room's.
    game.AllianceChatStartedJoin = false;
    game.AllianceChatHistory = {};
}

}  // namespace

void GameManager::OnRefreshBonuses(const Json& message) {
    if (!push::Message("onRefreshBonuses", message)) return;
    Game::Instance().Bonuses = zolt::Bonuses(engine::Share(message.Clone()));
}

void GameManager::OnRefreshPower(const Json& message) {
    constexpr std::string_view route = "onRefreshPower";
    if (!push::Message(route, message)) return;
    const Json* power = push::Value(route, message, "power");
    if (!power) return;
    const auto& user = PlayerOr(route);
    if (!user) return;
    user->SetPower(GetValue<std::uint32_t>(power, "onRefreshPower.power"));
    ScheduleRefresh(PushRefresh::Power, [] { PowerRefresh(); });
}

void GameManager::OnRefreshUser(const Json& message) {
    constexpr std::string_view route = "onRefreshUser";
    if (!push::Message(route, message)) return;
    const Json* node = push::Record(route, message, "user");
    if (!node) return;
    Game& game = Game::Instance();
    const std::int32_t allianceBefore = game.User ? game.User->AllianceId() : 0;
    // The pass is not part of the user object: the new record keeps the one held.
    auto user = game.User ? std::make_shared<User>(*node, game.User->KingdomPass())
                          : std::make_shared<User>(*node);
    game.User = user;
    const std::int32_t allianceAfter = user->AllianceId();
    if (allianceAfter != allianceBefore) EndAllianceRoom(*this, allianceBefore);
    const bool queued = ScheduleRefresh(
        PushRefresh::User,
        [allianceBefore, allianceAfter] { RedrawUser(allianceBefore, allianceAfter); },
        [] {
            GameManager* hub = Instance();
            const auto& current = Game::Instance().User;
            if (!hub || !current) return;
            const std::int32_t before =
                std::exchange(hub->parkedAllianceBefore_, std::nullopt).value_or(0);
            RedrawUser(before, current->AllianceId());
        });
    // Refused, the redraw waits with the alliance held before the oldest push it stands for.
    if (!queued && !parkedAllianceBefore_) parkedAllianceBefore_ = allianceBefore;
}

void GameManager::OnRefreshKingdomPass(const Json& message) {
    constexpr std::string_view route = "onRefreshKingdomPass";
    if (!push::Message(route, message)) return;
    const auto& user = PlayerOr(route);
    if (!user) return;
    user->SetKingdomPass(message);
    Game& game = Game::Instance();
    const KingdomPassData& pass = user->KingdomPass();
    if (pass.IsActive) {
        // The booster the pass runs as is the boost table's entry for "kingdomPass".
        const auto name = ItemsHandler::BoosterNameOf("kingdomPass");
        if (!name) return;
        game.AddActiveBoost(
            std::make_shared<Booster>(Utils::GetTimeLeft(pass.ExpireAt), 0u, std::string(*name)));
    } else {
        std::erase_if(game.ActiveBoosts, [](const std::shared_ptr<Booster>& boost) {
            return boost && boost->IsKingdomPassBooster();
        });
    }
}

void GameManager::OnRefreshHero(const Json& message) {
    constexpr std::string_view route = "onRefreshHero";
    if (!push::Message(route, message)) return;
    const Json* skills = nullptr;
    if (!push::OptionalRecord(route, message, "skills", skills)) return;
    const bool hasSkills = skills != nullptr;
    HeroHandler& handler = *Game::Instance().HeroHandler;
    // Without "skills" the hero keeps the skill levels it has.
    auto hero = hasSkills ? std::make_shared<Hero>(message)
                          : std::make_shared<Hero>(message, handler.Hero->SkillsCurrentLevel);
    // Points placed but not yet sent stay placed: the server's figures know nothing of them.
    SkillPointsToBeSent::LayOn(*hero, hasSkills);
    handler.SetHero(std::move(hero));
    ScheduleRefresh(PushRefresh::Hero, [] {
        if (UpdateHeroSkillPoints.HasSubscribers()) UpdateHeroSkillPoints.Raise();
        ShowHeroLevel();
        const Hero& shown = *Game::Instance().HeroHandler->Hero;
        if (shown.Level >= kHeroLevelForAchievement)
            if (GameManager* hub = GameManager::Instance())
                hub->UnlockAchievement(GooglePlayServicesManager::Achievements().ExperiencedHero);
    });
}

void GameManager::OnRefreshGold(const Json& message) {
    constexpr std::string_view route = "onRefreshGold";
    if (!push::Message(route, message)) return;
    const Json* gold = push::Record(route, message, "gold");
    const Json* amount = gold ? push::Value(route, *gold, "amount") : nullptr;
    if (!amount) return;
    Game::Instance().GoldAmount = GetValue<std::uint32_t>(amount, "onRefreshGold.amount");
    ScheduleRefresh(PushRefresh::GoldAmount, [] {
        if (UpdateGoldAmount.HasSubscribers()) UpdateGoldAmount.Raise(Game::Instance().GoldAmount);
    });
}

void GameManager::OnRefreshTroops(const Json& message) {
    constexpr std::string_view route = "onRefreshTroops";
    if (!push::Message(route, message)) return;
    if (const Json* troops = push::Record(route, message, "troops", push::Accept::ObjectOrArray))
        Game::Instance().UserTroops = engine::Share(troops->Clone());
}

void GameManager::OnRefreshTroopsInjured(const Json& message) {
    constexpr std::string_view route = "onRefreshTroopsInjured";
    if (!push::Message(route, message)) return;
    const Json* injured =
        push::Record(route, message, "troopsInjured", push::Accept::ObjectOrArray);
    if (!injured) return;
    Game::Instance().UserInjuredTroops = engine::Share(injured->Clone());
    // The hospital marker and its event follow only while the top bar is shown.
    if (!UpdateResources.HasSubscribers()) return;
    ScheduleRefresh(PushRefresh::InjuredTroops, [] {
        SetHospitalIndicatorForInjuredTroops();
        if (UpdateInjuredTroops.HasSubscribers()) UpdateInjuredTroops.Raise();
    });
}

void GameManager::OnRefreshBuildingsCapacities(const Json& message) {
    if (!push::Message("onRefreshBuildingsCapacities", message)) return;
    // Stored whatever listens: the capacities are model, not a window's.
    Game::Instance().BuildingCapacities =
        std::make_shared<const BuildingCapacities>(engine::Share(message.Clone()));
}

void GameManager::OnRefreshCounters(const Json& message) {
    constexpr std::string_view route = "onRefreshCounters";
    if (!push::Message(route, message)) return;
    const Json* troops = nullptr;
    const Json* monsters = nullptr;
    if (!push::OptionalValue(route, message, "troopsKilled", troops) ||
        !push::OptionalValue(route, message, "monstersKilled", monsters))
        return;
    Game& game = Game::Instance();
    if (troops)
        game.TotalTroopsKilled = GetValue<std::uint32_t>(troops, "onRefreshCounters.troopsKilled");
    if (monsters)
        game.TotalMonstersKilled =
            GetValue<std::uint32_t>(monsters, "onRefreshCounters.monstersKilled");
    ScheduleRefresh(PushRefresh::Leaderboards, [] {
        const Game& game = Game::Instance();
        GameManager* hub = GameManager::Instance();
        if (!hub) return;
        hub->PostToLeaderboard(GooglePlayServicesManager::Leaderboards().TotalTroopsKilled,
                               game.TotalTroopsKilled);
        hub->PostToLeaderboard(GooglePlayServicesManager::Leaderboards().TotalMonstersKilled,
                               game.TotalMonstersKilled);
    });
}

void GameManager::OnRefreshVip(const Json& message) {
    if (!push::Message("onRefreshVip", message)) return;
    RefreshVip(message);
}

void GameManager::RefreshVip(const Json& node) {
    Game::Instance().VipState = std::make_shared<VIPState>(node);
    ScheduleRefresh(PushRefresh::Vip, [] { GameManager::UpdateVIPInterface(); });
}

void GameManager::OnRefreshStorePacks(const Json& message) {
    if (!message.IsArray() && !message.IsObject()) {
        Log::Warning("Push onRefreshStorePacks dropped: its message is not a list of packs");
        return;
    }
    Game::Instance().StorePacks = message.Clone();
    // The rebuild is model work; it queues its own window part.
    RefreshStorePacks();
}

void GameManager::OnRefreshItems(const Json& message) {
    constexpr std::string_view route = "onRefreshItems";
    if (!push::Message(route, message)) return;
    const Json* items = nullptr;
    if (!push::OptionalRecord(route, message, "items", items)) return;
    if (items) {
        ItemsHandler& handler = *Game::Instance().Items;
        // An amount that is not a value is skipped alone: the other counts still land.
        for (const auto& member : items->Members())
            if (const Json* amount = push::MemberValue(route, member))
                handler.RefreshOwnedItem(member.key, GetValue<std::int32_t>(amount, member.key));
    }
    // The item views count their refreshes: a refused one is run by the frame step.
    if (!TaskQueue().Schedule([] {
            if (GameManager* hub = Instance()) hub->CallUpdatePlayerItems();
        }))
        ++parkedItemRefreshes_;
}

void GameManager::OnRefreshStamina(const Json& message) {
    if (!push::Message("onRefreshStamina", message)) return;
    Game::Instance().HeroHandler->Stamina = std::make_shared<HeroStamina>(message);
}

void GameManager::OnRefreshResearches(const Json& message) {
    constexpr std::string_view route = "onRefreshResearches";
    if (!push::Message(route, message)) return;
    Game& game = Game::Instance();
    bool marchSlots = false;
    for (const auto& member : message.Members()) {
        const std::optional<std::size_t> id = ResearchId(member.key);
        if (!id) continue;
        // A level that is not a value is skipped alone: the other levels still land.
        const Json* level = push::MemberValue(route, member);
        if (!level) continue;
        const auto value = GetValue<std::uint8_t>(level, member.key);
        if (const auto& record = game.Researches()[*id]) record->CurrentLevel = value;
        if (*id == kExtraMarchSlotResearch && value != 0) marchSlots = true;
    }
    // The capacity is model: recomputed here, not in a task the full queue could refuse.
    if (marchSlots) game.UpdateMarchesCapacity();
}

void GameManager::OnSubscriptionUpdated(const Json& message) {
    if (!push::Message("onSubscriptionUpdated", message)) return;
    auto subscription = std::make_shared<Subscription>(message);
    Game& game = Game::Instance();
    const bool expired = subscription->ExpireDate < Utils::ServerNow();
    const Json* perks = subscription->PerksJsonArray.get();
    game.PlayerSubscriptions.insert_or_assign(subscription->PackId, subscription);
    if (expired)
        game.Perks.Remove(perks);
    else
        game.Perks.Add(perks);
    ScheduleRefresh(PushRefresh::Subscriptions,
                    [] { ActionExtensions::Fire(ProfileHooks::CheckForActiveSubscriptions); });
}

void GameManager::OnPeaceShieldExpired(const Json& /*message*/) {
    std::erase_if(Game::Instance().ActiveBoosts, [](const std::shared_ptr<Booster>& boost) {
        return boost && boost->IsPeaceShield();
    });
}

}  // namespace zolt
