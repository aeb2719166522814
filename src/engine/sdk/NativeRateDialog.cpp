/*
 * Holds at most one open dialog with its callback, plus a history of dialogs shown. Show fills the
 * slot; Answer empties it, opens the store link when needed and then reports, so a second Answer
 * without another Show returns false.
 */
#include "engine/sdk/NativeRateDialog.h"

#include "engine/Log.h"
#include "engine/sdk/UrlLauncher.h"

#include <utility>

namespace zolt::engine::sdk {
namespace {

struct State {
    std::optional<RateDialogInfo> current;
    std::function<void(RateDialogAnswer)> onAnswer;
    std::vector<RateDialogInfo> shown;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void NativeRateDialog::Show(RateDialogInfo info, std::function<void(RateDialogAnswer)> onAnswer) {
    Log::Info("Native rate dialog: {}", info.title);
    State& s = Get();
    // Copied before the move below empties `info`.
    s.shown.push_back(info);
    s.current = std::move(info);
    s.onAnswer = std::move(onAnswer);
}

std::optional<RateDialogInfo> NativeRateDialog::Current() { return Get().current; }

bool NativeRateDialog::Answer(RateDialogAnswer answer) {
    State& s = Get();
    if (!s.current) return false;
    RateDialogInfo info = std::move(*s.current);
    s.current.reset();
    // The slot is cleared completely before the callback runs; clearing it afterwards would wipe
    // out a dialog that the callback itself had shown. The explicit null is needed because a
    // moved-from std::function may still hold something.
    auto onAnswer = std::move(s.onAnswer);
    s.onAnswer = nullptr;
    if (answer == RateDialogAnswer::Rated) {
        // A missing link only logs a warning; the callback still receives Rated.
        if (info.storeLink.empty())
            Log::Warning("Native rate dialog: no store link to open");
        else
            UrlLauncher::Open(info.storeLink);
    }
    if (onAnswer) onAnswer(answer);
    return true;
}

std::vector<RateDialogInfo> NativeRateDialog::History() { return Get().shown; }

void NativeRateDialog::Reset() { Get() = State{}; }

}  // namespace zolt::engine::sdk
