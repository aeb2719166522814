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

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zolt {

class ItemTeleport;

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

    // --- The teleport to the selected tile (MilitaryManagerTeleport.cpp); kingdoms are real ids.
    // The kingdom rule (a beginner teleport, the same kingdom, the way home from abroad, or a kill
    // event's two kingdoms), then the question when marches are coming.
    static void StartTeleport();
    // The marches-out refusal, then the owned item, or the out-of-teleports modal offering the
    // store's advanced teleport for gold. `isSuperWonder` is not read.
    static void ConfirmStartTeleport(std::shared_ptr<ItemTeleport> itemTeleport,
                                     std::int32_t myKingdom, std::int32_t destinationKingdom,
                                     bool isSuperWonder);
    // A beginner crossing while a resource is above `Game.LimitJumpersResources` asks first (and
    // then teleports in full); any other goes to the tile teleport.
    static void ConfirmLimitTeleport(std::int32_t myKingdom, std::int32_t destinationKingdom,
                                     std::shared_ptr<ItemTeleport> itemTeleport, bool buyAndUse);
    // The player's marches, gatherings, active reinforcements and offensive rallies counting as
    // marches: what a teleport would leave behind.
    static std::size_t MarchesOut();
};

}  // namespace zolt
