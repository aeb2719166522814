/*
 * Runs eight threads at once against the plain and the secure preference stores, and against the
 * creation of a single private file. Threads write to keys of their own while sharing the stores,
 * so the expected values are exact although the order of the calls is not.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Preferences.h"
#include "engine/PrivateFile.h"
#include "engine/SecurePreferences.h"
#include "engine/support/TempFolder.h"

using namespace zolt::engine;
using zolt::test::TempFolder;

namespace {
constexpr int kThreads = 8;
// Must be a multiple of the 5 keys used per thread, or the expected last values are wrong: with 42
// rounds key 0 would end at 40, not 37.
constexpr int kRounds = 40;
}  // namespace

TEST(PreferencesThreads, ReadersWritersAndSavesFromManyThreadsLoseNothing) {
    TempFolder dir;
    PreferenceStore plain;
    SecurePreferenceStore secure;
    ASSERT_TRUE(plain.Open(dir.path()));
    ASSERT_TRUE(secure.Open(dir.path()));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                std::string key = "t" + std::to_string(t) + "." + std::to_string(i % 5);
                plain.SetInt(key, i);
                secure.SetString(key, std::to_string(i));
                // No other thread writes this key, so the value just set must come back even while
                // others write and save.
                EXPECT_EQ(plain.GetInt(key, -1), i);
                EXPECT_EQ(secure.GetString(key), std::to_string(i));
                plain.HasKey("t0.0");
                // Saves fall on rounds 0, 10, 20 and 30; what is written after the last one
                // reaches the file through Close.
                if (i % 10 == 0) {
                    EXPECT_TRUE(plain.Save());
                    EXPECT_TRUE(secure.Save());
                }
            }
        });
    for (auto& th : threads) th.join();
    plain.Close();
    secure.Close();

    ASSERT_TRUE(plain.Open(dir.path()));
    ASSERT_TRUE(secure.Open(dir.path()));
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < 5; ++k) {
            std::string key = "t" + std::to_string(t) + "." + std::to_string(k);
            int last = kRounds - 5 + k;  // the last i with i % 5 == k
            EXPECT_EQ(plain.GetInt(key, -1), last) << key;
            EXPECT_EQ(secure.GetString(key), std::to_string(last)) << key;
        }
}

TEST(PreferencesThreads, CreatorsRacingForOneFileAgreeOnIt) {
    TempFolder dir;
    std::filesystem::path file = dir / "key";
    // Sized before the threads start, so each writes its own element and needs no lock.
    std::vector<PrivateFile::Created> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&, t] { results[t] = PrivateFile::CreateOnce(file, "writer " + std::to_string(t)); });
    for (auto& th : threads) th.join();
    int winner = -1;
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_NE(results[t], PrivateFile::Created::Failed);
        if (results[t] == PrivateFile::Created::New) {
            EXPECT_EQ(winner, -1) << "two creators both won";
            winner = t;
        }
    }
    ASSERT_NE(winner, -1);
    // The content must be the winner's, which shows that no loser wrote over it.
    EXPECT_EQ(PrivateFile::Read(file, 100).bytes, "writer " + std::to_string(winner));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
