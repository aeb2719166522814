/*
 * Delays an element's click until the element is fully in view. The tap measures the element's
 * screen box, converts what sticks out into the scroll content's units and slides the content by
 * that much; the click is raised when the slide completes. If there is nothing to measure or
 * nothing sticks out, the click is raised directly.
 */
#include "map/UISearchMapElement.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"

#include <cmath>
#include <functional>

namespace zolt {

using engine::canvas::Canvas;
using engine::canvas::RectTransform;
using engine::canvas::ScrollRect;

float UISearchMapElement::ScreenOverflow(float left, float right) {
    const auto width = static_cast<float>(engine::Device::ScreenWidth());
    // The left edge is tested first, so a box wider than the screen that sticks out on both sides
    // counts by its left side.
    if (left < 0) return left;
    if (right > width) return right - width;
    return 0;
}

void UISearchMapElement::FindParents() {
    if (parentsFound_) return;
    // Set before the search, so the walk up the parents happens once even if it finds nothing; a
    // later change of parent goes unnoticed.
    parentsFound_ = true;
    canvas_ = Canvas::Find(gameObject());
    for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* scroll = o->GetComponent<ScrollRect>()) {
            scrollRect_ = scroll;
            break;
        }
}

void UISearchMapElement::OnClickElement() {
    FindParents();
    const RectTransform* rect = GetComponent<RectTransform>();
    ScrollRect* scroll = scrollRect_.get();
    const RectTransform* content = scroll ? scroll->content.get() : nullptr;
    float overflow = 0, left = 0, right = 0;
    if (rect && content) {
        const engine::Camera* camera = engine::canvas::GraphicRaycaster::EventCameraOf(
            canvas_ ? canvas_->rootCanvas() : nullptr);
        const auto screen = rect->GetScreenCorners(camera);
        left = screen[0].x;
        right = screen[2].x;
        overflow = ScreenOverflow(left, right);
    }
    // The second test also keeps a box without width away from the division below.
    if (overflow == 0 || !(right - left > 0)) {
        OnClick.Invoke(this);
        return;
    }
    // The content moves back by the overflow, in the content's own units.
    const float shift = -overflow / (right - left) * rect->size().x *
                        gameObject().transform().localScale().x;
    // The slide's callbacks run on later frames, so they hold references they can test before use.
    const engine::Ref<ScrollRect> target(scroll);
    // Say the box sticks out 50 of its 200 screen pixels on the right and is 100 units wide at
    // scale 1: the shift is -50 / 200 * 100 = -25 units.
    const float from = content->gameObject().transform().localPosition().x;
    const engine::Ref<UISearchMapElement> self(this);
    // A second tap during a slide replaces it and starts from where the content is now, so two
    // slides do not pull at the content together.
    slide_.Kill();
    slide_ = engine::Tweens::Value<float>(*this, from, from + shift, autoScrollAnimTime,
                                          [target](float x) {
                                              if (target) target->SetContentPosition(0, std::round(x));
                                          })
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     if (self) self->OnClick.Invoke(self.get());
                 });
}

}  // namespace zolt
