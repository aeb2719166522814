// `UIScoutModal`: the modal that confirms a scout of the selected map tile (the hub's
// `uiModals.scoutModal`). The tile actions show it through the modal stack; its contents (the
// scout's cost and the send button) are the march windows' own.
#pragma once

#include "engine/Component.h"

namespace zolt {

class UIScoutModal : public engine::Component {};

}  // namespace zolt
