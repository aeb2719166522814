// `UILandmarkTileModal`: the modal of a landmark tile (the hub's `uiModals.landmarkTileModal`):
// the landmark's name and the bonus it gives; and the one text of a landmark's bonus that the
// castle and terrain windows and the castle's bonus display show too. Every showing looks the
// selected tile up among the four landmarks of the player's kingdom; a tile that is none of them
// keeps the landmark shown before. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "map/Landmark.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class MapCacheResource;

class UILandmarkTileModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> modalTitle, modalBonus;
    std::shared_ptr<MapCacheResource> cacheResource;
    Landmark activeLandmark;

    // The tree on the modal's object.
    static UILandmarkTileModal& BuildView(engine::GameObject& modalObject);

    // Term Bonus + ": +" + value + "% " + the bonus type's localized name, from
    // `Game.LandmarkBonuses`. Empty for a landmark without an entry or a bonus type without a
    // name: a window hides an empty bonus line.
    static std::string GetLandmarkTileBonus(std::uint32_t landmarkID);

protected:
    void OnEnable() override;
};

}  // namespace zolt
