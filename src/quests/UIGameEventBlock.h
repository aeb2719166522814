// `UIGameEventBlock`: the base of the blocks that the event window's current-event tab stacks
// top-down (description, header, timer, points, score points, prizes, leaders, alliance
// participation). Each block reports the height it takes (`BlockHeight`: by default its widget's
// height; the list blocks count their rows) and is laid out by `SetLayout`, which places it
// `topOffset` below the running bottom of the stack (a negative offset pulls it up over the
// block above) and lowers that bottom by the block's height and offset. The block's widget is
// its object's own widget (a sprite, where that is all it has). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace zolt {

namespace engine::widgets {
class Widget;
}

class UIGameEventBlock : public engine::Component {
public:
    float topOffset = 0;

    virtual float BlockHeight() const;

    // Puts the block at (its x, `lastHeight` - `topOffset`), holds its widget's sides to
    // `parentTransform` and lowers `lastHeight` by `BlockHeight` + `topOffset`.
    engine::GameObject& SetLayout(engine::GameObject* parentTransform, float& lastHeight);

protected:
    engine::widgets::Widget* BlockWidget() const;
};

}  // namespace zolt
