/*
 * Fills and shows the list of owned pieces that fit one slot, then ends the edit when the window
 * is disabled. ShowAvailableEquipment remembers the slot and the preset, collects the fitting
 * pieces, puts worn ones first, makes a row for each that passes the slot or preset rule and lays
 * out the grid. The _isPreset it stores is what OnDisable later reads to decide whether the change
 * is committed.
 */
#include "heroes/UIHeroEquipmentWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroEquipmentListing.h"
#include "heroes/UIHeroItems.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <vector>

namespace zolt {

namespace w = engine::widgets;

namespace {

// Accessory ids start above this one.
constexpr std::int32_t kLastNonAccessoryId = 20;

}  // namespace

UIHeroEquipmentWindow* UIHeroEquipmentWindow::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiHeroEquipmentWindow.get() : nullptr;
}

void UIHeroEquipmentWindow::ShowAvailableEquipment(std::string_view itemType, std::int32_t slotId,
                                                   bool checkInitialState, bool showWindow,
                                                   bool isPreset, std::int32_t presetSlot) {
    // Rows of the previous slot go first, since the same grid is refilled on every call.
    if (grid) Utils::ClearChildren(&grid->gameObject());
    _itemType = std::string(itemType);
    _slotId = slotId;
    _isPreset = isPreset;
    _presetSlot = presetSlot;
    const std::string spriteKey = UIHeroItems::SpriteKeyOf(itemType);
    if (headerIcon) headerIcon->SetSpriteName(UIHeroItems::GetIconEquipmentSprite(spriteKey, nullptr, false));
    if (titleLabel)
        titleLabel->SetText(ScriptLocalization::Translate("EquipmentType_" + _itemType));

    Game& game = Game::Instance();
    std::vector<std::shared_ptr<EquipmentItemState>> candidates;
    if (game.HeroCurrentEquipment) {
        const std::vector<std::int32_t> ids = HeroEquipmentState::AvailableEquipmentIds(itemType);
        for (const auto& piece : game.HeroCurrentEquipment->CurrentEquipmentItems)
            if (piece && std::find(ids.begin(), ids.end(), piece->EquipmentId) != ids.end())
                candidates.push_back(piece);
    }
    if (emptyList) emptyList->SetActive(candidates.empty());
    // Stable, so apart from moving worn pieces to the front the order of the owned list is kept:
    // A, B (worn), C becomes B, A, C.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a->IsEquipped && !b->IsEquipped;
    });

    // In preset editing, the accessory the edit already puts in the other slot.
    std::int32_t hiddenAccessory = 0;
    // The edit maps equipment id to slot. With {23: 2} and the window open for slot 1, 23 is
    // hidden, so one accessory cannot be picked for both slots; opened for slot 2 it stays listed.
    if (isPreset)
        if (const HeroPresets* presets = game.HeroPresets.get())
            if (const auto edit = presets->LocalEquipmentPresets.find(presetSlot);
                edit != presets->LocalEquipmentPresets.end())
                for (const auto& [equipmentId, pieceSlot] : edit->second)
                    if (pieceSlot != slotId && equipmentId > kLastNonAccessoryId) {
                        hiddenAccessory = equipmentId;
                        break;
                    }

    for (const auto& piece : candidates) {
        // Outside presets a piece worn in another slot is left out, while unworn ones and the one
        // worn here are listed. In a preset the worn state plays no part; 0 in hiddenAccessory
        // means nothing to hide.
        const bool shown = isPreset ? !(piece->ItemTypeKey == "accessory" &&
                                        hiddenAccessory != 0 &&
                                        piece->EquipmentId == hiddenAccessory)
                                    : !piece->IsEquipped || piece->SlotId == slotId;
        if (!shown || !grid || !rowTemplate) continue;
        engine::GameObject* object = rowTemplate(grid->gameObject());
        auto* row = object ? object->GetComponent<UIHeroEquipmentListing>() : nullptr;
        if (!row) continue;
        row->SetItem(piece, slotId, nullptr, isPreset, presetSlot);
        Utils::StretchWidget(object->GetComponent<w::Widget>(), &grid->gameObject(), 10, -10);
    }
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    // Stored on opening, so that OnDisable has an edit to commit; a caller that only redraws the
    // list can pass false.
    if (checkInitialState && game.HeroCurrentEquipment)
        game.HeroCurrentEquipment->StoreInitialState(itemType, slotId);
    if (showWindow && thisPanel) UIWindow::Show(thisPanel.get(), true);
}

void UIHeroEquipmentWindow::OnDisable() {
    // The shutdown test comes before Game::Instance() is touched.
    if (_isPreset || GameManager::isShuttingDown) return;
    if (auto& state = Game::Instance().HeroCurrentEquipment) state->CommitModifiedState(false);
}

}  // namespace zolt
