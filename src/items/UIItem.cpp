#include "items/UIItem.h"

#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "core/VIPState.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/ItemSpeedUp.h"
#include "items/UISpeedUpItems.h"
#include "services/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace zolt {

namespace {

void Show(engine::Component* control, bool on) {
    if (control) control->gameObject().SetActive(on);
}

}  // namespace

void UIItem::Awake() {
    if (const auto* widget = gameObject().GetComponent<engine::widgets::Widget>())
        initialHeight_ = widget->height();
}

void UIItem::OnDisable() {
    lastUsedItem.clear();
}

void UIItem::SetUseButtonState(bool on) {
    engine::widgets::Button* use = useButton.get();
    if (!use) return;
    Show(use, on);
    if (engine::widgets::Button* multi = multiSpeedUpButton.get()) {
        Show(multi, false);
        multi->onClick.Clear();
    }
    SetupMultipleUse();
}

void UIItem::SetupMultipleUse() {
    engine::widgets::Button* multi = multiSpeedUpButton.get();
    const std::shared_ptr<QueueTimer> timer = UISpeedUpItems::timerPressed;
    if (!multi || !Item || lastUsedItem != Item->Id || Item->Amount < 2 || !timer) return;
    // The free speed-up covers the construction's last minutes: 5, or the VIP level's while VIP
    // is active.
    Game& game = Game::Instance();
    const std::int64_t freeSeconds =
        dynamic_cast<const UpgradeBuildingTimer*>(timer.get())
            ? VIPState::FreeSpeedUpWindow(game.VipState.get(), Game::VIPLevels)
            : 0;
    std::int64_t units = 0;
    if (Item->Quantity != 0) {
        // Signed 32-bit, as the count is shown: the time beyond the free minutes, per unit.
        const std::int64_t beyond = std::clamp<std::int64_t>(
            timer->TimeLeft() - freeSeconds, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max());
        units = beyond / static_cast<std::int64_t>(Item->Quantity);
    }
    units = std::min<std::int64_t>(units, Item->Amount) - 1;
    if (units < 1) return;
    Show(multi, true);
    multi->onClick.Add([self = engine::Ref<UIItem>(this)] {
        if (UIItem* row = self.get()) row->UseMultiSpeedUp();
    });
    multipleUseCount = static_cast<std::int32_t>(units);
    if (engine::widgets::Label* caption = multiSpeedUpLabel.get())
        caption->SetText(fmt::format("x{}", units));
}

void UIItem::SetBuyButtonState(bool on) {
    Show(purchaseButton.get(), on);
}

void UIItem::SetInfoButtonState(bool on) {
    Show(infoButton.get(), on);
}

void UIItem::SetGoToStore(bool on) {
    Show(goToStoreButton.get(), on);
    Show(infoButton.get(), !on);
    Show(purchaseButton.get(), !on);
    Show(useButton.get(), !on);
}

void UIItem::SetSpecialLabel(std::string text) {
    engine::widgets::Label* label = specialLabel.get();
    if (!label) return;
    Show(label, true);
    label->SetText(std::move(text));
}

void UIItem::SetSpecialLabelBig(std::uint32_t value, ItemBonusKind kind) {
    engine::widgets::Label* label = specialLabelBig.get();
    if (!label) return;
    Show(label, true);
    switch (kind) {
        case ItemBonusKind::Percent:
            label->SetText(fmt::format("{}%", value));
            break;
        case ItemBonusKind::Time:
            label->SetText(Utils::FormatTimeShortFriendly(static_cast<float>(value)));
            break;
        case ItemBonusKind::Kilo:
            label->SetText(Utils::FormatNumberKilo(value));
            break;
    }
}

void UIItem::SetIconSize(std::int32_t x, std::int32_t y) {
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(ResizeIcon(x, y));
}

engine::Routine UIItem::ResizeIcon(std::int32_t x, std::int32_t y) {
    co_await engine::EndOfFrame();
    if (engine::widgets::Sprite* sprite = icon.get()) sprite->SetDimensions(x, y);
}

void UIItem::SetSmallLayout() {
    Show(amount.get(), false);
}

void UIItem::UseMultiSpeedUp() {
    if (!Item) return;
    if (SoundManager* sounds = SoundManager::Instance()) {
        if (dynamic_cast<const ItemSpeedUp*>(Item.get()))
            sounds->PlaySpeedupSound();
        else
            sounds->PlayTapSound();
    }
    lastUsedItem.clear();
    if (GameManager* hub = GameManager::Instance())
        hub->UseItem(Item, static_cast<std::uint32_t>(std::max(multipleUseCount, 0)), Timer,
                     std::nullopt);
}

}  // namespace zolt
