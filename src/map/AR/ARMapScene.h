// `ARMapScene`: the 3D map's objects in the game scene, on the 3D map view
// (`UIComponents.arKingdomView`, shown by the view switch in the 3D modes): one object with the
// controller, the grid, the pool (whose empty-tile template is the 3D tile, beside one template
// per model the tiles carry), the cell subscription and the flag and indicator helper
// (`ARHelper`, its assets empty until the scene's art fills them), in that order, so that an
// opening centres the map before the subscription reads it, then the finger drag
// (`MapTouchModule`); under it the fixed perspective camera looking down on the map, the map container (scale 1)
// holding the map parent that scrolls, and the container of parked objects. Everything is on
// the "ARStuff" layer. The controller rebuilds around the castle when first shown; each switch to
// the map resubscribes through the view switch's slot (MapSlots). Main thread only.
#pragma once

namespace zolt {
class GameManager;
}

namespace zolt::AR {

class ARMapScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt::AR
