#include "map/MapSlots.h"

#include "map/KingdomGridHandler.h"
#include "ui/UIHooks.h"

namespace zolt {

void MapSlots::Install() {
    UIHooks::SetRefreshMapGrid([] { KingdomGridHandler::refreshOnEnable = true; });
}

}  // namespace zolt
