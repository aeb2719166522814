/*
 * Builds the 2D world map into the game scene that the hub already holds. `Build` needs the hub's
 * `kingdomView` and adds nothing without it; it then prepares the scroll object and effects, sets
 * the map layer, and adds the grid, the subscriptions, the home indicator, the animations and the
 * tile windows. The helpers fill in what is absent and store the results in the hub's component
 * holders, where other code finds them. Order counts, since later steps use the objects and the
 * layer set by earlier ones.
 */
#include "map/MapScene.h"

#include "core/GameManager.h"
#include "data/Constants.h"
#include "data/UtilsHooks.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "map/AR/ARMapScene.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomTileDetailsWindow.h"
#include "map/MapHomeIndicator.h"
#include "map/MapToolsScene.h"
#include "map/TileWindowsScene.h"
#include "map/UIAnimations.h"
#include "map/WorldTile.h"
#include "ui/UIComponents.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Ref;
using engine::widgets::Panel;

namespace {

// Owns what the map adds to the hub's holders.
class MapHolders final : public engine::Component {
public:
    // Held by value, so the pointer put in `hub.uiAnimations` is good only as long as this
    // component lives.
    UIAnimations animations;
};

// Makes a controller with a single state, "Idle", which is also its default, so a marcher has a
// valid state to start in.
UIAnimations::Set AnimationSet(std::string name) {
    auto set = std::make_shared<engine::AnimatorController>();
    set->name = std::move(name);
    set->defaultState = "Idle";
    set->states.push_back({"Idle", 1.0f, true, {}});
    return set;
}

// Each field gets a controller of its own, so a change to one, such as an added state, does not
// show up in another.
void FillAnimations(UIAnimations& a) {
    a.gatherMarchAnimator = AnimationSet("GatherMarch");
    a.armyMarchAnimator = AnimationSet("ArmyMarch");
    a.rallyMarchAnimator = AnimationSet("RallyMarch");
    a.scoutAnimator = AnimationSet("Scout");
    a.ogreAnimator = AnimationSet("Ogre");
    a.wraithAnimator = AnimationSet("Wraith");
    a.dragonAnimator = AnimationSet("Dragon");
    a.halloweenDragonAnimator = AnimationSet("HalloweenDragon");
    a.halloweenOgreAnimator = AnimationSet("HalloweenOgre");
    a.halloweenWraithAnimator = AnimationSet("HalloweenWraith");
    a.christmasOgreAnimator = AnimationSet("ChristmasOgre");
    a.christmasWraithAnimator = AnimationSet("ChristmasWraith");
    a.christmasDragonAnimator = AnimationSet("ChristmasDragon");
}

// An effect template: a copy of the scene's effect object is a new object of its name.
engine::ObjectTemplate EffectTemplate(Ref<GameObject> effect, std::string fallback) {
    // The effect's name is read each time the template runs; the fallback name serves when there
    // is no effect object.
    return [effect, fallback = std::move(fallback)](GameObject& parent) {
        return &parent.AddChild(effect ? effect->name() : fallback);
    };
}

void AddTileWindows(UIComponents& components, UIModals& modals) {
    GameObject* holder = components.uiModalHolder.get();
    if (!holder) return;
    const auto add = [holder](Ref<Panel>& field, std::string name) {
        // A panel the scene already provides is kept as it is, including whether it is active;
        // only a new one is created, and it starts hidden.
        if (field) return;
        GameObject& object = holder->AddChild(std::move(name));
        field = object.AddComponent<Panel>();
        object.SetActive(false);
    };
    add(modals.kingdomTileDetails, "Kingdom Tile Details");
    // Runs for a panel from the scene as well as for a new one. The component check keeps the view
    // from being built twice on the same object.
    if (GameObject* castle = modals.kingdomTileDetails ? &modals.kingdomTileDetails->gameObject()
                                                       : nullptr;
        castle && !castle->GetComponent<KingdomTileDetailsWindow>())
        KingdomTileDetailsWindow::BuildView(*castle);
    add(modals.terrainTileDetails, "Terrain Tile Details");
    add(modals.monsterTileDetails, "Monster Tile Details");
    add(modals.wonderForestTileDetails, "Wonder Forest Tile Details");
    add(modals.wonderBuildingTileDetails, "Wonder Building Tile Details");
    add(modals.resourceGatherTileDetails, "Resource Gather Tile Details");
}

void AddGrid(GameManager& hub, GameObject& view, GameObject& scroll) {
    // An existing grid ends the step, so none of the wiring below is applied to it.
    if (view.GetComponent<KingdomGridHandler>()) return;
    auto* grid = view.AddComponent<KingdomGridHandler>();
    // The same builder that `Build` registers under `kTemplatePath`, so both ways of making a tile
    // give the same object.
    grid->WorldTilePrefab = &WorldTile::BuildTemplate;
    grid->scrollView = &scroll;
    // The borders are children of the scroll object, so they move with the map.
    GameObject& borderX = scroll.AddChild("Kingdom Border X");
    grid->boarderOnXSprite = borderX.AddComponent<engine::widgets::Sprite>();
    grid->boarderOnXSprite->SetSpriteName("map_kingdom_border");
    GameObject& borderY = scroll.AddChild("Kingdom Border Y");
    grid->boarderOnYSprite = borderY.AddComponent<engine::widgets::Sprite>();
    grid->boarderOnYSprite->SetSpriteName("map_kingdom_border");
    // `uiComponents` needs no test here because `Build` has already returned if it was null. The
    // camera object is optional.
    if (GameObject* camera = hub.uiComponents->kingdomCamera.get())
        grid->KingdomCamera = camera->GetComponent<engine::Camera>();
}

void AddHomeIndicator(GameManager& hub, GameObject& view) {
    // The indicator is reached through `uiScripts`, so without that holder it is not made, and a
    // second call keeps the first one.
    if (!hub.uiScripts || hub.uiScripts->uiMapHomeIndicator) return;
    GameObject& object = view.AddChild("Map Home Indicator");
    auto* indicator = object.AddComponent<MapHomeIndicator>();
    GameObject& container = object.AddChild("Container");
    container.transform().SetLocalPosition({0, -250, 0});
    container.AddComponent<engine::widgets::Widget>()->SetDimensions(120, 120);
    GameObject& arrow = container.AddChild("Arrow");
    indicator->arrow = arrow.AddComponent<engine::widgets::Sprite>();
    indicator->arrow->SetSpriteName("map_home_arrow");
    GameObject& label = container.AddChild("Distance");
    indicator->distance = label.AddComponent<engine::widgets::Label>();
    container.AddComponent<engine::widgets::BoxCollider>();
    container.AddComponent<engine::widgets::Button>()->onClick.Add(
        [home = Ref<MapHomeIndicator>(indicator)] {
            if (home) home->GoToCastle();
        });
    // Only the container with the arrow, label and button is hidden. The object carrying
    // `MapHomeIndicator` stays active, so the component can show the container again.
    container.SetActive(false);
    indicator->container = &container;
    hub.uiScripts->uiMapHomeIndicator = indicator;
}

}  // namespace

void MapScene::Build(GameManager& hub) {
    UIComponents* components = hub.uiComponents;
    engine::GameObject* view = components ? components->kingdomView.get() : nullptr;
    if (!view) {
        engine::Log::Warning("MapScene: the game scene has no 2D map view; the map is not added");
        return;
    }
    engine::Resources::RegisterTemplate(KingdomGridHandler::kTemplatePath,
                                        &WorldTile::BuildTemplate);
    if (!components->kindomScrollView)
        components->kindomScrollView = &view->AddChild("KingdomScrollView");
    // Walks pairs of holder field and object name, so both effects share one rule: keep what the
    // scene has, else add an inactive object.
    for (auto [field, name] : {std::pair{&UIComponents::worldTileFire, "World Tile Fire"},
                               std::pair{&UIComponents::worldTileSmoke, "World Tile Smoke"}}) {
        if (components->*field) continue;
        GameObject& effect = view->AddChild(name);
        effect.SetActive(false);
        components->*field = &effect;
    }
    // Set after the loop so that the templates capture the final effect objects, whether found or
    // just created.
    KingdomTileResource::fireTemplate = EffectTemplate(components->worldTileFire, "Fire");
    KingdomTileResource::smokeTemplate = EffectTemplate(components->worldTileSmoke, "Smoke");
    UtilsHooks::SetLayerLookup(&Constants::GameSceneLayerIndex);
    // Comes before the lookup below, so that the map layer is resolved after the reset.
    Constants::ResetLayerCache();
    // The tiles and marches made under the scroll object take its layer, off the interface's.
    components->kindomScrollView->SetLayer(
        Constants::GameSceneLayerIndex(Constants::KINGDOM_MAP_LAYER));
    MapToolsScene::Build(hub);
    // Needs the scroll object made above, with its layer already set.
    AddGrid(hub, *view, *components->kindomScrollView);
    if (!view->GetComponent<CellSubscriptionManager>())
        view->AddComponent<CellSubscriptionManager>();
    AddHomeIndicator(hub, *view);
    // Animations set by someone else are kept; otherwise the holder goes on the hub's own object.
    if (!hub.uiAnimations) {
        auto* holders = hub.gameObject().AddComponent<MapHolders>();
        FillAnimations(holders->animations);
        hub.uiAnimations = &holders->animations;
    }
    if (hub.uiModals) AddTileWindows(*components, *hub.uiModals);
    TileWindowsScene::Build(hub);
    AR::ARMapScene::Build(hub);
}

}  // namespace zolt
