/*
 * Picks the seasonal look of an event entry: `updateBadge` finds the event that decides, and
 * `setSpecialEventSprite` turns its variant into a sprite or a hidden badge.
 */
#include "quests/UIEventBadge.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

void UIEventBadge::updateBadge() {
    const auto& events = Game::Instance().GameEvents;
    if (events.empty()) {
        if (eventBadge) eventBadge->gameObject().SetActive(false);
        return;
    }
    const DateTime now = Utils::ServerNow();
    for (const auto& event : events) {
        // An event whose finish equals the current time already counts as over.
        if (!event || event->GameEventType != eventType || event->FinishDate <= now) continue;
        if (event->SpecialEventType != SpecialEventType::None)
            setSpecialEventSprite(event->SpecialEventType);
        // The first match ends the search even when it has no variant, so later events of the kind
        // have no say.
        return;
    }
}

void UIEventBadge::setSpecialEventSprite(SpecialEventType evType) {
    if (!eventBadge) return;
    if (evType == SpecialEventType::Halloween) {
        eventBadge->SetSpriteName("special_event_badge_halloween");
        eventBadge->gameObject().SetActive(true);
    } else {
        eventBadge->gameObject().SetActive(false);
    }
}

}  // namespace zolt
