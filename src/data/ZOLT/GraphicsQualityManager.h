// `ZOLT::GraphicsQualityManager`: picks the graphics setting when it starts (before its first
// frame): the player's stored choice ("ZOLT.GraphicQualityType", matched exactly against the
// registered settings' identifiers), else the default for the device's graphics tier (1 low,
// 2 medium, any other high), else the first registered setting; it applies that one and so stores
// its identifier, so later starts keep it even if the tier were to change. With no setting at all
// nothing is applied or stored and `ActiveQuality()` stays null, which the atlas rule reads as HD
// and the city as "no ambient animations".
//
// A start-scene manager (`ZOLT::Singleton`): the first copy lives for the whole run. The settings
// are filled in where the scene is built, before the manager starts. Main thread only.
#pragma once

#include "data/ZOLT/GraphicQualityAsset.h"
#include "data/ZOLT/Singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZOLT {

using GraphicQualityPtr = std::shared_ptr<const GraphicQualityAsset>;

class GraphicsQualityManager : public Singleton<GraphicsQualityManager> {
public:
    static constexpr std::string_view PlayerPrefKey = "ZOLT.GraphicQualityType";
    static constexpr std::string_view kStartScene = "Start Scene";

    // Every selectable setting in its order; null entries are skipped.
    std::vector<GraphicQualityPtr> registeredQualityTypes;
    GraphicQualityPtr defaultLowQuality;     // graphics tier 1
    GraphicQualityPtr defaultMediumQuality;  // graphics tier 2
    GraphicQualityPtr defaultHighQuality;    // every other tier
    const std::string playerPrefQualityKey{PlayerPrefKey};

    // The setting applied last; null before the start and when there was none to apply.
    const GraphicQualityPtr& ActiveQuality() const { return activeQualityType; }
    // The non-empty identifiers of the registered settings, in order.
    std::vector<std::string> GetQualityOptions() const;
    // Applies `quality` (null: nothing happens); with `forceRestart` the start scene is loaded
    // again in place of the open scenes.
    void SetQuality(GraphicQualityPtr quality, bool forceRestart);
    // The setting to use at start; may be null.
    GraphicQualityPtr GetOrDetectQuality() const;

protected:
    void Start() override;

private:
    GraphicQualityPtr activeQualityType;
};

}  // namespace ZOLT
