// `UIMoreMenu`: the more menu of the city view (the hub's `uiScripts.uiMoreMenu`), a grid of
// entries that open the settings-like sub-windows in the more-windows host (`UIMoreWindows`), the
// edition's web links, the redeem-code window, the rating prompt, the game-services views and the
// item store. When shown it decides which entries the player sees (redeem codes unless the
// configuration hides them, the rating entry while the server still asks for a rating, the
// game-services entries while signed in) and lays the grid out again, fading it in the first
// time only.
//
// Its static operations are the building jumps the other windows use: `GetBuildingTileId`, the
// city tile of the player's highest-level building of a kind (from the hub's building slots,
// `GameManager::buildingTiles`), and `OpenBuildingView`/`OpenBuildingMenu`, which open that
// building's details window or say, in a toast, that the city has none. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/OSSpecificString.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets
}  // namespace engine

class UIMoreMenu : public engine::Component {
public:
    static constexpr const char* kRateIcon = "more_rate_my_app";
    static constexpr const char* kRateIconNoStars = "more_rate_my_app_nostars";

    engine::Ref<engine::GameObject> moreMenuListing;
    engine::Ref<engine::widgets::Grid> contentGrid;
    // The edition's links (settings); the scene copies them from `ServiceSettings`.
    OSSpecificString qenWebsiteUrlText{"", "", "", "", ""};
    OSSpecificString qenForumUrlText{"", "", "", "", ""};
    OSSpecificString playStoreUrlText{"", "", "", "", ""};
    engine::Ref<engine::GameObject> gameCenterLeaderboardsButton;
    engine::Ref<engine::GameObject> gameCenterAchievementsButton;
    engine::Ref<engine::GameObject> gameCenterQuestsButton;
    engine::Ref<engine::GameObject> couponsButton;
    engine::Ref<engine::GameObject> rateMyAppButton;
    engine::Ref<engine::widgets::Sprite> rateMyAppIcon;
    bool isFirstReposition = true;

    const std::string& qenWebsiteUrl() const { return qenWebsiteUrlText.ActiveStoreText(); }
    const std::string& qenForumUrl() const { return qenForumUrlText.ActiveStoreText(); }
    const std::string& playStoreUrl() const { return playStoreUrlText.ActiveStoreText(); }

    // Shows `subwindow` alone in the more-windows host, titled by its `GetWindowTitle` term, and
    // the host through the window stack; the menu's entries are hidden meanwhile. A missing
    // sub-window (a feature not built) shows the coming-soon toast.
    void OpenWindow(engine::GameObject* subwindow);
    // The platform's link opener; an empty address (a setting not filled in) is logged and
    // opens nothing.
    static void OpenUrl(const std::string& url);
    // The items window on its store side, on a clean window history, after the frame ends.
    void OpenItemsStore();

    // The window stack cleared first when `forceClean`, then `OpenBuildingMenu`.
    static void OpenBuildingView(std::int32_t buildingType, bool forceClean);
    // The details window of the highest building of that type (`GameManager.activeTileId` set to
    // its tile), or the NoBuldingTitle toast when the city has none.
    static void OpenBuildingMenu(std::int32_t buildingType);
    // The tile of the highest-level building of `buildingType`, the lowest tile among equals;
    // none when the city has no building of that kind.
    static std::optional<std::int32_t> GetBuildingTileId(std::int32_t buildingType);

protected:
    void OnEnable() override;

private:
    engine::Routine RepositionGrid();
};

}  // namespace zolt
