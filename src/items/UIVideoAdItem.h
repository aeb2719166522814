// `UIVideoAdItem`: the speed-up window's rewarded-video row. `Set` shows what one video takes
// off the timer: the share `Game.VideoAdsSpeedupPercent` of the time left, within
// `Game.VideoAdsMinTimer` and `Game.VideoAdsMaxTimer`, never more than is left; or, when less
// than the least cut is left, the free variant that ends the timer. Only the button of the shown
// variant is active. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <memory>

namespace zolt {

class QueueTimer;

class UIVideoAdItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> normalButton;
    engine::Ref<engine::widgets::Button> freeButton;
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> description;

    void Set(const std::shared_ptr<QueueTimer>& queueTimer, bool freeAd);

    // The seconds one video takes off `timeLeft`, in single precision, truncated.
    static std::int32_t VideoSeconds(std::int32_t timeLeft, float speedUpPercent,
                                     std::int32_t minTimer, std::int32_t maxTimer);
};

}  // namespace zolt
