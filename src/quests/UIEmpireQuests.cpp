#include "quests/UIEmpireQuests.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

void UIEmpireQuests::PickQuestsTypes(QuestsType type) {
    std::string title;
    switch (type) {
        case QuestsType::CityQuests:
            title = ScriptLocalization::CityQuests();
            break;
        case QuestsType::DailyQuests:
            title = ScriptLocalization::DailyQuests();
            break;
        case QuestsType::AllianceQuests:
            title = ScriptLocalization::AllianceQuests();
            break;
        case QuestsType::VipQuests:
            title = ScriptLocalization::VipQuests();
            break;
        case QuestsType::DailyTasks:
            title = ScriptLocalization::DailyTasksMenu();
            break;
        default:
            return;
    }
    const auto show = [](const engine::Ref<engine::GameObject>& page, bool shown) {
        if (page) page->SetActive(shown);
    };
    show(cityQuests, type == QuestsType::CityQuests);
    show(dailyQuests, type == QuestsType::DailyQuests);
    show(allianceQuests, type == QuestsType::AllianceQuests);
    show(vipQuests, type == QuestsType::VipQuests);
    show(dailyTasks, type == QuestsType::DailyTasks);
    if (windowTitle) windowTitle->SetText(title);
}

}  // namespace zolt
