// The hub's mail operations. The compose view comes with the mail window; until then the
// windows that offer to write a mail reach this stand-in.
#include "comms/DestinationUser.h"
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

void GameManager::ComposeMessage(DestinationUser destinationUser, bool showClean) {
    (void)destinationUser;
    (void)showClean;
    engine::NotBuiltYet("GameManager::ComposeMessage");
}

}  // namespace zolt
