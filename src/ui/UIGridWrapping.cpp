/*
 * Fits cells to the grid's width: 400 wide with an 85-wide first child gives 4 per line, each 95
 * wide.
 */
#include "ui/UIGridWrapping.h"

#include "ui/GridExtras.h"

namespace zolt {

void UIGridWrapping::UpdateMaxPerLine() {
    GridExtras::WrapCells(*this, 15, 5);
}

}  // namespace zolt
