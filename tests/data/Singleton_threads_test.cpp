// Reads of a start-scene manager's Instance from other threads, as the reply and push code makes
// them: the registered copy when there is one, null with the error line when there is none.
#include "data/ZOLT/Singleton.h"

#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace zolt::singleton_threads_test {

class Session : public ZOLT::Singleton<Session> {};

using SessionThreadsTest = test::EngineTest;

TEST_F(SessionThreadsTest, OtherThreadsReadTheRegisteredStartManagerWithoutSearching) {
    engine::LogCapture log;
    std::thread([] { EXPECT_EQ(Session::Instance(), nullptr); }).join();
    EXPECT_EQ(log.Count("An instance of zolt::singleton_threads_test::Session is needed"), 1u);

    Session* session = MakeObject("Session").AddComponent<Session>();
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t)
        readers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i)
                if (Session::Instance() != session) ++wrong;
        });
    for (int i = 0; i < 50; ++i) Step();
    for (auto& r : readers) r.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace zolt::singleton_threads_test
