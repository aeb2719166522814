// `UILeaderboardDetails`: the ranked rows of one board and the player's own place. The board is
// class-wide (`typeOfLeaderboard`, `levelOfLeaderboard`), set by the button that opens the window.
// Shown, it titles itself and follows `GameManager.UpdateLeaderboardDetails`: each list replaces
// the rows (a second reply while open never stacks a second list below the first). Hidden, it
// lets go and, unless the game is quitting, empties the list. Fields are set where the scene is
// built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "quests/LeaderboardRows.h"

#include <vector>

namespace zolt {

class AllianceMember;

class UILeaderboardDetails : public engine::Component {
public:
    static inline LeaderboardActionType typeOfLeaderboard = LeaderboardActionType::Power;
    static inline LeaderboardRequestFor levelOfLeaderboard = LeaderboardRequestFor::Kingdom;

    engine::Ref<engine::widgets::Label> pageTitle;
    engine::Ref<engine::widgets::Label> myRankLabel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    engine::ObjectTemplate rowTemplate;  // a row with a `UIMemberStatsItem`

    // The rows of value 1 and more, in list order, backgrounds alternating 0.2 and 0.1; the
    // player's own row coloured, its place in the own-rank label (the last such row's).
    void UpdateDisplay(const std::vector<AllianceMember>& list);
    engine::GameObject* AddRow(const engine::ObjectTemplate& rowTemplate);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
