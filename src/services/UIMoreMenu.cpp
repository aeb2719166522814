/*
 * Enabling the menu sets the visibility of its entries from the game configuration and the hub's
 * sign-in and rating state, then starts a routine that lays the grid out. Opening a sub-window
 * hides the listing and passes control to the host component and the window stack; the next enable
 * brings the listing back. The building jumps are separate from the menu object: they search the
 * hub's building slots, publish the tile found in GameManager::activeTileId and then show the
 * details panel.
 */
#include "services/UIMoreMenu.h"

#include "city/Building.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/sdk/UrlLauncher.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/UIItems.h"
#include "services/UIMoreWindows.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

using engine::GameObject;
using engine::Log;

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The label of an entry, which shows `text`.
void Label(GameObject* entry, const std::string& text) {
    if (auto* label = entry ? entry->GetComponentInChildren<engine::widgets::Label>(
                                  engine::Inactive::Include)
                            : nullptr)
        label->SetText(text);
}

}  // namespace

void UIMoreMenu::OnEnable() {
    // OpenWindow switches the listing off and nothing else in this class switches it on again, so
    // each enable has to.
    SetActive(moreMenuListing.get(), true);
    const Game& game = Game::Instance();
    SetActive(couponsButton.get(), !game.AreCouponsHidden);
    if (rateMyAppIcon)
        rateMyAppIcon->SetSpriteName(game.RateAppBehaviour == Game::RateMyAppBehaviour::Intrusive
                                         ? kRateIcon
                                         : kRateIconNoStars);
    const bool signedIn = GameManager::isSocialAuthenticated();
    SetActive(gameCenterLeaderboardsButton.get(), signedIn);
    SetActive(gameCenterAchievementsButton.get(), signedIn);
    if (signedIn) {
        Label(gameCenterLeaderboardsButton.get(), ScriptLocalization::GoogleLeaderboards());
        Label(gameCenterAchievementsButton.get(), ScriptLocalization::GoogleAchievements());
    }
    // The quests entry stays hidden whatever the sign-in state.
    SetActive(gameCenterQuestsButton.get(), false);
    SetActive(rateMyAppButton.get(), GameManager::shouldShowRateMyApp);
    StartRoutine(RepositionGrid());
}

engine::Routine UIMoreMenu::RepositionGrid() {
    if (contentGrid) contentGrid->Reposition();
    // The grid is laid out once right away and once more after the frame has ended. The grid may
    // be gone by the time the routine resumes, which is why the reference is tested again.
    co_await engine::EndOfFrame();
    if (!contentGrid) co_return;
    contentGrid->Reposition();
    if (!isFirstReposition) co_return;
    // Cleared before the fade starts, so later shows leave at the test above and only reposition
    // the grid.
    isFirstReposition = false;
    if (auto* widget = contentGrid->gameObject().GetComponent<engine::widgets::Widget>())
        engine::Tweens::AlphaTo(*widget, 1.0f, 1.0f);
}

void UIMoreMenu::OpenWindow(GameObject* subwindow) {
    if (!subwindow) {
        Log::Warning("UIMoreMenu.OpenWindow: that window is not part of this game");
        if (GameManager* hub = GameManager::Instance()) hub->ShowComingSoonNotification();
        return;
    }
    GameManager* hub = GameManager::Instance();
    UIMoreWindows* host = hub && hub->uiScripts ? hub->uiScripts->uiMoreWindows.get() : nullptr;
    engine::widgets::Panel* panel = hub && hub->uiWindows ? hub->uiWindows->moreWindows.get()
                                                          : nullptr;
    // Both the host and its panel are checked before anything changes, so a failed lookup leaves
    // the menu's listing visible.
    if (!host || !panel) {
        Log::Warning("UIMoreMenu.OpenWindow: no more-windows host in this scene");
        return;
    }
    SetActive(moreMenuListing.get(), false);
    // Stays empty when the sub-window carries no GetWindowTitle; the host's title is then set to
    // the empty text instead of keeping the previous window's.
    std::string title;
    if (const auto* term = subwindow->GetComponent<GetWindowTitle>())
        title = ScriptLocalization::Translate(term->WindowLocalizationTitle);
    // The host's content and title are set before the panel is shown, so the previous sub-window
    // does not appear first.
    host->ShowOnly(*subwindow, title);
    UIWindow::Show(panel, true);
}

void UIMoreMenu::OpenUrl(const std::string& url) {
    if (url.empty()) {
        Log::Warning("UIMoreMenu.OpenUrl: no address set for this link");
        return;
    }
    engine::sdk::UrlLauncher::Open(url);
}

void UIMoreMenu::OpenItemsStore() {
    if (UIItems* items = UIItems::instance.get())
        items->OpenStoreSide();
    else
        Log::Warning("UIMoreMenu.OpenItemsStore: no items window in this scene");
}

void UIMoreMenu::OpenBuildingView(std::int32_t buildingType, bool forceClean) {
    // The clearing comes before the search for a building, so the open windows are cleared even
    // when the jump then ends in the toast.
    if (forceClean) UIWindow::ShowClean(nullptr, true);
    OpenBuildingMenu(buildingType);
}

void UIMoreMenu::OpenBuildingMenu(std::int32_t buildingType) {
    const std::optional<std::int32_t> tile = GetBuildingTileId(buildingType);
    if (!tile) {
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::NoBuldingTitle(),
                               ScriptLocalization::NoBuldingDescription(),
                               std::string("advisor_circle"));
        return;
    }
    // Published before Show, so whatever runs while the window opens already sees the new tile. It
    // stays set even when no details window is found.
    GameManager::activeTileId = *tile;
    GameManager* hub = GameManager::Instance();
    if (engine::widgets::Panel* details =
            hub && hub->uiWindows ? hub->uiWindows->buildingDetails.get() : nullptr)
        UIWindow::Show(details, true);
    else
        Log::Warning("UIMoreMenu.OpenBuildingMenu: no building details window in this scene");
}

std::optional<std::int32_t> UIMoreMenu::GetBuildingTileId(std::int32_t buildingType) {
    // Whether something was found is told by this optional and not by the level, so a first match
    // of level 0 still counts.
    std::optional<std::int32_t> tile;
    std::int32_t highest = 0;
    for (std::size_t i = 0; i < GameManager::buildingTiles.size(); ++i) {
        const auto& building = GameManager::buildingTiles[i];
        // The slot index is the tile number, and empty slots are skipped. With matching buildings
        // of levels 3, 7 and 7 on tiles 2, 5 and 9, tile 2 is taken first, tile 5 replaces it, and
        // tile 9 is not higher, so the result is 5.
        if (!building || building->Type() != buildingType) continue;
        // Strictly higher only: among equal levels the lowest tile stays.
        if (!tile || building->Level() > highest) {
            tile = static_cast<std::int32_t>(i);
            highest = building->Level();
        }
    }
    return tile;
}

}  // namespace zolt
