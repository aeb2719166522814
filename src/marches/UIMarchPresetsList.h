// `UIMarchPresetsList`: the list of the ten march preset slots (`uiScripts.uiMarchPresetsList` on
// the window panel `uiWindows.marchPresets`). Each time it is shown it makes one row per slot from
// its template, the slots above the research's unlocked count locked; hidden, the rows go. A row
// opens its slot in the troop selection's preset editing mode, or, locked, offers the way to the
// University. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Grid;
class Panel;
}  // namespace engine::widgets

class UIMarchPresetsList : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::ObjectTemplate marchPresetPrefab;  // a row with a `UIMarchPresetItem`
    std::int32_t maxPresets = 10;
    // The window's panel (`uiWindows.marchPresets`).
    engine::Ref<engine::widgets::Panel> panel;

    // The rows made again from the slots as they are now.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveRows();
};

}  // namespace zolt
