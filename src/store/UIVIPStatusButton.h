// `UIVIPStatusButton`: a button that tells whether VIP time runs: its label is the translation of
// one of two terms the scene names (running, stopped), and one of two status labels shows, the
// running one with the time left it is handed. Main thread only; parts may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIVIPStatusButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> buttonLabel;
    engine::Ref<engine::widgets::Label> activeStatusLabel;
    engine::Ref<engine::widgets::Label> inactiveStatusLabel;
    std::string buttonLabelActiveKey;
    std::string buttonLabelInactiveKey;

    void Set(bool active, const std::string& timeLeft);
};

}  // namespace zolt
