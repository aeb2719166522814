// `UIJoinAllianceItem`: one alliance of the join list: its title, leader, power, member count,
// gift level and flag, with a join button for an "open" alliance and an apply button for a
// "join" one (a "closed" alliance offers neither). The names are the server's text, escaped for
// the labels' markup. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class Alliance;

class UIJoinAllianceItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> leaderLabel;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> detailsLabel;
    engine::Ref<engine::widgets::Sprite> flagSprite;
    engine::Ref<engine::widgets::Sprite> iconSprite;
    engine::Ref<engine::widgets::Button> joinButton;
    engine::Ref<engine::widgets::Button> applyButton;

    std::int32_t allianceID = 0;

    void SetAlliance(const std::string& leaderName, const std::string& allianceName,
                     const std::string& allianceAcronym, std::int32_t allianceId,
                     const std::string& iconName, const Alliance& alliance);
    void JoinAlliance();
    void ApplyToAlliance();
};

}  // namespace zolt
