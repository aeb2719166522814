// `UIRallyListing`: one rally of the hall of war's lists: owner, target and gathered troops
// against capacity, and a countdown bar to its start by the server clock, run every second while
// shown. Once the start has passed the bar shows the finished look and the countdown stops: the
// row shows the rally object it was built with until the list is made again. Owner and target
// names are escaped. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <chrono>
#include <memory>

namespace zolt {

namespace engine::widgets {
class Label;
class ProgressBar;
}  // namespace engine::widgets

class Rally;

class UIRallyListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> rallyOwner;
    engine::Ref<engine::widgets::Label> rallyTarget;
    engine::Ref<engine::widgets::Label> ralliedTroops;
    engine::Ref<engine::widgets::ProgressBar> rallyProgressBar;
    engine::Ref<engine::widgets::Label> rallyProgressBarLabel;
    std::shared_ptr<Rally> currentRally;
    DateTime currentTime{};
    std::chrono::milliseconds rallyExpireTime{0};

    void Set(std::shared_ptr<Rally> rally);

    // The countdown runs (false once the start has passed, or while hidden).
    bool IsCounting() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRallyTimer();
};

}  // namespace zolt
