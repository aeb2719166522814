// `UIKnightSelectorTroopsMenu`: the knight panel of the march troop selection. With a knight
// hired (the first hired one of `Game.Knights`) it shows the knight's name (escaped server
// text), bonus, portrait and the time left of the hire ("Duration: " and the timer text, once a
// second); once the end has passed it shows "00:00:00" and stops counting, still as hired, until
// the server ends the hire. Without one it shows its no-knight state. It follows every knight
// push (`GameManager.UpdateKnight`) while shown. The troop selection window builds the panel
// through its `MarchHooks::BuildKnightPanel` slot. Main thread only; the widgets are set by the
// scene.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <memory>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class Knight;

class UIKnightSelectorTroopsMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> noHiredKnight;
    engine::Ref<engine::GameObject> hiredKnight;
    engine::Ref<engine::widgets::Label> knightName;
    engine::Ref<engine::widgets::Label> knightBonus;
    engine::Ref<engine::widgets::Label> knightTime;
    engine::Ref<engine::widgets::Sprite> knightAvatar;
    std::shared_ptr<Knight> currentHiredKnight;

    void CheckKnightStatus();
    void UpdateKnightTimer();

    // The panel under `parent`, its parts named as above.
    static UIKnightSelectorTroopsMenu& Build(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
