// `QuestDisplay`: one city-quest row of the city quests window or the main screen. A tap on the
// row keeps its quest in `activeQuest` before the quest details window opens, which shows that
// quest. Main thread only.
#pragma once

#include "engine/Component.h"

#include <memory>

namespace zolt {

class CityQuest;

class QuestDisplay : public engine::Component {
public:
    // The quest of the row tapped last; none before the first tap.
    static inline std::shared_ptr<CityQuest> activeQuest;
};

}  // namespace zolt
