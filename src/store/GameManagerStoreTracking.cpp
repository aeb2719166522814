// The store-entry tracking of the hub: a background request whose reply nothing reads.
#include "core/GameManager.h"
#include "session/RequestManager.h"

namespace zolt {

void GameManager::LogEnterStoreFromSystemMasage(std::int32_t packId) {
    StartRoutine(RequestManager::Instance().LogEnterStoreFromSystemMessage(packId));
}

}  // namespace zolt
