// `GameStorePack`: one entry of the configuration's "storePacksExternalIds": the platform-store
// product id of a pack ("android"), its back-end id and whether the platform store renews it as
// a subscription. The model root keeps the list in `Game.GameStorePacks`, rebuilt by each
// configuration that carries the key; a pack finds its entry by product id. An entry without
// "android" has no product to match and is not made (`Read` skips it). A plain value; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class GameStorePack {
public:
    explicit GameStorePack(const engine::Json& entry);

    // The records of the array in order; elements without "android" (or not objects) skipped.
    static std::vector<std::shared_ptr<GameStorePack>> Read(const engine::Json& array);

    // "[GameStorePack] - externalId: {0}, internalId: {1}, isAutoRenewableSubscription: {2}".
    std::string ToString() const;

    std::string ExternalId;
    std::int32_t InternalId = -1;
    bool IsAutoRenewableSubscription = false;
};

}  // namespace zolt
