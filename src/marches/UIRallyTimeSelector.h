// `UIRallyTimeSelector`: the picker of a rally's waiting time on the rally-time bar of the troop
// selection window: five options (5, 15 and 30 minutes, 1 hour, 8 hours); a choice becomes the
// window's rally time (the "minutes" of the rally start), is shown on its rally-time line, and
// closes the options. The bar shows only for the two rally starts, and each time it comes on the
// screen the options are open. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <array>
#include <cstdint>

namespace zolt {

class UISelectMarchTroops;

class UIRallyTimeSelector : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> minutes5Button;
    engine::Ref<engine::widgets::Label> minutes15Button;
    engine::Ref<engine::widgets::Label> minutes30Button;
    engine::Ref<engine::widgets::Label> hour1Button;
    engine::Ref<engine::widgets::Label> hours8Button;
    std::array<std::int32_t, 5> timeOptions{5, 15, 30, 60, 480};
    std::array<engine::Ref<engine::widgets::Button>, 5> timeSelectButtons;
    // The window whose rally time the picker sets, and the options that open and close.
    engine::Ref<UISelectMarchTroops> troopSelection;
    engine::Ref<engine::GameObject> options;

    void OpenTimeSelector();
    // `time` in minutes.
    void SetTime(std::int32_t time);

protected:
    void OnEnable() override;

private:
    bool labelled_ = false;
};

}  // namespace zolt
