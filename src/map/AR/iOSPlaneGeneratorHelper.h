// `iOSPlaneGeneratorHelper`: what is left of surface detection in the AugmentedReality mode, which
// shows the Normal3D map as it is: no surface is detected and nothing is placed. Its one trace is
// the plane event, raised once when the component starts, when anything listens (nothing in the
// game does). Callbacks may be added and removed from any thread; raising calls a copy of the
// list taken under the lock, so a callback may subscribe or unsubscribe without deadlock.
#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace zolt::AR {

class iOSPlaneGeneratorHelper : public engine::Component {
public:
    using Callback = std::function<void()>;
    using Subscription = std::uint64_t;

    // Any thread. The id removes it again.
    static Subscription AddOnPlaneCreated(Callback callback);
    static void RemoveOnPlaneCreated(Subscription id);
    static std::size_t OnPlaneCreatedCount();
    // Every callback of the list as it is now, in the order added.
    static void RaiseOnPlaneCreated();

protected:
    void Start() override;

private:
    static inline std::mutex mutex_;
    static inline std::vector<std::pair<Subscription, Callback>> onPlaneCreated_;
    static inline Subscription nextId_ = 1;
};

}  // namespace zolt::AR
