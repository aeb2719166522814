/*
 * Builds the object tree of the 3D map under the hub's 3D view and wires its components together.
 * The root and its layer come first, since the camera's mask is read from them; then the camera
 * and containers, which the controller is given; then the pool's templates and the remaining
 * components. Nothing is built when the view is absent or already holds the map.
 */
#include "map/AR/ARMapScene.h"

#include "core/GameManager.h"
#include "data/Constants.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/sdk/CountryDetection.h"
#include "map/AR/ARHelper.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/GridHelperClass.h"
#include "map/AR/MapAsset.h"
#include "map/AR/MapAssetType.h"
#include "map/AR/MapController.h"
#include "map/AR/MapTouchModule.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "ui/UIComponents.h"

namespace zolt::AR {

using engine::GameObject;

namespace {

// Above the map, tilted down by 45 degrees, the view's centre on the ground 10 units ahead.
constexpr engine::Vector3 kCameraPosition{0, 7.0710678f, -7.0710678f};
// From a height and a setback of 7.071, a 45 degree tilt meets the ground after 10 units, at the
// root's origin. Changing the angle or the position alone moves the view's centre off that point.
constexpr engine::Vector3 kCameraAngles{45, 0, 0};

// The models the tiles carry, each a pooled object of its kind with one mesh.
constexpr MapAssetType kTileModels[] = {
    MapAssetType::CastleBackdrop, MapAssetType::Castle1,       MapAssetType::Castle2,
    MapAssetType::Castle3,        MapAssetType::Castle4,       MapAssetType::Castle5,
    MapAssetType::Castle6,        MapAssetType::Stone,         MapAssetType::Wood,
    MapAssetType::Iron,           MapAssetType::Food,          MapAssetType::Silver,
    MapAssetType::Wonder,         MapAssetType::MonsterWraith, MapAssetType::MonsterOgre,
    MapAssetType::MonsterDragon,  MapAssetType::CastleShield,  MapAssetType::WonderShield,
    MapAssetType::EffectFire,     MapAssetType::EffectSmoke,
};

// The kind is captured by value, because the pool keeps the template long after the loop that made
// it has ended. Each call adds a fresh model under the parent it is given.
engine::ObjectTemplate ModelTemplate(MapAssetType kind) {
    return [kind](GameObject& parent) {
        GameObject& model = parent.AddChild(MapAssetTypeName(kind));
        auto* asset = model.AddComponent<MapAsset>();
        asset->m_MapAssetType = kind;
        asset->meshRenderers.emplace_back(model.AddComponent<engine::MeshRenderer>());
        return &model;
    };
}

}  // namespace

void ARMapScene::Build(GameManager& hub) {
    UIComponents* components = hub.uiComponents;
    GameObject* view = components ? components->arKingdomView.get() : nullptr;
    if (!view) {
        engine::Log::Warning("The game scene has no 3D map view; the 3D map is not added");
        return;
    }
    // The root's name marks the map as built, so a second call adds no duplicate; renaming the
    // root means changing both places.
    if (view->FindDescendant("AR Map")) return;
    GameObject& root = view->AddChild("AR Map");
    // A negative layer is not applied, and the root then stays on the layer it has.
    if (const int layer = Constants::ARLayer(); layer >= 0) root.SetLayer(layer);

    GameObject& cameraObject = root.AddChild("AR Camera");
    cameraObject.transform().SetLocalPosition(kCameraPosition);
    cameraObject.transform().SetLocalEulerAngles(kCameraAngles);
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    // A mask with the single bit of the root's layer: layer 5 would give 1 << 5 = 32. The camera
    // draws only that layer, so the root's layer has to be set before this.
    camera->cullingMask = 1 << root.layer();
    GameObject& container = root.AddChild("Map Container");
    GameObject& parent = container.AddChild("Map Parent");
    GameObject& unused = root.AddChild("Unused Assets");

    // The order of the components from here on matters, as their enable steps build on one
    // another: the controller has to have centred the map before the cell subscription asks what
    // lies under the camera.
    auto* controller = root.AddComponent<MapController>();
    controller->arCamera = camera;
    controller->mapContainer = &container;
    controller->mapParent = &parent;
    controller->unusedAssetsContainer = &unused;
    controller->refreshOnEnable = true;
    root.AddComponent<GridHelperClass>();
    auto* pool = root.AddComponent<PoolManager>();
    // Templates and their details are pushed in pairs, so one index means the same kind in both
    // lists; an entry added to one needs its partner in the other.
    pool->prefabs.emplace_back(&WorldTile::BuildTemplate);
    pool->prefabDetails.push_back({"ARWorldTile", "WorldTile", MapAssetType::EmptyTile});
    for (const MapAssetType kind : kTileModels) {
        pool->prefabs.push_back(ModelTemplate(kind));
        pool->prefabDetails.push_back({MapAssetTypeName(kind), "MapAsset", kind});
    }
    root.AddComponent<ARHelper>()->flagsData =
        CountryFlagsAsset::ForCountries(engine::sdk::CountryDetection::Countries());
    // The subscription's enable and disable steps do nothing unless this flag is set, and lower it
    // once they have run, so it is raised here for the first opening.
    root.AddComponent<CellSubscriptionManager>()->unsubcribeOnEnableOrDisable = true;
    root.AddComponent<MapTouchModule>();
}

}  // namespace zolt::AR
