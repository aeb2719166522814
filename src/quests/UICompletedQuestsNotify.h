// `UICompletedQuestsNotify`: the badge on the quests button that counts what waits for the player
// (available daily, alliance and VIP quests, daily tasks to collect, chests reached and not
// collected; `GameManager.UpdateAvailableQuests`), faded and pulsed as every count badge is
// (ui/CountBadge.h). Subscribed while enabled. Main thread only; the label is set by the scene,
// its parent is the badge.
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

class UICompletedQuestsNotify : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> uncollectedQuestsLabel;
    engine::Ref<engine::GameObject> uncollectedQuestsHolder;
    int lastUncollectedQuestsNumber = 0;

    void OnUpdateAvailableQuests(int availableQuests);
    bool PulsePlaying() const { return pulse_.IsPlaying(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween pulse_;
};

}  // namespace zolt
