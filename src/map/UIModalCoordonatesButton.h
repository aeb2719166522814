// `UIModalCoordonatesButton`: a modal button (ui/UIModalButton.h) that opens the coordinates
// options modal (the hub's `uiModals.coordinatesOptionModal`, taken when the button starts)
// filled with a position. Each `SetCoordinates` adds one more click action; all of them run in
// order, so the last values win. Main thread only.
#pragma once

#include "ui/UIModalButton.h"

namespace zolt {

class UIModalCoordonatesButton : public UIModalButton {
public:
    void SetCoordinates(float displayX, float displayY, float displayK);

protected:
    void Start() override;
};

}  // namespace zolt
