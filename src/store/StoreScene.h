// The store's part of the game scene: the store manager, the store window on the panel
// `uiWindows.store` (title, the three tab buttons with their badges, the pack list with its row
// templates, the note) registered as `uiScripts.store`, the pack details window on a panel of its
// own, and the slots by which the mail and the item windows open the store on a pack. Main
// thread, while the scene is built.
#pragma once

#include <string>

namespace zolt {

class GameManager;
namespace engine {
class GameObject;
namespace widgets {
class Panel;
}
}  // namespace engine

class StoreScene {
public:
    static constexpr int kTabsGroup = 41;
    static constexpr int kPackRowHeight = 220;

    // Manager, windows and slots; nothing without the scene's holders.
    static void Build(GameManager& hub);
    // A window panel of the store's (a details window): it keeps the session over a pause, as
    // the store does, while it is shown.
    static engine::widgets::Panel* AddStoreWindow(GameManager& hub, std::string name);
    // The row templates, each one new row as the last child of `parent`.
    static engine::GameObject* NormalPackRow(engine::GameObject& parent);
    static engine::GameObject* SpecialPackRow(engine::GameObject& parent);
    static engine::GameObject* SubscriptionPackRow(engine::GameObject& parent);
    static engine::GameObject* OfferedRow(engine::GameObject& parent);
    static engine::GameObject* MoreRow(engine::GameObject& parent);
};

}  // namespace zolt
