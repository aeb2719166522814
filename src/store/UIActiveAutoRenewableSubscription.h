// `UIActiveAutoRenewableSubscription`: the store list's row of one running auto-renewable
// subscription, on top of the list: the subscription's name (the translation of its
// `SpecialTitle` term) and a more button that opens the store's subscription details panel on
// it, titled with that name. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <memory>

namespace zolt {

class Subscription;

class UIActiveAutoRenewableSubscription : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Button> showMoreButton;
    std::shared_ptr<Subscription> subscription;

    void Set(std::shared_ptr<Subscription> shown);
};

}  // namespace zolt
