/*
 * Adds up the player's teleports by kind and turns the sums into the line each tile window shows.
 * Counting and wording are separate steps: a window passes the result of the count to one of the
 * two text methods, which share one choice of kind and differ in markup. The target test stands
 * apart from the counts, so a reachable tile passes even when no teleport is owned.
 */
#include "map/TeleportCountLine.h"

#include "core/Game.h"
#include "items/ItemTeleport.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "ui/ScriptLocalization.h"

#include <memory>

namespace zolt {

// Amounts add up over stacks: beginner stacks of 3 and 2 give 5. Both sums stay 0 while the game
// has no item handler.
TeleportCountLine::Counts TeleportCountLine::Count() {
    Counts counts;
    const auto& items = Game::Instance().Items;
    if (!items) return counts;
    for (const auto& item : items->GetMyItems(ItemsHandler::ItemCategory::Special)) {
        const auto* teleport = dynamic_cast<const ItemTeleport*>(item.get());
        if (!teleport) continue;
        if (teleport->TeleportType() == ItemTeleport::Type::Beginner)
            counts.beginner += teleport->Amount;
        else if (teleport->TeleportType() == ItemTeleport::Type::Advanced)
            counts.advanced += teleport->Amount;
    }
    return counts;
}

namespace {

// The count and kind shown, empty when the player owns neither kind.
std::string CountAndKind(const TeleportCountLine::Counts& counts) {
    // Beginner wins whenever there is one: 2 beginner and 7 advanced show only the 2.
    if (counts.beginner >= 1)
        return std::to_string(counts.beginner) + " x " + ScriptLocalization::BeginnerTeleport();
    if (counts.advanced >= 1)
        return std::to_string(counts.advanced) + " x " + ScriptLocalization::AdvancedTeleport();
    return {};
}

}  // namespace

std::string TeleportCountLine::TerrainText(const Counts& counts) {
    const std::string shown = CountAndKind(counts);
    return ScriptLocalization::NumberOfTeleportsAvailable() + ": " +
           (shown.empty() ? std::string("0") : shown);
}

std::string TeleportCountLine::ForestText(const Counts& counts) {
    const std::string shown = CountAndKind(counts);
    // The closing [-] ends the value's colour, so text appended later does not take it on.
    return "[b]" + ScriptLocalization::NumberOfTeleportsAvailable() + ": [/b][FFFFAAFF]" +
           (shown.empty() ? std::string(": 0 ") : shown) + "[-]";
}

bool TeleportCountLine::CanTeleportTo(const MapCacheResource* record) {
    if (!record) return false;
    const engine::Vector2 at = record->GridPosition();
    return !KingdomsHandler::IsOnKingdomBorder(at) && KingdomsHandler::IsKingdomDefined(at);
}

}  // namespace zolt
