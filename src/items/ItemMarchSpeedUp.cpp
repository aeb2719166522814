/*
 * Turns a record's multiplier into a whole percent held in `Quantity`, and shows that number in
 * the texts and rows of the item. The constructor bounds the value once, so the icon choice, both
 * texts and the corner labels can use it unchecked. The row methods run the shared row filler
 * first and add the label afterwards. After a use, the current window is left whatever the reply
 * was.
 */
#include "items/ItemMarchSpeedUp.h"

#include "engine/RecordField.h"
#include "items/ItemTexts.h"
#include "items/UIItem.h"
#include "ui/UIWindow.h"

#include <cmath>
#include <limits>

namespace zolt {

ItemMarchSpeedUp::ItemMarchSpeedUp(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    // NaN fails every comparison, so the negated test below sends it to 0 along with the
    // negatives; casting it, or a value beyond the range, to an unsigned integer would be
    // undefined.
    const double percent = GetField<double>(itemObject, "multiplier") * 100.0;
    // A multiplier from outside below 0, or too large for the count, is bounded.
    if (!(percent > 0))
        Quantity = 0;
    else if (percent >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        Quantity = std::numeric_limits<std::uint32_t>::max();
    else
        Quantity = static_cast<std::uint32_t>(std::trunc(percent));
}

std::string ItemMarchSpeedUp::GetIconSpriteName() const {
    // An exact match: a multiplier of 0.7 gives 70 and the special boots, 0.5 gives 50 and the
    // plain ones.
    return Quantity == 70 ? "march_boots_special" : "march_boots";
}

std::string ItemMarchSpeedUp::GetTitle() const {
    const std::string percent = std::to_string(Quantity);
    return ItemTexts::Format("SpeedUpMarchTitleMin", {{"{PERCENT}", percent}}, 40);
}

std::string ItemMarchSpeedUp::GetDescription() const {
    const std::string percent = std::to_string(Quantity);
    return ItemTexts::Format("SpeedUpMarchDescriptionMin", {{"{PERCENT}", percent}}, 40);
}

void ItemMarchSpeedUp::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    UseDisplay(uiItem, useButtonVisible);
    uiItem.SetSpecialLabel(std::to_string(Quantity));
}

void ItemMarchSpeedUp::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
    // Set after the row is filled, so that the owned amount has the last word on the button.
    if (auto* use = uiItem.useButton.get()) use->SetIsEnabled(Amount > 0);
    uiItem.SetSpecialLabel(std::to_string(Quantity));
}

void ItemMarchSpeedUp::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
    uiItem.SetSpecialLabel(std::to_string(Quantity));
}

void ItemMarchSpeedUp::AfterUseItem(Item& item, std::uint32_t amount, const Response& response) {
    (void)item;
    (void)amount;
    (void)response;
    UIWindow::GoBack();
}

}  // namespace zolt
