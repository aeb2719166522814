// `OpenUrlButton`: a click on its object opens `url` in the platform's browser (an empty address
// goes to the platform as it is). Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

#include <string>

namespace zolt {

class OpenUrlButton : public engine::Component,
                      public engine::widgets::EventReceiver,
                      public OnClickHandler {
public:
    std::string url;

    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
