#include "map/AR/WorldTile.h"

#include "data/Constants.h"
#include "engine/GameObject.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "map/MapCacheResource.h"

#include <utility>

namespace zolt::AR {

void WorldTile::Set(engine::GameObject& parent, engine::Vector3 gridPosition3,
                    engine::Vector3 localPosition, std::shared_ptr<MapCacheResource> record,
                    const std::string& extraText) {
    Reset();
    markedForRepool = false;
    gridPosition = {gridPosition3.x, gridPosition3.y};
    if (!extraText.empty()) localizedName = extraText;
    Set(parent, localPosition);
    if (record) UpdateTile(std::move(record));
}

void WorldTile::Set(engine::GameObject& parent, engine::Vector3 localPosition) {
    gameObject().SetParent(&parent);
    gameObject().transform().SetLocalPosition(localPosition);
    gameObject().transform().SetLocalEulerAngles(Constants::TILE_ROTATION);
    gameObject().SetActive(true);
}

void WorldTile::UpdateTile(std::shared_ptr<MapCacheResource> record) {
    Reset();
    cacheResource = std::move(record);
}

void WorldTile::Reset() {
    cacheResource.reset();
    localizedName.clear();
    // Repooling a model may reach back into this tile; work on the list taken out first.
    std::vector<engine::Ref<MapAsset>> assets = std::exchange(usedAssets, {});
    for (const auto& asset : assets)
        if (asset) asset->Repool();
}

void WorldTile::Repool() {
    Reset();
    markedForRepool = true;
    const MapController* controller = MapController::Instance();
    PoolManager::Park(gameObject(), controller ? controller->unusedAssetsContainer.get() : nullptr,
                      MapAssetType::EmptyTile);
}

engine::GameObject* WorldTile::BuildTemplate(engine::GameObject& parent) {
    engine::GameObject& tile = parent.AddChild("ARWorldTile");
    tile.SetTag(std::string(Constants::TAG_KINGDOM_TILE));
    tile.AddComponent<WorldTile>();
    return &tile;
}

}  // namespace zolt::AR
