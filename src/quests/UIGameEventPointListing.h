// `UIGameEventPointListing`: one action that earns event points, in the event window's score
// points block and the how-it-works window: the action's text (the term "Event" + the action, or
// "KvkEvent" + the action in a kingdom kill event, with "{Amount}" as 1; the term's own name,
// escaped, when it has no text) and its points. Its points caption is upper-cased once when the
// row starts. Fields are set where the row template is built; main thread only.
#pragma once

#include "data/SpecialEventType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class UIGameEventPointListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> pointEventTitle;
    engine::Ref<engine::widgets::Label> pointsNeeded;
    engine::Ref<engine::widgets::Label> pointsText;

    // `specialEventType` is not used: seasonal events earn points by the same actions.
    void Set(std::string_view pointEvent, std::int32_t points, bool isKvkKillEvent,
             SpecialEventType specialEventType = SpecialEventType::None);

protected:
    void Start() override;
};

}  // namespace zolt
