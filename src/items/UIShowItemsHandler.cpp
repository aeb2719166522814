/*
 * Supplies the rows, heading and status text for each mode of the show-items window.
 * `InitAndGetTitle` has to come first, because it stores the tag or item that `GetItems` and
 * `UpdateItemsStatus` read later. The special handler also listens to gold changes from the first
 * refresh with rows until it is disabled or destroyed. The VIP handler works in the other
 * direction too: the window's repeat calls it, and it hands captions and amounts back to the
 * window.
 */
#include "items/UIShowItemsHandler.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/VIPState.h"
#include "data/Utils.h"
#include "items/Item.h"
#include "items/ItemBookOfWar.h"
#include "items/ItemBookOfWarPack.h"
#include "items/ItemGoldenScroll.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemTexts.h"
#include "items/ItemUpgradeScroll.h"
#include "items/ItemsHandler.h"
#include "items/UIShowItems.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

template <typename Kind>
bool Is(const Item* item) {
    // A null item gives false, since `dynamic_cast` of a null pointer is null; callers need no
    // check of their own.
    return dynamic_cast<const Kind*>(item) != nullptr;
}

}  // namespace

void UIShowItemsHandler::SetStatus(const std::string& text) {
    if (titleLabel) titleLabel->SetText(text);
}

// --- boosts

void UIShowItemsHandlerBoosters::GetItems() {
    WindowData.DisplayItems = Game::Instance().Items->GetMyAndStoreItems(WindowData.CurrentTag);
}

std::string UIShowItemsHandlerBoosters::InitAndGetTitle(std::uint32_t, std::shared_ptr<Item>,
                                                        std::string itemType) {
    // The tag serves twice: as the category name for `GetItems` and as the start of the
    // localization key for the status line.
    WindowData.CurrentTag = std::move(itemType);
    return ScriptLocalization::BoostersMenuTitle();
}

void UIShowItemsHandlerBoosters::UpdateItemsStatus(std::uint32_t) {
    SetStatus(ScriptLocalization::Translate(WindowData.CurrentTag + "Title"));
}

// --- special requirement

UIShowItemsHandlerSpecial::~UIShowItemsHandlerSpecial() {
    // The gold event holds a pointer to this handler, so the subscription must not outlive it. The
    // call does nothing when the handler is already unsubscribed.
    ExecuteOnDisable();
}

void UIShowItemsHandlerSpecial::GetItems() {
    // Cleared before the early return, so a required item of another kind leaves an empty list and
    // the window clears its rows.
    WindowData.DisplayItems.clear();
    const Item* required = WindowData.CurrentItem.get();
    const bool book = Is<ItemBookOfWar>(required);
    const bool golden = Is<ItemGoldenScroll>(required);
    const bool upgrade = Is<ItemUpgradeScroll>(required);
    if (!book && !golden && !upgrade) return;
    for (auto& item : Game::Instance().Items->GetStoreItems(ItemsHandler::ItemCategory::Special)) {
        const Item* offer = item.get();
        // A required book is met by single books and by packs; each scroll kind accepts only
        // offers of its own kind.
        const bool matches = book     ? Is<ItemBookOfWarPack>(offer) || Is<ItemBookOfWar>(offer)
                             : golden ? Is<ItemGoldenScroll>(offer)
                                      : Is<ItemUpgradeScroll>(offer);
        if (matches) WindowData.DisplayItems.push_back(std::move(item));
    }
}

std::string UIShowItemsHandlerSpecial::InitAndGetTitle(std::uint32_t itemsNeeded,
                                                       std::shared_ptr<Item> item, std::string) {
    WindowData.CurrentItem = std::move(item);
    itemsRequired = itemsNeeded;
    return WindowData.CurrentItem ? WindowData.CurrentItem->GetTitle() : std::string();
}

void UIShowItemsHandlerSpecial::UpdateItemsStatus(std::uint32_t) {
    const Item* required = WindowData.CurrentItem.get();
    if (!required) return;
    const std::int32_t owned = Game::Instance().Items->GetItemsNoOwned(required->Id);
    // The required count is widened to 64 bits so that signed and unsigned values compare
    // correctly. With 5 required, owning 4 gives the error colour and owning 5 the valid one.
    if (titleLabel)
        titleLabel->SetColor(owned < static_cast<std::int64_t>(itemsRequired) ? kErrorColor
                                                                              : kValidColor);
    // The term follows the item's kind and is joined with the counts, ending in "4/5" for 4 owned
    // of 5. An item of none of the three kinds blanks the line.
    std::string term;
    if (Is<ItemBookOfWar>(required))
        term = ScriptLocalization::WarScrollsRequired();
    else if (Is<ItemGoldenScroll>(required))
        term = ScriptLocalization::GoldenScrollRequired();
    else if (Is<ItemUpgradeScroll>(required))
        term = ScriptLocalization::UpgradeScrollsRequired();
    else
        return SetStatus({});
    SetStatus(term + " " + std::to_string(owned) + "/" + std::to_string(itemsRequired));
}

void UIShowItemsHandlerSpecial::ExecuteOnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    // `UpdateItemsStatus` is itself the callback, which is why it takes an amount. It ignores that
    // value and reads the owned count afresh.
    GameManager::UpdateGoldAmount.Add(this, &UIShowItemsHandlerSpecial::UpdateItemsStatus);
}

void UIShowItemsHandlerSpecial::ExecuteOnDisable() {
    // Disabling the window, replacing the mode and the destructor can all lead here; the flag lets
    // only the first call after a subscription remove it.
    if (!subscribed_) return;
    subscribed_ = false;
    GameManager::UpdateGoldAmount.Remove(this, &UIShowItemsHandlerSpecial::UpdateItemsStatus);
}

// --- VIP points and time

UIShowItemsHandlerVipItems::UIShowItemsHandlerVipItems(engine::widgets::Label* titleLabel,
                                                       UIShowItems* window)
    : UIShowItemsHandler(titleLabel), window_(window) {}

void UIShowItemsHandlerVipItems::GetItems() {
    WindowData.DisplayItems = Game::Instance().Items->GetMyAndStoreItems(WindowData.CurrentTag);
}

std::string UIShowItemsHandlerVipItems::InitAndGetTitle(std::uint32_t, std::shared_ptr<Item>,
                                                        std::string itemType) {
    WindowData.CurrentTag = std::move(itemType);
    // The tag "vipTime", for example, looks up "vipTimeDialogTitle".
    return ScriptLocalization::Translate(WindowData.CurrentTag + "DialogTitle");
}

void UIShowItemsHandlerVipItems::UpdateItemsStatus(std::uint32_t) {
    SetStatus(ItemTexts::Format(WindowData.CurrentTag + "DialogDescription", {}, 50));
}

void UIShowItemsHandlerVipItems::ExecuteOnUpdateProgressBar() {
    UIShowItems* window = window_.get();
    // The handler does not own the window, so the reference is checked on each call.
    if (!window) return;
    const VIPState* vip = Game::Instance().VipState.get();
    // Without a VIP state the progress counts as level 0 with no points.
    const std::uint32_t level = vip ? vip->Level : 0;
    const std::uint32_t points = vip ? vip->Points : 0;
    const auto& levels = Game::VIPLevels;
    const auto next = levels.find(level + 1);
    // Zero stands for "no next level": the right caption then shows the points alone and the
    // window fills the bar. At level 3 with 1200 points, and 2000 needed for level 4, the window
    // gets 1200 and 2000 and fills the bar to 0.6.
    const std::uint32_t needed = next == levels.end() ? 0 : next->second.PointsNedeed;
    const std::string levelText = std::to_string(level);
    std::string right = Utils::FormatNumber(points);
    if (needed != 0) right += " / " + Utils::FormatNumber(needed);
    window->UpdateProgressBar(ItemTexts::Format("VipDialogProgressBar", {{"{LEVEL}", levelText}}),
                              right, points, needed);
}

// --- quest refresh

void UIShowItemsHandlerRefreshQuestsItems::GetItems() {
    WindowData.DisplayItems.clear();
    const auto* current = dynamic_cast<const ItemRefreshQuests*>(WindowData.CurrentItem.get());
    // An item of any other class has no quest type to look up, so the list stays empty.
    if (!current) return;
    const ItemsHandler& items = *Game::Instance().Items;
    // Either lookup may find nothing, so the list has zero to two rows. The owned item goes in
    // first, and the window's stable sort keeps it first when both quantities are equal.
    if (auto owned = items.GetRefreshQuestsItem(current->QuestType())) {
        owned->ActionType = ItemRefreshQuests::ActionButton::Use;
        WindowData.DisplayItems.push_back(std::move(owned));
    }
    if (auto store = items.GetRefreshQuestsStoreItem(current->QuestType())) {
        // Set on every refresh, so that the store's entry offers buying while the owned one above
        // offers use.
        store->ActionType = ItemRefreshQuests::ActionButton::BuyAndUse;
        WindowData.DisplayItems.push_back(std::move(store));
    }
}

std::string UIShowItemsHandlerRefreshQuestsItems::InitAndGetTitle(std::uint32_t,
                                                                  std::shared_ptr<Item> item,
                                                                  std::string) {
    WindowData.CurrentItem = std::move(item);
    return WindowData.CurrentItem ? WindowData.CurrentItem->GetTitle() : std::string();
}

void UIShowItemsHandlerRefreshQuestsItems::UpdateItemsStatus(std::uint32_t) {
    // The label here is the window's title, so this text becomes the title while the item's own
    // title goes into `totalItems`.
    SetStatus(ScriptLocalization::Items());
}

}  // namespace zolt
