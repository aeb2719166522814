// `KingdomGridHandler`: the 2D map's grid handler. For now its one flag: `refreshOnEnable`, set by
// the view switch when the player goes to the map from the city, asks the handler, the next time
// it is enabled, to rebuild the visible map around its reference point, centre the grid there and
// redraw the kingdom borders, and then to clear the flag. Main thread only.
#pragma once

namespace zolt {

class KingdomGridHandler {
public:
    static bool refreshOnEnable;
};

}  // namespace zolt
