// `UIGameEventAllianceMemberDisplay`: one alliance member's event points, in the event window's
// best-members block and the members window: the name (shown as written) and the points, and a
// mail button that opens the compose view addressed to the member. Fields are set where the row
// template is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <string>

namespace zolt {

class UIGameEventAllianceMemberDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> memberName;
    engine::Ref<engine::widgets::Label> points;
    engine::Ref<engine::widgets::Button> mailButton;
    engine::Ref<engine::widgets::Sprite> border;
    std::string userName;
    std::int32_t userId = 0;

    // From a member element {"id", "name", "points"}; missing keys keep their defaults.
    void Set(const engine::Json& member);
    // The mail window's compose view addressed to the member, the window history cleared.
    void ComposeMessage();

protected:
    void Start() override;
};

}  // namespace zolt
