// `UIAllianceManagement`: the open/closed recruitment switch: one toggle, on while the shown
// alliance (`UIAllianceProfile.selectedAlliance`) is "open". Switched on it sends "open" unless
// the alliance is open already; switched off it sends "closed". The toggle is set each time the
// switch is shown; the shown alliance keeps its status until the next fetch. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Toggle;
}

class UIToggleButtons;

class UIAllianceManagement : public engine::Component {
public:
    engine::Ref<engine::widgets::Toggle> statusToggle;
    engine::Ref<UIToggleButtons> toggleLook;  // the on and off colours

    void ToggleAllianceStatus();
    void SetAllianceStatus(std::string status);
    static bool isAllianceOpen();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zolt
