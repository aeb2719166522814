/*
 * Collects the pending home-screen shortcut on waking and on each resume through one shared
 * helper.
 */
#include "services/QuickActionsHandler.h"

#include "engine/Log.h"

namespace zolt {

namespace sdk = engine::sdk;

QuickActionsHandler::~QuickActionsHandler() {
    // Only the registered handler clears the pointer, so the end of an older one leaves a newer
    // registration alone.
    if (Instance == this) Instance = nullptr;
}

void QuickActionsHandler::Awake() {
    Instance = this;
    TakeShortcuts();
}

void QuickActionsHandler::OnApplicationPause(bool paused) {
    if (!paused) TakeShortcuts();
}

void QuickActionsHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QuickActionsHandler::TakeShortcuts() {
    // Assigned even when there is none: a resume without a shortcut drops the one taken earlier.
    Shortcut = sdk::HomeShortcuts::LaunchShortcut();
    if (Shortcut) {
        engine::Log::Info("QuickActionsHandler: launched through shortcut {}", Shortcut->type);
        sdk::HomeShortcuts::ClearLaunchShortcut();
    }
    Shortcuts = sdk::HomeShortcuts::Shortcuts();
}

void QuickActionsHandler::HandleShortcut() {
    // No shortcut opens anything of its own: the game opens as after any launch.
}

}  // namespace zolt
