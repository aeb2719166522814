// `Renderer`: the base of what draws an object in the world (sprites, particle effects),
// headless: it keeps what decides the drawing order, which the game sets and tests read. Between
// renderers the order is: sorting layer, then `sortingOrder` (higher in front); a material's
// `renderQueue` orders by shader pass (higher later; 3000 is the transparent queue sprites and
// effects use). `sharedMaterial` is the material shared by every renderer that was given it; a
// renderer that needs its own values is given a copy (`Material` is a plain value). A material's
// main texture is laid with its scale (repeats across the surface) and offset (shift, in
// repeats). A material also holds the shader's named properties the game sets (floats such as a
// dissolve amount, colours); a property never set reads 0 (a colour: clear). `material()` gives
// the renderer its own instance, a copy of the shared material made on first use, so that setting
// a property changes this renderer alone. Mesh renderers draw models (skinned: animated ones).
// Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zolt::engine {

struct Material {
    Material() = default;
    explicit Material(std::string materialName, int queue = 3000)
        : name(std::move(materialName)), renderQueue(queue) {}

    std::string name;
    int renderQueue = 3000;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};

    // The main texture's name, whose offset is `mainTextureOffset`.
    static constexpr std::string_view kMainTexture = "_MainTex";

    void SetFloat(std::string_view property, float value) { Set(floats_, property, value); }
    float GetFloat(std::string_view property) const { return Get(floats_, property, 0.0f); }
    void SetColor(std::string_view property, Color value) { Set(colors_, property, value); }
    Color GetColor(std::string_view property) const { return Get(colors_, property, Color::Clear()); }
    void SetTextureOffset(std::string_view texture, Vector2 offset) {
        if (texture == kMainTexture)
            mainTextureOffset = offset;
        else
            Set(offsets_, texture, offset);
    }
    Vector2 GetTextureOffset(std::string_view texture) const {
        return texture == kMainTexture ? mainTextureOffset : Get(offsets_, texture, Vector2{});
    }
    bool HasFloat(std::string_view property) const { return floats_.contains(property); }

private:
    template <typename V>
    using Properties = std::map<std::string, V, std::less<>>;
    template <typename V>
    static void Set(Properties<V>& properties, std::string_view name, V value) {
        if (auto found = properties.find(name); found != properties.end())
            found->second = value;
        else
            properties.emplace(std::string(name), value);
    }
    template <typename V>
    static V Get(const Properties<V>& properties, std::string_view name, V absent) {
        const auto found = properties.find(name);
        return found == properties.end() ? absent : found->second;
    }

    Properties<float> floats_;
    Properties<Color> colors_;
    Properties<Vector2> offsets_;
};

class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        sharedMaterial_ = std::move(material);
        ownsInstance_ = false;
    }
    // This renderer's own material: on first use (or after a new shared one) a copy of the shared
    // material named "<name> (Instance)", which becomes the shared one of this renderer.
    Material& material() {
        if (!ownsInstance_) {
            Material copy = sharedMaterial_ ? *sharedMaterial_ : Material("Default", 3000);
            copy.name += " (Instance)";
            sharedMaterial_ = std::make_shared<Material>(std::move(copy));
            ownsInstance_ = true;
        }
        return *sharedMaterial_;
    }

private:
    bool ownsInstance_ = false;
    std::shared_ptr<Material> sharedMaterial_ =
        std::make_shared<Material>(Material("Default", 3000));
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};

}  // namespace zolt::engine
