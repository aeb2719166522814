/*
 * Waits for a bundle and then hands its content to the animated objects of the city scene. Start
 * launches the Load routine, which delays, requests the bundle, polls for it and asks for one
 * asset. The callback parses that asset and passes it to Apply, which sets up the containers, the
 * vehicles and the foliage. Each target is an optional reference, and one that is unset is
 * skipped.
 */
#include "city/CityAnimationsHelper.h"

#include "city/BoatAnimations.h"
#include "city/CityAnimationsDetailsAsset.h"
#include "city/HeliAnimations.h"
#include "city/PlaneAnimations.h"
#include "city/StaticAnimationController.h"
#include "data/AssetBundles/BundleManager.h"
#include "data/ZOLT/GraphicsQualityManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace zolt {

namespace {

bool QualityShowsAnimations() {
    // A client without the quality manager shows no animations; that is no error.
    const auto* quality = ZOLT::GraphicsQualityManager::TryInstance();
    return quality && quality->ActiveQuality() && quality->ActiveQuality()->showMapAnimations;
}

}  // namespace

// For a container named "Mill" the names tried are "Mill" and then "Mill_v2". Names must match
// whole, and with neither present the list is empty.
std::vector<AnimationClipDetails> CityAnimationsHelper::ClipsFor(const StaticAnimationsAsset& asset,
                                                                 const std::string& objectName) {
    std::vector<AnimationClipDetails> clips;
    for (const std::string& name : {objectName, objectName + "_v2"})
        for (const AnimationClipDetails& clip : asset.animationsDetails)
            if (clip.name == name) {
                clips.push_back(clip);
                // Leaves only the inner loop: later clips of the same name are ignored, and the
                // search goes on with the next name.
                break;
            }
    return clips;
}

void CityAnimationsHelper::Start() {
    if (QualityShowsAnimations()) StartRoutine(Load());
}

engine::Routine CityAnimationsHelper::Load() {
    co_await engine::Seconds(kStartDelaySeconds);
    auto* bundles = AssetBundles::BundleManager::Instance();
    if (!bundles) {
        engine::Log::Warning("City animations: no bundle manager; the city stays still");
        co_return;
    }
    const std::string name(kBundleName);
    bundles->LoadAssetBundle(name);
    while (!bundles->IsBundleLoaded(name)) co_await engine::NextFrame();
    // The callback may run after this component is gone, so it holds a Ref and tests it instead of
    // capturing `this`.
    const engine::Ref<CityAnimationsHelper> self(this);
    bundles->GetAssetFromBundle(
        name, std::string(CityAnimationsDetailsAsset::kAssetName), true,
        [self](engine::AssetPtr asset) {
            if (!self) return;
            if (!asset) {
                engine::Log::Warning("City animations: the bundle has no {}",
                                     CityAnimationsDetailsAsset::kAssetName);
                return;
            }
            if (auto details = CityAnimationsDetailsAsset::FromAsset(*asset)) self->Apply(*details);
        });
}

void CityAnimationsHelper::Apply(const CityAnimationsDetailsAsset& asset) {
    const std::string name(kBundleName);
    for (const auto& ref : staticAnimationContainers) {
        engine::GameObject* container = ref.get();
        if (!container) continue;
        auto* controller = container->GetComponent<StaticAnimationController>();
        // A controller already on the container is reused, so applying an asset again does not
        // stack components.
        if (!controller) controller = container->AddComponent<StaticAnimationController>();
        if (!controller) continue;
        // Without a clip asset the controller is still set, with an empty clip list.
        controller->Set(name, asset.staticAnimationsController,
                        staticAnimationsAsset ? ClipsFor(*staticAnimationsAsset, container->name())
                                              : std::vector<AnimationClipDetails>{});
    }
    if (planeAnimations) planeAnimations->SetAnimator(asset.planeAnimatorController);
    if (heliAnimations) heliAnimations->SetAnimator(asset.heliAnimatorController);
    if (boatAnimations)
        boatAnimations->SetAnimator(asset.boatAnimatorController, asset.waterAnimatorController);
    if (urbanFoliageRenderer) urbanFoliageRenderer->sprite = asset.foliageUrban;
    if (ruralFoliageRenderer) ruralFoliageRenderer->sprite = asset.foliageRural;
    // Shown last, so that the foliage appears with its sprites already assigned.
    if (foliageContainer) foliageContainer->SetActive(true);
}

}  // namespace zolt
