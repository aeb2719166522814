// `TroopWindows`: the barracks' windows in the game scene, built by the city's scene: the
// barracks window (`uiScripts.uiBarracks`) on the barracks panel of the building details window,
// with its troop grid, row template, total, timer area and the train troops menu over it; and
// the slots the training fills at start-up (the two training pushes, the troops' strong and weak
// tables). Main thread.
#pragma once

#include <array>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
class Label;
}  // namespace widgets
}  // namespace engine

class GameManager;
struct TroopAmountDisplay;

class TroopWindows {
public:
    // Builds the barracks window on the details window's barracks panel (nothing without one).
    static void Build(GameManager& hub);
    // The same under `panel`; the train troops menu finds its drag relay under `detailsPanel`.
    static void BuildBarracks(GameManager& hub, engine::GameObject& panel,
                              engine::GameObject& detailsPanel);
    // The shared parts of a troop amount menu (the train troops menu, the heal menu), made under
    // its root: the widgets of `display`, and the five resource lines (food, wood, iron, stone,
    // silver), the duration label and the buttons for the menu to bind (the action button named
    // `action`). Close hides the root.
    struct AmountMenuParts {
        std::array<engine::GameObject*, 5> lines{};
        engine::widgets::Label* duration = nullptr;
        engine::widgets::Button* less = nullptr;
        engine::widgets::Button* more = nullptr;
        engine::widgets::Button* stats = nullptr;
        engine::widgets::Button* action = nullptr;
    };
    // A hidden menu root with its background, under `parent`.
    static engine::GameObject& MenuRoot(std::string name, engine::GameObject& parent);
    static AmountMenuParts BuildAmountMenu(engine::GameObject& root, TroopAmountDisplay& display,
                                           std::string action);
    // One barracks row, made as the last child of `parent`.
    static engine::GameObject* MakeTroopRow(engine::GameObject& parent);
    static void InstallSlots();
};

}  // namespace zolt
