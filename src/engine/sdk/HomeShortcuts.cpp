/*
 * Holds a launch shortcut and a shortcut list behind one mutex, and hands out copies so that no
 * caller touches the shared data outside the lock. The two are separate: changing the list later
 * doesn't alter a launch already scripted from it.
 */
#include "engine/sdk/HomeShortcuts.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Facility {
    std::mutex m;
    std::optional<HomeShortcut> launch;
    std::vector<HomeShortcut> shortcuts;
};

Facility& TheFacility() {
    static Facility facility;
    return facility;
}

}  // namespace

std::optional<HomeShortcut> HomeShortcuts::LaunchShortcut() {
    Facility& f = TheFacility();
    std::lock_guard lock(f.m);
    return f.launch;
}

void HomeShortcuts::ClearLaunchShortcut() {
    Facility& f = TheFacility();
    std::lock_guard lock(f.m);
    f.launch.reset();
}

std::vector<HomeShortcut> HomeShortcuts::Shortcuts() {
    Facility& f = TheFacility();
    std::lock_guard lock(f.m);
    return f.shortcuts;
}

// Replaces the whole list; to add one shortcut, a caller must pass the existing ones along with
// it.
void HomeShortcuts::SetShortcuts(std::vector<HomeShortcut> shortcuts) {
    Facility& f = TheFacility();
    std::lock_guard lock(f.m);
    f.shortcuts = std::move(shortcuts);
}

void HomeShortcuts::ScriptLaunch(const std::string& type) {
    Facility& f = TheFacility();
    std::lock_guard lock(f.m);
    const auto listed = std::find_if(f.shortcuts.begin(), f.shortcuts.end(),
                                     [&](const HomeShortcut& s) { return s.type == type; });
    // The listed entry is copied, and with duplicate types the first one wins. For an unlisted
    // "play" the launch shortcut has the type "play" and empty texts. A launch not yet cleared is
    // overwritten.
    f.launch = listed != f.shortcuts.end() ? *listed : HomeShortcut{type, {}, {}, {}, {}};
}

void HomeShortcuts::Reset() {
    Facility& f = TheFacility();
    std::lock_guard lock(f.m);
    f.launch.reset();
    f.shortcuts.clear();
}

}  // namespace zolt::engine::sdk
