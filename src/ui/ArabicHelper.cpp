/*
 * Applies the configured right-to-left fixes to whichever label, sprite and texture share the
 * component's object. `Awake` runs the full set once and `OnEnable` repeats only the label's
 * rotation fix; both do nothing in a left-to-right language. The public fixes do not check the
 * language themselves, so code that calls them directly has to decide that first.
 */
#include "ui/ArabicHelper.h"

#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"

namespace zolt {

using engine::widgets::AnchoredRect;
using engine::widgets::AnchorUpdate;
using engine::widgets::Label;
using engine::widgets::Sprite;
using engine::widgets::Texture;

namespace {
// Replaces only the y angle, so a tilt about the other axes survives.
void TurnAboutVerticalAxis(engine::GameObject& object, float angle) {
    engine::Vector3 e = object.transform().localEulerAngles();
    e.y = angle;
    object.transform().SetLocalEulerAngles(e);
}
}  // namespace

bool ArabicHelper::RightToLeft() {
    return engine::LocalizationManager::Instance().IsRight2Left();
}

void ArabicHelper::Awake() {
    if (!RightToLeft()) return;
    engine::GameObject& object = gameObject();
    Label* label = object.GetComponent<Label>();
    Sprite* sprite = object.GetComponent<Sprite>();
    Texture* texture = object.GetComponent<Texture>();

    if (label) {
        // If an alignment or pivot fix follows, it also sets updating on every frame, but the
        // routine started here ends later and still drops the anchors to OnEnable after its
        // second.
        if (shouldUpdateAnchors) SetAnchorsToEnable(*label);
        if (options == Options::ShouldChangeAlignment) FixLabelAlignment(*label);
        if (options == Options::ShouldChangePivot) FixLabelPivot(*label);
        if (shouldFixRTL) FixRTLIfNecesary(*label);
    }
    if (sprite) {
        if (shouldHideSprite) sprite->SetEnabled(false);
        // Turning and switching sides exclude each other: a sprite that changes sides is not
        // flipped.
        if (!shouldSwitchAnchors) FixSpriteRTL(*sprite);
        if (shouldUpdateAnchors) SetAnchorsToEnable(*sprite);
        if (shouldSwitchAnchors) SwitchAnchors(*sprite);
    }
    if (texture) FixTextureRTL(*texture);
}

void ArabicHelper::OnEnable() {
    if (!shouldFixRTL || !RightToLeft()) return;
    if (Label* label = gameObject().GetComponent<Label>()) FixRTLIfNecesary(*label);
}

void ArabicHelper::SetAnchorsToEnable(Label& label) {
    StartAnchorUpdate(label);
}

void ArabicHelper::SetAnchorsToEnable(Sprite& sprite) {
    StartAnchorUpdate(sprite);
}

void ArabicHelper::StartAnchorUpdate(AnchoredRect& rect) {
    rect.SetUpdateAnchors(AnchorUpdate::OnUpdate);
    StartRoutine(UpdateAnchorsForASecond(&rect));
}

engine::Routine ArabicHelper::UpdateAnchorsForASecond(AnchoredRect* rect) {
    // The rect is on this component's object: the routine ends before the rect can go.
    rect->UpdateAnchors();
    co_await engine::Seconds(1);
    rect->SetUpdateAnchors(AnchorUpdate::OnEnable);
}

void ArabicHelper::FixLabelAlignment(Label& label) const {
    using engine::widgets::Alignment;
    // NotSet leaves the method early, so the label's anchor mode stays untouched as well.
    switch (direction) {
        case Direction::NotSet:
            return;
        case Direction::Left:
            label.SetAlignment(Alignment::Left);
            break;
        case Direction::Center:
            label.SetAlignment(Alignment::Center);
            break;
        case Direction::Right:
            label.SetAlignment(Alignment::Right);
            break;
    }
    label.SetUpdateAnchors(AnchorUpdate::OnUpdate);
}

void ArabicHelper::FixLabelPivot(Label& label) const {
    using engine::widgets::Pivot;
    switch (direction) {
        case Direction::NotSet:
            return;
        case Direction::Left:
            label.SetPivot(Pivot::Left);
            break;
        case Direction::Center:
            label.SetPivot(Pivot::Center);
            break;
        case Direction::Right:
            label.SetPivot(Pivot::Right);
            break;
    }
    label.SetUpdateAnchors(AnchorUpdate::OnUpdate);
}

void ArabicHelper::FixRTLIfNecesary(Label& label) {
    TurnAboutVerticalAxis(label.gameObject(), 0);
}

void ArabicHelper::FixSpriteRTL(Sprite& sprite) {
    TurnAboutVerticalAxis(sprite.gameObject(), -180);
}

void ArabicHelper::FixTextureRTL(Texture& texture) {
    TurnAboutVerticalAxis(texture.gameObject(), -180);
}

// The first argument picks the target's side (0 left, 1 right), the second is an offset from it.
// With the defaults and a target spanning 0 to 60, the left edge lands at 60 - 34 = 26 and the
// right edge at 0 + 61 = 61.
void ArabicHelper::SwitchAnchors(Sprite& sprite) const {
    sprite.leftAnchor.Set(1, leftAnchor);
    sprite.rightAnchor.Set(0, rightAnchor);
    sprite.UpdateAnchors();
}

}  // namespace zolt
