/*
 * Reduces a stream of gesture callbacks to one named action per touch: Started clears the armed
 * flag, and Update sets it again after the release.
 */
#include "services/MetricsGesture.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "services/MetricsManagerHandler.h"
#include "ui/UIComponents.h"

namespace zolt {

bool MetricsGesture::ViewActive() const {
    const GameManager* hub = GameManager::Instance();
    const UIComponents* components = hub ? hub->uiComponents : nullptr;
    if (!components) return false;
    const engine::GameObject* object = nullptr;
    if (view == View::City) object = components->cityScrollView.get();
    if (view == View::Kingdom) object = components->kingdomView.get();
    return object && object->activeInHierarchy();
}

void MetricsGesture::Started(const char* action) {
    // The flag is cleared only past this check, so a touch that starts while the view is hidden
    // can still be named if the view becomes active before the release.
    if (!armed_ || !ViewActive()) return;
    armed_ = false;
    ++namedCount_;
    if (view == View::City)
        MetricsManagerHandler::Log_ActionCityView({"Gesture", action});
    else
        MetricsManagerHandler::Log_ActionKingdomView({"Gesture", action});
}

void MetricsGesture::Update() {
    if (!armed_ && engine::Input::touchCount() == 0 && !engine::Input::GetMouseButton(0))
        armed_ = true;
}

}  // namespace zolt
