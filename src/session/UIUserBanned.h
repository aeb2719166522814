// `UIUserBanned`: the banned-account screen of the start scene. Main thread only.
// - `SetUserBanned(end, reason)` lifts the UI blocker, shows the screen and the reason, and with
//   the zero date as end shows "indefinitely"; otherwise it counts down once a second on the
//   server-corrected clock (first 0.001 s after) and, when less than one second is left, hides
//   itself and asks for a new login (`UIHooks::InitGame`, the hub's re-initialisation).
// - `SendBannedSupportMail` opens a mail link to `supportAddress` with the reason and the device.
// The screen is its own object; the labels are scene references set before it is shown.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"

#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIUserBanned : public engine::Component {
public:
    static constexpr std::string_view kIndefinitely = "indefinitely";

    engine::widgets::Label* timmerLabel = nullptr;
    engine::widgets::Label* reasonLabel = nullptr;
    // A setting of the build.
    std::string supportAddress = "support@example.com";

    void SetUserBanned(DateTime end, std::string reason);
    void UpdateTimer();
    void SendBannedSupportMail();
    void SendSupporttMail(std::string_view subject);

    DateTime unbannedDateTime() const { return unbannedDateTime_; }
    const std::string& banReasonMessage() const { return banReasonMessage_; }
    bool IsCountingDown() const;

    // The engine's URL escaping with every "+" then written "%20".
    static std::string EscapeForMail(std::string_view text);

private:
    DateTime unbannedDateTime_ = kZeroDateTime;
    std::string banReasonMessage_;
};

}  // namespace zolt
