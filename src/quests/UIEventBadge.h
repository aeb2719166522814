// `UIEventBadge`: the seasonal badge of an event entry (the main screen's events button). Each
// time it is enabled it looks at `Game.GameEvents`: with no event at all the badge hides; with a
// running event of its kind (the first one whose finish lies after the server-corrected now) that
// has a seasonal variant, the variant's look is applied (Halloween shows its badge, any other
// variant hides it); otherwise the badge stays as it was. It is not redrawn while it stays
// enabled. Main thread only; `eventBadge` is set by the scene and may be absent.
#pragma once

#include "data/SpecialEventType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "quests/GameEvent.h"

namespace zolt {

namespace engine::widgets {
class Sprite;
}

class UIEventBadge : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> eventBadge;
    GameEvent::EventType eventType = GameEvent::EventType::None;

    void updateBadge();
    void setSpecialEventSprite(SpecialEventType evType);

protected:
    void OnEnable() override { updateBadge(); }
};

}  // namespace zolt
