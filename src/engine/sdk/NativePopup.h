// `NativePopup`: the stand-in for the platform's own alert dialog (a title, a message and one
// button), drawn over everything the game shows. Headless: the popup that is up is held here for
// the client's driver and for tests to read and to press. Showing one while another is up puts
// the new one on top; pressing runs the top one's action after taking it down, so the action may
// show another. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zolt::engine::sdk {

struct NativePopupInfo {
    std::string title;
    std::string message;
    std::string button;
};

class NativePopup {
public:
    static void Show(std::string title, std::string message, std::string button,
                     std::function<void()> onPress);
    // The popup on top, if any.
    static std::optional<NativePopupInfo> Top();
    static std::size_t Count();
    // Presses the top popup's button; false when none is up.
    static bool PressButton();
    // Popups shown since the last Reset, in order (tests).
    static std::vector<NativePopupInfo> History();
    static void Reset();
};

}  // namespace zolt::engine::sdk
