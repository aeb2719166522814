// The store's part of the game scene: the store manager, the store window on the panel
// `uiWindows.store` (title, the three tab buttons with their badges, the pack list with its row
// templates, the note) registered as `uiScripts.store`, the pack details window on a panel of its
// own, and the slots by which the mail and the item windows open the store on a pack. Main
// thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;
namespace engine {
class GameObject;
}

class StoreScene {
public:
    static constexpr int kTabsGroup = 41;
    static constexpr int kPackRowHeight = 220;

    // Manager, windows and slots; nothing without the scene's holders.
    static void Build(GameManager& hub);
    // The row templates, each one new row as the last child of `parent`.
    static engine::GameObject* NormalPackRow(engine::GameObject& parent);
    static engine::GameObject* SpecialPackRow(engine::GameObject& parent);
    static engine::GameObject* SubscriptionPackRow(engine::GameObject& parent);
    static engine::GameObject* OfferedRow(engine::GameObject& parent);
    static engine::GameObject* MoreRow(engine::GameObject& parent);
};

}  // namespace zolt
