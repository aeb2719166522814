// `UIMonsterReportLootItem`: one loot cell of the fort and monster report panels: a label, an
// amount label (hidden until an amount is written) and an icon. Texts go in as given. Main thread
// only; an element the scene left unset is skipped.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <string>

namespace zolt {

class Item;

class UIMonsterReportLootItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> label;
    engine::Ref<engine::widgets::Label> amountLabel;
    engine::Ref<engine::widgets::Sprite> icon;

    void Set(const std::string& text, const std::string& spriteName);
    // The item's title and icon.
    void Set(const Item& item);
    // The item's title and icon, and the amount shown in decimal.
    void Set(const Item& item, std::int32_t amount);
};

}  // namespace zolt
