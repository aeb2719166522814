// `UIOnboardingAdviserName`: the adviser's first line of the main tutorial, drawn when shown: the
// term OnboardingStep1Text2 with "{NAME}" replaced by the South adviser's name for a South player
// and by the North adviser's name otherwise (also without a side). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <string>

namespace zolt {

class UIOnboardingAdviserName : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> label;

    static std::string AdviserLine();

protected:
    void OnEnable() override;
};

}  // namespace zolt
