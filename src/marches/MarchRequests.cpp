// The marches' requests.
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

// Sends the caller's body as it stands; nothing is checked or added here.
engine::Routine RequestManager::StartMarch(engine::Json marchJson, Response& response) {
    return Send("city.cityHandler.startMarch", std::move(marchJson), response);
}

// Calls a gathering home by its own gatheringId, not by a march id.
engine::Routine RequestManager::StartGatheringRecall(std::uint64_t gatheringId,
                                                     Response& response) {
    engine::Json body = engine::Json::Object();
    body.Set("gatheringId", engine::Json::Number(gatheringId));
    return Send("city.cityHandler.goHome", std::move(body), response);
}

engine::Routine RequestManager::StartRally(engine::Json marchJson, Response& response) {
    return Send("city.cityHandler.startRally", std::move(marchJson), response);
}

// Carries no id: the body is an empty object.
engine::Routine RequestManager::CancelStartRally(Response& response) {
    return Send("city.cityHandler.cancelRally", engine::Json::Object(), response);
}

// Builds the body apart from the sending. With type "a", name "b", slot 2, troops {"x": 5} and an
// active lord it gives {"type": "a", "name": "b", "slot": 2, "preset": {"troops": {"x": 5},
// "hero": 1}}.
engine::Json RequestManager::MarchPresetBody(std::string presetType, std::string presetName,
                                             std::int32_t presetSlot,
                                             const engine::Json& marchPreset, bool lordActive) {
    engine::Json preset = engine::Json::Object();
    // Cloned because the caller keeps marchPreset, which comes as a const reference; anything but
    // an object is sent as empty troops.
    preset.Set("troops", marchPreset.IsObject() ? marchPreset.Clone() : engine::Json::Object());
    // Without an active lord the key is left out, not sent as 0.
    if (lordActive) preset.Set("hero", engine::Json::Number(1));
    engine::Json body = engine::Json::Object();
    body.Set("type", engine::Json::String(std::move(presetType)));
    body.Set("name", engine::Json::String(std::move(presetName)));
    body.Set("slot", engine::Json::Number(presetSlot));
    body.Set("preset", std::move(preset));
    return body;
}

engine::Routine RequestManager::SaveMarchPreset(Response& response, std::string presetType,
                                                std::string presetName, std::int32_t presetSlot,
                                                const engine::Json& marchPreset, bool lordActive) {
    return Send("city.presetsHandler.save",
                MarchPresetBody(std::move(presetType), std::move(presetName), presetSlot,
                                marchPreset, lordActive),
                response);
}

}  // namespace zolt
