// `CityAnimationsHelper`: brings the city's ambient animations to life when the city scene starts,
// only when the active graphics quality shows map animations (`ZOLT::GraphicsQualityManager`;
// without a manager or an active quality, nothing happens and nothing is downloaded). After 3 s it
// asks the bundle manager for the bundle "cityanimations" (whatever `bundleName` says), checks once
// a frame until the bundle is registered, and takes its asset "CityAnimationsDetails" (the bundle
// is unloaded right after). With the asset: every static container gets a
// `StaticAnimationController` on the asset's static controller, with the clips of
// `staticAnimationsAsset` named after the container and after the container followed by "_v2"
// (the first of each, in that order, those found); the aeroplane, the helicopter and the boat (with
// its water splash) get their controllers and start; the foliage renderers get their sprites and
// the foliage container is shown. A bundle that never registers, or an asset that is missing or
// does not read, leaves the city without these animations. Main thread only.
#pragma once

#include "city/AnimationClipDetails.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class SpriteRenderer;
}

class BoatAnimations;
class CityAnimationsDetailsAsset;
class HeliAnimations;
class PlaneAnimations;

class CityAnimationsHelper : public engine::Component {
public:
    static constexpr std::string_view kBundleName = "cityanimations";
    static constexpr double kStartDelaySeconds = 3;

    std::shared_ptr<const StaticAnimationsAsset> staticAnimationsAsset;
    std::vector<engine::Ref<engine::GameObject>> staticAnimationContainers;
    engine::Ref<PlaneAnimations> planeAnimations;
    engine::Ref<HeliAnimations> heliAnimations;
    engine::Ref<BoatAnimations> boatAnimations;
    engine::Ref<engine::GameObject> foliageContainer;
    engine::Ref<engine::SpriteRenderer> urbanFoliageRenderer;
    engine::Ref<engine::SpriteRenderer> ruralFoliageRenderer;
    std::string bundleName;

    // The clips of `animationsDetails` for an object of that name.
    static std::vector<AnimationClipDetails> ClipsFor(const StaticAnimationsAsset& asset,
                                                      const std::string& objectName);
    // Sets up every animation from the bundle's asset.
    void Apply(const CityAnimationsDetailsAsset& asset);

protected:
    void Start() override;

private:
    engine::Routine Load();
};

}  // namespace zolt
