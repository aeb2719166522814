/*
 * Gives three item kinds one row behaviour and supplies the texts of each. The shared rows reach
 * the texts through virtual calls, so a new kind needs only its own getters.
 */
#include "items/ItemRequirement.h"

#include "items/ItemBookOfWar.h"
#include "items/ItemGoldenScroll.h"
#include "items/ItemUpgradeScroll.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

void ItemRequirement::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    (void)useButtonVisible;
    // The dialog shows the longer information text, not the description.
    InfoDisplay(uiItem, GetTitle(), GetInformation());
}

void ItemRequirement::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/true);
}

void ItemRequirement::SetItemForBuyAndUse(UIItem& uiItem) {
    // Forwarding keeps the two store rows the same, so that buying from either list leaves the
    // item unused.
    SetItemForBuy(uiItem);
}

// The books-of-war pack uses the same three texts, with its quantity put before the title.
std::string ItemBookOfWar::GetTitle() const {
    return ScriptLocalization::BookOfWar();
}
std::string ItemBookOfWar::GetDescription() const {
    return ScriptLocalization::WarScrollsToolTip();
}
std::string ItemBookOfWar::GetInformation() const {
    return ScriptLocalization::WarScrollsInformation();
}

std::string ItemGoldenScroll::GetTitle() const {
    return ScriptLocalization::GoldenScroll();
}
std::string ItemGoldenScroll::GetDescription() const {
    return ScriptLocalization::GoldenScrollToolTip();
}
std::string ItemGoldenScroll::GetInformation() const {
    return ScriptLocalization::GoldenScrollInformation();
}

std::string ItemUpgradeScroll::GetTitle() const {
    return ScriptLocalization::UpgradeScroll();
}
std::string ItemUpgradeScroll::GetDescription() const {
    return ScriptLocalization::UpgradeScrollsToolTip();
}
std::string ItemUpgradeScroll::GetInformation() const {
    return ScriptLocalization::UpgradeScrollInformation();
}

}  // namespace zolt
