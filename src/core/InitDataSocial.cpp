// The init data's quest, march and social-list steps (43 to 67), in their order. Every key is a
// key of "player" and optional. A key whose value is of another JSON kind than its step reads is
// skipped with one line (the rally, reinforcement and knight keys then count as holding nothing,
// and their events still follow); a null or malformed element of a list is skipped with one line
// and the rest of the list still lands.
#include "account/FBGoldReceived.h"
#include "city/HealTroopsTimer.h"
#include "comms/BlockedUser.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/Knight.h"
#include "marches/ActiveReinforcement.h"
#include "marches/IncomingMarch.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/DailyTask.h"
#include "quests/DailyTaskThreshold.h"
#include "quests/VipQuestTimer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace zolt {

using engine::Json;
using engine::JsonKind;
using engine::Log;

namespace {

enum class Expect { Array, Object, Number };

bool DebugTrace() {
    return Log::Level() <= engine::LogLevel::Debug;
}

std::string_view KindName(const Json& value) {
    switch (value.Kind()) {
        case JsonKind::Null:
            return "null";
        case JsonKind::False:
        case JsonKind::True:
            return "a boolean";
        case JsonKind::Number:
            return "a number";
        case JsonKind::String:
            return "a text";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

bool IsKind(const Json& value, Expect expect) {
    switch (expect) {
        case Expect::Array:
            return value.IsArray();
        case Expect::Object:
            return value.IsObject();
        // A number may come as its text, like every number the reading rules convert.
        case Expect::Number:
            return value.IsNumber() || value.IsString();
    }
    return false;
}

std::string_view ExpectName(Expect expect) {
    switch (expect) {
        case Expect::Array:
            return "an array";
        case Expect::Object:
            return "an object";
        case Expect::Number:
            return "a number";
    }
    return "a value";
}

// `player[key]` when it is of the expected kind. Absent: null, silently. Of another kind: null,
// with one line.
const Json* Member(const Json& player, std::string_view key, Expect expect) {
    const Json* value = player.Find(key);
    if (!value) return nullptr;
    if (IsKind(*value, expect)) return value;
    Log::Warning("init data: \"{}\" is {}, not {}; skipped", key, KindName(*value),
                 ExpectName(expect));
    return nullptr;
}

// The objects of a list in order; a null or another kind of element is skipped with one line.
void ForEachObject(const Json& list, std::string_view key,
                   const std::function<void(const Json&)>& visit) {
    std::size_t index = 0;
    for (const Json& element : list.Elements()) {
        if (element.IsObject())
            visit(element);
        else
            Log::Warning("init data: \"{}\"[{}] is {}, not an object; skipped", key, index,
                         KindName(element));
        ++index;
    }
}

// The player's id, when there is a player record.
std::optional<std::uint32_t> PlayerId() {
    const auto& user = Game::Instance().User;
    if (!user || user->Id() < 0) return std::nullopt;
    return static_cast<std::uint32_t>(user->Id());
}

template <typename Field>
void ReadNumber(const Json& player, std::string_view key, Field& field) {
    if (const Json* value = Member(player, key, Expect::Number)) ReadValue(value, key, field);
}

}  // namespace

void GameManager::LoadInitQuestsAndSocial(const Json& player) {
    Game& game = Game::Instance();

    // Steps 43 and 44: the daily quests and tasks; each list recounts the badges over the lists
    // as far as they are loaded now.
    if (const Json* quests = Member(player, "dailyQuests", Expect::Array)) {
        if (DebugTrace()) Log::Debug("\n[XXX] Daily Quests Init: {}", quests->Write());
        dailyQuests.clear();
        ForEachObject(*quests, "dailyQuests", [this](const Json& quest) {
            dailyQuests.push_back(std::make_shared<DailyQuest>(quest));
        });
        UpdateAllCompletedQuests();
        UpdateAllAvailableQuests();
    }
    if (const Json* tasks = Member(player, "dailyTasks", Expect::Array)) {
        if (DebugTrace()) Log::Debug("\n[XXX] Daily Tasks Init: {}", tasks->Write());
        dailyTasks.clear();
        ForEachObject(*tasks, "dailyTasks", [this](const Json& task) {
            dailyTasks.push_back(std::make_shared<DailyTask>(task));
        });
        // The collectable tasks come first, each group in the server's order.
        std::stable_partition(dailyTasks.begin(), dailyTasks.end(),
                              [](const auto& task) { return task->IsAvailableForCollect(); });
        UpdateAllCompletedQuests();
        UpdateAllAvailableQuests();
    }
    // Step 45.
    ReadNumber(player, "points", game.DailyTasksPoints);
    // Step 46: the point chests, each with its rewards kept under its points.
    if (const Json* thresholds = Member(player, "thresholds", Expect::Object)) {
        if (DebugTrace())
            Log::Debug("\n[XXX] Daily Tasks Thresholds Init: {}", thresholds->Write());
        SetDailyTaskThresholds(*thresholds, "init data: \"thresholds\"", /*skipEmpty=*/false);
    }
    // Step 47: the set-operation reads the flag before this step sets it (false at each login,
    // so the login's timer replaces the held one).
    if (const Json* timer = Member(player, "dailyQuestsTimer", Expect::Object)) {
        SetDailyQuestTimer(std::make_shared<DailyQuestTimer>(*timer));
        isDailyQuestInProgress = game.DailyQuestTimer && game.DailyQuestTimer->TimeLeft() > 0;
    }
    // Steps 48 and 49.
    if (const Json* quests = Member(player, "allianceQuests", Expect::Array)) {
        if (DebugTrace()) Log::Debug("\n[XXX] Alliance Quests Init: {}", quests->Write());
        allianceQuests.clear();
        ForEachObject(*quests, "allianceQuests", [this](const Json& quest) {
            allianceQuests.push_back(std::make_shared<AllianceQuest>(quest));
        });
        UpdateAllCompletedQuests();
        UpdateAllAvailableQuests();
    }
    if (const Json* timer = Member(player, "allianceQuestsTimer", Expect::Object)) {
        SetAllianceQuestTimer(std::make_shared<AllianceQuestTimer>(*timer));
        isAllianceQuestInProgress =
            game.AllianceQuestTimer && game.AllianceQuestTimer->TimeLeft() > 0;
    }
    // Steps 50 and 51; without VIP quests their entry of the recommended quests stops reacting.
    if (!player.Has("vipQuests")) {
        if (SocialHooks::DisableVipQuestsEntry) SocialHooks::DisableVipQuestsEntry();
    } else if (const Json* quests = Member(player, "vipQuests", Expect::Array)) {
        if (DebugTrace()) Log::Debug("\n[XXX] Vip Quests Init: {}", quests->Write());
        vipQuests.clear();
        ForEachObject(*quests, "vipQuests", [this](const Json& quest) {
            vipQuests.push_back(std::make_shared<AllianceQuest>(quest));
        });
        UpdateAllCompletedQuests();
        UpdateAllAvailableQuests();
    }
    if (const Json* timer = Member(player, "vipQuestsTimer", Expect::Object)) {
        SetVipQuestTimer(std::make_shared<VipQuestTimer>(*timer));
        isVipQuestInProgress = game.VipQuestTimer && game.VipQuestTimer->TimeLeft() > 0;
    }
    // Step 52.
    if (const Json* timer = Member(player, "healTroopsTimer", Expect::Object)) {
        SetHealTroopsTimer(std::make_shared<HealTroopsTimer>(*timer));
        isHealingTroopsInProgress = game.HealTimer && game.HealTimer->TimeLeft() > 0;
    }

    // Step 53: the own marches with their timers.
    if (const Json* marches = Member(player, "activeMarches", Expect::Array)) {
        m_PlayerMarchesInfo.clear();
        ForEachObject(*marches, "activeMarches",
                      [this](const Json& march) { AddPlayerMarchInfo(march); });
        UpdateMarchMenu.Raise();
    }
    // Step 54: the invitations sent. Emptied first, so that a re-login with the same list does
    // not hold each invitation twice (the model's reset keeps them).
    if (const Json* invites = Member(player, "facebookInvites", Expect::Array)) {
        game.FacebookInvites.clear();
        std::size_t index = 0;
        for (const Json& invite : invites->Elements()) {
            if (invite.IsString() || invite.IsNumber())
                game.FacebookInvites.push_back(invite.Text());
            else
                Log::Warning("init data: \"facebookInvites\"[{}] is {}, not a text; skipped", index,
                             KindName(invite));
            ++index;
        }
    }
    // Step 55: the button needs the watchtower that the city steps placed.
    if (const Json* incoming = Member(player, "incomingMarches", Expect::Array)) {
        m_PlayerIncomingMarches.clear();
        ForEachObject(*incoming, "incomingMarches", [this](const Json& march) {
            m_PlayerIncomingMarches.push_back(std::make_shared<IncomingMarch>(march));
        });
        if (SocialHooks::ShowIncomingMarchButton)
            SocialHooks::ShowIncomingMarchButton(!m_PlayerIncomingMarches.empty() &&
                                                 game.hasWatchtowerBuilding);
        UpdateIncomingMarches.Raise();
    }
    // Step 56.
    if (const Json* gatherings = Member(player, "gatherings", Expect::Array)) {
        m_PlayerGatheringsInfo.clear();
        ForEachObject(*gatherings, "gatherings",
                      [this](const Json& gathering) { AddPlayerGatheringInfo(gathering); });
        UpdateMarchMenu.Raise();
    }
    // Step 57.
    if (const Json* gift = Member(player, "secretGift", Expect::Object)) {
        if (SocialHooks::SetSecretGift) SocialHooks::SetSecretGift(*gift);
    }
    // Step 58: the button's countdown reads the list, so it starts only over a list with a gift.
    if (const Json* gifts = Member(player, "fbGoldReceived", Expect::Array)) {
        fbGoldReceived.clear();
        ForEachObject(*gifts, "fbGoldReceived", [this](const Json& gift) {
            fbGoldReceived.push_back(std::make_shared<FBGoldReceived>(gift));
        });
        if (!fbGoldReceived.empty()) {
            if (SocialHooks::ShowCollectGoldButton) SocialHooks::ShowCollectGoldButton();
            if (SocialHooks::UpdateCollectGoldTimer) SocialHooks::UpdateCollectGoldTimer();
        }
    }
    // Steps 59 and 60.
    ReadNumber(player, "fbGoldCollected", game.FBGoldCollectedCount);
    if (const Json* points = Member(player, "alliancePoints", Expect::Object)) {
        game.AlliancePoints = GetField<std::int32_t>(*points, "total");
        game.HelpAlliancePoints = GetField<std::int32_t>(*points, "pointsFromHelping");
    }
    // Step 61: a repeated id keeps the last entry.
    if (const Json* blocked = Member(player, "blockedUsers", Expect::Array)) {
        blockedUsers.clear();
        ForEachObject(*blocked, "blockedUsers", [this](const Json& user) {
            auto record = std::make_shared<BlockedUser>(user);
            blockedUsers.insert_or_assign(record->UserId(), std::move(record));
        });
    }
    // Step 62.
    if (const Json* stamina = Member(player, "stamina", Expect::Object)) {
        if (game.HeroHandler) game.HeroHandler->Stamina = std::make_shared<HeroStamina>(*stamina);
    }

    // Steps 63 and 64: the rallies, with a start timer for each the player has joined. A rally
    // repeated in its list keeps the last one.
    const std::optional<std::uint32_t> me = PlayerId();
    const auto loadRallies = [&](std::string_view key,
                                 std::map<std::uint32_t, std::shared_ptr<Rally>>& table) {
        const Json* list = player.Find(key);
        if (!list) return false;
        if (!list->IsArray()) {
            Log::Warning("init data: \"{}\" is {}, not an array; no rally added", key,
                         KindName(*list));
            return false;
        }
        ForEachObject(*list, key, [&](const Json& element) {
            auto rally = std::make_shared<Rally>(element);
            table.insert_or_assign(rally->ID, rally);
            if (me && rally->Members->contains(*me))
                SetStartRallyTimer(std::make_shared<StartRallyTimer>(rally), rally->ID);
        });
        return true;
    };
    if (player.Has("rallies")) {
        loadRallies("rallies", game.Rallies);
        SetRallyIndicator();
        UpdateMarchMenu.Raise();
    }
    if (player.Has("defensiveRallies")) {
        if (loadRallies("defensiveRallies", game.DefensiveRallies)) UpdateRally.Raise();
        SetRallyIndicator();
        UpdateMarchMenu.Raise();
    }
    // Step 65: a repeated player keeps the last reinforcement.
    if (const Json* reinforcements = player.Find("reinforcements")) {
        const Json* marches =
            reinforcements->IsObject() ? reinforcements->Find("activeMarches") : nullptr;
        if (marches && marches->IsArray()) {
            ForEachObject(*marches, "reinforcements.activeMarches", [&game](const Json& element) {
                auto reinforcement = std::make_shared<ActiveReinforcement>(element);
                game.ActiveReinforcements.insert_or_assign(reinforcement->PlayerID,
                                                           std::move(reinforcement));
            });
        } else if (!reinforcements->IsObject() || marches) {
            Log::Warning(
                "init data: \"reinforcements\" holds no array \"activeMarches\"; no "
                "reinforcement added");
        }
        UpdateMarchMenu.Raise();
    }
    // Step 66: the configured knights that are hired.
    if (const Json* knights = player.Find("knights")) {
        if (!knights->IsArray()) {
            Log::Warning("init data: \"knights\" is {}, not an array; no knight hired",
                         KindName(*knights));
        } else {
            ForEachObject(*knights, "knights", [&game](const Json& element) {
                const auto found = game.Knights.find(GetField<std::uint32_t>(element, "id"));
                if (found == game.Knights.end() || !found->second) return;
                found->second->IsHired = true;
                if (auto end = Utils::GetDateValue(element.Find("finishAt")))
                    found->second->ExpireTime = *end;
            });
        }
    }
    // Step 67.
    ReadNumber(player, "bookmarkCapacity", game.BookmarksCapacity);
}

}  // namespace zolt
