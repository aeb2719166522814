/*
 * Shows the price and effect of upgrading one stack of supplies and sends the upgrade request.
 * ShowUpgradeOverlay stores the stack, draws it and opens the panel; while enabled, a routine
 * repeats the price and button part every 0.2 seconds, leaving the details as they were drawn on
 * show. Prices come from supplies::PriceOf, which may yield nothing, and then the overlay still
 * opens but cannot upgrade. SetUpLayout keeps the upgradable flag, which CheckSuppliesState
 * applies to the button after choosing between upgrade and speed-up.
 */
#include "heroes/UIUpgradeSuppliesOverlay.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/SuppliesRules.h"
#include "heroes/UIHeroSuppliesListing.h"
#include "heroes/UIHeroSuppliesWindow.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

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

void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// References to a plain object pick the overload above; widget references come here and switch the
// object the widget sits on.
template <typename W>
void ShowIf(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

// The running supplies upgrade is of the stack's kind.
bool SameKindUpgrading(const SuppliesItemState& stack) {
    // Compares the kind, not the stack, so each stack of the kind being upgraded counts as
    // upgrading.
    const auto& timer = Game::Instance().UpgradeSuppliesTimer;
    return timer && timer->SuppliesId == stack.SuppliesId;
}

}  // namespace

UIUpgradeSuppliesOverlay* UIUpgradeSuppliesOverlay::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiUpgradeSuppliesOverlay.get() : nullptr;
}

void UIUpgradeSuppliesOverlay::ShowUpgradeOverlay(std::shared_ptr<SuppliesItemState> itemState) {
    if (!itemState) return;
    currentItem = std::move(itemState);
    // Only warns: a stack without a price is still shown, with its upgrade button disabled by
    // SetUpLayout.
    if (!supplies::PriceOf(*currentItem))
        engine::Log::Warning("Supply {} has no level rows: no price and no upgrade",
                             currentItem->ToString());
    SetUpLayout();
    SetUpDetails();
    if (thisPanel) UIWindow::Show(thisPanel.get(), false);
}

void UIUpgradeSuppliesOverlay::SetUpLayout() {
    if (!currentItem) return;
    const SuppliesItemState& stack = *currentItem;
    const auto definition = stack.GetItemDefinition();
    const auto price = supplies::PriceOf(stack);
    const std::int32_t records =
        definition ? static_cast<std::int32_t>(definition->Levels.size()) : 0;
    const bool upgrading = SameKindUpgrading(stack);
    // These objects are hidden while the kind is upgrading. The price branch below can hide them
    // further but does not show them again, so this decision stands.
    ShowIf(ownedBar, !upgrading);
    ShowIf(silverRequirement, !upgrading);
    ShowIf(piecesRequirement, !upgrading);
    // Without a price there is nothing to pay and nothing to upgrade to.
    const std::int32_t silverCost = price ? price->silverCost : 0;
    const std::int32_t pieces = price ? price->pieces : 0;
    const bool silverEnough = price && supplies::SilverEnough(silverCost);
    // Needing 4 pieces and owning 3 is short, owning 4 is enough, and a requirement of 0 is never
    // short.
    const bool piecesMissing = pieces > 0 && stack.ItemsOwned < pieces;
    // The test for a price comes first because belowMax is read through it. All four conditions
    // must hold, so enough silver and pieces do not help a stack already at its maximum.
    upgradable = price && silverEnough && !piecesMissing && price->belowMax;
    // The missing price is handled here, which is what lets the other branch read price->next
    // without a check of its own. A stack whose level equals the number of records has no further
    // row to show.
    if (!price || stack.CurrentLevel == records) {
        ShowIf(timeLabel, false);
        ShowIf(silverRequirement, false);
        ShowIf(piecesRequirement, false);
    } else {
        ShowIf(timeLabel, true);
        if (timeLabel)
            timeLabel->SetText(ScriptLocalization::RealTime() + "\n" +
                               Utils::FormatTime(static_cast<float>(price->next->UpgradeTime)));
        if (silverCostLabel)
            silverCostLabel->SetText(std::string(silverEnough ? kEnoughColour : kShortColour) +
                                     Utils::FormatNumberKilo(silverCost));
        if (piecesLabel)
            piecesLabel->SetText(std::string(piecesMissing ? kShortColour : kEnoughColour) +
                                 Utils::FormatNumber(pieces));
    }
    if (!silverEnough && silverRequirement) {
        w::Button& shortcut = heroes::ShortPriceButton(*silverRequirement, silverRequirementButton);
        // The shortfall handed to the resource chooser: a cost of 3000 with 2400 owned gives 600.
        // Capping the owned amount before the cast keeps a very large unsigned value from becoming
        // negative.
        const std::int64_t missing =
            static_cast<std::int64_t>(silverCost) -
            static_cast<std::int64_t>(std::min<std::uint64_t>(
                supplies::SilverOwned(),
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
        // The click may come after the overlay is gone, so the handler tests its reference before
        // using it.
        engine::Ref<UIUpgradeSuppliesOverlay> self(this);
        shortcut.onClick.Add([self, missing] {
            if (self) self->ShowResourcesWindowForNotEnoughResources(kSilver, missing);
        });
    } else if (silverRequirementButton) {
        // Removes the shortcut once the silver is enough, so that the price stops reacting to
        // taps.
        silverRequirementButton->onClick.Clear();
    }
    ShowIf(piecesOk, !piecesMissing);
    ShowIf(piecesNotOk, piecesMissing);
    ShowIf(silverOk, silverEnough);
    ShowIf(silverNotOk, !silverEnough);
    // Read from the definition and not from the price, so the owned count can show its target even
    // when there is no price.
    const std::int32_t required =
        definition ? definition->GetRequiredQuantity(stack.CurrentLevel) : 0;
    if (ownedLabel)
        ownedLabel->SetText(required >= 1 ? Utils::FormatNumber(stack.ItemsOwned) + " / " +
                                                Utils::FormatNumber(required)
                                          : Utils::FormatNumber(stack.ItemsOwned));
    // Owning 3 of 4 fills the bar to 0.75. A requirement below 1 gives a full bar instead of a
    // division by zero.
    if (ownedBar)
        ownedBar->SetValue(required >= 1 ? static_cast<float>(stack.ItemsOwned) /
                                               static_cast<float>(required)
                                         : 1.0f);
    if (upgradeButton) upgradeButton->SetIsEnabled(upgradable);
    if (levelLabel)
        levelLabel->SetText(StartSceneManager::ToUpper(supplies::LevelText(stack.CurrentLevel)));
}

// Runs on show only, not in the repeated check. A level without a record passes null as the
// current row, and a missing price passes null as the next one.
void UIUpgradeSuppliesOverlay::SetUpDetails() {
    if (!currentItem) return;
    const auto definition = currentItem->GetItemDefinition();
    const auto price = supplies::PriceOf(*currentItem);
    const SuppliesLevel* current =
        definition ? definition->LevelRecord(currentItem->CurrentLevel) : nullptr;
    UIHeroSuppliesListing::SetUpDetails(detailsGrid.get(), detailTemplate, current,
                                        price ? price->next : nullptr, 40, 0);
    if (titleLabel) titleLabel->SetText(supplies::KindName(currentItem->SuppliesId));
    if (icon) icon->SetSpriteName(SuppliesIconTable::IconSprite(currentItem->SuppliesId));
}

void UIUpgradeSuppliesOverlay::CheckSuppliesState() {
    if (!currentItem) return;
    // Comes before the buttons because it recomputes the upgradable flag used at the end.
    SetUpLayout();
    Game& game = Game::Instance();
    const auto& timer = game.UpgradeSuppliesTimer;
    if (timer && timer->SuppliesId == currentItem->SuppliesId) {
        ShowIf(upgradeButton, false);
        // Help can be asked for only when it was not requested yet, the user is in an alliance,
        // and the item being upgraded is this very stack, not just one of the same kind. Speed-up
        // is then held back, and with the upgrade button hidden as well neither of the two shows.
        // In every other case of a running upgrade of this kind, speed-up is shown.
        const bool askHelp = !timer->isHelpRequested() && game.User && game.User->IsInAlliance() &&
                             game.HeroCurrentSupplies &&
                             game.HeroCurrentSupplies->UpgradingItem == currentItem;
        ShowIf(speedUpButton, !askHelp);
    } else {
        ShowIf(upgradeButton, true);
        ShowIf(speedUpButton, false);
    }
    if (upgradeButton) upgradeButton->SetIsEnabled(upgradable);
}

engine::Routine UIUpgradeSuppliesOverlay::ICheck() {
    for (;;) {
        // Checks before it waits, so the buttons are not left in an old state for the first
        // interval.
        CheckSuppliesState();
        co_await engine::Seconds(kCheckSeconds);
    }
}

void UIUpgradeSuppliesOverlay::OnEnable() { check_ = StartRoutine(ICheck()); }

void UIUpgradeSuppliesOverlay::OnDisable() {
    // Stops the endless check; the next enable starts a new one.
    StopRoutine(check_);
    check_ = {};
}

void UIUpgradeSuppliesOverlay::OnUpgradeClick() {
    if (!currentItem) return;
    // Equipment and supplies upgrades block each other as well as themselves. The flag passed is
    // true here and false in the equipment overlay.
    if (GameManager::isEquipmentUpgradeInProgress || GameManager::isSupplyUpgradeInProgress) {
        heroes::OfferRunningUpgradeSpeedUp(true);
        return;
    }
    const auto definition = currentItem->GetItemDefinition();
    const std::int32_t records =
        definition ? static_cast<std::int32_t>(definition->Levels.size()) : 0;
    if (records == 0) return;  // nothing to upgrade to
    // Capped at the last record so the request never names a level beyond the table: with 6
    // records, level 4 asks for 5 and level 6 asks for 6 again.
    const std::int32_t nextLevel = std::min(currentItem->CurrentLevel + 1, records);
    if (GameManager* hub = GameManager::Instance())
        hub->UpgradeSupply(currentItem->SuppliesId, nextLevel);
    // The supplies window is reloaded after the request has been handed to the hub, and the
    // overlay is closed last.
    if (UIHeroSuppliesWindow* window = UIHeroSuppliesWindow::Instance()) window->ReloadWindow();
    UIWindow::ShowClean(nullptr, true);
}

void UIUpgradeSuppliesOverlay::OnSpeedUpClick() {
    // The timer is shared by all supplies; the button leading here is shown only while it runs for
    // this stack's kind.
    heroes::OpenSpeedUps(Game::Instance().UpgradeSuppliesTimer);
}

void UIUpgradeSuppliesOverlay::ShowResourcesWindowForNotEnoughResources(
    std::int32_t resourceType, std::int64_t neededQuantity) {
    heroes::ShowResourceChooser(resourceType, neededQuantity);
}

}  // namespace zolt
