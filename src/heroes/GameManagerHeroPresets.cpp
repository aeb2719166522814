// The hub's hero preset routines: the save of a composed preset, and the equip and reset of a
// slot with their items. The model changes only on an accepted reply (code 200): a refused save
// leaves the slot unsaved with its edits, a refused equip leaves the hero as it was.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/widgets/Panel.h"
#include "heroes/HeroHooks.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/UIHeroPresetItem.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemResetHeroPreset.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <charconv>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// An answer can come without a message; the log line then ends in empty text and no null pointer
// is followed.
std::string MessageText(const Response& response) {
    return response.Message ? response.Message->Write() : std::string();
}

// The whole text must be one number that fits in 32 bits: "12" gives 12, while "", "12a", " 7" and
// "+5" are refused. Read `value` only after a true result, since "12a" has already written 12 into
// it by the time the test on `at` fails.
bool DecimalOf(std::string_view text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

// The object's pairs of decimal texts as numbers; a pair that is not one is left out (logged).
std::map<std::int32_t, std::int32_t> PairsOf(const Json& object) {
    std::map<std::int32_t, std::int32_t> pairs;
    for (const auto& member : object.Members()) {
        std::int32_t key = 0, value = 0;
        // Both sides have to parse before the map is touched, so a bad value does not leave its
        // key behind with a 0. When two members give the same number as key, the later one wins.
        if (DecimalOf(member.key, key) && DecimalOf(member.value.Text(), value))
            pairs[key] = value;
        else
            Log::Warning("hero preset: pair {}: {} is not two numbers; left out", member.key,
                         member.value.Write());
    }
    return pairs;
}


// Borrowed from the game root and null while the root holds none, so callers test it. The routines
// fetch it after their wait and do not carry it across one.
HeroPresets* Presets() { return Game::Instance().HeroPresets.get(); }

// The arguments are taken by value so that they live in the routine's own frame: they are read
// again after the wait, when the caller's own variables may be gone.
engine::Routine SaveHeroPresetRoutine(std::string presetType, std::string presetName,
                                      std::int32_t presetSlot, Json skillPreset,
                                      Json equipmentPreset) {
    Response response;
    // Accepted and refused saves both run on to the UnBlockUI at the end; an early co_return added
    // in between would leave the interface blocked.
    GameManager::BlockUI();
    co_await RequestManager::Instance().SaveHeroPreset(response, presetType, presetName,
                                                       presetSlot, skillPreset, equipmentPreset);
    if (response.Code == Response::OK) {
        Log::Info("Hero Preset SAVED {}", MessageText(response));
        if (HeroPresets* presets = Presets()) {
            // Filled from the arguments that were sent, since the reply's message is just logged.
            // The skill half goes to the server and is not part of this record.
            auto saved = std::make_shared<EquipmentPresetDefinition>();
            saved->SlotId = presetSlot;
            saved->SlotName = presetName;
            saved->PresetValues = PairsOf(equipmentPreset);
            presets->AvailableEquipmentPresets.push_back(std::move(saved));
            presets->LocalEquipmentPresets.clear();
        }
        // Stands outside the test for the presets model, so the player hears of the save even if
        // there was no model to update.
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::HeroPreset(),
                               ScriptLocalization::Replace(
                                   ScriptLocalization::SaveHeroPresetSuccess(), "{PRESET_NAME}",
                                   presetName),
                               std::string("advisor_circle"));
    } else {
        Log::Info("ERROR SAVING PRESET: {} (code {})", MessageText(response), response.Code);
    }
    GameManager::UnBlockUI();
}

// Holding the shared pointer as a parameter keeps the item alive over the wait, because the
// request is handed `*item`.
engine::Routine EquipHeroPresetRoutine(std::shared_ptr<ItemEquipHeroPreset> item,
                                       std::int32_t slotIndex) {
    Response response;
    UIModal::HideAll();
    GameManager::BlockUI();
    co_await RequestManager::Instance().UseItemEquipHeroPreset(response, *item, slotIndex);
    if (response.Code == Response::OK) {
        UIHeroPresetItem::EquipPresetItems(slotIndex);
        // Remembers which slot is equipped; ResetHeroPresetRoutine compares with it and forgets it
        // when that same slot is reset.
        engine::Preferences::SetInt(UIHeroPresetItem::kPresetIndex, slotIndex);
        ActionExtensions::Fire(HeroHooks::UpdateProfilePanelInfo, slotIndex);
        Log::Info("Preset equipped[{}] {}", slotIndex, MessageText(response));
    } else {
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::HeroPreset(),
                               ScriptLocalization::NotificationHeroPresetEquipFail(),
                               std::string("advisor_circle"));
    }
    GameManager::UnBlockUI();
    // Asked after the wait, because the step back is meant for the presets window; with another
    // window in front, GoBack would act on that one.
    if (heroes::PresetsWindowActive()) UIWindow::GoBack();
}

engine::Routine ResetHeroPresetRoutine(std::shared_ptr<ItemResetHeroPreset> item,
                                       std::int32_t slotIndex) {
    Response response;
    UIModal::HideAll();
    GameManager::BlockUI();
    co_await RequestManager::Instance().UseItemResetHeroPreset(response, *item, slotIndex);
    if (response.Code == Response::OK) {
        if (HeroPresets* presets = Presets()) presets->ResetSlot(slotIndex);
        // With slot 2 remembered, a reset of slot 2 deletes the key and a reset of slot 1 leaves
        // it. HasKey comes first so that a missing key cannot be mistaken for a slot number.
        if (engine::Preferences::HasKey(UIHeroPresetItem::kPresetIndex) &&
            engine::Preferences::GetInt(UIHeroPresetItem::kPresetIndex) == slotIndex)
            engine::Preferences::DeleteKey(UIHeroPresetItem::kPresetIndex);
        Log::Info("Reset OK {}", MessageText(response));
    } else {
        Log::Info("Reset not OK {} (code {})", MessageText(response), response.Code);
    }
    GameManager::UnBlockUI();
    UIWindow::GoBack();
}

}  // namespace

// Starts the routine and reports nothing back to the caller; the outcome shows in the presets
// model, the notification and the log.
void GameManager::SaveHeroPreset(std::string presetType, std::string presetName,
                                 std::int32_t presetSlot, Json skillPreset, Json equipmentPreset) {
    StartRoutine(SaveHeroPresetRoutine(std::move(presetType), std::move(presetName), presetSlot,
                                       std::move(skillPreset), std::move(equipmentPreset)));
}

void GameManager::EquipHeroPreset(std::shared_ptr<ItemEquipHeroPreset> itemEquipHeroPreset,
                                  std::int32_t slotIndex) {
    // The routine dereferences the item without a test, so null has to stop here, before modals
    // are hidden or the interface is blocked.
    if (!itemEquipHeroPreset) {
        Log::Warning("GameManager.EquipHeroPreset without an item; nothing sent");
        return;
    }
    StartRoutine(EquipHeroPresetRoutine(std::move(itemEquipHeroPreset), slotIndex));
}

void GameManager::ResetHeroPreset(std::shared_ptr<ItemResetHeroPreset> itemResetHeroPreset,
                                  std::int32_t slotIndex) {
    if (!itemResetHeroPreset) {
        Log::Warning("GameManager.ResetHeroPreset without an item; nothing sent");
        return;
    }
    StartRoutine(ResetHeroPresetRoutine(std::move(itemResetHeroPreset), slotIndex));
}

}  // namespace zolt
