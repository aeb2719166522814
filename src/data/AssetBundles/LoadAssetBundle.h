// `LoadAssetBundle`: the sample component that places one scene object from an asset bundle of
// the second content host under a UI object. Before its first frame it runs `Initialize` (kept
// across scene loads; the manifest of `BundleSettings::legacyContentHost` + "AssetBundles/
// Production/" + platform) and then the placing routine: the bundle with its dependencies through
// the engine's cached download, then its asset `assetName` of the type "GameObject"; when that
// loaded, a new child of `parentObject` named "[ASSET BUNDLE] " + the asset's name (a headless
// object holds no drawn content, so the copy is the named node). One log line tells the asset's
// name, whether it loaded and the seconds it took. No game path uses it. Main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/AssetBundleManifest.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace zolt::engine {
class AssetBundle;
class GameObject;
}  // namespace zolt::engine

namespace zolt {

class LoadAssetBundle : public engine::Component {
public:
    static constexpr std::string_view AssetBundlesOutputPath =
        "/AssetBundles/";  // nothing reads it

    std::string assetBundleName;
    std::string assetName;
    engine::Ref<engine::GameObject> parentObject;

    // The object placed, once it is (null before, or when the asset did not load).
    engine::GameObject* placed() const { return placed_.get(); }
    bool finished() const { return finished_; }

    engine::Routine Initialize();

protected:
    void Start() override;

private:
    engine::Routine Run();
    engine::Routine Place(std::string bundleName, std::string asset);
    engine::Routine LoadWithDependencies(std::string bundleName);

    std::string baseAddress_;
    std::shared_ptr<const engine::AssetBundleManifest> manifest_;
    std::shared_ptr<engine::AssetBundle> bundle_;
    engine::Ref<engine::GameObject> placed_;
    bool finished_ = false;
};

}  // namespace zolt
