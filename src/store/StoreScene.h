// The store's part of the game scene: the store manager, the store window on the panel
// `uiWindows.store` (title, the three tab buttons with their badges, the pack list with its row
// templates, the note) registered as `uiScripts.store`, the pack details window on a panel of its
// own, and the slots by which the mail and the item windows open the store on a pack. Main
// thread, while the scene is built.
#pragma once

#include <string>

namespace zolt {

class GameManager;
class UIStoreIAPProductAssetBundle;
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
    // The promotional artwork row (`UIStoreIAPProductAssetBundle`) `name`, `height` high, with
    // its close button hidden (a store row has none); the winter promotion adds its second title
    // and the clipped rewards list that scrolls by itself, whose first row starts at the list's
    // top.
    static UIStoreIAPProductAssetBundle& PromoArtworkRow(engine::GameObject& parent,
                                                         const char* name, int height,
                                                         bool winter);
    static constexpr int kWinterRewardsWidth = 800;
    static constexpr int kWinterRewardsHeight = 240;
    static constexpr int kWinterRewardHeight = 50;
};

}  // namespace zolt
