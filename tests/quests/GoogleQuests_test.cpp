// The game-services quests without a server: a request that was never answered (code 0) is a
// failure, logged, and shows nothing.
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "data/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class GoogleQuestsTest : public PushTest {
protected:
    GoogleQuestsTest() {
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string&, bool) { dialogs.push_back(title); };
        HubHooks::BlockUI = [this] { ++blocks; };
    }
    std::vector<std::string> dialogs;
    int blocks = 0;
};

TEST_F(GoogleQuestsTest, NoAnswerIsAFailureThatShowsNothing) {
    hub->StartGoogleQuest("q1", "e1", kZeroDateTime, kZeroDateTime, 3);
    hub->ClaimGoogleQuestReward("q1");
    Step(2);
    EXPECT_EQ(log.Count("FAILED GOOGLE QUEST START; CODE:0"), 1u);
    EXPECT_EQ(log.Count("----- MESSAGE: "), 0u);  // no reply, no message
    EXPECT_EQ(log.Count("FAILED GOOGLE QUEST CLAIM REWARD"), 1u);
    EXPECT_EQ(log.Count("SUCCESFUL"), 0u);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(blocks, 0);
}

}  // namespace
}  // namespace zolt::test
