// `ZOLT::GraphicQualityAsset`: one selectable graphics setting (data made with the scenes): the
// engine's rendering quality level, its texture resolution limit, whether UI atlases may use
// their HD variant and whether the city shows its ambient animations. `ApplyQualityChanges`
// pushes the setting to the engine and, when a `ZOLT::GraphicsQualityManager` exists, stores its
// identifier as the player's choice. Settings are shared by the manager's lists
// (`std::shared_ptr`); main thread only.
#pragma once

#include <string>

namespace ZOLT {

class GraphicQualityAsset {
public:
    std::string qualityIdentifier;  // stored as the choice; matched exactly
    int qualityLevelIndex = 0;
    int textureQualityLimit = 0;  // 0 full size, 1 half, 2 a quarter, ...
    bool useHDAtlas = true;
    bool showMapAnimations = true;

    void ApplyQualityChanges() const;
};

}  // namespace ZOLT
