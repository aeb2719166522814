// `UIAllianceGiftsNotify`: the badge that counts the player's unopened alliance gifts (those of
// `Game.PlayerAllianceGifts` that are available). With none its holder (the number label's parent,
// found when the badge wakes) fades out; otherwise it fades in with the count, and a count higher
// than at the last update pulses it. It recounts on `GameManager.UpdateAllianceGifts` and
// `UpdateAllianceGiftLevel` while enabled, and whenever `OnUpdateEvent` is called (the login data,
// the gift flows, leaving the alliance). A new pulse replaces one still playing. Main thread only;
// the label is set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
}

class UIAllianceGiftsNotify : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> numberLabel;
    engine::Ref<engine::GameObject> holder;
    int lastCount = 0;

    void OnUpdateEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween pulse_;
};

}  // namespace zolt
