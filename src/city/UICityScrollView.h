// `UICityScrollView`: on the city's scrolling object. When it is enabled and the window stack names
// the scroll panel (`uiWindows.cityScrollView`) as the current window, the city view panel takes
// its place at the end of that frame, so the city's root window is the city view. No state. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace zolt {

class UICityScrollView : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::Routine TakeCurrentWindow();
};

}  // namespace zolt
