/*
 * Takes the pushes about the player's marches and gatherings and passes their effect on to the
 * hub's lists, the march timers, the marches menu and the attack metrics. push::Message first
 * yields the body to read, and a null one ends the handler. OnFinishAttack leaves the reading of
 * the message to OutcomeFor, which works from its arguments alone, and then logs and flashes by
 * the result.
 */
#include "marches/MarchPushes.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "core/User.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "marches/MarchRecord.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/UIMarchMenu.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <string>

namespace zolt {

using engine::Json;

namespace {

constexpr std::string_view kCityBackground = "City View Background";
constexpr engine::Color kFlashColor{1, 0, 0, 1};
// One flash is a tween to red and one back, 0.6 together, so the three loops last 1.8.
constexpr float kFlashHalf = 0.3f;
constexpr int kFlashes = 3;

// A side of the attack: an object with members, or absent.
const Json* Side(const Json& message, std::string_view key) {
    const Json* side = message.Find(key);
    return side && side->IsObject() && ConvertJson::HasChildNodes(side) ? side : nullptr;
}

}  // namespace

void MarchPushes::OnRefreshMarch(const Json& message) {
    const Json* march = push::Message("onRefreshMarch", message);
    GameManager* hub = GameManager::Instance();
    if (!march || !hub) return;
    const auto id = GetField<std::uint64_t>(*march, MarchRecord::sstring_id, 0);
    // A missing or null time left counts as ended, just like 0 or less; the push then falls
    // through to the removal below.
    const Json* timeLeft = march->Find(MarchRecord::sstring_time_left);
    if (timeLeft && !timeLeft->IsNull() &&
        GetValue<std::int64_t>(timeLeft, MarchRecord::sstring_time_left, 0) > 0) {
        hub->AddPlayerMarchInfo(*march);
        return;
    }
    // Ends the timer of this march before the hub's record goes; timers with another id are left
    // alone.
    for (const auto& timer : Game::Instance().MarchTimers)
        if (timer && timer->MarchID() == id) timer->SetTimeLeft(0);
    // Must be asked before RemovePlayerMarchInfo, after which the id would no longer be found. The
    // menu hears of the end just for a march that was listed, so a repeated end push does not
    // report it twice.
    const auto& listed = hub->PlayerMarchesInfo();
    const bool wasListed = std::any_of(listed.begin(), listed.end(),
                                       [id](const auto& m) { return m && m->MarchID() == id; });
    hub->RemovePlayerMarchInfo(id);
    if (wasListed) UIMarchMenu::MarchEnded(id);
}

void MarchPushes::OnStartGathering(const Json& message) {
    const Json* gathering = push::Message("onStartGathering", message);
    if (GameManager* hub = GameManager::Instance(); gathering && hub)
        hub->AddPlayerGatheringInfo(*gathering);
}

void MarchPushes::OnFinishGathering(const Json& message) {
    const Json* body = push::Message("onFinishGathering", message);
    GameManager* hub = GameManager::Instance();
    if (!body || !hub) return;
    hub->RemovePlayerGatheringInfo(GetField<std::uint64_t>(*body, "gatheringId", 0));
    GameManager::ScheduleTask([] { GameManager::UpdateActiveMarchesViews.Raise(); });
}

// The attacker's side is looked at first. For {"winner": "defender", "defender": {"id": 7,
// "powerLost": 50}} and user 7, no attacker is present, the defender matches, and the outcome is
// Defender, Win, 0 troops and 50 power lost.
std::optional<MarchPushes::AttackOutcome> MarchPushes::OutcomeFor(const Json& message,
                                                                  std::int64_t userId) {
    using Result = MetricsManagerHandler::AttackResult;
    const Json* winnerValue = message.Find("winner");
    // Stays empty for a missing or null winner, which makes a draw for the attacker and a loss for
    // the defender.
    const std::string winner =
        winnerValue && !winnerValue->IsNull() ? ConvertJson::ToString(winnerValue) : "";
    const Json* attacker = Side(message, "attacker");
    const Json* defender = Side(message, "defender");
    const auto idOf = [](const Json* side) {
        return side ? GetField<std::int64_t>(*side, "id", 0) : std::int64_t{0};
    };
    const auto outcome = [](AttackOutcome::Side side, Result result, const Json* record) {
        return AttackOutcome{side, result,
                             record ? GetField<std::int32_t>(*record, "troopsLostAmount", 0) : 0,
                             record ? GetField<std::int32_t>(*record, "powerLost", 0) : 0};
    };
    if (idOf(attacker) == userId)
        return outcome(AttackOutcome::Side::Attacker,
                       winner == "defender"   ? Result::Lost
                       : winner == "attacker" ? Result::Win
                                              : Result::Draw,
                       attacker);
    if (idOf(defender) == userId)
        return outcome(AttackOutcome::Side::Defender,
                       winner == "defender" ? Result::Win : Result::Lost, defender);
    return std::nullopt;
}

void MarchPushes::OnFinishAttack(const Json& message) {
    const Json* body = push::Message("onFinishAttack", message);
    if (!body) return;
    const auto& user = Game::Instance().User;
    if (!user) return;
    const std::optional<AttackOutcome> outcome = OutcomeFor(*body, user->Id());
    if (!outcome) return;
    if (outcome->side == AttackOutcome::Side::Attacker) {
        MetricsManagerHandler::Log_AttackOffensive(outcome->result, outcome->troopsLost,
                                                   outcome->powerLost);
        return;
    }
    MetricsManagerHandler::Log_AttackDefensive(outcome->result, outcome->troopsLost,
                                               outcome->powerLost);
    // Reached for a defending player alone; the attacker's branch has returned by now.
    GameManager::ScheduleTask(&MarchPushes::FlashCityBackground);
}

// Looks the city up when it runs, since the task comes later than the push and the view may be
// gone by then; a missing link in the chain ends it quietly.
void MarchPushes::FlashCityBackground() {
    const GameManager* hub = GameManager::Instance();
    engine::GameObject* city =
        hub && hub->uiComponents ? hub->uiComponents->cityScrollView.get() : nullptr;
    engine::GameObject* background = city ? city->FindDescendant(kCityBackground) : nullptr;
    auto* sprite = background ? background->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    engine::Sequence flash = engine::Tweens::NewSequence();
    flash.Append(engine::Tweens::ColorTo(*sprite, kFlashColor, kFlashHalf));
    // The second half goes back to white, so the background does not stay red after the last loop.
    flash.Append(engine::Tweens::ColorTo(*sprite, engine::Color::White(), kFlashHalf));
    flash.SetLoops(kFlashes);
}

}  // namespace zolt
