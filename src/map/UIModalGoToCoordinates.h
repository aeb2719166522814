// `UIModalGoToCoordinates`: the modal where the player types a kingdom and a position and jumps
// there. Shown, it empties x and y, puts the player's displayed kingdom in the kingdom input and
// clears the error. The inputs take digits only (no sign can be typed); while typing, an x above
// 511 (any other bound input above 1023) is replaced by the limit. The go button strips the
// toolkit's markup from the three inputs; an empty one, or one that still is not a whole number
// (pasted text, too many digits), shows "EnterValidCoordinates" and moves nothing; a kingdom
// number the configuration does not list opens the general modal of the non-existent kingdom.
// Otherwise it centres the map of the current mode, closes the windows and modals and shows the
// jump notice with the numbers as read (007 shows as 7). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

class UICoordinatesNotification;

class UIModalGoToCoordinates : public engine::Component {
public:
    static constexpr std::int32_t kMaxX = 511;
    static constexpr std::int32_t kMaxY = 1023;

    engine::Ref<engine::widgets::Input> xInput;
    engine::Ref<engine::widgets::Input> yInput;
    engine::Ref<engine::widgets::Input> kingdomInput;
    engine::Ref<engine::widgets::Label> errorOutput;
    engine::Ref<UICoordinatesNotification> coordinatesNotification;

    void GoToCoordinates();
    // The change callback of the x and y inputs: caps the edited input (`Input::current()`).
    void CheckMaxCoordinate(std::string_view value);

    // A whole number 0 or more of the text; none for anything else (empty, a sign, a letter, more
    // than fits).
    static std::optional<std::int32_t> ReadNumber(std::string_view text);

protected:
    void OnEnable() override;
};

}  // namespace zolt
