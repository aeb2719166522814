/*
 * Fits camera viewports to the safe zone that `FillPanels` measured. `Start` checks its conditions
 * first and leaves every camera untouched if one fails; otherwise it computes a single viewport,
 * applies it to the cameras and then tells the listeners.
 */
#include "ui/ResizeCameraRect.h"

#include "core/GameManager.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "ui/FillPanels.h"
#include "ui/UIComponents.h"

namespace zolt {

engine::Camera* ResizeCameraRect::canvasCamera() {
    const GameManager* hub = GameManager::Instance();
    const engine::GameObject* camera =
        hub && hub->uiComponents ? hub->uiComponents->canvasCamera.get() : nullptr;
    return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

void ResizeCameraRect::Start() {
    engine::Camera* camera = mCamera.get();
    if (!camera) return;
    const FillPanels* fill = FillPanels::Instance();
    if (!fill) {
        engine::Log::Warning("ResizeCameraRect: the scene holds no FillPanels; views stay whole");
        return;
    }
    if (!fill->ResizeOnAndroid()) return;
    const engine::Rect zone = fill->AndroidSafeZone();
    const auto width = static_cast<float>(engine::Device::ScreenWidth());
    const auto height = static_cast<float>(engine::Device::ScreenHeight());
    // The zone counts y from the top and the viewport from the bottom. On a screen 2400 high, a
    // zone 1920 high with `yMin` 120 gives a bottom of (2400 - 1920 - 120) / 2400 = 0.15 and a
    // height of 0.8.
    const engine::Rect viewport =
        engine::Rect::FromSize(zone.xMin / width, (height - zone.height() - zone.yMin) / height,
                               zone.width() / width, zone.height() / height);
    camera->SetRect(viewport);
    if (GameManager::Instance() && engine::SceneManager::GetActiveSceneName() == kGameScene)
        if (engine::Camera* canvas = canvasCamera()) canvas->SetRect(viewport);
    // Invoked last, so listeners find the new viewports in place.
    OnCameraRectChanged.Invoke();
}

}  // namespace zolt
