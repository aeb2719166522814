// `UIHallOfWarWindow`: the Hall of War's panel in the building details window
// (`uiScripts.uiHallOfWarWindow`): the war tab with the alliance's offensive rallies and the
// defense tab with the rallies against the player or allies, each with a counter of its rallies
// while the player is in an alliance. While shown it follows `GameManager.UpdateRally`. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Label;
class Toggle;
}  // namespace engine::widgets

class UIOffensiveRallyView;
class UIDefensiveRallyView;

class UIHallOfWarWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Toggle> warRallyTab;
    engine::Ref<engine::widgets::Toggle> defenseRallyTab;
    engine::Ref<engine::widgets::Label> warRallyTabNotification;
    engine::Ref<engine::widgets::Label> defenseRallyTabNotification;
    // The counters' parents; taken from the labels when left unset.
    engine::Ref<engine::GameObject> warRallyTabNotificationHolder;
    engine::Ref<engine::GameObject> defenseRallyTabNotificationHolder;
    // The tabs' contents.
    engine::Ref<UIOffensiveRallyView> offensiveRallyView;
    engine::Ref<UIDefensiveRallyView> defensiveRallyView;

    void CheckTabNotifiers();
    // One tab on, the other off, and its content shown.
    void SelectTab(bool war);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
