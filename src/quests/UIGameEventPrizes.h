// `UIGameEventPrizes`: the event window's block of a scoring part's three point tiers
// (`UIGameEventPrizeDisplay` each) with a closing line below the third. It takes the rows of all
// three tiers at the row height of the second tier's grid, and 375 more. A second after it is
// shown the closing line is tied below the third tier. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "quests/UIGameEventBlock.h"
#include "quests/UIGameEventPrizeDisplay.h"

namespace zolt {

class UIGameEventPrizes : public UIGameEventBlock {
public:
    // What the block takes besides the tiers' rows.
    static constexpr float kFrame = 375;

    engine::Ref<UIGameEventPrizeDisplay> prize1;
    engine::Ref<UIGameEventPrizeDisplay> prize2;
    engine::Ref<UIGameEventPrizeDisplay> prize3;
    engine::Ref<engine::widgets::Label> detailsEndLabel;

    float BlockHeight() const override;
    // The closing line's top and bottom tied to the third tier (top relative 0, absolute -10;
    // bottom absolute -134), applied at once.
    void AnchorDetailsEnd();

protected:
    void OnEnable() override;
};

}  // namespace zolt
