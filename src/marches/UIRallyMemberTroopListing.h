// The lines of one member's block in the rally members overlay: `UIRallyMemberTroopListing`, one
// troop kind with how many survived and were killed, and `UIRallyMemberTroopTotals`, one total
// (enemy troops killed or injured) on a coloured background. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class UIRallyMemberTroopListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> troopName;
    engine::Ref<engine::widgets::Label> troopsKilled;
    engine::Ref<engine::widgets::Label> troopsSurvived;

    void Set(const std::string& name, std::uint32_t survivedAmount, std::uint32_t killedAmount);
};

class UIRallyMemberTroopTotals : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> displayText;
    engine::Ref<engine::widgets::Sprite> backgroundColor;
};

}  // namespace zolt
