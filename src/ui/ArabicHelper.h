// `ArabicHelper`: the right-to-left fixes of one widget. In a right-to-left language the hub and
// the start scene mirror the whole interface horizontally; a widget that must not be mirrored, or
// must change its alignment, pivot or anchors, carries this component, which applies its fixes
// when it wakes, and only while the current language is right to left (leaving that mode goes
// through a restart from the start scene, so nothing is ever undone in place):
// - a label: with `shouldUpdateAnchors` its anchors update every frame for 1 s and then only on
//   enabling; `options` ShouldChangeAlignment or ShouldChangePivot with a `direction` set its
//   alignment or (middle-row) pivot to Left, Center or Right (anchors then update every frame);
//   `shouldFixRTL` puts its angle about the vertical axis back to 0 (again at each enabling);
// - a sprite: `shouldHideSprite` switches it off; unless `shouldSwitchAnchors` its object turns to
//   -180 degrees about the vertical axis (which flips it back in the mirrored image);
//   `shouldUpdateAnchors` as for a label; `shouldSwitchAnchors` moves it to the other side of its
//   anchor target (left edge to the target's right side at `leftAnchor`, right edge to its left
//   side at `rightAnchor`);
// - a texture: its object turns to -180 degrees about the vertical axis.
// The toolkit has no separate 2D-sprite widget; a texture stands for it. Code may add the helper
// with default settings at run time (the toasts do so for their icons). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace zolt {

namespace engine::widgets {
class AnchoredRect;
class Label;
class Sprite;
class Texture;
}  // namespace engine::widgets

class ArabicHelper : public engine::Component {
public:
    enum class Options { None = 0, ShouldChangePivot = 1, ShouldChangeAlignment = 2 };
    enum class Direction { NotSet = 0, Left = 1, Center = 2, Right = 3 };

    bool shouldHideSprite = false;
    bool shouldUpdateAnchors = false;
    bool shouldFixRTL = false;
    bool shouldSwitchAnchors = false;
    int leftAnchor = -34;
    int rightAnchor = 61;
    Options options = Options::None;
    Direction direction = Direction::NotSet;

    // The single fixes, for code that applies one of them to a widget of its choice.
    void SetAnchorsToEnable(engine::widgets::Label& label);
    void SetAnchorsToEnable(engine::widgets::Sprite& sprite);
    void FixLabelAlignment(engine::widgets::Label& label) const;
    void FixLabelPivot(engine::widgets::Label& label) const;
    static void FixRTLIfNecesary(engine::widgets::Label& label);
    static void FixSpriteRTL(engine::widgets::Sprite& sprite);
    static void FixTextureRTL(engine::widgets::Texture& texture);
    void SwitchAnchors(engine::widgets::Sprite& sprite) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine UpdateAnchorsForASecond(engine::widgets::AnchoredRect* rect);
    void StartAnchorUpdate(engine::widgets::AnchoredRect& rect);
    static bool RightToLeft();
};

}  // namespace zolt
