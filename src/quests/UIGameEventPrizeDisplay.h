// `UIGameEventPrizeDisplay`: one point tier of a game event's scoring part (three stand in the
// event window's prizes block): "- <points> Points" over a grid of its prize rows
// (`UIGameEventPrizeListing`, from `prizeItemListing`), and a header and status mark that turn
// green with a tick once the tier is reached. Rows are stretched to the block less 20 on either
// side; the last one has no border. Half a second after the block is shown its points label
// settles its anchors once, then follows them only when enabled. Fields are set where the block
// is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "quests/GameEventPrize.h"

namespace zolt {

class UIGameEventPrizeDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> prizePoints;
    engine::Ref<engine::widgets::Grid> rewardsGrid;
    engine::Ref<engine::widgets::Sprite> prizeStatusBackground;
    engine::Ref<engine::widgets::Sprite> prizeStatusIcon;
    engine::Ref<engine::widgets::Sprite> prizeHeader;
    engine::ObjectTemplate prizeItemListing;  // a `UIGameEventPrizeListing`
    engine::Color defaultPrizeHeaderColor{128 / 255.0f, 52 / 255.0f, 24 / 255.0f, 1};
    engine::Color defaultPrizeStatusColor{98 / 255.0f, 47 / 255.0f, 32 / 255.0f, 1};
    engine::Color reachedPrizeHeaderColor{24 / 255.0f, 105 / 255.0f, 14 / 255.0f, 1};
    engine::Color reachedPrizeStatusColor{24 / 255.0f, 81 / 255.0f, 29 / 255.0f, 1};

    // The tier's points and its rows, built anew; `level` (the tier's place) is not shown.
    void Set(const GameEventPrize& prize, int level);
    // A tier the event does not have: no points, no rows.
    void SetEmpty();
    // One row per element of `prizes` (an array; anything else adds none).
    void AddRewards(const engine::JsonPtr& prizes, GameEventPrize::EventPrizeType prizeType);
    void MarkReached();
    void MarkDefault();

protected:
    void OnEnable() override;
};

}  // namespace zolt
