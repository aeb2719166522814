// What the city's model code (buildings, construction timers, hero upgrade timers) asks of the
// city view and of the city's timer-bar queue, in slots that the interface fills when the game
// scene is built (or a test fills), so the model and the login data build and are tested before
// the views exist. Main thread only. An empty slot does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zolt {

namespace engine {
class GameObject;
}

class Building;
class QueueTimer;

class CityViewHooks {
public:
    // `UIQueue.SetBuildingAvailable` of the hub's queue: shows the free-builder bar (or hides it
    // once every building has reached its highest level); it queues its drawing as a hub task.
    static inline std::function<void()> SetBuildingAvailable;
    // `UIQueue.DestroyBuildingAvailable`: removes the free-builder bar, through a hub task.
    static inline std::function<void()> DestroyBuildingAvailable;
    // `UIQueue.DisplayTimer`: adds the timer's bar to the city's queue panel at once.
    static inline std::function<void(const std::shared_ptr<QueueTimer>& timer)> DisplayTimer;
    // The drawing of `GameManager.SetBuildingTile` on the tile object (`UICityTile`): a finished
    // building's name, level and sprite (the walls' texture per level), or the scaffold; `force`
    // keeps the scaffold over a finished one.
    static inline std::function<void(engine::GameObject& tile,
                                     const std::shared_ptr<Building>& building, int tileId,
                                     bool isFinished, bool force)>
        DrawBuildingTile;
    // `UICityTile.SetTileEmpty` of the tile object: the tile drawn with no building.
    static inline std::function<void(engine::GameObject& tile)> SetTileEmpty;
    // `UICityTile.SetFreeButton` of the tile object: its free speed-up button shown or hidden.
    static inline std::function<void(engine::GameObject& tile, bool show)> SetFreeButton;
    // `UIKnightBuilding` (heroes): the hired knight's indicator built on the castle's tile
    // object, once, when the city builds that tile.
    static inline std::function<void(engine::GameObject& castleTile)> AddKnightIndicator;
    // `UIResourcesItems` (items): a tap on a resource of the top bar (type id 1 to 5) opens the
    // resource items window on that resource.
    static inline std::function<void(std::int32_t resourceType)> ShowResourcesItems;

    // Empties every slot (tests).
    static void Reset() {
        SetBuildingAvailable = nullptr;
        DestroyBuildingAvailable = nullptr;
        DisplayTimer = nullptr;
        DrawBuildingTile = nullptr;
        SetTileEmpty = nullptr;
        SetFreeButton = nullptr;
        AddKnightIndicator = nullptr;
        ShowResourcesItems = nullptr;
    }
};

}  // namespace zolt
