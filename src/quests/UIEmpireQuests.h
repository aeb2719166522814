// `UIEmpireQuests`: the quests window, one page per quest kind (city, daily, alliance, VIP
// quests and daily tasks), of which one shows at a time; `PickQuestsTypes` shows a kind's page
// and titles the window after it. The pages are set by the scene and may be absent; the window
// keeps the page shown last between openings. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
}

class UIEmpireQuests : public engine::Component {
public:
    enum class QuestsType : std::int32_t {
        None = 0,
        CityQuests = 1,
        DailyQuests = 2,
        AllianceQuests = 3,
        VipQuests = 4,
        DailyTasks = 5
    };

    engine::Ref<engine::GameObject> cityQuests;
    engine::Ref<engine::GameObject> dailyQuests;
    engine::Ref<engine::GameObject> dailyTasks;
    engine::Ref<engine::GameObject> allianceQuests;
    engine::Ref<engine::GameObject> vipQuests;
    engine::Ref<engine::widgets::Label> windowTitle;

    // None, or a value outside the kinds, changes nothing.
    void PickQuestsTypes(QuestsType type);
    // A kind's name, as its page's title, tab and quests-menu entry read it; empty for None.
    static std::string KindName(QuestsType type);
};

}  // namespace zolt
