/*
 * Start takes a setting from GetOrDetectQuality and hands it to SetQuality, which keeps it as the
 * active one and lets it apply itself. Applying also writes the identifier that GetOrDetectQuality
 * reads first, so a choice feeds the next detection. A null setting leaves the active one and the
 * preferences untouched.
 */
#include "data/ZOLT/GraphicsQualityManager.h"

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"

namespace ZOLT {

void GraphicsQualityManager::Start() {
    if (!IsRegistered()) return;  // a copy of a reloaded start scene, on its way out
    SetQuality(GetOrDetectQuality(), false);
}

// Positions can differ from those in registeredQualityTypes: a list of null, A, B gives A at 0,
// not 1.
std::vector<std::string> GraphicsQualityManager::GetQualityOptions() const {
    std::vector<std::string> options;
    for (const GraphicQualityPtr& quality : registeredQualityTypes)
        if (quality && !quality->qualityIdentifier.empty())
            options.push_back(quality->qualityIdentifier);
    return options;
}

void GraphicsQualityManager::SetQuality(GraphicQualityPtr quality, bool forceRestart) {
    if (!quality) return;
    activeQualityType = std::move(quality);
    activeQualityType->ApplyQualityChanges();
    if (forceRestart) zolt::engine::SceneManager::LoadScene(kStartScene);
}

GraphicQualityPtr GraphicsQualityManager::GetOrDetectQuality() const {
    const std::string stored = zolt::engine::Preferences::GetString(PlayerPrefKey);
    if (!stored.empty()) {
        // A stored identifier that matches no registered setting falls through to the tier
        // default.
        for (const GraphicQualityPtr& quality : registeredQualityTypes)
            if (quality && quality->qualityIdentifier == stored) return quality;
    }
    GraphicQualityPtr byTier;
    switch (zolt::engine::Device::GraphicsTier()) {
        case 1:
            byTier = defaultLowQuality;
            break;
        case 2:
            byTier = defaultMediumQuality;
            break;
        default:
            byTier = defaultHighQuality;
            break;
    }
    if (byTier) return byTier;
    for (const GraphicQualityPtr& quality : registeredQualityTypes)
        if (quality) return quality;
    return nullptr;
}

}  // namespace ZOLT
