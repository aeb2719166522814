/*
 * Fills one slot row from the number and lock flag its list hands over, and routes a click by that
 * flag. Set stores both values and the click handler reads them back, so Set has to run first for
 * a click to reach the right slot. The name is looked up among the game's saved presets when Set
 * runs, so a later rename shows only after another Set.
 */
#include "marches/UIMarchPresetItem.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "marches/MarchHooks.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

void ShowObject(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

void UIMarchPresetItem::Set(std::int32_t slot, bool locked) {
    slotIndex = slot;
    isLocked = locked;
    // The label reads markup, so symbols in a saved name are escaped here; GetMarchPresetName
    // itself returns the name raw.
    if (presetName) presetName->SetText(engine::widgets::EscapeSymbols(GetMarchPresetName()));
    ShowObject(lockedIndicator.get(), locked);
    ShowObject(activeIndicator.get(), !locked);
    ShowObject(presetName.get(), !locked);
}

std::string UIMarchPresetItem::GetMarchPresetName() const {
    const auto& presets = Game::Instance().MarchPresets;
    const auto saved = presets.find(slotIndex);
    // An entry that exists but holds null counts as unset, like a slot with no entry.
    if (saved == presets.end() || !saved->second) return ScriptLocalization::MarchPresetNotSet();
    return GetField<std::string>(*saved->second, "name");
}

void UIMarchPresetItem::OnOpenPresetClick() {
    if (isLocked) {
        AskForUniversity();
        return;
    }
    GameManager* hub = GameManager::Instance();
    UISelectMarchTroops* window =
        hub && hub->uiScripts ? hub->uiScripts->uiSelectMarchTroops.get() : nullptr;
    if (!window) {
        engine::Log::Warning("UIMarchPresetItem: no troop selection; slot {} stays shut", slotIndex);
        return;
    }
    window->OnEnablePresets(slotIndex);
}

void UIMarchPresetItem::AskForUniversity() {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) return;
    // The callbacks run after this function has returned, so each keeps its own Ref to the dialog
    // and tests it before closing.
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    dialog->SetValues(
        [held] {
            if (held) held->CloseModal();
            if (MarchHooks::OpenBuildingView) MarchHooks::OpenBuildingView(kUniversity, true);
        },
        [held] {
            if (held) held->CloseModal();
        },
        ScriptLocalization::Warning(), ScriptLocalization::ResearchMarchSlotNotification());
    UIModal::Show(&dialog->gameObject(), 0, true);
}

}  // namespace zolt
