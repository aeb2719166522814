/*
 * Draws the paper doll's slot buttons and the figure's sprites, and handles clicks on a slot.
 * SetupItemsPlaceHolders walks the slot table, finds each row's button by name and lets
 * UIHeroItem::SetItem choose the piece; the piece it returns also drives DrawFigure, so button and
 * figure agree. The flags and slot data that SetItem or SetAvailableForUnlock leave on a button
 * decide what OnOpenEquipClick does later: ask about the research or open the equipment window for
 * that slot. The naming functions build the scene and sprite names that these steps rely on.
 */
#include "heroes/UIHeroItems.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemSprite.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/UIHeroEquipmentWindow.h"
#include "items/ItemOperations.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"

#include <vector>

namespace zolt {

namespace w = engine::widgets;
using engine::Log;

namespace {

constexpr std::int32_t kUniversity = 11;

// Takes null because the scene may leave a reference unset; callers need no check of their own.
void ShowIf(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without loaded requirements the answer is false, so the second slot is drawn locked.
bool ExtraSlotUnlocked() {
    const auto& requirements = Game::Instance().Requirements;
    return requirements && requirements->ResearchRequirements().ExtraEquipmentSlotUnlocked();
}

// Returns a reference to the live list, or to a static empty one when there is no equipment state,
// so callers can loop without a null check. Don't keep it across a change of the equipment.
const std::vector<std::shared_ptr<EquipmentItemState>>& OwnedPieces() {
    static const std::vector<std::shared_ptr<EquipmentItemState>> none;
    const auto& state = Game::Instance().HeroCurrentEquipment;
    return state ? state->CurrentEquipmentItems : none;
}

}  // namespace

// ===== Naming rules

std::string UIHeroItems::SlotButtonName(std::string_view itemKey, std::int32_t slotId) {
    // Must match the object names in the scene: "accessory" gives "hi_accessory" for slot 1 and
    // "hi_accessory2" for slot 2.
    std::string name = "hi_" + std::string(itemKey);
    if (slotId != 1) name += std::to_string(slotId);
    return name;
}

std::string UIHeroItems::FigureSpriteName(std::string_view itemKey, std::int32_t elementIndex) {
    std::string name = "eq_" + std::string(itemKey);
    if (elementIndex != 0) name += "_" + std::to_string(elementIndex);
    return name;
}

std::string UIHeroItems::GetSpriteName(const EquipmentItemSprite& spriteConfig,
                                       std::int32_t /*elementIndex*/,
                                       std::int32_t equipmentGroup) {
    // Only the set number is appended; the element index has no effect on the name.
    return spriteConfig.Sprite_key + std::to_string(equipmentGroup);
}

std::string UIHeroItems::GetIconEquipmentSprite(std::string_view itemSpriteKey,
                                                const EquipmentItemDefinition* itemDefinition,
                                                bool cannotBeDefault) {
    // Three results for the key "pants": a definition of set 3 gives "icon_pants3", no definition
    // gives "item_placeholders_pants", and no definition with cannotBeDefault gives "icon_pants0".
    if (!itemDefinition && !cannotBeDefault)
        return "item_placeholders_" + std::string(itemSpriteKey);
    const std::int32_t set = itemDefinition ? itemDefinition->GroupNumber() : 0;
    return "icon_" + std::string(itemSpriteKey) + std::to_string(set);
}

std::string UIHeroItems::GetIconBackgroundSprite(const EquipmentItemDefinition* itemDefinition,
                                                 bool /*cannotBeDefault*/) {
    return itemDefinition ? "item_bkg_default" : "item_bkg_default_empty";
}

std::string UIHeroItems::LevelText(std::int32_t level) {
    return StartSceneManager::ToUpper(ScriptLocalization::Level() + " " + std::to_string(level));
}

std::string UIHeroItems::SpriteKeyOf(std::string_view itemKey) {
    const EquipmentItemSprite* row = HeroEquipmentState::SlotByItemKey(itemKey);
    return row ? row->Sprite_key : std::string(itemKey);
}

// ===== The doll

void UIHeroItems::OnEnable() { Refresh(); }

// Without an iconParent the buttons are looked up under this object itself; a null equipmentParent
// just skips the figure.
void UIHeroItems::Refresh() {
    SetupItemsPlaceHolders(iconParent ? iconParent.get() : &gameObject(), false, 0,
                           equipmentParent.get());
}

void UIHeroItems::SetupItemsPlaceHolders(engine::GameObject* parent, bool isPreset,
                                         std::int32_t presetSlot, engine::GameObject* figure) {
    if (!parent) return;
    // Collected once for the whole table. Inactive buttons are needed too, as a hidden one would
    // otherwise count as missing and end the loop below.
    const std::vector<UIHeroItem*> buttons =
        parent->GetComponentsInChildren<UIHeroItem>(engine::Inactive::Include);
    for (const EquipmentItemSprite& row : HeroEquipmentState::EquipmentConfigurationSettings()) {
        const std::string name = SlotButtonName(row.Item_key, row.SlotId);
        UIHeroItem* button = nullptr;
        for (UIHeroItem* candidate : buttons)
            if (candidate && candidate->gameObject().name() == name) {
                button = candidate;
                break;
            }
        if (!button) return;
        // Applies to presets as well. A locked slot skips SetItem and DrawFigure, so its figure
        // sprite is left as it was.
        if (row.SlotId == 2 && !ExtraSlotUnlocked()) {
            button->SetAvailableForUnlock();
            continue;
        }
        const auto piece = button->SetItem(row.Item_key, isPreset, row.SlotId, false, presetSlot);
        if (!isPreset && figure) DrawFigure(*figure, row, piece);
    }
}

void UIHeroItems::DrawFigure(engine::GameObject& figure, const EquipmentItemSprite& row,
                             const std::shared_ptr<EquipmentItemState>& piece) {
    // Only the first element of a row is drawn; a row without elements has nothing on the figure.
    if (row.Elements.empty()) return;
    const EquipmentItemSprite::SpriteElement& element = row.Elements.front();
    const std::string name = FigureSpriteName(row.Item_key, element.Index);
    w::Sprite* sprite = nullptr;
    for (w::Sprite* candidate : figure.GetComponentsInChildren<w::Sprite>(engine::Inactive::Include))
        if (candidate && candidate->gameObject().name() == name) {
            sprite = candidate;
            break;
        }
    if (!sprite) return;
    const auto definition = piece ? piece->GetItemDefinition() : nullptr;
    // 0 stands for no usable set, whether the slot is empty, the definition is missing or its
    // group number is 0. Only the cases with a piece are logged.
    const std::int32_t set = definition ? definition->GroupNumber() : 0;
    if (piece && set == 0)
        Log::Warning("paper doll: worn piece {} is of no known set; not drawn", piece->EquipmentId);
    const bool shown = piece && set >= 1;
    // Hiding happens before the return, so the sprite of a piece that was taken off doesn't stay
    // on the figure.
    sprite->gameObject().SetActive(shown);
    if (!shown) return;
    // Sets count from 1 and the arrays from 0: set 3 reads index 2. The element's positions,
    // scales and depths must therefore have an entry for every set number in use.
    const std::size_t at = static_cast<std::size_t>(set - 1);
    sprite->SetSpriteName(GetSpriteName(row, element.Index, set));
    // Comes after the new sprite name, whose size it goes by, and before the configured position
    // and scale, which have the last word.
    sprite->MakePixelPerfect();
    const engine::Vector2 position = element.PositionsEquipmentGroup[at];
    sprite->gameObject().transform().SetLocalPosition({position.x, position.y, 0});
    const float scale = element.Scales[at];
    sprite->gameObject().transform().SetLocalScale({scale, scale, scale});
    // A negative depth means the sprite keeps the depth it has.
    if (element.Depths[at] >= 0) sprite->SetDepth(element.Depths[at]);
}

// ===== One slot

void UIHeroItem::SetClickable(bool on) {
    if (auto* button = gameObject().GetComponent<w::Button>()) button->SetIsEnabled(on);
}

// Chooses the piece for this slot and draws it. Outside presets that is the worn piece of this
// type and slot; in a preset it is the owned piece that the preset's values assign to the slot.
// Null means the slot is drawn empty.
std::shared_ptr<EquipmentItemState> UIHeroItem::SetItem(std::string_view type, bool preset,
                                                        std::int32_t slotId, bool /*animateEquip*/,
                                                        std::int32_t presetSlotIndex) {
    itemType = std::string(type);
    isPreset = preset;
    SlotIndex = slotId;
    presetSlot = presetSlotIndex;
    // The button may have been locked by an earlier draw, so the lock flag, icons and click state
    // are reset here; DrawPiece restores the background tint.
    isLocalPreset = false;
    isAvailableForUnlock = false;
    ShowIf(itemIcon ? &itemIcon->gameObject() : nullptr, true);
    ShowIf(lockedIcon ? &lockedIcon->gameObject() : nullptr, false);
    SetClickable(true);

    std::shared_ptr<EquipmentItemState> piece;
    if (!isPreset) {
        // The slot id must match too, since accessories of the same type can be worn in two slots.
        for (const auto& owned : OwnedPieces())
            if (owned && owned->ItemTypeKey == itemType && owned->IsEquipped &&
                owned->SlotId == SlotIndex) {
                piece = owned;
                break;
            }
        // A worn piece is marked only when it can be upgraded. An empty slot is marked if an
        // unworn piece of the type has level 1 or more, or can be upgraded; a level 0 piece
        // without an upgrade doesn't count.
        bool markAvailable = piece && piece->IsUpgradeAvailable();
        if (!piece)
            for (const auto& owned : OwnedPieces())
                if (owned && owned->ItemTypeKey == itemType && !owned->IsEquipped &&
                    (owned->CurrentLevel >= 1 || owned->IsUpgradeAvailable())) {
                    markAvailable = true;
                    break;
                }
        DrawPiece(piece, markAvailable);
        return piece;
    }
    const HeroPresets* presets = Game::Instance().HeroPresets.get();
    const std::map<std::int32_t, std::int32_t>* values = nullptr;
    bool saved = false;
    if (presets) {
        // A saved preset wins over an unsaved edit under the same index. isLocalPreset is set only
        // when the edit is the source; with neither, the slot stays empty but clickable.
        if (const EquipmentPresetDefinition* savedPreset = presets->SavedEquipmentPreset(presetSlot)) {
            values = &savedPreset->PresetValues;
            saved = true;
        } else if (const auto edit = presets->LocalEquipmentPresets.find(presetSlot);
                   edit != presets->LocalEquipmentPresets.end()) {
            values = &edit->second;
            isLocalPreset = true;
        }
    }
    // The values map equipment id to slot: {23: 2} shows piece 23 on the slot 2 button of its type
    // and leaves slot 1 empty. An id the player doesn't own draws nothing.
    if (values)
        for (const auto& owned : OwnedPieces()) {
            if (!owned || owned->ItemTypeKey != itemType) continue;
            const auto at = values->find(owned->EquipmentId);
            if (at != values->end() && at->second == SlotIndex) {
                piece = owned;
                break;
            }
        }
    DrawPiece(piece, false);
    // Has to follow the SetClickable(true) above: the slots of a saved preset can be looked at but
    // not opened for editing.
    if (saved) SetClickable(false);
    return piece;
}

// Draws an empty slot for a null piece. A piece whose definition is missing gets the placeholder
// icon and empty background, yet still shows its level.
void UIHeroItem::DrawPiece(const std::shared_ptr<EquipmentItemState>& piece, bool markAvailable) {
    const auto definition = piece ? piece->GetItemDefinition() : nullptr;
    ShowIf(availableIcon.get(), markAvailable);
    if (backgroundSprite) {
        backgroundSprite->SetColor(markAvailable ? UIHeroItems::upgradeTint
                                                 : UIHeroItems::defaultTint);
        backgroundSprite->SetSpriteName(UIHeroItems::GetIconBackgroundSprite(definition.get(), false));
    }
    ShowIf(levelHolder.get(), piece != nullptr);
    if (piece && levelLabel) levelLabel->SetText(UIHeroItems::LevelText(piece->CurrentLevel));
    if (itemIcon) {
        itemIcon->SetColor(UIHeroItems::defaultTint);
        itemIcon->SetSpriteName(UIHeroItems::GetIconEquipmentSprite(UIHeroItems::SpriteKeyOf(itemType),
                                                                   definition.get(), false));
    }
}

// Leaves the button clickable, because the click is what offers the research. itemType and
// SlotIndex are not set here.
void UIHeroItem::SetAvailableForUnlock() {
    isAvailableForUnlock = true;
    ShowIf(itemIcon ? &itemIcon->gameObject() : nullptr, false);
    ShowIf(availableIcon.get(), false);
    ShowIf(levelHolder.get(), false);
    if (lockedIcon) {
        lockedIcon->gameObject().SetActive(true);
        lockedIcon->SetColor(UIHeroItems::lockYellow);
    }
    if (backgroundSprite) backgroundSprite->SetColor(UIHeroItems::lockedTint);
    SetClickable(true);
}

void UIHeroItem::SetNotAvailable() {
    isAvailableForUnlock = false;
    ShowIf(itemIcon ? &itemIcon->gameObject() : nullptr, false);
    ShowIf(availableIcon.get(), false);
    if (lockedIcon) {
        lockedIcon->gameObject().SetActive(true);
        lockedIcon->SetColor(UIHeroItems::defaultTint);
    }
    if (backgroundSprite) backgroundSprite->SetColor(UIHeroItems::lockedTint);
    // Unlike the unlockable state, this one takes no clicks.
    SetClickable(false);
}

void UIHeroItem::OnOpenEquipClick() {
    // Must return before the window call, as a locked button may never have been given its type
    // and slot by SetItem.
    if (isAvailableForUnlock) {
        ItemOperations::Confirm("UIHeroItem", ScriptLocalization::Warning(),
                                ScriptLocalization::ResearchEquipmentSlotNotification(),
                                [] { heroes::OpenBuildingView(kUniversity, false); });
        return;
    }
    // The two true arguments begin the edit of this slot and bring the window up; the preset
    // fields pass on the mode that SetItem stored.
    if (UIHeroEquipmentWindow* window = UIHeroEquipmentWindow::Instance())
        window->ShowAvailableEquipment(itemType, SlotIndex, true, true, isPreset, presetSlot);
}

void UIHeroItem::OnUnavailableItemClick() {
    if (GameManager* hub = GameManager::Instance()) hub->ShowComingSoonNotification();
}

}  // namespace zolt
