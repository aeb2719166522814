// `CityWindows`: the city's windows in the game scene "Main", built by the city's scene
// (`CityScene::Build`): the construct-building list on the `constructBuildingList` panel, with its
// urban and rural grids of menu entries, and the requirements window on the
// `buildingRequirements` panel, with its header, its two lists and their row templates; the
// resource-items panel stays empty for the items' window. The empty tile's click opens the list
// (`CityHooks::ShowMenuEntries`); a menu entry's tap opens the requirements for that kind.
// `RequirementsText` is what the client's console shows of the requirements window. Main thread.
#pragma once

#include <string>

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;

class CityWindows {
public:
    static void Build(GameManager& hub);
    // The row templates, each made as the last child of `parent`.
    static engine::GameObject* MakeRequirementRow(engine::GameObject& parent);
    static engine::GameObject* MakeSocialLinkRow(engine::GameObject& parent);
    static engine::GameObject* MakeRewardRow(engine::GameObject& parent);
    static void InstallSlots();
    // The building details window on `buildingDetails` and the research trees window on
    // `researchTrees` (city/CityDetailsWindows.cpp); the figure row, tree item and branch
    // templates, each made as the last child of `parent`.
    static void BuildDetails(GameManager& hub);
    static void BuildResearchTrees(GameManager& hub);
    static engine::GameObject* MakeFigureRow(engine::GameObject& parent);
    static engine::GameObject* MakeResearchItem(engine::GameObject& parent);
    static engine::GameObject* MakeResearchBranch(engine::GameObject& parent);

    // The requirements window's shown parts, one line each: title, tip, times, buttons, then the
    // requirement rows and the reward rows.
    static std::string RequirementsText();
};

}  // namespace zolt
