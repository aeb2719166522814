/*
 * Reads one prize tier from JSON, taking the item list before the gift list and keeping it as an
 * alias into the shared document.
 */
#include "quests/GameEventPrize.h"

#include "engine/RecordField.h"

namespace zolt {

GameEventPrize::GameEventPrize(const engine::JsonPtr& json) {
    if (!json) return;
    ReadField(*json, "pointsNeeded", PointsNeeded);
    if (const engine::Json* items = json->Find("items")) {
        Items = engine::JsonPtr(json, items);
    } else if (const engine::Json* gifts = json->Find("gifts")) {
        PrizeType = EventPrizeType::Gift;
        Items = engine::JsonPtr(json, gifts);
    }
}

}  // namespace zolt
