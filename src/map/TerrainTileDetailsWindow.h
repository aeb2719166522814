// `TerrainTileDetailsWindow`: the modal of an empty terrain tile (the hub's
// `uiModals.terrainTileDetails`): the tile's name, kingdom and coordinates, the landmark bonus
// when the tile lies in a landmark's area, how many teleports the player owns, and the teleport
// to the tile and the bookmark. Every showing refills it from the selected tile; a tile without
// a record leaves the teleport off. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <memory>

namespace zolt {

class MapCacheResource;

class TerrainTileDetailsWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> titleLabel, kingdomLabel, coordinatesLabel,
        numberOfTeleportsLabel;
    engine::Ref<engine::widgets::Button> teleportButton, bookmarkButton;
    engine::Ref<engine::GameObject> bonusContainer;
    engine::Ref<engine::widgets::Label> bonusLabel;
    std::shared_ptr<MapCacheResource> cacheResource;

    static TerrainTileDetailsWindow& BuildView(engine::GameObject& modalObject);

    void StartTeleport();
    void OpenBookmarkModal();

protected:
    void OnEnable() override;
};

}  // namespace zolt
