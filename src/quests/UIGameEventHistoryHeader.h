// `UIGameEventHistoryHeader`: the title line of one finished event in the event history (and of a
// ranking's section inside it): the title and, when both dates are given, "start - finish".
// Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <optional>
#include <string>

namespace zolt {

class UIGameEventHistoryHeader : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> date;

    // Without both dates the date label keeps its text. In a right-to-left language the date
    // label's text, new or kept, then gets the right-to-left fix (lines of 40).
    void Set(const std::string& _title, const std::optional<std::string>& _startDate,
             const std::optional<std::string>& _endDate);
};

}  // namespace zolt
