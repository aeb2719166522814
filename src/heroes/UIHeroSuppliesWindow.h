// `UIHeroSuppliesWindow`: the window of one supply kind (`uiScripts.uiHeroSuppliesWindow`), its
// stacks off the slots by level and end time, highest first; the piece a running upgrade of the
// kind produces comes first. A started piece has no row of its own when the next stack has its
// level: it shows on that stack's row, with its own countdown. Rebuilt whole on every show; the
// rows' details button, the unequip operation, a started upgrade and the upgrade overlay reload
// it. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace engine::widgets

class SuppliesItemState;

class UIHeroSuppliesWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> emptyList;
    // One row (with its `UIHeroSuppliesListing`), made as the last child of the grid.
    engine::ObjectTemplate rowTemplate;

    std::shared_ptr<SuppliesItemState> currentItemState;
    std::int32_t slotId = 1;

    // One row: the stack, the end time of a started piece shown on it (-1 none), and whether it
    // is the piece being produced.
    struct Row {
        std::shared_ptr<SuppliesItemState> stack;
        std::int32_t finishAt = -1;
        bool upgrading = false;
    };

    // The scene's window; null without one.
    static UIHeroSuppliesWindow* Instance();
    // Whether the scene's window is shown.
    static bool IsActive();

    // `checkInitialState` is not used.
    void ShowAvailableSupplies(std::shared_ptr<SuppliesItemState> itemState, std::int32_t slot,
                               bool checkInitialState, bool showWindow);
    void ReloadWindow();

    // The rows of the kind of `itemState`, in order; `any` tells whether the kind has stacks
    // off the slots at all.
    static std::vector<Row> RowsFor(const SuppliesItemState& itemState, bool* any = nullptr);
};

}  // namespace zolt
