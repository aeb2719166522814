// The friends' gold gifts against the real Pomelo test server (tests/server): two gifts
// collected from the city button's window (the button hides when the list is empty, the gold
// push follows), gold sent to every friend who may receive it, the next opening asking only the
// server; the server's scripted collect count and refusal; and a gift pushed by the server.
#include "account/AccountManager.h"
#include "account/FBGoldReceived.h"
#include "account/FBUser.h"
#include "account/UICollectGold.h"
#include "account/UICollectGoldButton.h"
#include "account/UIReceivedGoldListing.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/sdk/WebImage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zolt::test {
namespace {

using engine::Json;
using Sdk = engine::sdk::SocialNetwork;

constexpr const char* kAnn = "10156000112233";
constexpr const char* kBob = "10156000445566";  // gifted half a day ago, says the server
constexpr const char* kCy = "10156000999000";

// The tests prepare gifts or scripted replies through the server's test routes, work the collect
// window as a player would, and check the request bodies, the toasts, the window's labels and the
// game's own count against each other.
class GoldGiftsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before the app is used.
        if (HasFatalFailure()) return;
        // The canned dates count from the data's own now.
        app->clock().SetUtcNow(*Utils::GetDateValue("2027-01-15T09:30:00.000Z"));
    }
    void ClearFeature() override {
        Sdk::Reset();
        engine::sdk::WebImage::Reset();
        AccountManager::ResetData();
        Game::Instance().FBUserName.reset();
        Game::Instance().FBGoldCollectedCount = 0;
        // Scripted after the reset above, so that the reset can't take the list away again.
        Sdk::SetPlayingFriends({{kAnn, "Ann", "", true}, {kBob, "Bob", "", true},
                                {kCy, "Cy", "", true}});
    }

    UICollectGold& Window() { return *hub->uiScripts->uiCollectGold; }
    engine::GameObject& CityButton() { return *hub->uiComponents->collectGoldButton; }
    // The hidden preloader marks the end of loading; the rows and cooldowns are read only after
    // that. A failed ASSERT here leaves this helper, not the calling test.
    void Open() {
        UIWindow::Show(hub->uiWindows->collectGold.get(), false);
        ASSERT_TRUE(Step([&] { return !Window().preloader->activeSelf(); }));
    }
    void Close() {
        UIWindow::GoBack();
        app->Step(2);
    }
    // The doubled braces are literal ones for the formatter. The reply is pasted in unquoted, so
    // it has to be valid JSON itself.
    void Script(std::string_view route, std::string_view reply) {
        const Json scripted = Ask("city.testHandler.scriptReply",
                                  fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(scripted, "code"), 200) << scripted.Write();
    }
    void Gifts(std::string_view body) {
        const Json reply = Ask("city.testHandler.goldGifts", body);
        ASSERT_EQ(GetField<int>(reply, "code"), 200) << reply.Write();
    }
    // Looks through all toasts so far, not just the newest, so a title already shown earlier in
    // the same test would satisfy it at once.
    bool Toasted(const std::string& title) {
        return Step([&] {
            for (const auto& t : toasts)
                if (t.title == title) return true;
            return false;
        });
    }
    // Gives -1 for someone not in the window's list, which keeps a missing friend apart from one
    // who can receive gold now (0).
    std::int32_t Cooldown(const std::string& id) {
        for (const auto& f : Window().playingFriends)
            if (f->UserId() == id) return f->GoldReceivedTimeLeft;
        return -1;
    }
    static int FriendsQueries() {
        int count = 0;
        for (const auto& call : Sdk::Calls())
            count += call.argument == "GET me/friends?fields=id,name,picture";
        return count;
    }
    // Builds the label as the window should show it: with 6 collected and a limit of 45 it ends in
    // "6 / 45 ~".
    std::string CollectLimit(int collected) {
        return fmt::format("~ {}: {} / {} ~", ScriptLocalization::GoldGiftCollected(), collected,
                           game.GoldCollectLimit());
    }
};

TEST_F(GoldGiftsPomeloServer, TwoGiftsCollectedThenGoldForEveryFriendWhoMayReceiveIt) {
    // Only the connection is made here. The gifts have to be placed on the server before
    // LoadPlayer fetches the player's data, or the hub would not start with these two.
    HubServerTest::Connect();
    Gifts(R"({"gifts": [
        {"senderId": "10156000112233", "timeLeft": 61200, "sentOn": "2027-01-15T02:30:00.000Z", "collected": "no"},
        {"senderId": "10156000445566", "timeLeft": 75600, "sentOn": "2027-01-15T06:30:00.000Z", "collected": "no"}]})");
    LoadPlayer();
    ASSERT_EQ(hub->fbGoldReceived.size(), 2u);
    ASSERT_TRUE(CityButton().activeSelf());
    ASSERT_EQ(game.GoldCollectLimit(), 45u);  // the gold mine's level 9
    const auto goldBefore = game.GoldAmount;

    AccountManager::IsFbAuthentificated(true);
    // The name answered here must come back unchanged, brackets included, as fbName in the
    // sendGold request below.
    Sdk::ScriptGraph("me?fields=name", {R"({"name":"Me [b]"})", ""});
    CityButton().GetComponent<engine::widgets::Button>()->Click();
    ASSERT_TRUE(Step([&] { return !Window().preloader->activeSelf(); }));
    ASSERT_EQ(Window().receivedGoldListings.size(), 2u);
    EXPECT_EQ(Cooldown(kAnn), 0);
    // Half a day is 43200 seconds; the margin of 10 allows for time that passes while the window
    // loads.
    EXPECT_NEAR(Cooldown(kBob), 43200, 10);
    app->Step();
    EXPECT_TRUE(Window().collectAllButton->isEnabled());

    Window().collectAllButton->Click();
    ASSERT_TRUE(Toasted(ScriptLocalization::GoldGiftsCollectedTitle()));
    // Two gifts are announced as 20 gold. The label and the game's own count must then agree on 6.
    EXPECT_EQ(toasts.back().text, ScriptLocalization::GoldGiftsCollectedMessage() + " 20 Gold");
    EXPECT_EQ(Window().collectLimit->text(), CollectLimit(6));
    EXPECT_EQ(game.FBGoldCollectedCount, 6);
    // Collecting empties the hub's list, and with nothing left to collect the city button is
    // hidden.
    EXPECT_TRUE(hub->fbGoldReceived.empty());
    EXPECT_FALSE(CityButton().activeSelf());
    for (const auto& row : Window().receivedGoldListings)
        EXPECT_EQ(row->expireStatus->text(), "[B5E121FF]Gold Collected![-]");
    // The amount changes with a separate push, so it is waited for instead of being checked right
    // after the toast.
    EXPECT_TRUE(Step([&] { return game.GoldAmount == goldBefore + 20; }));
    EXPECT_TRUE(Window().giftAllButton->gameObject().activeSelf());

    Window().giftAllButton->Click();
    ASSERT_TRUE(Toasted(ScriptLocalization::GoldGiftSentNotificationsTitle()));
    // Bob still has about 12 hours to wait, so only Ann and Cy are in the request.
    EXPECT_EQ(LastRequest("city.facebookHandler.sendGold").first,
              R"({"fbUsers":["10156000112233","10156000999000"],"fbName":"Me [b]"})");
    // With no friend left to gift, the window offers inviting more friends instead.
    EXPECT_TRUE(Window().inviteFriendsButton->gameObject().activeSelf());
    EXPECT_EQ(Window().sectionTitle->text(), ScriptLocalization::InviteFriends());

    // The next opening: no friends query, only the server's list, which now names all three.
    Close();
    // The body of this request looks the same each time, so its sequence number is kept to prove
    // that the reopening sent a new one.
    const int sentGoldSeq = LastRequest("city.facebookHandler.getGoldSent").second;
    Open();
    // The calls were not cleared, so the 1 is the query of the first opening and the second added
    // none.
    EXPECT_EQ(FriendsQueries(), 1);
    EXPECT_GT(LastRequest("city.facebookHandler.getGoldSent").second, sentGoldSeq);
    EXPECT_TRUE(Window().receivedGoldListings.empty());
    EXPECT_EQ(Window().collectLimit->text(), CollectLimit(6));
    // A full day is 86400 seconds, so Ann's cooldown has only just started.
    EXPECT_NEAR(Cooldown(kAnn), 86399, 10);
    // Called directly, this still sends a request when everybody is cooling down, with an empty
    // list of receivers.
    Window().GiftAll();
    ASSERT_TRUE(Step([&] {
        return LastRequest("city.facebookHandler.sendGold").first ==
               R"({"fbUsers":[],"fbName":"Me [b]"})";
    }));
}

TEST_F(GoldGiftsPomeloServer, TheServersCountAndRefusalAndAPushedGift) {
    Connect();  // the canned list: two valid gifts, then an expired one
    // Starts above zero to show that collected gifts are added to the count and do not replace it.
    game.FBGoldCollectedCount = 3;
    Open();
    ASSERT_EQ(Window().receivedGoldListings.size(), 2u);
    app->Step();
    EXPECT_FALSE(Window().shouldCollectButtonBeEnabled);  // the last gift decides
    EXPECT_FALSE(Window().collectAllButton->isEnabled());

    Script("city.facebookHandler.collectGoldReceived", R"({"code": 200, "msg": {"collectCount": 4}})");
    // Called directly because the collect-all button is disabled in this state.
    Window().CollectGoldReceived();
    ASSERT_TRUE(Toasted(ScriptLocalization::GoldGiftsCollectedTitle()));
    // The server's collectCount decides, not the number of rows: two gifts gave 20 gold in the
    // test above, while a count of 4 gives 40 here and takes the total from 3 to 7.
    EXPECT_EQ(toasts.back().text, ScriptLocalization::GoldGiftsCollectedMessage() + " 40 Gold");
    EXPECT_EQ(Window().collectLimit->text(), CollectLimit(7));
    EXPECT_EQ(game.FBGoldCollectedCount, 7);
    app->Step();
    EXPECT_EQ(Window().sectionDescription->text(), ScriptLocalization::CollectGiftsInfoTip());

    Script("city.facebookHandler.sendGold", R"({"code": 500})");
    Window().GiftAll();
    ASSERT_TRUE(Toasted("Ooops"));
    // After a refusal the friends can still be gifted, so the gift button stays and the invitation
    // does not take its place.
    EXPECT_TRUE(Window().giftAllButton->gameObject().activeSelf());
    EXPECT_FALSE(Window().inviteFriendsButton->gameObject().activeSelf());
    Close();
    Open();
    // The total survives closing and reopening the window.
    EXPECT_EQ(Window().collectLimit->text(), CollectLimit(7));
    Close();

    // Hidden by hand, so that its return below can only come from the pushed gift.
    CityButton().SetActive(false);
    Gifts(R"({"push": {"fbSenderId": "10156000999000", "fbName": "Cy"}})");
    ASSERT_TRUE(Toasted("Gift received"));
    EXPECT_EQ(toasts.back().text, "You have received a gift from Cy!");
    // The pushed gift is added at the end of the hub's list, behind those already there.
    EXPECT_EQ(hub->fbGoldReceived.back()->SenderId(), kCy);
    EXPECT_TRUE(CityButton().activeSelf());
}

}  // namespace
}  // namespace zolt::test
