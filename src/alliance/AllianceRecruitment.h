// The set-status routine of the alliance's management and recruitment windows, which run it on
// the hub, so a window closed while the request is out never leaves the interface blocked: blocks
// the interface, sends the recruitment status word ("open", "join" or
// "closed"), and unblocks once the reply (or the code 0 of a closed connection) is in. The reply
// is not examined and the shown alliance keeps its `Status`: the next fetch of the alliance
// brings the new one.
#pragma once

#include "engine/Routine.h"

#include <string>

namespace zolt {

engine::Routine SetAllianceStatusRoutine(std::string status);

}  // namespace zolt
