// `BattleReportEntry`: the report list's row templates and the grid that receives the rows: the
// battle template (attacks, monster hunts), the basic one (every other kind with a row), and the
// invite, event prize, rally and alliance event prize templates. Each copy carries a
// `UIReportMessage`. Set by the scene. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/SceneTemplate.h"

namespace zolt {

namespace engine::widgets {
class Grid;
}

class BattleReportEntry : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate battleTemplate;
    SceneTemplate basicTemplate;
    SceneTemplate inviteTemplate;
    SceneTemplate eventTemplate;
    SceneTemplate rallyTemplate;
    SceneTemplate allianceEventPrizeTemplate;
};

}  // namespace zolt
