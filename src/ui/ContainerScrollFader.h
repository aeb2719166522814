// `ContainerScrollFader`: fades its container (the widget or panel on its object, looked up at
// each enabling) with the scroll position of a scroll view: each frame, with y the local y of the
// `scrollView` object, the alpha is (y - yStartFade) / (yStopFade - yStartFade) between the two
// bounds (a ramp from 0 to 1 whatever the end values are; `stopAlphaValue` when the bounds are
// equal), `startAlphaValue` below and `stopAlphaValue` above. An alpha equal to the current one is
// not written again. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/AnchoredRect.h"

namespace zolt {

class ContainerScrollFader : public engine::Component {
public:
    engine::Ref<engine::widgets::AnchoredRect> thisRect;
    engine::Ref<engine::GameObject> scrollView;
    int yStartFade = 0;
    int yStopFade = 71;
    float startAlphaValue = 0;
    float stopAlphaValue = 1;

    void SetContainerAlpha(float alpha);
    // The alpha for a scroll position, as above.
    float AlphaAt(float y) const;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace zolt
