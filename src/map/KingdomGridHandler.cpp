#include "map/KingdomGridHandler.h"

namespace zolt {

bool KingdomGridHandler::refreshOnEnable = false;

}  // namespace zolt
