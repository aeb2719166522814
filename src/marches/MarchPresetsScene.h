// `MarchPresetsScene`: the march presets' part of the game scene, built by the marches' part after
// the troop selection window: the presets list on a window panel of its own
// (`uiWindows.marchPresets`, `uiScripts.uiMarchPresetsList`) with its row template, and the name
// counter on the troop selection's preset name bar. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MarchPresetsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
