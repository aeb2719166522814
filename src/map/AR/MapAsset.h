// `MapAsset`: one pooled model of the 3D map (a castle, a resource, a monster, a shield, an
// effect). Its renderers are set with the scene; on first use each renderer's own material is
// collected, and the model fades ("_SliceAmount") and tints ("_Color") through those materials.
// Returned to the pool it is parked off screen under the map container, inactive. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "map/AR/IPoolable.h"

#include <memory>
#include <vector>

namespace zolt::AR {

class MapAsset : public engine::Component, public IPoolable {
public:
    static constexpr std::string_view kSliceAmount = "_SliceAmount";
    static constexpr std::string_view kColor = "_Color";

    MapAssetType m_MapAssetType = MapAssetType::None;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;

    MapAssetType mapAssetType() const override { return m_MapAssetType; }
    // Identity local rotation.
    void Set(engine::GameObject& parent, engine::Vector3 localPosition) override;
    // Every material: "_SliceAmount" 0, "_Color" white.
    void Reset() override;
    void Repool() override;
    // Every material: "_SliceAmount" = visibility.
    void SetVisibility(float visibility) override;
    void SetColor(engine::Color color);

    // Initialised once the materials are collected and there is at least one.
    bool IsInitialised() const { return !objectMaterials.empty(); }
    const std::vector<std::shared_ptr<engine::Material>>& ObjectMaterials() const {
        return objectMaterials;
    }

private:
    void InitMaterials();

    // Each renderer's own instance, shared with it.
    std::vector<std::shared_ptr<engine::Material>> objectMaterials;
};

}  // namespace zolt::AR
