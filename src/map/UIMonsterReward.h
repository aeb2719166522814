// `UIMonsterReward`: one reward row of the monster window: a text and an icon. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <string>

namespace zolt {

class Item;

class UIMonsterReward : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> label;
    engine::Ref<engine::widgets::Sprite> icon;

    // The item's title and icon sprite.
    void Set(const Item& item);
    void Set(const std::string& text, const std::string& spriteName);
};

}  // namespace zolt
