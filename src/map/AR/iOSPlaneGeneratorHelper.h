// `iOSPlaneGeneratorHelper`: what is left of surface detection in the AugmentedReality mode, which
// shows the Normal3D map as it is: no surface is detected and nothing is placed. Its one trace is
// the plane event, raised once when the component starts, when anything listens (nothing in the
// game does). Adding and removing a callback swap in a new list by compare-and-swap, retried
// until no other thread changed it in between, so no subscription from any thread is lost. A
// replaced list is kept (linked from its successor), so a reader on another thread never sees
// one freed; subscriptions are rare, and the lists stay small.
#pragma once

#include "engine/Component.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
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
    struct List {
        std::vector<std::pair<Subscription, Callback>> entries;
        std::unique_ptr<const List> replaced;
    };
    // Swaps in `next`, built from the list it replaces by `build`; false: nothing to change.
    template <typename Build>
    static void Swap(Build build);
    static inline std::atomic<const List*> onPlaneCreated{nullptr};
    static inline std::atomic<Subscription> nextId{1};
};

}  // namespace zolt::AR
