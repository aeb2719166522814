// The castle's teleport to a map tile. Its routine comes with the map's teleport flow; until
// then the item use that hands a teleport over reaches this stand-in.
#include "core/GameManager.h"
#include "engine/Log.h"
#include "items/ItemTeleport.h"

namespace zolt {

void GameManager::StartTeleport(std::shared_ptr<ItemTeleport> itemTeleport) {
    (void)itemTeleport;
    engine::NotBuiltYet("GameManager::StartTeleport");
}

}  // namespace zolt
