// `UILeaderboards`: the rankings overview: one `UILeaderboardButton` per board under the players'
// and the alliances' containers, each with its board's leader. Shown, it asks for the leaders
// (`GameManager.GetLeaderboardsLeaders`) and follows `GameManager.UpdateLeaderboardsLeaders`
// until hidden. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

namespace engine {
class Json;
}

class UILeaderboards : public engine::Component {
public:
    engine::Ref<engine::GameObject> kingdomViewGrid;
    engine::Ref<engine::GameObject> allianceViewGrid;

    // Every button (hidden ones too) cleared, then given its board's leader from `node` (one
    // {"name", "allianceAcronym", "value"} per type name): the shown name, escaped, when not
    // empty, and the value when above 0.
    void UpdateViews(const engine::Json& node);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
