// The troop selection's preset editing mode: the save of the slot being edited and its reset by a
// reset item.
#include "marches/UISelectMarchTroops.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/widgets/Input.h"
#include "items/ItemResetMarchPreset.h"
#include "items/ItemsHandler.h"
#include "session/RequestManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

// Used for both the stored body and the hub's request, so the two agree on the type.
constexpr const char* kPresetType = "march";

}  // namespace

// Works only in preset mode and on a slot that isn't saved yet; otherwise it returns with the
// window still open.
void UISelectMarchTroops::SaveMarchPreset() {
    // A saved slot is read-only: only a reset clears it.
    if (!isPreset || IsPresetSaved(SlotIndex)) return;
    // Troops, name and hero are read once, so that the stored preset and the one given to the hub
    // carry the same values.
    const Json troops = GetSelectedTroops();
    const std::string name = display.presetNameInput ? display.presetNameInput->value() : std::string();
    const bool hero = TakeLord();
    // The slot holds the preset before the hub sends it, so that a refusal can tell it apart.
    Game::Instance().MarchPresets[SlotIndex] = engine::Share(
        RequestManager::MarchPresetBody(kPresetType, name, SlotIndex, troops, hero));
    if (GameManager* hub = GameManager::Instance())
        hub->SaveMarchPreset(kPresetType, name, SlotIndex, troops, hero);
    UIWindow::GoBack();
}

// The guard mirrors the one in SaveMarchPreset: only a saved slot has something to reset. Nothing
// is cleared here, as the reset waits for the player's answer.
void UISelectMarchTroops::ResetMarchPreset() {
    if (!isPreset || !IsPresetSaved(SlotIndex)) return;
    StartRoutine(IShowResetQuestion());
}

engine::Routine UISelectMarchTroops::IShowResetQuestion() {
    co_await engine::NextFrame();
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) {
        engine::Log::Warning("UISelectMarchTroops: no confirmation dialog; the preset stays");
        co_return;
    }
    // The slot is copied now, so a change of SlotIndex while the question is open can't redirect
    // the reset to another slot.
    const std::int32_t slot = SlotIndex;
    // Looked up before the question is shown. A null item doesn't stop the question; confirming it
    // then leads to the modal that says the item is lacking.
    std::shared_ptr<ItemResetMarchPreset> item =
        Game::Instance().Items ? Game::Instance().Items->GetResetMarchPresetItem() : nullptr;
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    dialog->SetValues(
        [held, item, slot] {
            // The dialog closes before the hub is looked up, so it goes away even when there is no
            // hub.
            if (held) held->CloseModal();
            GameManager* hub = GameManager::Instance();
            if (!hub) return;
            if (item)
                hub->ResetMarchPreset(item, slot);
            else
                hub->ShowGeneralModal(ScriptLocalization::ResetMarchPresetItem(),
                                      ScriptLocalization::ActionNotCompleted(),
                                      ScriptLocalization::NoResetMarchPresetItem(), true);
        },
        [held] {
            if (held) held->CloseModal();
        },
        ScriptLocalization::March(), ScriptLocalization::ResetMarchPresetConfirmationDescription());
    // Shown last, because the dialog is shared and needs this question's texts and callbacks
    // first.
    UIModal::Show(&dialog->gameObject(), 0, true);
}

}  // namespace zolt
