/*
 * Gives a pooled model its place in the scene and drives its fade and tint through materials
 * gathered from its renderers. Set and SetVisibility gather them on demand; Reset and SetColor
 * work on what is already there and do nothing before that.
 */
#include "map/AR/MapAsset.h"

#include "engine/GameObject.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"

namespace zolt::AR {

void MapAsset::InitMaterials() {
    // A model that yielded no material is searched again on each call, as an empty list counts as
    // not initialised.
    if (IsInitialised()) return;
    auto collect = [this](auto& renderers) {
        for (auto& renderer : renderers) {
            if (!renderer) continue;
            // Called for its effect: the renderer gets its own material instance, which
            // sharedMaterial() then returns. Without it, a fade would spread to other models using
            // the same material.
            renderer->material();
            objectMaterials.push_back(renderer->sharedMaterial());
        }
    };
    collect(meshRenderers);
    collect(skinnedMeshRenderers);
}

void MapAsset::Set(engine::GameObject& parent, engine::Vector3 localPosition) {
    InitMaterials();
    engine::Transform& t = gameObject().transform();
    gameObject().SetParent(&parent);
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles({});
    gameObject().SetActive(true);
}

void MapAsset::Reset() {
    for (const auto& material : objectMaterials) {
        material->SetFloat(kSliceAmount, 0);
        material->SetColor(kColor, engine::Color::White());
    }
}

void MapAsset::Repool() {
    // Cleared before parking, so the next user gets it unfaded and untinted.
    Reset();
    const MapController* controller = MapController::Instance();
    PoolManager::Park(gameObject(), controller ? controller->mapContainer.get() : nullptr,
                      m_MapAssetType);
}

void MapAsset::SetVisibility(float visibility) {
    InitMaterials();
    for (const auto& material : objectMaterials) material->SetFloat(kSliceAmount, visibility);
}

void MapAsset::SetColor(engine::Color color) {
    for (const auto& material : objectMaterials) material->SetColor(kColor, color);
}

}  // namespace zolt::AR
