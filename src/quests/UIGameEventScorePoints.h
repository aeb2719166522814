// `UIGameEventScorePoints`: the event window's block of the actions that earn points: one row per
// action in its grid (rows from `rowTemplate`, filled by the window); it takes the grid's rows
// and 140 more. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "quests/UIGameEventBlock.h"

namespace zolt {

class UIGameEventScorePoints : public UIGameEventBlock {
public:
    // What the block takes besides its rows.
    static constexpr float kFrame = 140;

    engine::ObjectTemplate rowTemplate;  // a `UIGameEventPointListing`
    engine::Ref<engine::widgets::Grid> grid;

    float BlockHeight() const override;
};

}  // namespace zolt
