// `UIWonderTitleItem`: one title row of the wonder window (show mode) and of the title
// assignment window (assign mode): the title's name, its bonus text and icons, and its holder
// ("<acronym>name" on a green background for an honour title, red for a penalty title, id above
// 9). In assign mode a tap asks the king to confirm, then gives the title to the owner of the
// selected castle; the window closes on success, an error toast tells a refusal. Holders' names
// and acronyms are escaped. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class TweenScale;
}
namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class WonderTitle;

class UIWonderTitleItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> descriptionLabel;
    engine::Ref<engine::widgets::Label> playerLabel;
    engine::Ref<engine::widgets::Sprite> playerBackground;
    engine::Ref<engine::widgets::Sprite> activeIcon;
    engine::Ref<engine::widgets::Sprite> inactiveIcon;
    engine::Ref<engine::TweenScale> activeIconTween;
    engine::Ref<engine::GameObject> playerPart;
    engine::Ref<engine::GameObject> noPlayerPart;
    engine::Ref<engine::widgets::Button> button;
    engine::Color green{0, 1, 0, 1};
    engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    engine::Color red{1, 0, 0, 1};
    std::int32_t titleId = -1;
    // Whether a tap gives visual feedback (assign mode, free title).
    bool colorFeedback = false;

    void SetShowValues(std::uint32_t id, const WonderTitle& title);
    void SetAssignValues(std::uint32_t id, const WonderTitle& title);
    // The row's tap in the assignment window.
    void AssignTitle();

    // Each bonus as its value, "% " and its translated term, joined by ", ".
    static std::string GettitleBonusesString(const WonderTitle& title);

private:
    void SetCommon(std::uint32_t id, const WonderTitle& title);
    void SetPlayer(const WonderTitle& title);
};

}  // namespace zolt
