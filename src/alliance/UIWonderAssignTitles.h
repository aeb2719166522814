// `UIWonderAssignTitles`: the king's title assignment window, opened from the castle tile window:
// the castle's owner ("<acronym>name", escaped) and one row per title but the King, each of which
// assigns its title to that owner after a confirmation. Shown, it fetches the holders for the
// kingdom of the selected tile and rebuilds on `UpdateWonderTitles`. Main thread only; the widgets
// are set by the scene and may be absent.
#pragma once

#include "alliance/UIWonderTitleList.h"

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIWonderAssignTitles : public UIWonderTitleList {
public:
    engine::Ref<engine::widgets::Label> targetLabel;

protected:
    void OnShown() override;
    engine::Routine Rebuild() override;
};

}  // namespace zolt
