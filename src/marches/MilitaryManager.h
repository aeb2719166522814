// `MilitaryManager`: the tile actions that the map's tile windows call on the selected tile of
// the map that is shown (`GameManager.activeKingdomTile` in the 2D map, `arActiveKingdomTile` in
// the 3D ones): attack, scout and the rally starts check the tile and the player's state, show
// the refusal when there is one, and otherwise open the troop selection through the hub's gate
// (which wants a free march slot) or the scout modal. Nothing is sent here: the requests belong
// to what opens. Keeps no state; all static; main thread only.
//
// A refusal leaves the tile window and the map as they were. An action that opens a modal over
// the tile window asks the modal stack to reopen the tile's window once the last modal closes
// (`GameManager.ExecuteAfterHideAll` OpenTilePopup), so the player comes back to the tile; the
// peace-shield question drops that, so cancelling it leaves the tile closed.
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace zolt {

class MilitaryManager {
public:
    static void ShowAttackWindow();
    static void StartScout();
    static void ShowRallyWindow();
    static void ShowRallyFortWindow(std::int32_t fortLevel);
    static void ShowReinforceWindow(engine::Vector2 targetCoordinates,
                                    std::uint32_t targetEmbasyCapacity);

    // The scout's steps after the tile and shield checks: the march slot, then the research
    // Military_Scout, then the scout modal (other modals hidden).
    static void ShowScoutModal();
};

}  // namespace zolt
