// `UIRallyMemberTroopDetails`: one member's block in the rally members overlay: the member's name
// (the player's own block reads "your army" on green), one line per troop kind the member sent
// with its survivors and losses, the no-troops sign when the member sent none, and the enemy
// troops the member killed and injured. Names are escaped. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace engine::widgets

class RallyMemberReport;

class UIRallyMemberTroopDetails : public engine::Component {
public:
    static constexpr engine::Color kOwnArmy{0.6117647f, 1, 0.42745098f, 1};
    static constexpr engine::Color kKilledBackground{0.5019608f, 0.09411765f, 0.09411765f, 1};
    static constexpr engine::Color kInjuredBackground{0.68235296f, 0.29411766f, 0.15686275f, 1};

    engine::Ref<engine::widgets::Label> memberName;
    engine::Ref<engine::widgets::Grid> grid;
    engine::ObjectTemplate troopListingPrefab;  // a `UIRallyMemberTroopListing`
    engine::ObjectTemplate troopTotalsPrefab;   // a `UIRallyMemberTroopTotals`
    engine::Ref<engine::widgets::Widget> anchorGuide;
    engine::Ref<engine::widgets::Sprite> nameBackground;
    engine::Ref<engine::widgets::Label> noTroopsIndicator;
    std::string troopsKilledText;
    std::string troopsInjuredText;

    void Set(const RallyMemberReport& report);

private:
    void AddTotal(const std::string& text, engine::Color background);
    void Anchor(engine::GameObject& line);
    engine::Routine IRepositionGrid();
};

}  // namespace zolt
