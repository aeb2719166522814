// What the store catalogue asks of the store's later windows, in slots those windows fill when
// the game scene is built (or a test fills). Main thread only. An empty slot does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProductAssetBundle;

class StoreHooks {
public:
    // `UIPromoDisplay.ShowPromoPack(bundleName, pack)`: the full-screen promotion of a pack.
    // Empty: nothing is shown.
    static inline std::function<void(const std::string& bundleName,
                                     std::shared_ptr<IAPStoreProductAssetBundle> pack)>
        ShowPromoPack;

    // Empties every slot (tests).
    static void Reset() { ShowPromoPack = nullptr; }
};

}  // namespace zolt
