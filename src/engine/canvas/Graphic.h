// `Graphic`: something a canvas draws (Canvas.h) in the rectangle of its object (RectTransform.h,
// added when it wakes without one): a colour, whether touches may hit it (`raycastTarget`) and
// its `depth` in its canvas's drawing order (-1 while not drawn). A selectable's state transition
// tints it (`tint`, white for none): what shows is `color` times the tint. While enabled it is
// listed by its nearest canvas, the one it had when enabled (a graphic moved under another canvas
// is listed there from its next enabling). `Raycast` is its own test of a screen point that its
// rectangle contains: every point, unless a kind says otherwise. `Image` is a graphic that shows a
// sprite by name, or the override a sprite swap puts in its place. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>

namespace zolt::engine {
class Camera;
}

namespace zolt::engine::canvas {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    ~Graphic() override;

    bool raycastTarget = true;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    int depth() const { return depth_; }
    RectTransform* rectTransform() const;
    Canvas* canvas() const { return canvas_.get(); }

    virtual bool Raycast(Vector2 screen, const Camera* eventCamera) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;

    Color color_ = Color::White();
    Color tint_ = Color::White();
    int depth_ = -1;
    Ref<Canvas> canvas_;
    mutable Ref<RectTransform> rect_;  // looked up once: raycasts read it for every graphic
};

class Image : public Graphic {
public:
    std::string sprite;
    std::string overrideSprite;  // set by a sprite swap; empty: none
    const std::string& activeSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
};

}  // namespace zolt::engine::canvas
