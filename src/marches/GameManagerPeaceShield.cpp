// The peace shield's effect on the incoming marches. It comes with the incoming-march views;
// until then a used shield reaches this stand-in.
#include "core/GameManager.h"
#include "engine/Log.h"
#include "items/Item.h"

namespace zolt {

void GameManager::AddPieceShield(std::shared_ptr<Item> item) {
    (void)item;
    engine::NotBuiltYet("GameManager::AddPieceShield");
}

}  // namespace zolt
