// `CityScene`: the city's part of the game scene "Main", built on the interface's scene
// (`MainScene::Build`) by the game scene (services/GameScene): under the city view's scroll
// object the city's 53 tiles (0 to 21 tagged "Urban", 22 to 52 "Rural") and the ambient
// animations' holder; over the city the panel of timer bars with its bar and idle-row templates;
// the still empty window panels `constructBuildingList`, `buildingDetails` and `speedUpItems`;
// and the slots of the earlier layers that the city view and the queue fill (the tiles' drawing,
// the bars, the idle rows, the hub's resets). The parts are public for the tests' fixtures.
//
// `TilesText` and `QueueText` are what the client's console shows of them: one line per tile and
// one per bar or idle row, each the object's `Dump` of what is shown, its lines joined by " / ".
// Main thread only.
#pragma once

#include <string>

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;
class UIComponents;
class UIQueue;
class UIScripts;

class CityScene {
public:
    static constexpr int kUrbanTiles = 22;

    static void Build(GameManager& hub);

    // A tile root with its widget, its named children and its tag, at its place in the city.
    static engine::GameObject& BuildTile(engine::GameObject& city, int tileId);
    // The queue panel under `parent`; the queue's object becomes `components.queueDisplay` and
    // the queue `scripts.uiQueue`.
    static UIQueue& BuildQueue(engine::GameObject& parent, UIComponents& components,
                               UIScripts& scripts);
    // The slots of the hub, the model, the pushes and the configuration that the city view and
    // the queue fill; each finds the scene's parts through the running hub.
    static void InstallSlots();

    static std::string TilesText();
    static std::string QueueText();
};

}  // namespace zolt
