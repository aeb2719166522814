/*
 * Fills a preset row from HeroPresets and the stored equipped slot, and turns its buttons into
 * dialogs, windows and hub calls. Saving runs from OnSaveClick, which asks when the slot is
 * incomplete, to SaveHeroPreset, which copies the slot's unsaved entries into two static JSON
 * objects and hands clones to the hub. Equipping and resetting share ConfirmItemUse.
 * ApplyPresetSkills and EquipPresetItems use no row state: they take a slot number and write to
 * the hero and its equipment state, skills before pieces.
 */
#include "heroes/UIHeroPresetItem.h"

#include "city/UIBuildingInformationOverlay.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroSkillTree.h"
#include "heroes/UIModalChangePresetName.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemOperations.h"
#include "items/ItemResetHeroPreset.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr std::int32_t kUniversity = 11;
constexpr std::size_t kPiecesWithoutExtraSlot = 6;
constexpr std::size_t kPiecesWithExtraSlot = 7;

void ShowIf(w::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void EnableIf(w::Button* button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

HeroPresets* Presets() { return Game::Instance().HeroPresets.get(); }

// Asks first; then the hub's operation with the owned item on the slot, or, without one, the
// general dialog that says none is owned.
template <typename PresetItem>
void ConfirmItemUse(std::shared_ptr<PresetItem> item, std::int32_t slot,
                    const std::string& statement,
                    void (GameManager::*use)(std::shared_ptr<PresetItem>, std::int32_t),
                    std::string noItemTitle, std::string noItemText) {
    // The closure owns the item, slot and texts, so nothing in it refers to this call's arguments.
    // Whether an item is there is decided on confirming, after the question.
    ItemOperations::Confirm(
        "UIHeroPresetItem", ScriptLocalization::HeroPreset(), statement,
        [item = std::move(item), slot, use, noItemTitle = std::move(noItemTitle),
         noItemText = std::move(noItemText)] {
            GameManager* hub = GameManager::Instance();
            if (!hub) return;
            if (item)
                (hub->*use)(item, slot);
            else
                hub->ShowGeneralModal(noItemTitle, ScriptLocalization::ActionNotCompleted(),
                                      noItemText, true);
        });
}

// `value` as the save request writes it: a JSON string of decimal digits.
engine::Json Decimal(std::int32_t value) { return engine::Json::String(std::to_string(value)); }


}  // namespace

// The key is tested first so that an absent preference reads as -1, which equals no row's slot,
// since the window numbers slots from 1.
std::int32_t UIHeroPresetItem::EquippedPreset() {
    return engine::Preferences::HasKey(kPresetIndex) ? engine::Preferences::GetInt(kPresetIndex)
                                                     : -1;
}

// The controls follow from two facts, saved and equipped. A saved slot 3 with 3 equipped hides
// save and rename, disables skills, enables reset and boosts, and shows a disabled equip button;
// with 2 equipped that button is enabled. Without HeroPresets the row counts as unsaved.
void UIHeroPresetItem::Set(std::int32_t index) {
    // Static objects, so filling one row empties them for all rows. SaveHeroPreset adds or
    // overwrites keys without clearing, so earlier entries stay until a row is filled again.
    skillsJSONClass = engine::Json::Object();
    equipmentJSONClass = engine::Json::Object();
    slotIndex = index;
    const std::int32_t selected = EquippedPreset();
    if (slotLabel) slotLabel->SetText(std::to_string(index));
    const HeroPresets* presets = Presets();
    SetHeroPresetName(presets ? presets->PresetName(index) : std::string());
    isPresetSaved = presets && presets->IsSaved(index);
    ShowIf(saveButton.get(), !isPresetSaved);
    ShowIf(changeNameButton.get(), !isPresetSaved);
    EnableIf(skillPointsButton.get(), !isPresetSaved);
    EnableIf(resetButton.get(), isPresetSaved);
    EnableIf(boostsButton.get(), isPresetSaved);
    ShowIf(equipButton.get(), isPresetSaved);
    EnableIf(equipButton.get(), selected != index);
    SetHeroEquipment(index);
}

// The raw name is kept for the save request and GetHeroPresetName; the label gets the escaped
// form, so markup typed by the player shows as text.
void UIHeroPresetItem::SetHeroPresetName(std::string name) {
    presetName_ = std::move(name);
    if (nameLabel) nameLabel->SetText(w::EscapeSymbols(presetName_));
}

void UIHeroPresetItem::SetHeroEquipment(std::int32_t index) {
    UIHeroItems::SetupItemsPlaceHolders(equipmentGrid.get(), true, index);
}

void UIHeroPresetItem::SaveHeroPreset() {
    HeroPresets* presets = Presets();
    if (!presets) return;
    // Ids become keys and piece slots become digit strings: piece 40 in slot 2 is written as "40":
    // "2".
    if (const auto edit = presets->LocalEquipmentPresets.find(slotIndex);
        edit != presets->LocalEquipmentPresets.end())
        for (const auto& [equipmentId, pieceSlot] : edit->second)
            equipmentJSONClass.Set(std::to_string(equipmentId), Decimal(pieceSlot));
    const auto& localSkills = presets->SkillsPresetDefinition->LocalSkillsPresets;
    if (const auto skills = localSkills.find(slotIndex); skills != localSkills.end())
        for (const auto& [skillId, level] : skills->second)
            skillsJSONClass.Set(std::to_string(skillId), Decimal(level));
    UIModal::HideAll();
    // Clones go to the hub, so a later fill or save that changes the static objects leaves this
    // request as it was.
    if (GameManager* hub = GameManager::Instance())
        hub->SaveHeroPreset("hero", presetName_, slotIndex, skillsJSONClass.Clone(),
                            equipmentJSONClass.Clone());
    if (heroes::PresetsWindowActive()) UIWindow::GoBack();
}

// Saves at once only with exactly the expected number of unsaved pieces and exactly 0 skill points
// left. With the extra slot unlocked, 7 pieces and 0 points save directly, while 6 pieces, or 7
// with 2 points left, ask first.
void UIHeroPresetItem::OnSaveClick() {
    const HeroPresets* presets = Presets();
    if (!presets) return;
    const auto& requirements = Game::Instance().Requirements;
    const std::size_t expected =
        requirements && requirements->ResearchRequirements().ExtraEquipmentSlotUnlocked()
            ? kPiecesWithExtraSlot
            : kPiecesWithoutExtraSlot;
    const auto edit = presets->LocalEquipmentPresets.find(slotIndex);
    const auto& remaining = presets->SkillsPresetDefinition->RemainingSkillPoints;
    const auto budget = remaining.find(slotIndex);
    // The order of the tests matters: each iterator is compared with end() before it is read. A
    // slot missing from either map counts as incomplete.
    const bool incomplete = edit == presets->LocalEquipmentPresets.end() ||
                            edit->second.size() != expected || budget == remaining.end() ||
                            budget->second != 0;
    if (!incomplete) {
        SaveHeroPreset();
        return;
    }
    // The window destroys its rows on closing, so the callback keeps a Ref and tests it before
    // saving rather than using a plain pointer.
    engine::Ref<UIHeroPresetItem> self(this);
    ItemOperations::Confirm("UIHeroPresetItem", ScriptLocalization::EquipHeroPresetItem(),
                            ScriptLocalization::EquipmentOrSkillsMissingNotification(), [self] {
                                if (self) self->SaveHeroPreset();
                            });
}

void UIHeroPresetItem::OnChangeNameClick() {
    GameManager* hub = GameManager::Instance();
    UIModalChangePresetName* modal =
        hub && hub->uiModals ? hub->uiModals->modalChangePresetName.get() : nullptr;
    if (!modal) return;
    modal->SetDetails(slotIndex, this);
    UIModal::Show(&modal->gameObject(), 0);
}

void UIHeroPresetItem::OnSkillsButtonClick() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiScripts || !hub->uiWindows) return;
    if (UIHeroSkillTree* tree = hub->uiScripts->uiHeroSkillTree.get())
        tree->OnEnablePresets(slotIndex);
    UIWindow::Show(hub->uiWindows->uiHeroSkillTree.get(), true);
}

// The preference is read again at the click, so a slot equipped since the row was filled is not
// equipped again from a stale button.
void UIHeroPresetItem::OnEquipClick() {
    if (slotIndex == EquippedPreset()) return;
    ConfirmEquip(slotIndex);
}

// The item is looked up before the question. A missing Items object counts as owning none: the
// player is still asked, then gets the no-item dialog.
void UIHeroPresetItem::ConfirmEquip(std::int32_t slot) {
    const auto& items = Game::Instance().Items;
    ConfirmItemUse(items ? items->GetEquipHeroPresetItem() : nullptr, slot,
                   ScriptLocalization::EquipHeroPresetConfirmationDescription(),
                   &GameManager::EquipHeroPreset, ScriptLocalization::EquipHeroPresetItem(),
                   ScriptLocalization::NoEquipHeroPresetItem());
}

void UIHeroPresetItem::OnResetClick() {
    const auto& items = Game::Instance().Items;
    ConfirmItemUse(items ? items->GetResetHeroPresetItem() : nullptr, slotIndex,
                   ScriptLocalization::ResetHeroPresetConfirmationDescription(),
                   &GameManager::ResetHeroPreset, ScriptLocalization::ResetHeroPresetItem(),
                   ScriptLocalization::NoResetHeroPresetItem());
}

void UIHeroPresetItem::OnLordBoostsClick() {
    GameManager* hub = GameManager::Instance();
    UIBuildingInformationOverlay* overlay =
        hub && hub->uiScripts ? hub->uiScripts->buildingInformationOverlay.get() : nullptr;
    if (!overlay) return;
    overlay->ShowPresetHeroBoosts(slotIndex);
    UIWindow::Show(overlay->gameObject().GetComponent<w::Panel>(), false);
}

void UIHeroPresetItem::OpenResearchBuilding() { heroes::OpenBuildingView(kUniversity, false); }

// ===== Laying a preset onto the hero

void UIHeroPresetItem::ApplyPresetSkills(std::int32_t slotId) {
    Game& game = Game::Instance();
    Hero* hero = game.HeroHandler ? game.HeroHandler->Hero.get() : nullptr;
    const HeroPresets* presets = Presets();
    if (!hero || !presets) return;
    // The tree is emptied before any level is laid down, so skills the preset does not list keep
    // no earlier level. A slot with neither list leaves the tree reset.
    hero->ResetHeroSkillTree();
    // One source only: the unsaved list stands before the saved preset, as the slot's levels do.
    const auto& local = presets->SkillsPresetDefinition->LocalSkillsPresets;
    // An entry for the slot wins even when its list is empty, and the saved levels are then not
    // read.
    if (const auto edit = local.find(slotId); edit != local.end()) {
        for (const auto& [skillId, level] : edit->second) hero->UpdateSkillPoints(skillId, level);
    } else if (const SkillsPresetDefinition* saved = presets->SavedSkillsPreset(slotId)) {
        for (const auto& [skillId, level] : saved->AvailablePresetsSkills)
            hero->UpdateSkillPoints(skillId, level);
    }
}

// Skills are applied before the equipment state is checked, so they can change even when no state
// exists and the pieces stay as they are.
void UIHeroPresetItem::EquipPresetItems(std::int32_t slotId) {
    ApplyPresetSkills(slotId);
    Game& game = Game::Instance();
    HeroEquipmentState* state = game.HeroCurrentEquipment.get();
    const HeroPresets* presets = Presets();
    if (!state || !presets) return;
    // Worn pieces come off first, so those outside the preset do not stay on. This happens even
    // when the slot has no saved equipment.
    for (const auto& piece : state->CurrentEquipmentItems)
        if (piece && piece->IsEquipped) piece->Unequip();
    for (const auto& saved : presets->AvailableEquipmentPresets) {
        if (!saved || saved->SlotId != slotId) continue;
        for (const auto& [equipmentId, pieceSlot] : saved->PresetValues)
            for (const auto& piece : state->CurrentEquipmentItems)
                if (piece && piece->EquipmentId == equipmentId) {
                    state->EquipItem(piece, pieceSlot);
                    state->CommitModifiedState(true);
                }
    }
}

}  // namespace zolt
