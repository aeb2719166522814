#include "map/MapScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "map/CellSubscriptionManager.h"
#include "ui/UIComponents.h"

namespace zolt {

void MapScene::Build(GameManager& hub) {
    UIComponents* components = hub.uiComponents;
    engine::GameObject* view = components ? components->kingdomView.get() : nullptr;
    if (!view) {
        engine::Log::Warning("MapScene: the game scene has no 2D map view; the map is not added");
        return;
    }
    if (!components->kindomScrollView)
        components->kindomScrollView = &view->AddChild("KingdomScrollView");
    if (!view->GetComponent<CellSubscriptionManager>())
        view->AddComponent<CellSubscriptionManager>();
}

}  // namespace zolt
