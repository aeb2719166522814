// The account state: what counts as signed in, and the reset before every login.
#include "account/AccountManager.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

// AccountManager keeps its state in statics that outlive a test, so the fixture resets it on both
// sides: each test starts signed out, whatever ran before, and leaves nothing for the next one in
// the same process.
class AccountManagerTest : public ::testing::Test {
protected:
    AccountManagerTest() { AccountManager::ResetData(); }
    ~AccountManagerTest() override { AccountManager::ResetData(); }
};

TEST_F(AccountManagerTest, SignedInWithEitherLinkOrAnEmailAddressOnRecord) {
    struct Case {
        bool fb;
        bool gp;
        const char* email;
        bool loggedIn;
    };
    const Case cases[] = {
        {false, false, "", false},
        {true, false, "", true},
        {false, true, "", true},
        {false, false, "ana@example.com", true},
        {true, true, "ana@example.com", true},
    };
    for (const Case& c : cases) {
        // With an argument the call sets the link, without one it reads it. All three inputs are
        // written in every round, so no case inherits from the previous one and the loop needs no
        // reset.
        AccountManager::IsFbAuthentificated(c.fb);
        AccountManager::IsGPAuthentificated(c.gp);
        AccountManager::accountEmail = c.email;
        EXPECT_EQ(AccountManager::IsLoggedIn(), c.loggedIn)
            << c.fb << " " << c.gp << " '" << c.email << "'";
    }
}

TEST_F(AccountManagerTest, ResetDataEmptiesTheAddressAndClearsBothLinks) {
    AccountManager::IsFbAuthentificated(true);
    AccountManager::IsGPAuthentificated(true);
    AccountManager::accountEmail = "ana@example.com";
    AccountManager::ResetData();
    EXPECT_FALSE(AccountManager::IsFbAuthentificated());
    EXPECT_FALSE(AccountManager::IsGPAuthentificated());
    EXPECT_EQ(AccountManager::accountEmail, "");
    EXPECT_FALSE(AccountManager::IsLoggedIn());
}

}  // namespace
}  // namespace zolt
