/*
 * Checks that a ReplayValue hands a new main-thread subscriber only its latest value, and that
 * deliveries wait in the inbox until Step runs a frame. A Subscription object holds the
 * registration: unsubscribing or destroying it ends delivery.
 */
#include "engine/ReplayValue.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

TEST_F(EngineTest, ALateMainThreadSubscriberGetsTheLastValueThroughTheInbox) {
    ReplayValue<std::string> userData;
    std::vector<std::string> early, late;
    Subscription first = userData.Subscribe(Scheduler::MainThread,
                                            [&early](const std::string& v) { early.push_back(v); });
    Step();
    EXPECT_TRUE(early.empty()) << "no value yet, nothing to replay";
    EXPECT_FALSE(userData.Get());

    userData.Set("a");
    userData.Set("b");
    EXPECT_TRUE(early.empty()) << "delivered by the inbox, not inside Set";
    Subscription second = userData.Subscribe(Scheduler::MainThread,
                                             [&late](const std::string& v) { late.push_back(v); });
    EXPECT_TRUE(late.empty());
    Step();
    EXPECT_EQ(early, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(late, (std::vector<std::string>{"b"}));
    EXPECT_EQ(userData.Get(), "b");

    first.Unsubscribe();
    userData.Set("c");
    {
        // Set("c") has already queued a delivery for this subscriber. Moving the handle into a
        // scope that closes ends it between the queueing and the Step that would deliver.
        Subscription dropped = std::move(second);
    }  // ends when dropped, even with a delivery already queued
    Step();
    EXPECT_EQ(early.size(), 2u);
    EXPECT_EQ(late, (std::vector<std::string>{"b"}));
}
