// `SpriteRenderer`: draws one sprite (`Sprite`: a picture by name and its size in world units at
// scale 1) on its object, tinted by `color`, in the drawing order of its `Renderer` base.
// `bounds()` is the box the sprite covers in the world: centred on the object, its size the
// sprite's scaled by the object's lossy scale (no sprite: zero). Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Renderer.h"

#include <string>

namespace zolt::engine {

struct Sprite {
    std::string name;  // empty: no sprite
    Vector2 size{};    // world units at scale 1
    bool operator==(const Sprite&) const = default;
};

struct RendererBounds {
    Vector3 center{};
    Vector3 size{};
};

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    RendererBounds bounds() const;

private:
    Color color_ = Color::White();
};

}  // namespace zolt::engine
