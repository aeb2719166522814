/*
 * Shows what the next upgrade of one equipment piece costs and gives, and starts it.
 * ShowUpgradeOverlay stores the piece, draws prices and details and then opens the panel; while
 * the overlay is enabled a routine redraws the prices and buttons every 0.2 seconds, so changes in
 * silver, copies or the running timer appear without any event. Figures works the numbers out
 * afresh on each call, and SetUpLayout turns them into the upgradable flag that the button
 * follows. The details grid, title and icon are drawn only when the overlay is shown.
 */
#include "heroes/UIUpgradeEquipmentOverlay.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/UIHeroEquipmentListing.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/UIHeroEquipmentWindow.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/UIResourcesItemsAmount.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr double kCheckSeconds = 0.2;
constexpr std::int32_t kSilver = 5;
constexpr const char* kEnoughColour = "[FFFAE2FF]";
constexpr const char* kShortColour = "[DF3232FF]";

// Takes a raw object, so references to plain objects are passed with get(); a Ref itself matches
// the template below, which switches the object its widget sits on.
void ShowIf(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename W>
void ShowIf(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

std::uint64_t SilverOwned() {
    const auto silver = Game::Instance().getResource(kSilver);
    // A missing silver resource counts as owning none.
    return silver ? silver->Amount() : 0;
}

// The figures of the next upgrade of a piece.
struct NextUpgrade {
    std::int32_t level = 0;
    std::int32_t records = 0;
    std::int32_t maxLevel = 0;
    // Borrowed from the definition's Levels, not owned: use it at once and do not store it.
    const EquipmentLevel* next = nullptr;
    std::int32_t copies = 0;  // N
    std::int32_t silverCost = 0;
    bool copiesMissing = false;
    bool silverEnough = false;
    bool upgrading = false;
};

// Without a definition the maximum level, record count and copies stay 0 and next stays null, so a
// piece at level 0 or above is not upgradable.
NextUpgrade Figures(const EquipmentItemState& piece) {
    NextUpgrade up;
    const auto definition = piece.GetItemDefinition();
    up.level = piece.CurrentLevel;
    if (definition) {
        up.records = static_cast<std::int32_t>(definition->Levels.size());
        up.maxLevel = definition->MaxLevel;
        up.next = definition->LevelRecord(up.level + 1);
        // Past the last level the final record stands in, so the details and the cost still have
        // something to read. Next is therefore null only when there are no records at all, and it
        // does not by itself prove that a further level exists.
        if (!up.next && !definition->Levels.empty()) up.next = &definition->Levels.back();
        up.copies = definition->GetRequiredQuantity(up.level);
    }
    // A negative cost is treated as 0, which also keeps the unsigned comparison with the silver
    // owned from seeing a huge number.
    up.silverCost = up.next ? std::max(0, up.next->SilverCost) : 0;
    // A requirement of 0 can never be missing. With 3 required, owning 2 is short and owning 3 is
    // enough.
    up.copiesMissing = up.copies >= 1 && piece.ItemsOwned < up.copies;
    up.silverEnough = SilverOwned() > static_cast<std::uint64_t>(up.silverCost);
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    up.upgrading = timer && timer->EquipmentId == piece.EquipmentId;
    return up;
}

}  // namespace

UIUpgradeEquipmentOverlay* UIUpgradeEquipmentOverlay::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiUpgradeEquipmentOverlay.get() : nullptr;
}

// The piece is stored first because both setup methods read currentItem, and the panel opens last
// so that it appears already filled. A null piece leaves the previous one in place.
void UIUpgradeEquipmentOverlay::ShowUpgradeOverlay(std::shared_ptr<EquipmentItemState> itemState) {
    if (!itemState) return;
    currentItem = std::move(itemState);
    SetUpLayout();
    SetUpDetails();
    if (thisPanel) UIWindow::Show(thisPanel.get(), false);
}

void UIUpgradeEquipmentOverlay::SetUpLayout() {
    if (!currentItem) return;
    const NextUpgrade up = Figures(*currentItem);
    ShowIf(ownedBar, !up.upgrading);
    ShowIf(silverRequirement, !up.upgrading);
    ShowIf(copiesRequirement, !up.upgrading);
    upgradable = up.silverEnough && !up.copiesMissing && up.level < up.maxLevel;
    // At the last record there is nothing left to pay for, so the price labels are hidden whatever
    // the upgrading check above decided. The other branch brings back only the time label, which
    // keeps the prices hidden while this piece is being upgraded.
    if (up.level == up.records) {
        ShowIf(timeLabel, false);
        ShowIf(silverRequirement, false);
        ShowIf(copiesRequirement, false);
    } else {
        ShowIf(timeLabel, true);
        if (timeLabel)
            timeLabel->SetText(ScriptLocalization::RealTime() + "\n" +
                               Utils::FormatTime(static_cast<float>(up.next ? up.next->UpgradeTime : 0)));
        if (silverRequirement)
            silverRequirement->SetText(std::string(up.silverEnough ? kEnoughColour : kShortColour) +
                                       Utils::FormatNumberKilo(up.silverCost));
        if (copiesRequirement)
            copiesRequirement->SetText(std::string(up.copiesMissing ? kShortColour : kEnoughColour) +
                                       Utils::FormatNumber(up.copies));
    }
    if (!up.silverEnough && silverRequirement) {
        w::Button& shortcut =
            heroes::ShortPriceButton(silverRequirement->gameObject(), silverRequirementButton);
        // The amount still needed, fixed when the handler is made: a cost of 1200 with 450 owned
        // gives 750. The owned amount is unsigned, so it is capped at the largest signed value
        // before the cast; a bigger one would turn negative and inflate the result.
        const std::int64_t missing =
            static_cast<std::int64_t>(up.silverCost) -
            static_cast<std::int64_t>(std::min<std::uint64_t>(
                SilverOwned(), static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
        engine::Ref<UIUpgradeEquipmentOverlay> self(this);
        shortcut.onClick.Add([self, missing] {
            if (self) self->ShowResourcesWindowForNotEnoughResources(kSilver, missing);
        });
    } else if (silverRequirementButton) {
        // Once the silver suffices, a tap on the price must no longer open the resource chooser.
        silverRequirementButton->onClick.Clear();
    }
    ShowIf(copiesOk.get(), !up.copiesMissing);
    ShowIf(copiesNotOk.get(), up.copiesMissing);
    ShowIf(silverOk.get(), up.silverEnough);
    ShowIf(silverNotOk.get(), !up.silverEnough);
    // Owning 2 with 5 required shows "2 / 5" and fills the bar to 0.4. With nothing required the
    // count stands alone and the bar is full, which also avoids dividing by zero.
    if (ownedLabel)
        ownedLabel->SetText(up.copies >= 1 ? Utils::FormatNumber(currentItem->ItemsOwned) + " / " +
                                                 Utils::FormatNumber(up.copies)
                                           : Utils::FormatNumber(currentItem->ItemsOwned));
    if (ownedBar)
        ownedBar->SetValue(up.copies >= 1 ? static_cast<float>(currentItem->ItemsOwned) /
                                                static_cast<float>(up.copies)
                                          : 1.0f);
    if (upgradeButton) upgradeButton->SetIsEnabled(upgradable);
    if (levelLabel) levelLabel->SetText(UIHeroItems::LevelText(up.level));
}

void UIUpgradeEquipmentOverlay::SetUpDetails() {
    // Works without a piece too: the title becomes empty, and the grid receives null for both the
    // current and the next level.
    const auto definition = currentItem ? currentItem->GetItemDefinition() : nullptr;
    const NextUpgrade up = currentItem ? Figures(*currentItem) : NextUpgrade{};
    const EquipmentLevel* current = definition ? definition->LevelRecord(up.level) : nullptr;
    UIHeroEquipmentListing::SetUpDetails(detailsGrid.get(), detailTemplate, current, up.next, 40,
                                         0);
    if (titleLabel) titleLabel->SetText(definition ? definition->DisplayName() : std::string());
    if (icon && currentItem)
        icon->SetSpriteName(UIHeroItems::GetIconEquipmentSprite(
            UIHeroItems::SpriteKeyOf(currentItem->ItemTypeKey), definition.get(), true));
    if (iconBackground)
        iconBackground->SetSpriteName(UIHeroItems::GetIconBackgroundSprite(definition.get(), true));
}

void UIUpgradeEquipmentOverlay::CheckEquipmentState() {
    if (!currentItem) return;
    // Has to run first: it refreshes upgradable, which the button takes below.
    SetUpLayout();
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    if (timer && timer->EquipmentId == currentItem->EquipmentId) {
        ShowIf(upgradeButton, false);
        const auto& user = Game::Instance().User;
        // In an alliance with help not yet requested, both this button and the upgrade button stay
        // hidden; speeding up is offered once help was requested or when there is no alliance to
        // ask.
        ShowIf(speedUpButton, timer->isHelpRequested() || !user || !user->IsInAlliance());
    } else {
        ShowIf(upgradeButton, true);
        ShowIf(speedUpButton, false);
    }
    if (upgradeButton) upgradeButton->SetIsEnabled(upgradable);
}

engine::Routine UIUpgradeEquipmentOverlay::ICheck() {
    for (;;) {
        CheckEquipmentState();
        co_await engine::Seconds(kCheckSeconds);
    }
}

// The handle is kept so that OnDisable can end the otherwise endless loop.
void UIUpgradeEquipmentOverlay::OnEnable() { check_ = StartRoutine(ICheck()); }

void UIUpgradeEquipmentOverlay::OnDisable() {
    StopRoutine(check_);
    check_ = {};
}

void UIUpgradeEquipmentOverlay::OnUpgradeClick() {
    if (!currentItem) return;
    // A running upgrade of either sort, equipment or supplies, blocks a new one: the player is
    // offered its speed-up and nothing is sent.
    if (GameManager::isEquipmentUpgradeInProgress || GameManager::isSupplyUpgradeInProgress) {
        heroes::OfferRunningUpgradeSpeedUp(false);
        return;
    }
    // The local handle keeps the same piece alive through all the steps below, even if one of them
    // changes currentItem.
    const auto piece = currentItem;
    if (GameManager* hub = GameManager::Instance()) hub->UpgradeEquipment(piece->EquipmentId);
    if (UIHeroEquipmentWindow* window = UIHeroEquipmentWindow::Instance())
        window->ShowAvailableEquipment(piece->ItemTypeKey, 1, false, false, false, 0);
    piece->SendUpgradeStart();
    UIWindow::ShowClean(nullptr, true);
}

void UIUpgradeEquipmentOverlay::OnSpeedUpClick() {
    // Passes the one shared equipment timer, not one looked up for currentItem.
    // CheckEquipmentState shows the button only while that timer belongs to this piece.
    heroes::OpenSpeedUps(Game::Instance().UpgradeEquipmentTimer);
}

void UIUpgradeEquipmentOverlay::ShowResourcesWindowForNotEnoughResources(
    std::int32_t resourceType, std::int64_t neededQuantity) {
    heroes::ShowResourceChooser(resourceType, neededQuantity);
}

}  // namespace zolt
