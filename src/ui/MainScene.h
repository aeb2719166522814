// `MainScene`: the interface's part of the game scene "Main" built in code (the scene editor's
// role): the interface root with the window panels, the modal holder with its overlay, the
// information box and the confirmation dialog, the toast keeper with its plain and rewards
// templates, the full-screen blocker and the bottom loader, the main screen (`UIComponents.mainUi`:
// the top bar and the main buttons, a layer over both base views and under the windows) beside
// the chat strip's layer, and the hub `GameManager` holding them (services/GameScene adds the later
// subsystems' parts). `InstallHubHooks` fills the hub's interface slots (core/HubHooks.h) and the
// interface's own (UIHooks, the tapper's) with this framework's operations; `Build` calls it, and
// registers the long lists' placeholder template (ContainerLoadOptimizer). The holders live on the
// hub's object and are cleared with it. Main thread only.
#pragma once

#include <string>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Panel;
}

class GameManager;
class UIComponents;

class MainScene {
public:
    // Builds the scene into the scene being loaded; returns the hub.
    static GameManager* Build();
    static void InstallHubHooks();
    // A full-screen window panel under the hub's window holder: inactive, with its background and
    // a close button that goes back. Null when the hub has no window holder.
    static engine::widgets::Panel* AddWindow(GameManager& hub, std::string name);
    // The main screen's top bar (gold, the five resources, the power, the name), shown over the
    // city and the map alike; null without a game scene.
    static engine::GameObject* TopBar();
    static engine::GameObject* TopBarOf(const UIComponents& components);
    // The top bar as one line of text ("Gold 1,200 | Stone 5,000 | ... | Name Tester"); a
    // part without text reads "-"; empty without a game scene.
    static std::string TopBarText();
};

}  // namespace zolt
