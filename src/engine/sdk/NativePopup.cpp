/*
 * Keeps two lists: a stack of open popups with their actions, and a history of texts that only
 * Reset empties. Showing adds to both, while pressing takes from the stack alone. Neither list is
 * locked.
 */
#include "engine/sdk/NativePopup.h"

#include "engine/Log.h"

#include <utility>

namespace zolt::engine::sdk {
namespace {

struct Entry {
    NativePopupInfo info;
    std::function<void()> onPress;
};

std::vector<Entry>& Stack() {
    static std::vector<Entry> stack;
    return stack;
}

std::vector<NativePopupInfo>& Shown() {
    static std::vector<NativePopupInfo> shown;
    return shown;
}

}  // namespace

void NativePopup::Show(std::string title, std::string message, std::string button,
                       std::function<void()> onPress) {
    NativePopupInfo info{std::move(title), std::move(message), std::move(button)};
    Log::Info("Native popup: {}", info.title);
    // The history gets its copy first, because the next line moves `info` away.
    Shown().push_back(info);
    Stack().push_back({std::move(info), std::move(onPress)});
}

std::optional<NativePopupInfo> NativePopup::Top() {
    if (Stack().empty()) return std::nullopt;
    return Stack().back().info;
}

std::size_t NativePopup::Count() { return Stack().size(); }

bool NativePopup::PressButton() {
    if (Stack().empty()) return false;
    // The action is moved out and its entry removed before it runs: an action that shows another
    // popup may make the vector reallocate, which would destroy a function still running inside
    // it.
    auto action = std::move(Stack().back().onPress);
    Stack().pop_back();
    if (action) action();
    return true;
}

std::vector<NativePopupInfo> NativePopup::History() { return Shown(); }

void NativePopup::Reset() {
    // Open popups vanish without their actions being run.
    Stack().clear();
    Shown().clear();
}

}  // namespace zolt::engine::sdk
