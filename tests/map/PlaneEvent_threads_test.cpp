// The AugmentedReality mode's plane event: callbacks added from many threads at once are all
// kept, removals take out exactly theirs, and the component raises the event once as it starts.
#include "engine/GameObject.h"
#include "map/AR/iOSPlaneGeneratorHelper.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace zolt::test {
namespace {

using AR::iOSPlaneGeneratorHelper;

class PlaneEvent : public EngineTest {};

TEST_F(PlaneEvent, SubscriptionsFromManyThreadsAreAllKept) {
    constexpr int kThreads = 8, kEach = 50;
    std::atomic<int> raised{0};
    std::vector<std::vector<iOSPlaneGeneratorHelper::Subscription>> ids(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i)
                    ids[t].push_back(iOSPlaneGeneratorHelper::AddOnPlaneCreated([&] { ++raised; }));
                // Half of them go again, while the others still add.
                for (int i = 0; i < kEach / 2; ++i)
                    iOSPlaneGeneratorHelper::RemoveOnPlaneCreated(ids[t][i]);
            });
    }
    EXPECT_EQ(iOSPlaneGeneratorHelper::OnPlaneCreatedCount(), std::size_t{kThreads * kEach / 2});

    // Started: raised once.
    MakeObject("AR Planes").AddComponent<iOSPlaneGeneratorHelper>();
    Step();
    Step();
    EXPECT_EQ(raised.load(), kThreads * kEach / 2);
    for (const auto& list : ids)
        for (const auto id : list) iOSPlaneGeneratorHelper::RemoveOnPlaneCreated(id);
    EXPECT_EQ(iOSPlaneGeneratorHelper::OnPlaneCreatedCount(), 0u);
    // With no callback, starting raises nothing.
    MakeObject("More Planes").AddComponent<iOSPlaneGeneratorHelper>();
    Step();
    EXPECT_EQ(raised.load(), kThreads * kEach / 2);
}

}  // namespace
}  // namespace zolt::test
