/*
 * Keeps a badge in step with the number of available gifts by recounting the whole model on each
 * event, so missed events cannot make the number drift. Enabling only subscribes; the recount
 * itself comes with the next event or direct call.
 */
#include "alliance/UIAllianceGiftsNotify.h"

#include "alliance/AllianceGift.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "ui/CountBadge.h"

namespace zolt {

void UIAllianceGiftsNotify::Awake() {
    if (numberLabel) holder = numberLabel->gameObject().parent();
}

void UIAllianceGiftsNotify::OnEnable() {
    GameManager::UpdateAllianceGifts.Add(this, &UIAllianceGiftsNotify::OnUpdateEvent);
    GameManager::UpdateAllianceGiftLevel.Add(this, &UIAllianceGiftsNotify::OnUpdateEvent);
}

void UIAllianceGiftsNotify::OnDisable() {
    GameManager::UpdateAllianceGifts.Remove(this, &UIAllianceGiftsNotify::OnUpdateEvent);
    GameManager::UpdateAllianceGiftLevel.Remove(this, &UIAllianceGiftsNotify::OnUpdateEvent);
}

void UIAllianceGiftsNotify::OnUpdateEvent() {
    // `lastCount` is replaced only after the badge has compared it with the new count: 2 then 3 is
    // a rise, 3 then 2 is not.
    const int count = AllianceGift::AvailableCount(Game::Instance().PlayerAllianceGifts);
    CountBadge::Update(holder.get(), numberLabel.get(), count, lastCount, pulse_);
    lastCount = count;
}

}  // namespace zolt
