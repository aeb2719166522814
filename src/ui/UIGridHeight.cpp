/*
 * Sizes the grid's own widget to its child list, doing nothing when no widget is found.
 */
#include "ui/UIGridHeight.h"

#include "engine/widgets/Widget.h"
#include "ui/GridExtras.h"

namespace zolt {

void UIGridHeight::UpdateWidgetHeight() {
    engine::widgets::Widget* widget = GridExtras::OwnWidget(*this);
    if (!widget) return;
    // Truncated to whole units: three children at 33.5 give 100.
    widget->SetHeight(static_cast<int>(cellHeight() * static_cast<float>(GetChildList().size())));
}

}  // namespace zolt
