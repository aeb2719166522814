/*
 * Shows a ban with its reason and, for one that ends, counts down to a new login. SetUserBanned
 * stores the end and the reason; UpdateTimer then works from the stored end, and the support mail
 * quotes the stored reason, so SetUserBanned has to come first.
 */
#include "session/UIUserBanned.h"

#include "data/Utils.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/sdk/UrlLauncher.h"
#include "engine/widgets/Label.h"
#include "ui/FullScreenPreloader.h"
#include "ui/UIHooks.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace zolt {
namespace {

constexpr const char* kTimerInvoke = "UpdateTimer";
// The headless client has no hardware model of its own to report.
constexpr std::string_view kDeviceModel = "headless client";

}  // namespace

void UIUserBanned::SetUserBanned(DateTime end, std::string reason) {
    FullScreenPreloader::UnBlockUI();
    gameObject().SetActive(true);
    unbannedDateTime_ = end;
    banReasonMessage_ = std::move(reason);
    if (reasonLabel) reasonLabel->SetText(banReasonMessage_);
    // Stopped before the branch: a countdown left from an earlier call would otherwise take the
    // zero date as long past and hide an indefinite ban.
    CancelInvoke(kTimerInvoke);
    if (end == kZeroDateTime) {
        if (timmerLabel) timmerLabel->SetText(std::string(kIndefinitely));
        return;
    }
    InvokeRepeating(kTimerInvoke, [this] { UpdateTimer(); }, 0.001, 1.0);
}

bool UIUserBanned::IsCountingDown() const { return IsInvoking(kTimerInvoke); }

void UIUserBanned::UpdateTimer() {
    // The rest is worked out from the clock on each tick, so late ticks add no drift. The cast
    // cuts toward zero: 59.9 s shows as 59, and 0.9 s counts as 0 and ends the ban. An end already
    // past closes the screen on the first tick.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(unbannedDateTime_ -
                                                                       Utils::ServerNow());
    if (left.count() < 1) {
        gameObject().SetActive(false);
        CancelInvoke(kTimerInvoke);
        UIHooks::InitGame();
        return;
    }
    if (timmerLabel) timmerLabel->SetText(Utils::FormatTime(static_cast<float>(left.count())));
}

void UIUserBanned::SendBannedSupportMail() { SendSupporttMail("Account banned"); }

void UIUserBanned::SendSupporttMail(std::string_view subject) {
    const std::string body = "Account banned for: " + banReasonMessage_ +
                             "\n\nPlease input your account informations here: " +
                             "\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
                             std::string(kDeviceModel) +
                             "\n\nOS: " + "API level " + std::to_string(engine::Device::ApiLevel()) +
                             "\n\n________";
    // Subject and body are escaped separately, so an "&" in the reason becomes %26 and cannot
    // start another field of the link.
    engine::sdk::UrlLauncher::Open("mailto:" + supportAddress + "?subject=" +
                                   EscapeForMail(subject) + "&body=" + EscapeForMail(body));
}

std::string UIUserBanned::EscapeForMail(std::string_view text) {
    std::string out;
    // Goes byte by byte, so a UTF-8 "é" becomes %C3%A9. The unsigned type matters: a negative char
    // would print as eight hex digits and be cut off.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // the form escaping's "+", written the way mail programs read it
        } else {
            // Room for "%", two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace zolt
