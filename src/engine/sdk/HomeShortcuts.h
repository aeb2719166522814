// `HomeShortcuts`: the stand-in for the platform's home-screen shortcut facility. It reports the
// shortcut that launched or last resumed the application (until the client clears it, so it is
// handled once) and keeps the application's list of dynamic shortcuts, each typed by a text.
// Tests script a launch or a resume through a shortcut (`ScriptLaunch`, then the App's resume).
// Process-wide; safe from any thread (one mutex).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zolt::engine::sdk {

struct HomeShortcut {
    std::string type;
    std::string title;
    std::string subtitle;
    std::string image;
    std::string icon;

    friend bool operator==(const HomeShortcut&, const HomeShortcut&) = default;
};

class HomeShortcuts {
public:
    // The shortcut that launched or resumed the application, until cleared.
    static std::optional<HomeShortcut> LaunchShortcut();
    static void ClearLaunchShortcut();
    static std::vector<HomeShortcut> Shortcuts();
    static void SetShortcuts(std::vector<HomeShortcut> shortcuts);

    // --- script
    // The next launch or resume comes through a shortcut of that type from the list (or a bare
    // one of that type when the list has none).
    static void ScriptLaunch(const std::string& type);
    static void Reset();
};

}  // namespace zolt::engine::sdk
