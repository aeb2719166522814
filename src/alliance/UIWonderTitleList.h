// `UIWonderTitleList`: what the wonder window and the title assignment window share: a grid of
// `UIWonderTitleItem` rows copied from `titleTemplate`, stretched to the scroll view, rebuilt a
// frame after their destruction on `GameManager.UpdateWonderTitles` while the window is enabled,
// and the fetch of the holders for the kingdom of the selected map tile. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
class ScrollView;
}  // namespace engine::widgets

class UIWonderTitleItem;

class UIWonderTitleList : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    SceneTemplate titleTemplate;  // a copy carries a UIWonderTitleItem
    std::vector<engine::Ref<UIWonderTitleItem>> rows;

    // The real kingdom of the selected map tile.
    static std::int32_t SelectedKingdom();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Destroys every row; a rebuild then waits a frame before adding new ones.
    void DestroyRows();
    // A new row under the grid; null without a template.
    UIWonderTitleItem* AddRow();
    // The grid laid out, the scroll view back at its start.
    void Reposition();
    virtual engine::Routine Rebuild() = 0;
    virtual void OnShown() {}

private:
    void StartRebuild();
};

}  // namespace zolt
