/*
 * Carries a boost item from its record to a running boost. The constructor sets category, order,
 * duration and strength; the row setters wire the buttons, and each use goes through Checked to
 * HandleBoostIfPossible, which runs the row's action at once or after the player confirms a
 * replacement. AfterUseItem adds the boost to Game.ActiveBoosts, the list the check reads. Check
 * and removal both take the excluded names from ExclusiveWith, so the two follow one table.
 */
#include "items/ItemBoost.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/RecordField.h"
#include "items/Booster.h"
#include "items/ItemOperations.h"
#include "items/ItemTexts.h"
#include "items/UIItem.h"
#include "items/UseItemConditions.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zolt {

namespace {

// The boosts listed among the War items.
constexpr std::array<std::string_view, 10> kWarBoosters{
    "troopAttackDebuffBooster",  "troopHealthBooster", "marchSpeedBooster",
    "troopDefenseDebuffBooster", "troopAttackBooster", "peaceShield",
    "marchSizeBooster",          "antiscoutBooster",   "troopDefenseBooster",
    "troopHealthDebuffBooster"};

using Group = std::vector<std::string_view>;

const Group kNoGroup;
// Row i lists the names excluded by kGrouped[i], so both tables must keep the same order and
// length. No row contains its own name, which AfterUseItem relies on. Exclusion runs both ways:
// the attack row names defense and the defense row names attack.
const Group kTroopBoosts[] = {
    {"troopDefenseBooster", "troopHealthBooster", "antiscoutBooster"},
    {"troopAttackBooster", "troopHealthBooster", "antiscoutBooster"},
    {"troopAttackBooster", "troopDefenseBooster", "antiscoutBooster"},
    {"troopDefenseDebuffBooster", "troopHealthDebuffBooster", "antiscoutBooster"},
    {"troopAttackDebuffBooster", "troopHealthDebuffBooster", "antiscoutBooster"},
    {"troopAttackDebuffBooster", "troopDefenseDebuffBooster", "antiscoutBooster"},
    {"troopAttackBooster", "troopAttackDebuffBooster", "troopDefenseBooster",
     "troopDefenseDebuffBooster", "troopHealthBooster", "troopHealthDebuffBooster"},
};
// The index found here is used on kTroopBoosts without a bounds check, so a name added here needs
// its row there. For example, antiscoutBooster at index 6 gets the last row, the six troop boosts
// and debuffs.
constexpr std::string_view kGrouped[] = {
    "troopAttackBooster",       "troopDefenseBooster",       "troopHealthBooster",
    "troopAttackDebuffBooster", "troopDefenseDebuffBooster", "troopHealthDebuffBooster",
    "antiscoutBooster"};

// The shared confirmation dialog: OK runs `action` and closes it, cancel closes it.
void AskToReplace(std::string statement, std::function<void()> action) {
    ItemOperations::Confirm("ItemBoost", ScriptLocalization::ReplaceBoostPopUp(), statement,
                            std::move(action));
}

}  // namespace

const std::vector<std::string_view>& ItemBoost::ExclusiveWith(std::string_view boostName) {
    for (std::size_t i = 0; i < std::size(kGrouped); ++i)
        if (kGrouped[i] == boostName) return kTroopBoosts[i];
    // A name without a group, such as peaceShield, gets the shared empty vector. Like the table
    // rows it has static lifetime, so callers may keep the reference.
    return kNoGroup;
}

ItemsHandler::ItemCategory ItemBoost::CategoryOf(std::string_view boostName) {
    return std::find(kWarBoosters.begin(), kWarBoosters.end(), boostName) != kWarBoosters.end()
               ? ItemsHandler::ItemCategory::War
               : ItemsHandler::ItemCategory::Special;
}

ItemBoost::ItemBoost(const engine::Json& itemObject) {
    BoostName = GetField<std::string>(itemObject, "category");
    ItemCategory = CategoryOf(BoostName);
    // The place among the boosts is the name's place in the booster table (-1: none).
    OrderIndex = -1;
    for (std::size_t i = 0; i < ItemsHandler::AvailableBoosts.size(); ++i)
        if (ItemsHandler::AvailableBoosts[i].second == BoostName) {
            OrderIndex = static_cast<std::int32_t>(i);
            break;
        }
    Quantity = QuantityOf(itemObject, "seconds", 1);
    BonusValue = GetField<std::uint32_t>(itemObject, "bonusValue");
}

std::string ItemBoost::GetIconSpriteName() const {
    // Only the exact duration counts: an attack boost of 7200 seconds gives
    // "troopAttackBooster_special", one of 3600 the plain "troopAttackBooster".
    if ((IsTroopAttackBooster() || IsTroopDefenseBooster()) && Quantity == 7200)
        return BoostName + "_special";
    return BoostName;
}

std::string ItemBoost::GetTitle() const {
    const std::string time = Utils::FormatTimeFriendly(static_cast<float>(Quantity));
    const std::string percent = std::to_string(BonusValue);
    return ItemTexts::Format(BoostName + "ItemTitle", {{"{TIME}", time}, {"{PERCENT}", percent}},
                             30);
}

std::string ItemBoost::GetDescription() const {
    const std::string time = Utils::FormatTimeFriendly(static_cast<float>(Quantity));
    const std::string percent = std::to_string(BonusValue);
    return ItemTexts::Format(BoostName + "ItemDescription",
                             {{"{TIME}", time}, {"{PERCENT}", percent}}, 30);
}

Item::ItemTier ItemBoost::GetItemTier() const {
    if (IsTroopAttackDebuffBooster() || IsTroopDefenseDebuffBooster() ||
        IsTroopHealthDebuffBooster() || IsAntiscoutBooster())
        return ItemTier::Epic;
    return ItemTier::Normal;
}

namespace {

void ShowBonus(const ItemBoost& boost, UIItem& uiItem) {
    if (boost.BonusValue != 0)
        uiItem.SetSpecialLabelBig(boost.BonusValue, UIItem::ItemBonusKind::Percent);
}

// The row's `action` behind the check before use.
std::function<void()> Checked(UIItem& uiItem, void (UIItem::*action)()) {
    // The lambda keeps a row reference, not this boost, and reads the item again on click, so a
    // row that is gone or holds another kind of item does nothing.
    return [row = engine::Ref<UIItem>(&uiItem), action] {
        UIItem* r = row.get();
        auto* boost = r ? dynamic_cast<ItemBoost*>(r->Item.get()) : nullptr;
        if (!boost) return;
        // The action may wait for the dialog's OK, so the row is fetched and tested again; r was
        // only checked at click time.
        boost->HandleBoostIfPossible(*r, [row, action] {
            if (UIItem* again = row.get()) (again->*action)();
        });
    };
}

}  // namespace

void ItemBoost::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    SetBackGroundBasedOnTier(uiItem);
    ShowBonus(*this, uiItem);
    uiItem.SetIconSize(92, 92);
    uiItem.SetInfoButtonState(false);
    if (auto* use = uiItem.useButton.get()) use->onClick.Add(Checked(uiItem, &UIItem::UseItem));
}

void ItemBoost::SetItemForBuy(UIItem& uiItem) {
    Item::SetItemForBuy(uiItem);
    SetBackGroundBasedOnTier(uiItem);
    ShowBonus(*this, uiItem);
    // Purchase calls BuyItem directly, since the replacement check guards uses only;
    // SetItemForBuyAndUse puts its purchase button behind that check.
    if (auto* purchase = uiItem.purchaseButton.get())
        purchase->onClick.Add([row = engine::Ref<UIItem>(&uiItem)] {
            if (row) row->BuyItem();
        });
    uiItem.SetUseButtonState(true);
    if (auto* use = uiItem.useButton.get()) {
        use->onClick.Add(Checked(uiItem, &UIItem::UseItem));
        use->SetIsEnabled(Amount > 0);
    }
}

void ItemBoost::SetItemForBuyAndUse(UIItem& uiItem) {
    Item::SetItemForBuyAndUse(uiItem);
    SetBackGroundBasedOnTier(uiItem);
    ShowBonus(*this, uiItem);
    if (auto* purchase = uiItem.purchaseButton.get())
        purchase->onClick.Add(Checked(uiItem, &UIItem::BuyAndUseItem));
}

void ItemBoost::HandleBoostIfPossible(UIItem& uiItem, std::function<void()> action) {
    (void)uiItem;
    Game& game = Game::Instance();
    // The list may hold null entries and boosts that have run out. Nulls are skipped, and a match
    // with no time left does not count as running.
    const auto same = std::find_if(game.ActiveBoosts.begin(), game.ActiveBoosts.end(),
                                   [this](const auto& b) { return b && b->BoosterName == BoostName; });
    const bool running = same != game.ActiveBoosts.end() && (*same)->TimeLeft() > 0;
    if (!UseItemConditions::CanUseBoost(*this)) return;
    if (running) {
        // The new boost replaces the running one from the moment of use.
        AskToReplace(engine::LocalizationManager::Instance().GetTranslation("ReplaceBoostDescription"),
                     std::move(action));
        return;
    }
    const auto& group = ExclusiveWith(BoostName);
    if (group.empty()) {
        if (action) action();
        return;
    }
    // Reached only for a boost with a group and no running namesake; the earlier returns leave
    // both members as the previous check set them.
    otherBoosters.assign(group.begin(), group.end());
    otherActiveBooster = nullptr;
    for (const auto& booster : game.ActiveBoosts)
        if (booster && std::find(group.begin(), group.end(), booster->BoosterName) != group.end())
            otherActiveBooster = booster;
    if (!otherActiveBooster || otherActiveBooster->TimeLeft() < 1) {
        if (action) action();
        return;
    }
    // The question names the running boost, not the new one: for troopDefenseBooster the term is
    // "troopDefenseBoosterTitle".
    const std::string active = engine::LocalizationManager::Instance().GetTranslation(
        otherActiveBooster->BoosterName + "Title", /*fixForRTL=*/false);
    AskToReplace(ItemTexts::Format(ScriptTerms::ReplaceAttackDefenseBoostDescription,
                                   {{"{ACTIVE_BOOSTER}", active}}),
                 std::move(action));
}

void ItemBoost::AfterUseItem(Item& item, std::uint32_t amount, const Response& response) {
    (void)amount;
    (void)response;
    Game& game = Game::Instance();
    game.AddActiveBoost(std::make_shared<Booster>(Quantity, BonusValue, BoostName));
    if (IsPeaceShield()) {
        // shared_from_this needs an item owned by a shared_ptr. Without a GameManager the shield
        // is still added as a boost, but this call is skipped.
        if (GameManager* hub = GameManager::Instance()) hub->AddPieceShield(item.shared_from_this());
    } else if (const auto& group = ExclusiveWith(BoostName); !group.empty()) {
        // The new boost is already in the list and survives because its group never holds its own
        // name. Removal goes by name, whatever time is left: troopAttackBooster removes defense,
        // health and anti-scout entries but leaves a peaceShield.
        std::erase_if(game.ActiveBoosts, [&group](const auto& booster) {
            return booster &&
                   std::find(group.begin(), group.end(), booster->BoosterName) != group.end();
        });
    }
    UIWindow::GoBack();
}

}  // namespace zolt
