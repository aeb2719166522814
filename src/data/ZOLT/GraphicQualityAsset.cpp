/*
 * Pushes a setting's quality level and texture limit to the engine on every call, but writes its
 * identifier to the preferences only while a manager instance exists.
 */
#include "data/ZOLT/GraphicQualityAsset.h"

#include "data/ZOLT/GraphicsQualityManager.h"
#include "engine/Preferences.h"
#include "engine/QualitySettings.h"

namespace ZOLT {

void GraphicQualityAsset::ApplyQualityChanges() const {
    zolt::engine::QualitySettings::SetQualityLevel(qualityLevelIndex);
    zolt::engine::QualitySettings::SetMasterTextureLimit(textureQualityLimit);
    if (GraphicsQualityManager::Instance())
        zolt::engine::Preferences::SetString(GraphicsQualityManager::PlayerPrefKey,
                                             qualityIdentifier);
}

}  // namespace ZOLT
