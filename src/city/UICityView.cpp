/*
 * Hands the tile roots to the hub as raw pointers and, at each enable, starts an endless routine
 * that puts back what the city view shows and hides.
 */
#include "city/UICityView.h"

#include "core/GameManager.h"
#include "ui/UIComponents.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

void UICityView::Awake() {
    cityPanel = GetComponent<engine::widgets::Panel>();
    PublishTiles();
}

void UICityView::PublishTiles() {
    GameManager::cityTiles.clear();
    for (const auto& tile : tiles) GameManager::cityTiles.push_back(tile.get());
}

// Only a list that starts with this view's first tile is cleared, so one published by another view
// stays.
void UICityView::OnDestroy() {
    // The hub's raw tile list must not outlive the tiles.
    if (!tiles.empty() && !GameManager::cityTiles.empty() &&
        GameManager::cityTiles.front() == tiles.front().get())
        GameManager::cityTiles.clear();
}

void UICityView::OnEnable() {
    GameManager::activeView = cityPanel.get();
    StartRoutine(KeepCityShown());
}

engine::Routine UICityView::KeepCityShown() {
    for (;;) {
        // Waiting for the frame's end lets this pass override what other code showed or hid during
        // the frame.
        co_await engine::EndOfFrame();
        if (cityScrollView && !cityScrollView->activeSelf()) cityScrollView->SetActive(true);
        GameManager* hub = GameManager::Instance();
        if (hub && hub->uiComponents)
            for (engine::GameObject* o : {hub->uiComponents->quickSearchOnMapButton.get(),
                                          hub->uiComponents->quickSearchOnMapPopup.get()})
                if (o && o->activeSelf()) o->SetActive(false);
        co_await engine::NextFrame();
    }
}

}  // namespace zolt
