// The change events: identity of callbacks (added twice, removed twice), order, changes made during
// a raise, the one-shot events and the hub's two refresh hooks.
#include "core/ChangeEvent.h"
#include "core/GameManager.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using zolt::ChangeEvent;
using zolt::Delegate;
using zolt::GameManager;
using zolt::engine::LogCapture;

// A plain subscriber, not an engine component. OnOther records the negated value, so the list in
// seen tells which of the two handlers ran.
struct Window {
    std::vector<int> seen;
    int refreshes = 0;
    void OnCount(int value) { seen.push_back(value); }
    void OnOther(int value) { seen.push_back(-value); }
    void Refresh() { ++refreshes; }
};

// Shared by the free function and the lambda of the add and remove test, so it has to be set back
// to 0 for each case.
int freeCalls = 0;
void OnCountFree(int) {
    ++freeCalls;
}

// A shown window that follows an event while it is enabled.
int shownCalls = 0;
class ShownWindow final : public zolt::engine::Component {
public:
    static inline ChangeEvent<int> Changed;
    // Counts in a global because the test reads the result after the component has been freed.
    void OnCount(int) { ++shownCalls; }

protected:
    // Add and Remove must name the same object and member, or the subscription would outlast the
    // disable step.
    void OnEnable() override { Changed.Add(this, &ShownWindow::OnCount); }
    void OnDisable() override { Changed.Remove(this, &ShownWindow::OnCount); }
};

TEST(ChangeEventTest, AWindowFreedWithoutItsDisableStepIsNotCalled) {
    shownCalls = 0;
    {
        // Held in an optional so that the whole scene can be destroyed between the two raises
        // while the static event lives on.
        std::optional<zolt::test::FreshApp> scene(std::in_place);  // torn down silently
        zolt::engine::GameObject::Create("Window").AddComponent<ShownWindow>();
        ShownWindow::Changed.Raise(1);
        EXPECT_EQ(shownCalls, 1);
        scene.reset();
        EXPECT_TRUE(ShownWindow::Changed.HasSubscribers());  // it never unsubscribed
        // The dead window is still listed, yet the raise must pass over it: shownCalls stays at 1.
        ShownWindow::Changed.Raise(2);
    }
    EXPECT_EQ(shownCalls, 1);
    // The event is static, so the stale entry would otherwise remain after this test.
    ShownWindow::Changed.RemoveAll();
}

// Subscriptions are counted, not merged: two adds and one remove leave one call per raise. A
// remove without a matching add changes nothing, so the count does not drop below zero and a later
// add would not be swallowed.
TEST(ChangeEventTest, EachAddIsOneCallPerRaiseAndEachRemoveTakesOneAway) {
    struct Case {
        const char* name;
        int adds;
        int removes;
        int callsPerRaise;
    };
    const Case cases[] = {
        {"never added", 0, 0, 0},
        {"added once", 1, 0, 1},
        {"added twice", 2, 0, 2},
        {"added twice, removed once", 2, 1, 1},
        {"added twice, removed twice", 2, 2, 0},
        {"removed without being added", 0, 1, 0},
        {"removed more often than added", 1, 3, 0},
    };
    // The three ways to name a callback must all follow the rule.
    const auto lambda = Delegate<int>::From([](int) { ++freeCalls; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        ChangeEvent<int> byMember, byFunction, byLambda;
        freeCalls = 0;
        for (int i = 0; i < c.adds; ++i) {
            byMember.Add(&window, &Window::OnCount);
            byFunction.Add(&OnCountFree);
            // The same delegate object is used for each add and remove, because a second From
            // would have another identity even with identical code.
            byLambda.Add(lambda);
        }
        for (int i = 0; i < c.removes; ++i) {
            byMember.Remove(&window, &Window::OnCount);
            byFunction.Remove(&OnCountFree);
            byLambda.Remove(lambda);
        }
        byMember.Raise(7);
        byFunction.Raise(7);
        byLambda.Raise(7);
        EXPECT_EQ(static_cast<int>(window.seen.size()), c.callsPerRaise);
        // The function and the lambda both add to freeCalls, hence twice the calls of one event.
        EXPECT_EQ(freeCalls, 2 * c.callsPerRaise);
        EXPECT_EQ(byMember.HasSubscribers(), c.callsPerRaise > 0);
    }
}

TEST(ChangeEventTest, OnlyTheSameObjectAndMemberOrTheSameDelegateIsRemoved) {
    Window a, b;
    ChangeEvent<int> event;
    event.Add(&a, &Window::OnCount);
    event.Add(&a, &Window::OnOther);
    event.Add(&b, &Window::OnCount);
    // The factor of 10 marks this call in a.seen, apart from the direct subscription of the same
    // object.
    event.Add(Delegate<int>::From([&a](int v) { a.OnCount(v * 10); }));

    event.Remove(&b, &Window::OnOther);                                // never added
    event.Remove(Delegate<int>::From([&a](int v) { a.OnCount(v); }));  // another identity
    event.Remove(&a, &Window::OnOther);
    // Only the third remove matches, so a gets 2 directly and 20 through the lambda, and b gets 2.
    // Had OnOther stayed, -2 would stand between a's two values.
    event.Raise(2);
    EXPECT_EQ(a.seen, (std::vector<int>{2, 20}));
    EXPECT_EQ(b.seen, std::vector<int>{2});
    EXPECT_EQ(event.SubscriberCount(), 3u);
}

TEST(ChangeEventTest, CallbacksRunInTheOrderTheyWereAddedWithThePayload) {
    std::vector<std::string> order;
    ChangeEvent<const std::string&> event;
    // The name is captured by value since the loop variable is gone when the event is raised; the
    // list is captured by reference to collect all three calls.
    for (const char* name : {"first", "second", "third"})
        event.Add(Delegate<const std::string&>::From(
            [&order, name](const std::string& code) { order.push_back(name + (":" + code)); }));
    event.Raise("FR");
    EXPECT_EQ(order, (std::vector<std::string>{"first:FR", "second:FR", "third:FR"}));
}

// The first raise works on the subscribers it started with: "leaving" still runs after its removal
// and "late" does not run yet. The second raise sees both changes.
TEST(ChangeEventTest, AChangeMadeDuringARaiseTakesEffectFromTheNextRaise) {
    ChangeEvent<> event;
    std::vector<std::string> calls;
    const auto late = Delegate<>::From([&] { calls.push_back("late"); });
    const auto leaving = Delegate<>::From([&] { calls.push_back("leaving"); });
    const auto changer = Delegate<>::From([&] {
        calls.push_back("changer");
        event.Add(late);
        event.Remove(leaving);
    });
    event.Add(changer);
    event.Add(leaving);

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "leaving"}));
    calls.clear();
    // Without this the changer would run again, appearing in the list and adding "late" a second
    // time.
    event.Remove(changer);
    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

// RaiseOnce drops the subscribers it runs but keeps one added meanwhile. The first call runs the
// outer callback, the second runs addedLater, and the third finds nothing, so both counters end at
// 1.
TEST(ChangeEventTest, ARaiseOnceRunsTheSubscribersOnceAndOneAddedMeanwhileWaits) {
    ChangeEvent<> event;
    int first = 0, added = 0;
    const auto addedLater = Delegate<>::From([&] { ++added; });
    event.Add(Delegate<>::From([&] {
        ++first;
        event.Add(addedLater);
    }));
    event.RaiseOnce();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    event.RaiseOnce();
    event.RaiseOnce();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(ChangeEventTest, AnEventWithoutSubscribersDoesNothing) {
    ChangeEvent<std::uint32_t> event;
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(5);
    event.RaiseOnce(5);
    event.RemoveAll();
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

class HubEventTest : public zolt::test::EngineTest {
protected:
    HubEventTest() { Step(); }  // the hub's start empties the queue before its first login
    // The events are static and outlive the fixture, while the callbacks point at windows local to
    // a test, so leftovers must not reach the next one.
    ~HubEventTest() override {
        GameManager::UpdatePlayerItemsViews.RemoveAll();
        GameManager::QueuedUpdates.RemoveAll();
        GameManager::UpdateGoldAmount.RemoveAll();
    }
    // Member initialisers run before the constructor body, so the hub already exists when the
    // constructor takes its first step.
    GameManager& hub = *MakeObject("GameManager").AddComponent<GameManager>();
};

TEST_F(HubEventTest, ARaiseOffTheMainThreadIsRefused) {
    Window window;
    GameManager::UpdateUnreadMessages.Add(&window, &Window::OnCount);
    LogCapture log;
    // The join comes before the checks, so the other thread has finished when the window and the
    // log are read.
    std::thread([] { GameManager::UpdateUnreadMessages.Raise(3); }).join();
    EXPECT_TRUE(window.seen.empty());
    EXPECT_EQ(log.Count("raised off the main thread"), 1u);
    // The refused raise must leave the subscription in place, so the same call on the main thread
    // gets through.
    GameManager::UpdateUnreadMessages.Raise(3);
    EXPECT_EQ(window.seen, std::vector<int>{3});
    GameManager::UpdateUnreadMessages.Remove(&window, &Window::OnCount);
    EXPECT_FALSE(GameManager::UpdateUnreadMessages.HasSubscribers());
}

// The expected numbers are running totals. With two cycles the first push refreshes and keeps the
// view, the second refreshes and drops it, and the third finds no one: 1, 2, 2.
TEST_F(HubEventTest, TheItemViewsRefreshForEachExpectedItemPushAndAreThenDropped) {
    struct Case {
        int refreshCycles;
        std::vector<int> refreshesAfterEachPush;
    };
    const Case cases[] = {
        {1, {1, 1, 1}},  // most items: the next item push only
        {2, {1, 2, 2}},  // a resource pack: the next two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refreshCycles);
        Window window;
        // Subscribes anew for each case, because the pushes of the case before have emptied the
        // event.
        GameManager::UpdatePlayerItemsViews.Add(&window, &Window::Refresh);
        hub.refreshCycles = c.refreshCycles;
        std::vector<int> seen;
        for (std::size_t push = 0; push < c.refreshesAfterEachPush.size(); ++push) {
            hub.CallUpdatePlayerItems();
            seen.push_back(window.refreshes);
        }
        EXPECT_EQ(seen, c.refreshesAfterEachPush);
        EXPECT_FALSE(GameManager::UpdatePlayerItemsViews.HasSubscribers());
    }
}

TEST_F(HubEventTest, AQueuedUpdateRunsOnTheNextResourcePushOnly) {
    Window requirements;
    GameManager::QueuedUpdates.Add(&requirements, &Window::Refresh);
    // The first call runs the update and empties the event, so the two that follow leave the count
    // at 1.
    hub.CallQueuedUpdates();
    hub.CallQueuedUpdates();
    hub.CallQueuedUpdates();
    EXPECT_EQ(requirements.refreshes, 1);
}

TEST_F(HubEventTest, APushTaskRaisesItsEventInTheFrameItRuns) {
    std::vector<std::uint32_t> gold;
    const auto onGold =
        Delegate<std::uint32_t>::From([&gold](std::uint32_t g) { gold.push_back(g); });
    GameManager::UpdateGoldAmount.Add(onGold);
    // Empties the queue first, so that the step below does not also run tasks left over from the
    // setup.
    GameManager::TaskQueue().Clear();
    GameManager::ScheduleTask([] { GameManager::UpdateGoldAmount.Raise(1250); });
    // Scheduling alone must not raise the event; the task waits for the next step.
    EXPECT_TRUE(gold.empty());
    Step();
    EXPECT_EQ(gold, std::vector<std::uint32_t>{1250});
    // The callback holds a reference to the local list, so it is taken off before that list goes
    // away.
    GameManager::UpdateGoldAmount.Remove(onGold);
}

}  // namespace
