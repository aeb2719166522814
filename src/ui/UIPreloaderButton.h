// `UIPreloaderButton`: shows a request in progress on one button by swapping its label for a
// spinner: `SetPreloader` fades the label out and the spinner in (0.1 s each, the spinner made
// active from transparent); `SetInitialState` fades them back (the spinner stays active,
// transparent). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace zolt {

class UIPreloaderButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> buttonLabel;
    engine::Ref<engine::GameObject> preloader;  // the spinner, drawn in the label's place

    void SetPreloader();
    void SetInitialState();
};

}  // namespace zolt
