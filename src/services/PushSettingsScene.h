// `PushSettingsScene`: the push-notification settings window of the game scene ("PushSettings",
// a window panel: title, a scroll view with the table of sections, the close button) with its
// section and row templates, and the options window's "Push Settings" button that opens it over
// the open windows. Main thread only.
#pragma once

namespace zolt {

class GameManager;
class UIPushSettingsView;

namespace engine {
class GameObject;
}

class PushSettingsScene {
public:
    // `options`: the options window's object, which gets the opening button.
    static UIPushSettingsView* Build(GameManager& hub, engine::GameObject& options);
    // One section: header (tap to collapse or expand) with its arrow and title, and the grid.
    static engine::GameObject* MakeSection(engine::GameObject& table);
    // One row: title and the three toggles "Off", "Text", "Text And Sound".
    static engine::GameObject* MakeRow(engine::GameObject& grid);
};

}  // namespace zolt
