// `UICollectGoldButton`: the city's collect-gold button (`uiScripts.uiCollectGoldButton`, on the
// object `uiComponents.collectGoldButton`), shown while friends' gold gifts wait: it counts down
// once a second to the expiry of the last gift of the hub's list that is still valid (the only
// gift's, valid or not) and hides itself once that has passed or the collected count has reached
// the collection limit exactly (a count above the limit keeps it counting, as the server allows).
// A tap opens the collect-gold window after the social login, or the social link modal for a
// player whose account is not linked. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Label;
}

class GameManager;

class UICollectGoldButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> timer;
    DateTime collectGoldExpire = kZeroDateTime;

    // Restarts the countdown from the hub's gift list.
    void UpdateCollectGoldTimer();
    void StartTimer();
    void UpdateTimer();
    void OnClick();
    void OpenCollectWindow();

    // On the scene's "Collect Gold Button" object, registered in `uiScripts`, the countdown slot
    // filled; null without that object.
    static UICollectGoldButton* Build(GameManager& hub);
};

}  // namespace zolt
