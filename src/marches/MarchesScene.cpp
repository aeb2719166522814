/*
 * Puts the marches' windows, templates and manager into the game scene and connects the map to
 * them. Build creates the objects and can be repeated: the scout modal, the 3D templates and the
 * manager are not made a second time. InstallSlots fills function slots of MapHooks and
 * MarchHooks, through which the map reaches the marches. The lambdas that need the manager look it
 * up at the call, so they do nothing while there is none.
 */
#include "marches/MarchesScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Panel.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "map/MapHooks.h"
#include "marches/AR/MarchObject.h"
#include "marches/HallOfWarScene.h"
#include "marches/IncomingMarchPushes.h"
#include "marches/IncomingMarchesScene.h"
#include "marches/MarchHooks.h"
#include "marches/MarchManager.h"
#include "marches/MarchMenuScene.h"
#include "marches/MarchPresetsScene.h"
#include "marches/MarchPushes.h"
#include "marches/MilitaryManager.h"
#include "marches/RallyScene.h"
#include "marches/SendResourcesScene.h"
#include "marches/TroopSelectionWindow.h"
#include "marches/UIScoutModal.h"
#include "ui/UIComponents.h"
#include "ui/UIModals.h"

#include <algorithm>

namespace zolt {

namespace {

// The scout modal's panel under the modal holder, hidden until the tile actions show it.
void AddScoutModal(GameManager& hub) {
    engine::GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    // An existing scoutModal means an earlier Build has been here; a missing holder or modal
    // registry just leaves the modal out.
    if (!holder || !hub.uiModals || hub.uiModals->scoutModal) return;
    engine::GameObject& object = holder->AddChild("Scout Modal");
    object.AddComponent<engine::widgets::Panel>()->SetDepth(12);
    hub.uiModals->scoutModal = object.AddComponent<UIScoutModal>();
    object.SetActive(false);
}

// The 3D march models in the 3D map's pool, beside its tiles' models.
void AddMarchTemplates3D(GameManager& hub) {
    engine::GameObject* view = hub.uiComponents ? hub.uiComponents->arKingdomView.get() : nullptr;
    engine::GameObject* map = view ? view->FindDescendant("AR Map") : nullptr;
    auto* pool = map ? map->GetComponent<AR::PoolManager>() : nullptr;
    if (!pool) {
        engine::Log::Warning("MarchesScene: no 3D map pool; 3D marches are not shown");
        return;
    }
    // A MarchAttack entry is taken as the sign that the pool already has the march templates;
    // without the test a second Build would add them again.
    const bool added = std::any_of(
        pool->prefabDetails.begin(), pool->prefabDetails.end(),
        [](const AR::PrefabDetails& d) { return d.prefabAssetType == AR::MapAssetType::MarchAttack; });
    if (!added) AR::MarchObject::AddTemplates(*pool);
}

}  // namespace

// TroopSelectionWindow goes before MarchPresetsScene, whose name counter is attached to the troop
// selection's name bar and is skipped when there is none.
void MarchesScene::Build(GameManager& hub) {
    AddScoutModal(hub);
    AddMarchTemplates3D(hub);
    TroopSelectionWindow::Build(hub);
    RallyScene::Build(hub);
    SendResourcesScene::Build(hub);
    IncomingMarchesScene::Build(hub);
    MarchPresetsScene::Build(hub);
    HallOfWarScene::Build(hub);
    MarchMenuScene::Build(hub);
    // What follows is for the first Build; a manager that is already there keeps its container.
    if (MarchManager::Instance()) return;
    engine::GameObject& object = engine::GameObject::Create("March Manager");
    auto* manager = object.AddComponent<MarchManager>();
    if (hub.uiComponents) manager->kingdomContainer = hub.uiComponents->kindomScrollView;
    // The manager is kept even without a container; the SetMarchCollidersState slot then does
    // nothing.
    if (!manager->kingdomContainer)
        engine::Log::Warning("MarchesScene: no map container; 2D marches are not shown");
}

// The assignments here need no hub and no scene objects, and a second call sets the same functions
// again.
void MarchesScene::InstallSlots() {
    RallyScene::InstallSlots();
    SendResourcesScene::InstallSlots();
    IncomingMarchesScene::InstallSlots();
    MarchMenuScene::InstallSlots();
    MapHooks::ShowAttackWindow = &MilitaryManager::ShowAttackWindow;
    MapHooks::StartScout = &MilitaryManager::StartScout;
    MapHooks::ShowRallyWindow = &MilitaryManager::ShowRallyWindow;
    MapHooks::ShowRallyFortWindow = &MilitaryManager::ShowRallyFortWindow;
    MapHooks::NrOfAvailableMarchesLeft = &MarchManager::NrOfAvailableMarchesLeft;
    // A march that arrives while there is no manager is dropped.
    MapHooks::AddMarch = [](const engine::Json& march) {
        if (MarchManager* manager = MarchManager::Instance()) manager->AddMarch(march);
    };
    MapHooks::CleanMarchesNotInView = [](engine::Vector2 topLeft, engine::Vector2 bottomRight) {
        if (MarchManager* manager = MarchManager::Instance())
            manager->CleanMarchesNotInView(topLeft, bottomRight);
    };
    MapHooks::ClearMarches = [] {
        if (MarchManager* manager = MarchManager::Instance()) manager->ClearMarches();
    };
    // The 2D hit test's view centre lies under the map's container; the manager reads the world.
    MapHooks::SetMarchCollidersState = [](bool on, engine::Vector2 centre) {
        MarchManager* manager = MarchManager::Instance();
        if (!manager || !manager->kingdomContainer) return;
        // If the container's world transform is a plain shift by (100, 0), a centre of (5, 7)
        // becomes (105, 7) in the world.
        manager->SetSpriteCollidersState(
            on, manager->kingdomContainer->transform().TransformPoint({centre.x, centre.y, 0}));
    };
    MapHooks::OnRefreshMarch = &MarchPushes::OnRefreshMarch;
    MapHooks::OnStartGathering = &MarchPushes::OnStartGathering;
    MapHooks::OnFinishGathering = &MarchPushes::OnFinishGathering;
    MapHooks::OnFinishAttack = &MarchPushes::OnFinishAttack;
    MapHooks::OnRefreshIncomingMarch = &IncomingMarchPushes::OnRefreshIncomingMarch;
    MapHooks::OnFinishIncomingMarch = &IncomingMarchPushes::OnFinishIncomingMarch;
    // The selected 3D tile.
    MarchHooks::TileCacheResource3D = [](const engine::Component& tile) {
        // The hook takes a plain Component, so one that is not a 3D tile fails the cast and yields
        // null.
        const auto* tile3D = dynamic_cast<const AR::WorldTile*>(&tile);
        return tile3D ? tile3D->GetCacheResource() : nullptr;
    };
    MarchHooks::TileGridPosition3D = [](const engine::Component& tile) {
        // Here the answer for any other component is the default Vector2, as a position has no
        // null.
        const auto* tile3D = dynamic_cast<const AR::WorldTile*>(&tile);
        return tile3D ? tile3D->GetGridPosition() : engine::Vector2{};
    };
    MarchManager::InstallSlots3D();
    TroopSelectionWindow::InstallSlots();
}

}  // namespace zolt
