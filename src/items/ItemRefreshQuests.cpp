/*
 * Maps the record's quest type to one name that selects the icon and both texts, and wires the
 * clicks that use the item or buy and use it. The owned row follows `ActionType`, which therefore
 * has to be set before `SetItemForDisplay` runs. Click handlers hold the item weakly and do
 * nothing once it is gone. Both paths close the window before they hand one unit to the game
 * manager.
 */
#include "items/ItemRefreshQuests.h"

#include "core/GameManager.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "items/UIItem.h"
#include "services/SoundManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

ItemRefreshQuests::ItemRefreshQuests(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Quantity = QuantityOf(itemObject, "amount");
    const std::string type = GetField<std::string>(itemObject, "type");
    if (type == "daily")
        m_QuestType = Type::Daily;
    else if (type == "alliance")
        m_QuestType = Type::Alliance;
    else if (type == "vip")
        m_QuestType = Type::Vip;
}

namespace {

std::string_view NameOf(RefreshQuestsType type) {
    switch (type) {
        case RefreshQuestsType::Daily:
            return "Daily";
        case RefreshQuestsType::Alliance:
            return "Alliance";
        case RefreshQuestsType::Vip:
            return "Vip";
        case RefreshQuestsType::None:
            break;
    }
    // Reached for `None`, and for a value outside the enumeration.
    return "None";
}

std::string Term(RefreshQuestsType type, std::string_view what) {
    // Builds the key from its parts: `Daily` with "ItemTitle" gives
    // "RefreshDailyMissionsItemTitle". Renaming a quest type in `NameOf` changes the text keys and
    // the icon names together.
    return ScriptLocalization::Translate("Refresh" + std::string(NameOf(type)) + "Missions" +
                                         std::string(what));
}

}  // namespace

std::string ItemRefreshQuests::GetIconSpriteName() const {
    return "refresh_" + std::string(NameOf(m_QuestType));
}

std::string ItemRefreshQuests::GetTitle() const {
    return Term(m_QuestType, "ItemTitle");
}

std::string ItemRefreshQuests::GetDescription() const {
    return Term(m_QuestType, "ItemDescription");
}

void ItemRefreshQuests::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    (void)useButtonVisible;
    // The caller's wish for a use button is ignored; `ActionType` alone decides below whether the
    // row offers one.
    Item::SetItemForDisplay(uiItem, /*useButtonVisible=*/false);
    uiItem.SetIconSize(92, 92);
    switch (ActionType) {
        case ActionButton::Use:
            uiItem.SetUseButtonState(true);
            if (auto* use = uiItem.useButton.get())
                use->onClick.Add([self = std::weak_ptr<Item>(weak_from_this())] {
                    // The shared pointer keeps the item alive through the rest of the click, even
                    // if closing the window drops other owners.
                    const auto item = self.lock();
                    if (!item) return;
                    UIWindow::GoBack();
                    // One unit, however many are owned.
                    if (GameManager* hub = GameManager::Instance())
                        hub->UseItem(item, 1, nullptr, std::nullopt);
                });
            break;
        case ActionButton::Info:
            BindInfo(uiItem, GetTitle(), GetDescription());
            break;
        case ActionButton::BuyAndUse:
            break;
    }
}

void ItemRefreshQuests::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/true);
}

void ItemRefreshQuests::SetItemForBuyAndUse(UIItem& uiItem) {
    Item::SetItemForBuyAndUse(uiItem);
    // Assigned after the base has filled the row, so that the purchase click goes through
    // `BuyAndUse` of this class.
    if (auto* purchase = uiItem.purchaseButton.get())
        purchase->onClick.Set([self = std::weak_ptr<Item>(weak_from_this())] {
            if (const auto item = std::dynamic_pointer_cast<ItemRefreshQuests>(self.lock()))
                item->BuyAndUse();
        });
}

void ItemRefreshQuests::BuyAndUse() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayTapSound();
    GameManager* hub = GameManager::Instance();
    // Checked before the window closes: without enough gold the player stays where they were and
    // nothing is sent.
    if (!hub || !hub->CheckIfEnoughGoldAvailable(GoldCost)) return;
    UIWindow::GoBack();
    hub->BuyAndUseItem(weak_from_this().lock(), 1, nullptr, std::nullopt);
}

}  // namespace zolt
