// `ForestTileDetailsWindow`: the modal of a forest tile of the war zone around the wonder (the
// hub's `uiModals.wonderForestTileDetails`): kingdom and coordinates, how many teleports the
// player owns, the teleport to the tile, and a warning while the player's peace shield is up
// (a teleport into the forest ends it). Every showing refills it from the selected tile. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

#include <memory>

namespace zolt {

class MapCacheResource;

class ForestTileDetailsWindow : public engine::Component {
public:
    // The content's bottom offset above the warning, or above where it would be.
    static constexpr int kContentBottom = 15;

    engine::Ref<engine::widgets::Label> kingdomLabel, coordinatesLabel, numberOfTeleportsLabel;
    engine::Ref<engine::widgets::Button> teleportButton;
    engine::Ref<engine::widgets::Widget> activeShieldWarning;
    engine::Ref<engine::widgets::Widget> content;
    std::shared_ptr<MapCacheResource> cacheResource;

    static ForestTileDetailsWindow& BuildView(engine::GameObject& modalObject);

    void StartTeleport();

protected:
    void OnEnable() override;
};

}  // namespace zolt
