// What the hero windows share: whether the presets window is shown, the university's building view (the research of the second
// accessory slot and of more preset slots) and the forgetting of the preset the hero wore, once
// the player changes the equipment by hand. Main thread only.
#pragma once

#include <cstdint>

namespace zolt::heroes {

// The building view of the player's highest building of a type, the window stack cleared first
// with `forceClean`.
void OpenBuildingView(std::int32_t buildingType, bool forceClean);
// "PresetIndex" deleted: the hero matches no preset any more.
void ForgetEquippedPreset();
// Whether the hero presets window is shown.
bool PresetsWindowActive();

}  // namespace zolt::heroes
