// The gold mine's friends and the invitations against the real Pomelo test server (tests/server):
// the friends listed by their cooldowns from the server's sent-gold list, a gift to one friend and
// then to all, a gift that can't be sent at all, and one confirmed invitation logged with its
// tokens and left out of the next list.
#include "account/AccountManager.h"
#include "account/FBUser.h"
#include "account/UIFBFriendListing.h"
#include "account/UIFacebookFriendSelector.h"
#include "account/UIFacebookInviteFriends.h"
#include "account/UIGoldMineWindow.h"
#include "core/GameManager.h"
#include "core/support/GameServerFixture.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/sdk/WebImage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "session/PomeloClient.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Social = engine::sdk::SocialNetwork;

// The canned city's gold mine, and the friend the server lists as gifted 12 hours ago.
constexpr int kGoldMineTile = 44;
constexpr const char* kCoolingFriend = "10156000445566";

class FriendsPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        AccountManager::ResetData();
        Social::Reset();
        engine::sdk::WebImage::Reset();
        Game::Instance().FBUserName = std::nullopt;
    }
    void ConnectLinked() {
        Connect();
        AccountManager::IsFbAuthentificated(true);
        Game::Instance().FBUserName = "Me [Myself]";
    }
    void OpenGoldMine() {
        Social::SetPlayingFriends({{kCoolingFriend, "Carl", "https://pictures.test/c.png", false},
                                   {"f-2", "[i]Dora", "https://pictures.test/d.png", false},
                                   {"f-3", "Abe", "", true}});
        GameManager::activeTileId = kGoldMineTile;
        UIWindow::Show(hub->uiWindows->buildingDetails.get(), true);
        mine = hub->uiScripts->uiGoldMineWindow.get();
        ASSERT_TRUE(mine);
        ASSERT_TRUE(Step([&] { return mine->playingFriendsUIList.size() == 3; }));
        RunFor(0.1);
    }
    void RunFor(double seconds) { app->RunFor(seconds); }
    UIFBFriendListing* Row(const std::string& id) const {
        for (const auto& row : mine->playingFriendsUIList)
            if (row && row->FbUser()->UserId() == id) return row.get();
        return nullptr;
    }
    bool Counting(const std::string& id) const {
        const UIFBFriendListing* row = Row(id);
        return row && row->helpStatus->gameObject().activeSelf() &&
               !row->helpButton->gameObject().activeSelf();
    }
    // The toasts shown, as "title: text".
    std::vector<std::string> Toasts() const {
        std::vector<std::string> shown;
        for (const auto& toast : toasts) shown.push_back(toast.title + ": " + toast.text);
        return shown;
    }

    UIGoldMineWindow* mine = nullptr;
};

TEST_F(FriendsPomeloServer, TheGoldMineListsFriendsByCooldownThenGiftsOneAndAll) {
    ConnectLinked();
    OpenGoldMine();
    EXPECT_EQ(LastBody("city.facebookHandler.getGoldSent"), "{}");
    // Giftable friends first (the grid orders the rows by name); the names as written.
    std::vector<std::string> order;
    for (engine::GameObject* row : mine->playingFriendsDisplay.grid->GetChildList())
        order.push_back(row->name());
    EXPECT_EQ(order, (std::vector<std::string>{"_[i]Dora", "_Abe", "Carl"}));
    EXPECT_EQ(Row("f-2")->userName->text(), "[[]i]Dora");
    EXPECT_TRUE(Counting(kCoolingFriend));
    EXPECT_TRUE(Row(kCoolingFriend)->helpStatus->text().starts_with(
        ScriptLocalization::GiftAgainIn() + "\n1"));
    EXPECT_FALSE(Counting("f-2"));
    EXPECT_TRUE(mine->giftAllButton->isEnabled());
    EXPECT_FALSE(mine->preloader->activeSelf());

    Row("f-2")->helpButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] { return Counting("f-2"); }));
    // The first tick, 0.001 s later (before any frame of another wait).
    app->Step();
    EXPECT_EQ(Row("f-2")->helpStatus->text(), ScriptLocalization::GiftAgainIn() + "\n23:59:59");
    EXPECT_EQ(LastBody("city.facebookHandler.sendGold"),
              R"({"fbUsers":["f-2"],"fbName":"Me [Myself]"})");
    EXPECT_FALSE(Counting("f-3"));
    EXPECT_TRUE(mine->giftAllButton->isEnabled());
    EXPECT_EQ(Toasts().back(),
              ScriptLocalization::GoldGiftSentNotificationTitle() + ": " +
                  ScriptLocalization::Replace(
                      ScriptLocalization::GoldGiftSentNotificationMessage(), "{FRIEND_NAME}",
                      "[[]i]Dora"));

    mine->giftAllButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] { return Counting("f-3"); }));
    EXPECT_EQ(Row("f-3")->FbUser()->GoldReceivedTimeLeft, 86399);
    EXPECT_EQ(LastBody("city.facebookHandler.sendGold"),
              R"({"fbUsers":["f-3"],"fbName":"Me [Myself]"})");
    EXPECT_FALSE(mine->giftAllButton->isEnabled());
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(Toasts().back(), ScriptLocalization::GoldGiftSentNotificationsTitle() + ": " +
                                   ScriptLocalization::GoldGiftSentNotificationsMessage());
    // A countdown that runs out turns its row back into a gift button and enables gift-all.
    Row(kCoolingFriend)->FbUser()->GoldReceivedTimeLeft = 2;
    RunFor(2.1);
    EXPECT_FALSE(Counting(kCoolingFriend));
    EXPECT_TRUE(mine->giftAllButton->isEnabled());

    // The next opening asks the server again and lists every friend cooling down.
    UIWindow::CloseAll();
    app->Step(2);
    Social::ClearCalls();
    OpenGoldMine();
    EXPECT_EQ(Social::CountCalls("API"), 0);
    // Every cooldown restarts from the server's list, the one run out locally included.
    EXPECT_TRUE(Counting("f-2") && Counting("f-3") && Counting(kCoolingFriend));
    EXPECT_FALSE(mine->giftAllButton->isEnabled());
}

TEST_F(FriendsPomeloServer, AGiftThatCannotBeSentChangesNoCooldown) {
    ConnectLinked();
    OpenGoldMine();
    client->Dispose();
    Row("f-3")->helpButton->onClick.Invoke();
    mine->giftAllButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] { return Toasts().size() >= 2; }));
    const std::string failed = "Ooops: " + ScriptLocalization::GoldMineErrorMessage();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{failed, failed}));
    EXPECT_FALSE(Counting("f-3"));
    EXPECT_FALSE(Counting("f-2"));
    EXPECT_EQ(Row("f-3")->FbUser()->GoldReceivedTimeLeft, 0);
    EXPECT_TRUE(mine->giftAllButton->isEnabled());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(FriendsPomeloServer, AConfirmedInvitationIsLoggedWithItsTokensAndLeftOutNextTime) {
    ConnectLinked();
    // The login's tokens leave out the friend already invited.
    const std::string used = Game::Instance().FacebookInvitedTokens.front();
    Social::SetInvitableFriends({{used, "Old Friend", "", true},
                                 {"inv-1", "Ivy", "https://pictures.test/i.png", false},
                                 {"inv'2", "Quinn", "https://pictures.test/q.png", false}});
    auto* invitations = hub->uiScripts->uiFacebookInviteFriends.get();
    UIWindow::Show(hub->uiWindows->inviteFriendsOverlay.get(), false);
    ASSERT_TRUE(Step([&] { return invitations->selectedFriends->size() == 2; }));
    ASSERT_EQ(invitations->friendListUI.size(), 2u);

    Social::ScriptAppRequest(Social::AppRequestOutcome::Sent);
    invitations->inviteButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] {
        return LastBody("city.facebookHandler.logInviteRequest") != "none" &&
               !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(LastBody("city.facebookHandler.logInviteRequest"),
              R"({"request":"req-1","to":["inv-1","inv'2"],"inviteTokens":["inv-1","inv'2"]})");
    EXPECT_FALSE(hub->uiWindows->inviteFriendsOverlay->gameObject().activeSelf());

    Social::ClearCalls();
    UIWindow::Show(hub->uiWindows->inviteFriendsOverlay.get(), false);
    ASSERT_TRUE(Step([&] { return !invitations->shouldReloadFBFriends; }));
    const auto calls = Social::Calls();
    const auto query = std::find_if(calls.begin(), calls.end(),
                                    [](const Social::Call& c) { return c.method == "API"; });
    ASSERT_NE(query, calls.end());
    EXPECT_NE(query->argument.find(",'inv-1','inv%272']"), std::string::npos) << query->argument;
    EXPECT_TRUE(invitations->friendListUI.empty());
}

}  // namespace
}  // namespace zolt::test
