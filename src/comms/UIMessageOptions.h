// `UIMessageOptions`: the conversation view's options button, which shows and hides the options
// drop-down. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

class UIMessageOptionsDropDown;

class UIMessageOptions : public engine::Component {
public:
    engine::Ref<UIMessageOptionsDropDown> dropDown;

    void OnClick() { ToggleDropDown(); }
    void ToggleDropDown();
};

}  // namespace zolt
