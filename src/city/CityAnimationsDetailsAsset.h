// `CityAnimationsDetailsAsset`: the content of the asset "CityAnimationsDetails" of the bundle
// "cityanimations": the animation controllers of the boat, its water splash, the helicopter, the
// aeroplane and the static city objects, and the urban and rural foliage sprites. The asset is
// JSON text:
//   {"boatAnimatorController": {controller}, "waterAnimatorController": {...},
//    "heliAnimatorController": {...}, "planeAnimatorController": {...},
//    "staticAnimationsController": {...},
//    "foliageUrban": {"name": "foliage_urban", "width": 40, "height": 20}, "foliageRural": {...}}
// with each controller in the form of engine/AnimatorController.h. A part that is missing or does
// not read stays empty (logged); text that is not a JSON object gives no asset at all. Any thread.
#pragma once

#include "engine/AnimatorController.h"
#include "engine/AssetBundle.h"
#include "engine/SpriteRenderer.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zolt {

class CityAnimationsDetailsAsset {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    static constexpr std::string_view kAssetName = "CityAnimationsDetails";

    Controller boatAnimatorController;
    Controller heliAnimatorController;
    Controller planeAnimatorController;
    Controller waterAnimatorController;
    Controller staticAnimationsController;
    engine::Sprite foliageUrban;
    engine::Sprite foliageRural;

    static std::optional<CityAnimationsDetailsAsset> FromText(std::string_view text);
    static std::optional<CityAnimationsDetailsAsset> FromAsset(const engine::Asset& asset);
};

}  // namespace zolt
