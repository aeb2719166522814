/*
 * Places a block under the running bottom of a stack, then lowers that bottom, so the blocks of
 * one stack share a single `lastHeight` and must be laid out from top to bottom.
 */
#include "quests/UIGameEventBlock.h"

#include "data/Utils.h"
#include "engine/widgets/Widget.h"

namespace zolt {

engine::widgets::Widget* UIGameEventBlock::BlockWidget() const {
    return gameObject().GetComponent<engine::widgets::Widget>();
}

float UIGameEventBlock::BlockHeight() const {
    const auto* widget = BlockWidget();
    return widget ? static_cast<float>(widget->height()) : 0.f;
}

engine::GameObject& UIGameEventBlock::SetLayout(engine::GameObject* parentTransform,
                                                float& lastHeight) {
    engine::Transform& place = gameObject().transform();
    const engine::Vector3 at = place.localPosition();
    place.SetLocalPosition({at.x, lastHeight - topOffset, at.z});
    if (auto* widget = BlockWidget(); widget && parentTransform)
        Utils::StretchWidget(widget, parentTransform, 0, 0);
    // With `lastHeight` -100, `topOffset` 10 and height 50, the block sits at -110 and the bottom
    // becomes -160.
    lastHeight -= BlockHeight() + topOffset;
    return gameObject();
}

}  // namespace zolt
