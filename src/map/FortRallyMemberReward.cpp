#include "map/FortRallyMemberReward.h"

#include "session/RecordField.h"

namespace zolt {

FortRallyMemberReward::FortRallyMemberReward(const engine::Json& node) {
    ReadField(node, "id", ItemId);
    ReadField(node, "amount", ItemAmount);
}

}  // namespace zolt
