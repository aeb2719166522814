// The pieces the subscription details panel stacks: a titled block (`name`, its `widget`, and the
// `grid` its rows go into) and one row of a block (`prizeName`, the "30x" `multiplierObject` with
// its `multiplierText`, the `icon`, the `border`, its `widget`). Plain holders of scene parts that
// the panel fills; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace zolt {

class UIAutoRenewableSubscriptionMoreDetailsBlock : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Widget> widget;
    engine::Ref<engine::widgets::Grid> grid;
};

class UiAutoRenewableSubscriptionMoreDetailsRowItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> prizeName;
    engine::Ref<engine::GameObject> multiplierObject;
    engine::Ref<engine::widgets::Label> multiplierText;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Sprite> border;
    engine::Ref<engine::widgets::Widget> widget;
};

}  // namespace zolt
