/*
 * Leaves wrapping alone and only schedules the height fit for the frame's end.
 */
#include "ui/UIGridWrappingHeightNoUpdate.h"

#include "ui/GridExtras.h"

namespace zolt {

void UIGridWrappingHeightNoUpdate::UpdateWidgetHeight() {
    GridExtras::FitHeightToLinesAtEndOfFrame(*this, heightRoutine_);
}

}  // namespace zolt
