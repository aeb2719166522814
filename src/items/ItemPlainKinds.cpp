// The rows and texts of books-of-war packs and gold items.
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "items/ItemBookOfWarPack.h"
#include "items/ItemGold.h"
#include "items/UIItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"

namespace zolt {

std::string ItemBookOfWarPack::GetTitle() const {
    return Utils::FormatNumber(Quantity) + " " + ScriptLocalization::BookOfWar();
}

std::string ItemBookOfWarPack::GetDescription() const {
    return ScriptLocalization::WarScrollsToolTip();
}

void ItemBookOfWarPack::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    // The base fills the row first; the icon size and the info texts are then set on top of it.
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    uiItem.SetIconSize(92, 92);
    BindInfo(uiItem, ScriptLocalization::BookOfWar(), ScriptLocalization::WarScrollsInformation());
}

void ItemBookOfWarPack::SetItemForBuy(UIItem& uiItem) {
    // Both store lists show the same row, so a change to the buy-and-use row changes this one too.
    SetItemForBuyAndUse(uiItem);
}

void ItemBookOfWarPack::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/true);
}

std::string ItemGold::GetTitle() const {
    auto& localization = engine::LocalizationManager::Instance();
    // The name is fetched without the right-to-left fix because the fix is applied below to number
    // and name together; fixing the name here as well would treat it twice.
    std::string title = Utils::FormatNumber(Quantity) + " " +
                        localization.GetTranslation(ScriptTerms::Gold, /*fixForRTL=*/false);
    if (localization.IsRight2Left()) title = engine::LocalizationManager::ApplyRTLfix(title, 30);
    return title;
}

void ItemGold::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    UseDisplay(uiItem, useButtonVisible);
}

void ItemGold::SetItemForBuy(UIItem& uiItem) {
    Item::SetItemForBuy(uiItem);
}

void ItemGold::SetItemForBuyAndUse(UIItem& uiItem) {
    // Passes `shown` as false, where the books-of-war pack passes true.
    BuyAndUseRow(uiItem, /*shown=*/false);
}

}  // namespace zolt
