// `UIGameEventHistoryHeaderKvK`: the title line of a finished kingdom-against-kingdom event: the
// header's title and dates, the two kingdoms' line and the winner's mark on one of them. Fields
// are set where the scene is built; main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "quests/UIGameEventHistoryHeader.h"

#include <optional>
#include <string>

namespace zolt {

class UIGameEventHistoryHeaderKvK : public UIGameEventHistoryHeader {
public:
    engine::Ref<engine::widgets::Label> kingdomVsKingdomLabel;
    engine::Ref<engine::GameObject> kingdom1Win;
    engine::Ref<engine::GameObject> kingdom2Win;

    void Set(const std::string& _title, const std::optional<std::string>& _startDate,
             const std::optional<std::string>& _endDate, const std::string& kingdomVsKingdom,
             bool firstIsWinner);
};

}  // namespace zolt
