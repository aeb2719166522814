/*
 * Turns a quest kind into its localized name and switches the window to that kind's page, setting
 * the title from the same lookup.
 */
#include "quests/UIEmpireQuests.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

std::string UIEmpireQuests::KindName(QuestsType type) {
    switch (type) {
        case QuestsType::CityQuests:
            return ScriptLocalization::CityQuests();
        case QuestsType::DailyQuests:
            return ScriptLocalization::DailyQuests();
        case QuestsType::AllianceQuests:
            return ScriptLocalization::AllianceQuests();
        case QuestsType::VipQuests:
            return ScriptLocalization::VipQuests();
        case QuestsType::DailyTasks:
            return ScriptLocalization::DailyTasksMenu();
        default:
            return {};
    }
}

void UIEmpireQuests::PickQuestsTypes(QuestsType type) {
    // This check relies on `CityQuests` being the lowest kind and `DailyTasks` the highest. A kind
    // added past either end needs this range widened, a case in `KindName` and a `show` call
    // below.
    if (type < QuestsType::CityQuests || type > QuestsType::DailyTasks) return;
    const std::string title = KindName(type);
    const auto show = [](const engine::Ref<engine::GameObject>& page, bool shown) {
        if (page) page->SetActive(shown);
    };
    // Every page is set from the same comparison, so a pick also hides the page shown before:
    // `VipQuests` turns four pages off and one on.
    show(cityQuests, type == QuestsType::CityQuests);
    show(dailyQuests, type == QuestsType::DailyQuests);
    show(allianceQuests, type == QuestsType::AllianceQuests);
    show(vipQuests, type == QuestsType::VipQuests);
    show(dailyTasks, type == QuestsType::DailyTasks);
    if (windowTitle) windowTitle->SetText(title);
}

}  // namespace zolt
