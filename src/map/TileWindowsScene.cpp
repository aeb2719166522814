#include "map/TileWindowsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "map/ForestTileDetailsWindow.h"
#include "map/KingdomTileGatheringWindow.h"
#include "map/TerrainTileDetailsWindow.h"
#include "map/WonderTileDetailsWindow.h"
#include "ui/UIComponents.h"
#include "ui/UIModals.h"

namespace zolt {

namespace {

template <typename Window>
void BuildOn(engine::Ref<engine::widgets::Panel>& panel) {
    if (!panel || panel->gameObject().GetComponent<Window>()) return;
    Window::BuildView(panel->gameObject());
}

}  // namespace

void TileWindowsScene::Build(GameManager& hub) {
    UIModals* modals = hub.uiModals;
    if (!modals) return;
    BuildOn<KingdomTileGatheringWindow>(modals->resourceGatherTileDetails);
    BuildOn<TerrainTileDetailsWindow>(modals->terrainTileDetails);
    BuildOn<ForestTileDetailsWindow>(modals->wonderForestTileDetails);
    BuildOn<WonderTileDetailsWindow>(modals->wonderBuildingTileDetails);
}

}  // namespace zolt
