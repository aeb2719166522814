/*
 * Applies the two incoming-march pushes to the hub's list and then asks the hub for a redraw. The
 * list changes at once, before anything is queued, so the data is right even if the redraw comes
 * later. Both pushes share one refresh slot.
 */
#include "marches/IncomingMarchPushes.h"

#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "engine/RecordField.h"
#include "services/SoundManager.h"

namespace zolt {

namespace {

// Every redraw of the two pushes: the union is what a refused one leaves in the slot.
void Redraw() {
    if (const GameManager* hub = GameManager::Instance()) hub->ShowIncomingMarchButtonWhileIncoming();
    GameManager::UpdateIncomingMarches.Raise();
    if (PushHooks::UpdateMarchMenuView) PushHooks::UpdateMarchMenuView();
}

}  // namespace

// The sound belongs to the queued work only; the fallback redraws without it.
void IncomingMarchPushes::OnRefreshIncomingMarch(const engine::Json& message) {
    const engine::Json* march = push::Message("onRefreshIncomingMarch", message);
    GameManager* hub = GameManager::Instance();
    if (!march || !hub) return;
    hub->RefreshIncomingMarch(*march);
    hub->ScheduleRefresh(
        GameManager::PushRefresh::IncomingMarches,
        [] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayOngoingAttackSound();
            Redraw();
        },
        &Redraw);
}

// The queued work only raises the event. The fallback is the full `Redraw`, because the shared
// slot may also stand for a refused refresh, which needs the button and the menu redrawn.
void IncomingMarchPushes::OnFinishIncomingMarch(const engine::Json& message) {
    const engine::Json* march = push::Message("onFinishIncomingMarch", message);
    GameManager* hub = GameManager::Instance();
    if (!march || !hub) return;
    hub->RemoveIncomingMarches(GetField<std::int32_t>(*march, "id", 0));
    hub->ScheduleRefresh(
        GameManager::PushRefresh::IncomingMarches,
        [] { GameManager::UpdateIncomingMarches.Raise(); }, &Redraw);
}

}  // namespace zolt
