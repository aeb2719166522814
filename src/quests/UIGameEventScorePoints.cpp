/*
 * Measures the block by its rows: 5 rows of 60 take 5 * 60 + 140 = 440.
 */
#include "quests/UIGameEventScorePoints.h"

#include "engine/GameObject.h"

namespace zolt {

float UIGameEventScorePoints::BlockHeight() const {
    if (!grid) return kFrame;
    return grid->cellHeight() * static_cast<float>(grid->gameObject().childCount()) + kFrame;
}

}  // namespace zolt
