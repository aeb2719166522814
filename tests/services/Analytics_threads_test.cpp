// The analytics front and the service manager across threads: events logged from many threads
// while the main thread runs frames, a front destroyed while other threads log, and the
// readiness answer and tokens arriving on a service thread while the main thread reads them.
#include "services/FirebaseManager.h"
#include "services/MetricsManager.h"

#include "engine/Object.h"
#include "services/support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zolt {
namespace {

using engine::Object;
using engine::sdk::Analytics;
using engine::sdk::AnalyticsMessaging;
using engine::sdk::DependencyStatus;

class AnalyticsThreadsTest : public test::ServicesTest {};

TEST_F(AnalyticsThreadsTest, EventsFromManyThreadsArriveOncePerFrameEachThreadInItsOrder) {
    MakeObject("Metrics").AddComponent<MetricsManager>();
    constexpr int kThreads = 4;
    constexpr int kEach = 25;  // 100 in all: none is refused
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([t, &finished] {
            for (int i = 0; i < kEach; ++i)
                MetricsManager::LogEvent("T" + std::to_string(t), {{"i", std::to_string(i)}});
            ++finished;
        });
    // Frames run while the producers do; a slow thread start only means more frames.
    int frames = 0;
    while ((finished.load() < kThreads || Analytics::Events().size() < kThreads * kEach) &&
           frames < 1'000'000) {
        Step();
        ++frames;
        EXPECT_LE(Analytics::Events().size(), static_cast<std::size_t>(frames));
    }
    for (auto& p : producers) p.join();
    Step(5);

    const auto events = Analytics::Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kThreads * kEach));
    int next[kThreads] = {};
    for (const auto& e : events) {
        const int t = e.name[1] - '0';
        ASSERT_EQ(e.values.at(0).second, std::to_string(next[t])) << e.name;
        ++next[t];
    }
}

TEST_F(AnalyticsThreadsTest, AFrontDestroyedWhileOtherThreadsLogIsNeverReachedAfterwards) {
    auto& object = MakeObject("Metrics");
    object.AddComponent<MetricsManager>();
    std::atomic<bool> stop{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < 3; ++t)
        producers.emplace_back([&stop] {
            while (!stop.load()) MetricsManager::LogEvent("BURST");
        });
    Step(3);
    Object::Destroy(&object);
    Step(3);
    const std::size_t sent = Analytics::Events().size();
    stop = true;
    for (auto& p : producers) p.join();
    Step(3);
    EXPECT_EQ(Analytics::Events().size(), sent) << "nothing runs once the front is gone";
}

TEST_F(AnalyticsThreadsTest, ReadinessAndTokensFromAServiceThreadArePublishedWhole) {
    AnalyticsMessaging::HoldReadinessAnswers(true);
    FirebaseManager& manager = *MakeObject("Firebase").AddComponent<FirebaseManager>();
    Step();
    std::thread service([] {
        AnalyticsMessaging::AnswerReadiness();
        for (int i = 1; i <= 200; ++i)
            AnalyticsMessaging::DeliverToken("token-" + std::to_string(i));
    });
    std::string last;
    for (int i = 0; i < 100000 && last != "token-200"; ++i) {
        if (manager.FirebaseFinished()) {
            last = manager.Token();
            ASSERT_EQ(last.rfind("token-", 0), 0u) << "a finished manager holds a whole token";
            EXPECT_EQ(manager.Status(), DependencyStatus::Available);
        }
    }
    service.join();
    EXPECT_TRUE(manager.FirebaseFinished());
    EXPECT_EQ(manager.Token(), "token-200");
}

}  // namespace
}  // namespace zolt
