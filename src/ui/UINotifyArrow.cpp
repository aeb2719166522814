/*
 * Answers a tap on the arrow by fading its anchored rect, or hides the arrow at once when it has
 * none.
 */
#include "ui/UINotifyArrow.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"

namespace zolt {

void UINotifyArrow::OnClick(const engine::widgets::PointerEvent&) {
    engine::GameObject& arrow = gameObject();
    auto* rect = engine::widgets::AnchoredRect::On(arrow);
    if (!rect) {
        arrow.SetActive(false);
        return;
    }
    // The Ref is tested on completion, as the arrow may be gone by then.
    engine::Ref<engine::GameObject> faded(arrow);
    engine::Tweens::AlphaTo(*rect, 0.0f, 1.0f).OnComplete([faded] {
        if (faded) faded->SetActive(false);
    });
}

}  // namespace zolt
