// `UIQuestsTypePicker`: on a page button of the quests window; its click shows the page of its
// kind on the hub's quests window. Main thread only.
#pragma once

#include "engine/Component.h"
#include "quests/UIEmpireQuests.h"

namespace zolt {

class UIQuestsTypePicker : public engine::Component {
public:
    UIEmpireQuests::QuestsType QuestType = UIEmpireQuests::QuestsType::None;

    void OnClick();
};

}  // namespace zolt
