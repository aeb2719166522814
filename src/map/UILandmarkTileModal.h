// `UILandmarkTileModal`: the modal of a landmark tile (the hub's `uiModals.landmarkTileModal`),
// and the one text of a landmark's bonus that the castle and terrain windows show too. Main
// thread only.
#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace zolt {

class UILandmarkTileModal : public engine::Component {
public:
    // Term Bonus + ": +" + value + "% " + the bonus type's localized name, from
    // `Game.LandmarkBonuses`. Empty for a landmark without an entry or a bonus type without a
    // name: a window hides an empty bonus line.
    static std::string GetLandmarkTileBonus(std::uint32_t landmarkID);
};

}  // namespace zolt
