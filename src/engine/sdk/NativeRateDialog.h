// `NativeRateDialog`: the stand-in for the platform's rate-the-app dialog: a title, a message and
// three labelled buttons (rate, remind, decline), and a way to dismiss it. Headless: the dialog
// that is up is held here for the client's driver and for tests to read and answer. Rating opens
// the dialog's store link (through `UrlLauncher`) before the answer is reported, as the platform's
// dialog does. Showing a dialog while one is up replaces it (the old one reports nothing). The
// answer runs after the dialog is taken down, so it may show another. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zolt::engine::sdk {

enum class RateDialogAnswer : int { Rated = 0, Remind = 1, Declined = 2, Closed = 3 };

struct RateDialogInfo {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string remindButton;
    std::string declineButton;
    std::string otherPlatformAppId;
    std::string storeLink;
};

class NativeRateDialog {
public:
    static void Show(RateDialogInfo info, std::function<void(RateDialogAnswer)> onAnswer);
    // The dialog that is up, if any.
    static std::optional<RateDialogInfo> Current();
    // Answers the dialog that is up; false when none is.
    static bool Answer(RateDialogAnswer answer);
    // Dialogs shown since the last Reset, in order (tests).
    static std::vector<RateDialogInfo> History();
    static void Reset();
};

}  // namespace zolt::engine::sdk
