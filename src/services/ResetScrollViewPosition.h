// `ResetScrollViewPosition`: takes `scrollView` back to its start when set; finishes. Main
// thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/ScrollView.h"
#include "services/TutorialAction.h"

namespace zolt {

class ResetScrollViewPosition : public TutorialAction {
public:
    engine::Ref<engine::widgets::ScrollView> scrollView;

protected:
    void OnEnter() override;
};

}  // namespace zolt
