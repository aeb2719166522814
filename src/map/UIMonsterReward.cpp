/*
 * Fills one reward row; the item form reads title and sprite name and passes them to the text
 * form, which skips unbound widgets.
 */
#include "map/UIMonsterReward.h"

#include "items/Item.h"

namespace zolt {

void UIMonsterReward::Set(const Item& item) {
    Set(item.GetTitle(), item.GetIconSpriteName());
}

void UIMonsterReward::Set(const std::string& text, const std::string& spriteName) {
    if (label) label->SetText(text);
    if (icon) icon->SetSpriteName(spriteName);
}

}  // namespace zolt
