#include "heroes/HeroViewsSupport.h"

#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "engine/widgets/Panel.h"
#include "engine/Preferences.h"
#include "heroes/UIHeroPresetItem.h"
#include "marches/MarchHooks.h"
#include "ui/UIWindows.h"

namespace zolt::heroes {

void OpenBuildingView(std::int32_t buildingType, bool forceClean) {
    ActionExtensions::Fire(MarchHooks::OpenBuildingView, buildingType, forceClean);
}

void ForgetEquippedPreset() {
    if (engine::Preferences::HasKey(UIHeroPresetItem::kPresetIndex))
        engine::Preferences::DeleteKey(UIHeroPresetItem::kPresetIndex);
}

bool PresetsWindowActive() {
    GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* window =
        hub && hub->uiWindows ? hub->uiWindows->uiHeroPresetsWindow.get() : nullptr;
    return window && window->gameObject().activeInHierarchy();
}

}  // namespace zolt::heroes
