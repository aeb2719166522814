/*
 * Fills a reward from its JSON node; missing keys keep the header's defaults.
 */
#include "map/FortRallyMemberReward.h"

#include "engine/RecordField.h"

namespace zolt {

FortRallyMemberReward::FortRallyMemberReward(const engine::Json& node) {
    ReadField(node, "id", ItemId);
    ReadField(node, "amount", ItemAmount);
}

}  // namespace zolt
