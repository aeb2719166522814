// What the city view's hub operations (city/GameManagerCityView.cpp) give the game scene besides
// the `GameManager` members: the drawing behind `GameManager.SetBuildingTile`
// (`CityViewHooks::DrawBuildingTile`) and behind `GameManager.SetRallyIndicator`
// (`SocialHooks::ShowRallyIndicator`), the tile searches of the guidance and the names they
// use. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace zolt {

namespace engine {
class GameObject;
}

class Building;

namespace cityview {

inline constexpr std::string_view kLevelPlateSprite = "level_display_panel";
inline constexpr std::string_view kLevelPlateArrowSprite = "level_display_panel_arrow";
// The quest guides' kinds.
inline constexpr std::int32_t kGuideBuild = 1;
inline constexpr std::int32_t kGuideUpgrade = 2;

// The building drawn on the tile root's widget (finished, or under construction), then what its
// kind asks: the castle's account-link button and its beginner teleports at level 6; the
// university's, hospital's, embassy's and hall of war's markers. A tile root without a tile widget draws nothing (logged).
void DrawBuildingTile(engine::GameObject& tile, const std::shared_ptr<Building>& building,
                      int tileId, bool isFinished, bool force);
// The rally marker on the first tile holding a hall of war.
void ShowRallyIndicator(bool show);

// The tile object of a city tile index; null outside the city or before the view exists.
engine::GameObject* TileObject(int tile);
// The tile of the kind's building to raise towards `maxLevel`: among those below it the highest
// (not below 1), a later one winning a tie; one at or above it raises it and wins. None when the
// city holds no building of the kind.
std::optional<int> FindBuildingToRaise(std::int32_t buildingType, std::int32_t maxLevel);
// The first tile in index order tagged `area` ("Urban" or "Rural") that holds no building; null
// when there is none.
engine::GameObject* FindEmptyTile(std::string_view area);

}  // namespace cityview
}  // namespace zolt
