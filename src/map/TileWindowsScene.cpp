/*
 * Completes the map's modal panels, landmark modal, bonus display and wonder windows at scene
 * setup. Every part is guarded by its own presence test, so a repeated build leaves existing parts
 * alone. The hub's modals are the precondition for all of it; the components and the windows are
 * optional, and each skips only its own parts when null.
 */
#include "map/TileWindowsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "map/ForestTileDetailsWindow.h"
#include "map/KingdomTileGatheringWindow.h"
#include "map/MonsterTileDetailsWindow.h"
#include "map/TerrainTileDetailsWindow.h"
#include "map/UILandmarkTileModal.h"
#include "map/UITileBonusDisplay.h"
#include "map/WonderTileDetailsWindow.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

// The window's component marks a panel as built: it is looked for before building, since a second
// build would add a second set of widgets. An unset panel is passed over.
template <typename Window>
void BuildOn(engine::Ref<engine::widgets::Panel>& panel) {
    if (!panel || panel->gameObject().GetComponent<Window>()) return;
    Window::BuildView(panel->gameObject());
}

void AddLandmarkModal(UIComponents& components, UIModals& modals) {
    engine::GameObject* holder = components.uiModalHolder.get();
    if (modals.landmarkTileModal || !holder) return;
    engine::GameObject& object = holder->AddChild("Landmark Tile Modal");
    object.AddComponent<engine::widgets::Panel>();
    // Switched off before the tree is built, so the modal is not on screen until something shows
    // it.
    object.SetActive(false);
    modals.landmarkTileModal = &UILandmarkTileModal::BuildView(object);
}

}  // namespace

// Without modals it returns at once, so the bonus display and the wonder windows are not added
// either.
void TileWindowsScene::Build(GameManager& hub) {
    UIModals* modals = hub.uiModals;
    if (!modals) return;
    BuildOn<KingdomTileGatheringWindow>(modals->resourceGatherTileDetails);
    BuildOn<TerrainTileDetailsWindow>(modals->terrainTileDetails);
    BuildOn<ForestTileDetailsWindow>(modals->wonderForestTileDetails);
    BuildOn<WonderTileDetailsWindow>(modals->wonderBuildingTileDetails);
    BuildOn<MonsterTileDetailsWindow>(modals->monsterTileDetails);
    if (UIComponents* components = hub.uiComponents) {
        AddLandmarkModal(*components, *modals);
        engine::GameObject* view = components->kingdomView.get();
        // The search includes inactive objects; otherwise a display that is merely hidden would be
        // missed and a second one built.
        if (view && !view->GetComponentInChildren<UITileBonusDisplay>(engine::Inactive::Include))
            UITileBonusDisplay::Build(*view);
    }
    // The wonder's own windows; the kingdom's wonder screens fill them.
    if (UIWindows* windows = hub.uiWindows) {
        // The two windows are tested separately, so a layout that has one of them still gets the
        // other.
        if (!windows->uiWonderView) windows->uiWonderView = MainScene::AddWindow(hub, "WonderView");
        if (!windows->uiWonderReinforcementsView)
            windows->uiWonderReinforcementsView =
                MainScene::AddWindow(hub, "WonderReinforcements");
    }
}

}  // namespace zolt
