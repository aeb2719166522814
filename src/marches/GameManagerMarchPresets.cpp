// The hub's march preset operations: the save of a preset the troop selection has already put
// into its slot, and the reset of a slot by a reset item. Both block the UI while the request
// runs; the reset also hides all modals first and goes back to the window before either way.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "items/ItemResetMarchPreset.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

std::string MessageText(const Response& response) {
    return response.Message ? response.Message->Write() : std::string();
}

engine::Routine ISaveMarchPreset(std::string presetType, std::string presetName,
                                 std::int32_t presetSlot, Json marchPreset, bool lordActive,
                                 engine::JsonPtr sent) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().SaveMarchPreset(response, std::move(presetType),
                                                        std::move(presetName), presetSlot,
                                                        marchPreset, lordActive);
    if (response.Code == Response::OK) {
        Log::Error("March Preset SAVED{}", MessageText(response));
    } else {
        Log::Error("ERROR SAVING PRESET: {}", MessageText(response));
        // The server holds no preset there: the slot reads unsaved again, unless something newer
        // (a login) has replaced it meanwhile.
        auto& presets = Game::Instance().MarchPresets;
        if (const auto held = presets.find(presetSlot); held != presets.end() && held->second == sent)
            presets.erase(held);
    }
    GameManager::UnBlockUI();
}

engine::Routine IResetMarchPreset(std::shared_ptr<ItemResetMarchPreset> item,
                                  std::int32_t slotIndex) {
    UIModal::HideAll();
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().UseItemResetMarchPreset(response, *item, slotIndex);
    if (response.Code == Response::OK) {
        Game::Instance().MarchPresets.erase(slotIndex);
        Log::Error("Reset OK {}", MessageText(response));
    } else {
        Log::Error("Reset not OK {}", MessageText(response));
    }
    GameManager::UnBlockUI();
    UIWindow::GoBack();
}

}  // namespace

void GameManager::SaveMarchPreset(std::string presetType, std::string presetName,
                                  std::int32_t presetSlot, const Json& marchPreset,
                                  bool lordActive) {
    const auto& presets = Game::Instance().MarchPresets;
    const auto held = presets.find(presetSlot);
    engine::JsonPtr sent = held != presets.end() ? held->second : nullptr;
    StartRoutine(ISaveMarchPreset(std::move(presetType), std::move(presetName), presetSlot,
                                  marchPreset.IsObject() ? marchPreset.Clone() : Json::Object(),
                                  lordActive, std::move(sent)));
}

void GameManager::ResetMarchPreset(std::shared_ptr<ItemResetMarchPreset> itemResetMarchPreset,
                                   std::int32_t slotIndex) {
    if (!itemResetMarchPreset) return;
    StartRoutine(IResetMarchPreset(std::move(itemResetMarchPreset), slotIndex));
}

}  // namespace zolt
