/*
 * Fills one equipment row and handles its buttons, in one of two modes chosen by isPreset. In
 * normal mode the buttons act on the worn equipment, and a polling routine matches the upgrade
 * buttons to the running upgrade timer; in preset mode they edit the local map kept for
 * presetSlot. SetItem is the way in: it stores the mode, draws the row and records the list size
 * that Update scrolls by. OnEnable reads isPreset, so SetItem should run before the row is
 * enabled.
 */
#include "heroes/UIHeroEquipmentListing.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIUpgradeEquipmentOverlay.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "ui/SceneBuilding.h"
#include "ui/UIDetailRow.h"
#include "ui/UIWindow.h"

#include <utility>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr double kTimerCheckSeconds = 0.2;
// Lists with fewer bonus rows than this stand still.
constexpr std::int32_t kAutoScrollRows = 5;
// Speed per second, scaled by the frame time in Update: a frame of 0.02 seconds moves the list by
// 0.005.
constexpr float kAutoScrollSpeed = 0.25f;

void ShowIf(w::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// The item key of a catalogue id; empty when the catalogue has none.
std::string ItemTypeOf(std::int32_t equipmentId) {
    for (const auto& definition : Game::Instance().AvailableEquipmentItems)
        if (definition && definition->EquipmentId == equipmentId) return definition->ItemType;
    return {};
}

}  // namespace

// The item, slot and mode are stored before anything is drawn, because the draw methods read them
// from the members. A null item still replaces the old one, but leaves the widgets as they were.
void UIHeroEquipmentListing::SetItem(std::shared_ptr<EquipmentItemState> itemState,
                                     std::int32_t slot, const void* /*detailsJson*/, bool preset,
                                     std::int32_t presetSlotIndex) {
    currentItemState = std::move(itemState);
    slotId = slot;
    isPreset = preset;
    presetSlot = presetSlotIndex;
    if (!currentItemState) return;
    if (isPreset)
        DrawPresetState();
    else
        DrawEquipmentState();
    const auto definition = currentItemState->GetItemDefinition();
    if (levelLabel) levelLabel->SetText(UIHeroItems::LevelText(currentItemState->CurrentLevel));
    if (titleLabel) titleLabel->SetText(definition ? definition->DisplayName() : std::string());
    if (iconBackground)
        iconBackground->SetSpriteName(UIHeroItems::GetIconBackgroundSprite(definition.get(), true));
    if (icon)
        icon->SetSpriteName(UIHeroItems::GetIconEquipmentSprite(
            UIHeroItems::SpriteKeyOf(currentItemState->ItemTypeKey), definition.get(), true));
    // Stays null without a definition. SetUpDetails then just empties the list, and itemsNumber
    // becomes 0, which keeps Update from scrolling.
    const EquipmentLevel* level =
        definition ? definition->LevelRecord(currentItemState->CurrentLevel) : nullptr;
    SetUpDetails(detailsGrid.get(), detailTemplate, level, nullptr, 0, 0);
    itemsNumber = level ? static_cast<std::int32_t>(level->BonusesList.size()) : 0;
    itemHeight = detailsGrid ? detailsGrid->cellHeight() : 0;
    // Full height of the list: 6 rows of 30 give 180. Update uses it to find the lower turning
    // point.
    autoscrollOffset = itemHeight * static_cast<float>(itemsNumber);
}

// Needs a non-null currentItemState, which SetItem checks before calling; the same holds for
// DrawPresetState.
void UIHeroEquipmentListing::DrawEquipmentState() {
    const EquipmentItemState& piece = *currentItemState;
    const auto definition = piece.GetItemDefinition();
    const std::int32_t maxLevel = definition ? definition->MaxLevel : 0;
    const bool belowMax = piece.CurrentLevel < maxLevel;
    const std::int32_t required =
        definition ? definition->GetRequiredQuantity(piece.CurrentLevel) : 0;
    const EquipmentLevel* next = nullptr;
    if (definition && !definition->Levels.empty())
        next = definition->LevelRecord(piece.CurrentLevel + 1);
    // When there is no record for the next level, as at the top, the last record stands in, so the
    // silver test below still has a cost to read.
    if (!next && definition && !definition->Levels.empty()) next = &definition->Levels.back();
    if (ownedLabel)
        ownedLabel->SetText(belowMax ? Utils::FormatNumber(piece.ItemsOwned) + " / " +
                                           Utils::FormatNumber(required)
                                     : Utils::FormatNumber(piece.ItemsOwned));
    if (progressBar) {
        progressBar->gameObject().SetActive(true);
        // A required count of 0 shows a full bar and avoids dividing by zero; otherwise 10 owned
        // of 40 gives 0.25.
        progressBar->SetValue(required == 0 ? 1.0f
                                            : static_cast<float>(piece.ItemsOwned) /
                                                  static_cast<float>(required));
    }
    const auto silver = Game::Instance().getResource(5);
    const std::uint64_t silverOwned = silver ? silver->Amount() : 0;
    // Silver must exceed the cost, so exactly the price is not enough. A negative cost is raised
    // to 0 before the unsigned cast, which would turn it into a huge number.
    const bool indicator = required >= 1 && piece.ItemsOwned >= required && next &&
                           silverOwned > static_cast<std::uint64_t>(std::max(0, next->SilverCost));
    if (upgradeIndicator) upgradeIndicator->SetActive(indicator);
    ShowIf(equipButton.get(), !piece.IsEquipped);
    ShowIf(removeButton.get(), piece.IsEquipped);
    if (upgradeControls) upgradeControls->SetActive(belowMax);
}

void UIHeroEquipmentListing::DrawPresetState() {
    const HeroPresets* presets = Game::Instance().HeroPresets.get();
    bool held = false;
    // Looked up with find, because operator[] would create an empty edit for the preset merely by
    // drawing the row.
    if (presets)
        if (const auto edit = presets->LocalEquipmentPresets.find(presetSlot);
            edit != presets->LocalEquipmentPresets.end())
            held = edit->second.contains(currentItemState->EquipmentId);
    ShowIf(removeButton.get(), held);
    ShowIf(equipButton.get(), !held);
    if (progressBar) progressBar->gameObject().SetActive(false);
    if (upgradeControls) upgradeControls->SetActive(false);
    if (upgradeIndicator) upgradeIndicator->SetActive(false);
}

void UIHeroEquipmentListing::SetUpDetails(w::Grid* parentGrid,
                                          const engine::ObjectTemplate& itemPrefab,
                                          const EquipmentLevel* currentLevel,
                                          const EquipmentLevel* nextLevel, int leftOffset,
                                          int rightOffset) {
    if (!parentGrid) return;
    // Old rows go before currentLevel is tested, so a missing level leaves an empty list and not
    // the previous item's bonuses.
    Utils::ClearChildren(&parentGrid->gameObject());
    if (currentLevel) {
        const auto& names = Bonuses::Names();
        for (std::size_t i = 0; i < currentLevel->BonusesList.size(); ++i) {
            const auto& [type, value] = currentLevel->BonusesList[i];
            // The two levels are compared by position in their lists, not by bonus type, so both
            // must keep the same order. A value of 10 followed by 12.5 gives 2.5; a position the
            // next level lacks gives 0.
            float added = 0;
            if (nextLevel && i < nextLevel->BonusesList.size())
                added = nextLevel->BonusesList[i].second - value;
            // A type outside the name table keeps its row and value but has an empty title.
            const std::string title =
                type >= 0 && static_cast<std::size_t>(type) < names.size()
                    ? names[static_cast<std::size_t>(type)]
                    : std::string();
            AddDetailItem(parentGrid, itemPrefab, title, value, added, leftOffset, rightOffset);
        }
    }
    parentGrid->Reposition();
}

void UIHeroEquipmentListing::AddDetailItem(w::Grid* parentGrid,
                                           const engine::ObjectTemplate& itemPrefab,
                                           const std::string& title, float bonus,
                                           float addedBonus, int leftOffset, int rightOffset) {
    if (!parentGrid || !itemPrefab) return;
    engine::GameObject* object = itemPrefab(parentGrid->gameObject());
    if (!object) return;
    auto* row = object->GetComponent<UIDetailRow>();
    if (!row) return;
    if (row->leftValue) row->leftValue->SetText(title);
    std::string text = "[FFDE58]+" + Utils::FormatFloat(bonus) + "%";
    // The gain is shown only when positive, so an unchanged or lower next value adds nothing. The
    // [-] ends the first colour before the second begins.
    if (addedBonus > 0) text += " [-][B5E121]+" + Utils::FormatFloat(addedBonus) + "%";
    if (!row->rightValues.empty() && row->rightValues.front()) row->rightValues.front()->SetText(text);
    Utils::StretchWidget(object->GetComponent<w::Widget>(), &parentGrid->gameObject(), leftOffset,
                         rightOffset);
}

// Builds a row in the shape AddDetailItem fills: leftValue takes the title and the first entry of
// rightValues the bonus text. The label sizes 240 and 160 add up to the row's 400.
engine::GameObject* UIHeroEquipmentListing::MakeDetailRow(engine::GameObject& parent) {
    engine::GameObject& row = engine::GameObject::Create("Bonus", &parent);
    WidgetOn<w::Widget>(row, 400, 30, 6);
    auto* detail = row.AddComponent<UIDetailRow>();
    detail->leftValue = &WidgetOn<w::Label>(engine::GameObject::Create("Name", &row), 240, 30, 7);
    detail->rightValues.emplace_back(
        &WidgetOn<w::Label>(engine::GameObject::Create("Value", &row), 160, 30, 7));
    return &row;
}

// ===== Buttons

void UIHeroEquipmentListing::OnEquipClick() {
    if (!currentItemState) return;
    if (isPreset) {
        HeroPresets* presets = Game::Instance().HeroPresets.get();
        if (!presets) return;
        // Creates the preset's edit if there is none yet, unlike the lookups in DrawPresetState
        // and OnRemoveClick.
        auto& edit = presets->LocalEquipmentPresets[presetSlot];
        const std::string& type = currentItemState->ItemTypeKey;
        for (auto it = edit.begin(); it != edit.end(); ++it) {
            const std::string entryType = ItemTypeOf(it->first);
            // Accessories can fill several slots, so one gives way only if it was stored for this
            // same slotId. For other types the type alone decides, whatever slot number was
            // stored.
            const bool fillsSlot =
                type == "accessory" ? entryType == "accessory" && it->second == slotId
                                    : entryType == type;
            if (fillsSlot) {
                edit.erase(it);
                // The loop has to end here, since erasing invalidates `it`.
                break;
            }
        }
        // The map is keyed by EquipmentId, so a piece already held under another slot is moved and
        // not listed twice.
        edit[currentItemState->EquipmentId] = slotId;
    } else {
        if (auto& state = Game::Instance().HeroCurrentEquipment)
            state->EquipItem(currentItemState, slotId);
        heroes::ForgetEquippedPreset();
    }
    UIWindow::GoBack();
}

void UIHeroEquipmentListing::OnRemoveClick() {
    if (!currentItemState) return;
    if (isPreset) {
        if (HeroPresets* presets = Game::Instance().HeroPresets.get())
            if (const auto edit = presets->LocalEquipmentPresets.find(presetSlot);
                edit != presets->LocalEquipmentPresets.end())
                edit->second.erase(currentItemState->EquipmentId);
    } else {
        if (auto& state = Game::Instance().HeroCurrentEquipment)
            state->RemoveItem(currentItemState, slotId);
        heroes::ForgetEquippedPreset();
    }
    // Unlike equipping, removal stays in the window and redraws the row, which swaps the two
    // buttons. The item is passed by value, so it stays alive while SetItem reassigns the member.
    SetItem(currentItemState, slotId, nullptr, isPreset, presetSlot);
}

void UIHeroEquipmentListing::OnUpgradeClick() {
    if (!currentItemState) return;
    if (UIUpgradeEquipmentOverlay* overlay = UIUpgradeEquipmentOverlay::Instance())
        overlay->ShowUpgradeOverlay(currentItemState);
}

void UIHeroEquipmentListing::OnRequestHelp() {
    const auto timer = Game::Instance().UpgradeEquipmentTimer;
    GameManager* hub = GameManager::Instance();
    if (timer && hub) hub->RequestHelp(timer);
}

// ===== Timer check and auto-scroll

bool UIHeroEquipmentListing::CheckTimer() {
    // The result tells ITimerCheck whether to go on. Without a timer the buttons return to their
    // idle state and polling ends until the next OnEnable.
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    if (!timer) {
        ShowIf(upgradeButton.get(), true);
        ShowIf(speedUpButton.get(), false);
        ShowIf(helpButton.get(), false);
        return false;
    }
    if (currentItemState && timer->EquipmentId == currentItemState->EquipmentId) {
        ShowIf(upgradeButton.get(), false);
        const auto& user = Game::Instance().User;
        // Help is offered while it has not been requested and the player is in an alliance.
        // Speed-up takes its place otherwise, so the two are never shown together.
        const bool askHelp = !timer->isHelpRequested() && user && user->IsInAlliance();
        ShowIf(helpButton.get(), askHelp);
        ShowIf(speedUpButton.get(), !askHelp);
    } else {
        ShowIf(upgradeButton.get(), true);
        ShowIf(speedUpButton.get(), false);
        ShowIf(helpButton.get(), false);
    }
    // Polling also goes on when the timer belongs to another piece, so that its end or a change of
    // piece is noticed.
    return true;
}

engine::Routine UIHeroEquipmentListing::ITimerCheck() {
    while (CheckTimer()) co_await engine::Seconds(kTimerCheckSeconds);
}

void UIHeroEquipmentListing::OnEnable() {
    // Preset rows hide the upgrade controls and need no polling. The handle is kept so that
    // OnDisable can stop the routine.
    if (!isPreset) timerCheck_ = StartRoutine(ITimerCheck());
}

void UIHeroEquipmentListing::OnDisable() {
    StopRoutine(timerCheck_);
    timerCheck_ = {};
}

void UIHeroEquipmentListing::Update() {
    if (itemsNumber < kAutoScrollRows || !detailsPanel) return;
    auto* view = detailsPanel->gameObject().GetComponent<w::ScrollView>();
    if (!view) return;
    const float step = kAutoScrollSpeed *
                       static_cast<float>(engine::App::Current().clock().deltaTime());
    // Down the list is the content moving up, which lowers the clip offset.
    view->MoveRelative({0, reverseScroll ? -step : step, 0});
    const float offset = detailsPanel->clipOffset().y;
    const float height = detailsPanel->viewSize().y;
    // Turns round at both ends: with a list of 180 and a view of 100, scrolling down reverses once
    // the offset is below -70, that is -(180 - 100 - 10), and scrolling up reverses once it is
    // above 0.
    if (reverseScroll && offset > 0)
        reverseScroll = false;
    else if (!reverseScroll && offset < -(autoscrollOffset - height - 10))
        reverseScroll = true;
}

}  // namespace zolt
