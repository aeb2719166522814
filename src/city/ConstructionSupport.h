// What the construction actions and the construction pushes share: closing every window, the
// finished-building toast, the castle's black-market step, and the check of the active tile.
// Main thread.
#pragma once

#include <string_view>

namespace zolt {

class Building;
class GameManager;

namespace construction {

// The window stack back at the city: every open window closed.
void CloseAllWindows();
// The toast "BuildingCompleted": the building's name, the term "Level" and its level.
void ShowCompleted(const Building& building);
// The castle (tile 0) reaching level 6 asks, in the background, for a new black-market selection.
void AfterCompletion(GameManager& hub, const Building& building);
// Whether `tile` is one of the city's tiles; otherwise one line that `action` sends nothing.
bool IsCityTile(int tile, std::string_view action);

}  // namespace construction
}  // namespace zolt
