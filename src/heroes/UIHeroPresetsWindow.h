// `UIHeroPresetsWindow`: the hero presets window (`uiWindows.uiHeroPresetsWindow`): one row per
// preset slot the research unlocks (at most ten) and one locked row after them that leads to the
// research, rebuilt each time the window is shown and destroyed when it closes. `ShowPanel`
// opens it scrolled to a row (-1 the end, 0 the start). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Grid;
class Panel;
class ScrollView;
}  // namespace engine::widgets

class UIHeroPresetsWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> presetsTable;
    engine::Ref<engine::widgets::Panel> scrollViewPanel;
    // One row (with its `UIHeroPresetItem`) and the locked row (with its button), each made as
    // the last child of the table.
    engine::ObjectTemplate rowTemplate;
    engine::ObjectTemplate lockedRowTemplate;
    std::int32_t maxPresets = 10;
    std::int32_t indexSelected = 0;

    // The scene's window; null without one.
    static UIHeroPresetsWindow* Instance();

    void SetUpPresets();
    void AddHeroPresetItem(std::int32_t slot);
    void AddLockedPresetItem();
    void SetPanel();
    void ShowPanel(std::int32_t index);
    void ClearView();
    // Every slot's unsaved equipment and typed name forgotten.
    void ClearUnsavedPresets();
    // The locked row: the research tree at its Combat category, or a toast without a University.
    void WraperPresetOpenReserch();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
