// `UITroopDetailContainer`: a two-label troop row (name, count) that the rally windows' member
// slots fill. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <string>

namespace zolt {

class UITroopDetailContainer : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> troopName;
    engine::Ref<engine::widgets::Label> troopAmount;

    // The name as given; the amount with group separators.
    void Set(const std::string& name, std::uint32_t amount);
};

}  // namespace zolt
