// `MetricsButton`: an analytics tracker on a button. Every click restarts the hub's idle nudge
// towards the recommended quest (`GameManager.BugUserForInput`) and hides the adviser's arrow; it
// reports nothing. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

#include <string>
#include <vector>

namespace zolt {

class MetricsButton : public engine::Component,
                      public engine::widgets::EventReceiver,
                      public OnClickHandler {
public:
    enum class MetricActionType { None = 0, CityView = 1, KingdomView = 2 };

    MetricActionType type = MetricActionType::CityView;
    std::vector<std::string> texts;

    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
