// The hub's rally operations of the rally pushes: the rally tables and start timers changed at
// once, the toasts, events and the rally sign queued as window work; a member push for a rally
// not yet held waits for it.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "core/User.h"
#include "data/SpecialEventHooks.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Routine.h"
#include "marches/Rally.h"
#include "marches/RallyMember.h"
#include "marches/StartRallyTimer.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

constexpr const char* kRallyIcon = "rally_icon";
// The checks of the rally waits before a member push is handed on anyway.
constexpr std::int32_t kRallyChecks = 10;
constexpr double kRallyCheckSeconds = 0.25;

using RallyTable = std::map<std::uint32_t, std::shared_ptr<Rally>>;

std::optional<std::uint32_t> PlayerId() {
    const auto& user = Game::Instance().User;
    if (!user || user->Id() < 0) return std::nullopt;
    return static_cast<std::uint32_t>(user->Id());
}

// "<" + acronym + ">" + name, as the players wrote them.
std::string Tagged(const std::string& acronym, const std::string& name) {
    return "<" + push::Escaped(acronym) + ">" + push::Escaped(name);
}

std::string MonsterFortName() {
    return SpecialEventHandler::GetMonsterFortName(SpecialEventHooks::Running(), false);
}

struct Toast {
    std::string title, text;
};

// The announcement of a rally new to its table.
std::optional<Toast> NewRallyToast(const Rally& rally) {
    if (!rally.Target) return std::nullopt;
    const RallyTarget& target = *rally.Target;
    if (rally.IsOffensive) {
        std::string enemy;
        if (target.Type == ReportTargetType::Fort) {
            enemy = ScriptLocalization::Replace(ScriptLocalization::FortLevelTitlePopUp(),
                                                "{LEVEL}", std::to_string(target.TargetLevel));
            enemy = ScriptLocalization::Replace(std::move(enemy), "{FORT}", MonsterFortName());
        } else {
            enemy = target.AllianceAcronym.empty() ? push::Escaped(target.Name)
                                                   : Tagged(target.AllianceAcronym, target.Name);
        }
        return Toast{
            ScriptLocalization::RallyStartedAgainstEnemyMessageTitle(),
            ScriptLocalization::Replace(ScriptLocalization::RallyStartedAgainstEnemyMessage(),
                                        "{ENEMY_NAME}", enemy)};
    }
    const auto& user = Game::Instance().User;
    const bool inAlliance = user && user->AllianceId() != 0;
    return Toast{ScriptLocalization::RallyStartedAgainstAnAllyMessageTitle(),
                 inAlliance ? ScriptLocalization::Replace(
                                  ScriptLocalization::RallyStartedAgainstAnAllyMessage(),
                                  "{PLAYER_NAME}", Tagged(target.AllianceAcronym, target.Name))
                            : ScriptLocalization::RallyStartedAgainstYouMessage()};
}

void RaiseRally() {
    if (GameManager::UpdateRally.HasSubscribers()) GameManager::UpdateRally.Raise();
}

// The tail of every rally push: the marches menu's event and the hall of war's sign.
void RaiseMarchMenuAndSign() {
    if (GameManager::UpdateMarchMenu.HasSubscribers()) GameManager::UpdateMarchMenu.Raise();
    if (GameManager* hub = GameManager::Instance()) hub->SetRallyIndicator();
}

// What a refused rally task leaves for the frame step: every redraw a rally push makes.
void RedrawRallies() {
    RaiseRally();
    if (PushHooks::UpdateMarchMenuView) PushHooks::UpdateMarchMenuView();
    RaiseMarchMenuAndSign();
}

engine::Routine RallyWait(GameManager& hub, Json data, std::uint32_t id) {
    for (;;) {
        const Game& game = Game::Instance();
        if (hub.noOfChecks > kRallyChecks || game.Rallies.contains(id) ||
            game.DefensiveRallies.contains(id)) {
            hub.noOfChecks = 0;
            hub.RefreshRallyMember(data);
            ++hub.noOfChecks;
            co_return;
        }
        ++hub.noOfChecks;
        co_await engine::Seconds(kRallyCheckSeconds);
    }
}

}  // namespace

void GameManager::RefreshRally(const Json& data) {
    if (!Game::OnMainThread("GameManager.RefreshRally")) return;
    Game& game = Game::Instance();

    if (data.Has("cancelled")) {
        const Json* owner = data.Find("owner");
        const bool named = owner && owner->IsObject();
        if (named) {
            const auto id = GetField<std::uint32_t>(*owner, "id");
            if (game.Rallies.erase(id) == 0) game.DefensiveRallies.erase(id);
            StartRallyTimer::EndTimerOf(game.StartRallyTimers, id);
            // A member still waiting for this rally would land in the owner's next rally (the
            // id is the owner's) as a member that never joined it.
            EndRallyWaits(id);
        }
        ScheduleRefresh(
            PushRefresh::Rally,
            [named] {
                if (named) RaiseRally();
                if (PushHooks::UpdateMarchMenuView) PushHooks::UpdateMarchMenuView();
                RaiseMarchMenuAndSign();
            },
            [] { RedrawRallies(); });
        return;
    }

    auto rally = std::make_shared<Rally>(data);
    // The message's own owner decides the side of a new rally. A held one is merged in the
    // table that holds it: an update whose owner leaves out the alliance would otherwise read
    // as the other side and list the owner's rally twice.
    RallyTable& side = rally->IsOffensive ? game.Rallies : game.DefensiveRallies;
    RallyTable& other = rally->IsOffensive ? game.DefensiveRallies : game.Rallies;
    const auto heldIn = [&](RallyTable& table) {
        const auto held = table.find(rally->ID);
        return held != table.end() && held->second ? held : table.end();
    };
    std::optional<Toast> toast;
    if (auto held = heldIn(side); held != side.end()) {
        held->second = std::make_shared<Rally>(*held->second, data);
    } else if (auto elsewhere = heldIn(other); elsewhere != other.end()) {
        elsewhere->second = std::make_shared<Rally>(*elsewhere->second, data);
    } else {
        toast = NewRallyToast(*rally);
        side.insert_or_assign(rally->ID, std::move(rally));
    }
    ScheduleRefresh(
        PushRefresh::Rally,
        [toast = std::move(toast)] {
            if (toast) push::Toast(toast->title, toast->text, kRallyIcon);
            RaiseRally();
            RaiseMarchMenuAndSign();
        },
        [] { RedrawRallies(); });
}

void GameManager::RefreshRallyMember(const Json& data) {
    if (!Game::OnMainThread("GameManager.RefreshRallyMember")) return;
    Game& game = Game::Instance();
    const auto id = GetField<std::uint32_t>(data, "rallyId");
    const Json* node = data.Find("member");
    if (!node || !node->IsObject()) return;  // nothing to change, no event

    RallyTable* table = game.Rallies.contains(id)            ? &game.Rallies
                        : game.DefensiveRallies.contains(id) ? &game.DefensiveRallies
                                                             : nullptr;
    const std::shared_ptr<Rally> rally = table ? table->at(id) : nullptr;
    auto member = std::make_shared<RallyMember>(*node);
    const std::uint32_t memberId = member->ID;

    if (data.Has("isRemoved")) {
        if (rally) {
            auto& members = *rally->Members;
            if (const auto held = members.find(memberId); held != members.end()) {
                if (held->second) held->second->IsRemoved = true;
                // The rally window, while current, takes its flagged members out itself.
                const bool windowShown =
                    PushHooks::IsRallyWindowCurrent && PushHooks::IsRallyWindowCurrent();
                if (!windowShown) members.erase(held);
            }
        }
    } else if (!table) {
        CheckAndWaitForRally(data.Clone());
        return;
    } else if (rally) {
        auto& members = *rally->Members;
        const bool added = members.insert_or_assign(memberId, std::move(member)).second;
        if (added && PlayerId() == memberId) {
            SetStartRallyTimer(std::make_shared<StartRallyTimer>(rally), rally->ID);
            if (table == &game.Rallies) rally->CountsAsMarch = true;
        }
    }
    ScheduleRefresh(PushRefresh::RallyMember, [memberId] {
        if (UpdateRallyMember.HasSubscribers()) UpdateRallyMember.Raise(memberId);
    });
}

void GameManager::CheckAndWaitForRally(Json data) {
    std::erase_if(rallyWaits_, [this](const auto& wait) { return !IsRoutineRunning(wait.first); });
    const auto id = GetField<std::uint32_t>(data, "rallyId");
    const engine::RoutineHandle wait = StartRoutine(RallyWait(*this, std::move(data), id));
    if (wait != engine::RoutineHandle{} && IsRoutineRunning(wait))
        rallyWaits_.emplace_back(wait, id);
}

// A wait ends with its rally too: the "cancelled" message removes a rally that has been cancelled
// or has finished.
void GameManager::EndRallyWaits(std::uint32_t rallyId) {
    std::size_t ended = 0;
    std::erase_if(rallyWaits_, [&](const auto& wait) {
        if (wait.second != rallyId) return false;
        if (IsRoutineRunning(wait.first)) {
            StopRoutine(wait.first);
            ++ended;
        }
        return true;
    });
    if (ended > 0)
        engine::Log::Info("Rally {} ended: {} member message(s) waiting for it dropped", rallyId,
                          ended);
}

}  // namespace zolt
