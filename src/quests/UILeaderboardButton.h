// `UILeaderboardButton`: one board's button on the rankings overview: the board's leader and
// value (filled by `UILeaderboards.UpdateViews`); a click opens the board's detail window and asks
// for its rows. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "quests/LeaderboardRows.h"

#include <string_view>

namespace zolt {

class UILeaderboardButton : public engine::Component {
public:
    using LeaderboardActionType = zolt::LeaderboardActionType;
    using LeaderboardRequestFor = zolt::LeaderboardRequestFor;

    LeaderboardActionType leaderboardActionType = LeaderboardActionType::Power;
    LeaderboardRequestFor leaderboardRequestFor = LeaderboardRequestFor::Kingdom;
    engine::Ref<engine::widgets::Label> leaderName;
    engine::Ref<engine::widgets::Label> valueLabel;
    engine::Ref<engine::widgets::Panel> window;  // the detail window it opens

    // The server's name of this button's board (empty for a pair that names none).
    std::string_view TypeName() const {
        return LeaderboardRows::TypeName(leaderboardRequestFor, leaderboardActionType);
    }
    // After the end of the frame: the detail window's board set from this button, the window
    // shown, and the board asked for.
    void OnClick();
};

}  // namespace zolt
