// `ResetScrollViewOnEnable`: scrolls a view back to its start whenever the component is enabled:
// at the end of that frame (`resetAtEndOfFrame`, once the list has been laid out) or at once.
// Without a scroll view nothing happens. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

class ResetScrollViewOnEnable : public engine::Component {
public:
    engine::Ref<engine::widgets::ScrollView> scrollView;
    bool resetAtEndOfFrame = true;

    void ResetPos();

protected:
    void OnEnable() override;

private:
    engine::Routine ResetAtEndOfFrame();
};

}  // namespace zolt
