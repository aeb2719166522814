// The item subsystem's part of the game scene: the buy-and-use overlay with its quantity slider,
// hidden until an item row opens it. Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;
namespace engine {
class GameObject;
}
class UIBuyUseItemOverlay;

class ItemsScene {
public:
    // Builds the overlay under the scene's UI root and registers it as
    // `uiScripts.uiBuyUserItemOverlay`; nothing without a root.
    static void Build(GameManager& hub);
    // The overlay and its slider under `parent`, hidden.
    static UIBuyUseItemOverlay& BuildOverlay(engine::GameObject* parent);
};

}  // namespace zolt
