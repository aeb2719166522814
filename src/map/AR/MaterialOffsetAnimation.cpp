/*
 * Adds up an offset frame by frame and writes it to the material; enabling rewinds the stored
 * offset and the material's together, so both start equal.
 */
#include "map/AR/MaterialOffsetAnimation.h"

#include "engine/App.h"

namespace zolt::AR {

void MaterialOffsetAnimation::OnEnable() {
    offset = {};
    if (material) material->SetTextureOffset(engine::Material::kMainTexture, offset);
}

void MaterialOffsetAnimation::Update() {
    const auto dt = static_cast<float>(engine::App::Current().clock().deltaTime());
    offset = offset + offsetDirection * dt;
    if (material) material->SetTextureOffset(engine::Material::kMainTexture, offset);
}

}  // namespace zolt::AR
