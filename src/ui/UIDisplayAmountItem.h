// `UIDisplayAmountItem`: an item shown with its amount (the received equipment and supplies
// lists): `SetItem` sets the name and amount labels and the icon and icon-background sprites; the
// border keeps the sprite the template gave it, whatever name is passed. Texts are shown as given.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <string>

namespace zolt {

class UIDisplayAmountItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> label;
    engine::Ref<engine::widgets::Label> amount;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Sprite> iconBackground;
    engine::Ref<engine::widgets::Sprite> iconBorder;

    void SetItem(std::string name, std::string quantity, std::string iconName,
                 std::string iconBackgroundName, const std::string& borderName);
};

}  // namespace zolt
