// `UIBenefitListing`: one row of the VIP window's benefit list: the benefit's name and its amount
// (either may be empty). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIBenefitListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> amountLabel;

    void Set(const std::string& name, const std::string& amount);
};

}  // namespace zolt
