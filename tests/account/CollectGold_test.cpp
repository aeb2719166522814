// The friends' gold gifts without a server: the city button counts down to the last valid gift
// and hides itself; a push gift counts from the device clock; a tap opens the window after the
// social login or the link modal; the window's rows, its per-frame check, the collected rows and
// removed gifts from the fronts of two lists, the friends query's retry budget, and a gift that
// never got its answer (code 0), which fails.
#include "account/AccountManager.h"
#include "account/FBGoldReceived.h"
#include "account/FBUser.h"
#include "account/UICollectGold.h"
#include "account/UICollectGoldButton.h"
#include "account/UIFacebookModal.h"
#include "account/UIReceivedGoldListing.h"
#include "city/BuildingFactory.h"
#include "data/BuildingsTypes.h"
#include "core/ModelHooks.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/sdk/WebImage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Sdk = engine::sdk::SocialNetwork;
using engine::sdk::WebImage;

constexpr const char* kNow = "2027-01-15T09:30:00.000Z";
constexpr std::size_t kMineTile = 30;

// A login gift of `sender` sent at `sentOn`.
std::string Gift(const std::string& sender, const std::string& sentOn) {
    return fmt::format(R"({{"senderId": "{}", "timeLeft": 100, "sentOn": "{}", "collected": "no"}})",
                       sender, sentOn);
}
// Sent 3 h, 7 h, 25 h and 30 h before now.
const std::string kSent3h = "2027-01-15T06:30:00.000Z";
const std::string kSent7h = "2027-01-15T02:30:00.000Z";
const std::string kSent25h = "2027-01-14T08:30:00.000Z";
const std::string kSent30h = "2027-01-14T03:30:00.000Z";

class CollectGoldTest : public PushTest {
protected:
    CollectGoldTest() {
        Sdk::Reset();
        WebImage::Reset();
        AccountManager::ResetData();
        clock.SetUtcNow(*Utils::GetDateValue(kNow));
        GiveUser(1, 3107);
        Mine(45, 4);  // the button hides while the count equals the limit (0 without a mine)
        button = hub->uiScripts->uiCollectGoldButton.get();
        window = hub->uiScripts->uiCollectGold.get();
    }
    ~CollectGoldTest() override {
        Sdk::Reset();
        WebImage::Reset();
        AccountManager::ResetData();
        ModelHooks::GetTotalCollectionLimit = nullptr;
        GameManager::buildingTiles[kMineTile] = nullptr;
        Game& game = Game::Instance();
        game.SetTimeOffset(TimeSpan::zero());
        game.hasGoldMineBuilding = false;
        game.FBGoldCollectedCount = 0;
        hub->fbGoldReceived.clear();
    }

    // A gold mine whose limit is `limit`, and the collected count.
    static void Mine(std::uint32_t limit, std::int32_t collected) {
        auto mine = BuildingFactory::make(BuildingsTypes::GOLD_MINE, kMineTile);
        mine->SetLevel(1);
        GameManager::buildingTiles[kMineTile] = std::move(mine);
        ModelHooks::GetTotalCollectionLimit = [limit](std::uint8_t) { return limit; };
        Game::Instance().hasGoldMineBuilding = true;
        Game::Instance().FBGoldCollectedCount = collected;
    }
    void Login(const std::string& gifts) {
        hub->LoadInitQuestsAndSocial(ParseJson(fmt::format(R"({{"fbGoldReceived": {}}})", gifts)));
    }
    engine::GameObject& ButtonObject() { return button->gameObject(); }
    std::string Countdown() { return button->timer->text(); }
    void Open() {
        UIWindow::Show(hub->uiWindows->collectGold.get(), false);
        Step();
    }
    void Close() {
        UIWindow::GoBack();
        Step(2);
    }
    static int Queries(const std::string& path) {
        int count = 0;
        for (const auto& call : Sdk::Calls()) count += call.argument == "GET " + path;
        return count;
    }
    static int FriendsQueries() { return Queries("me/friends?fields=id,name,picture"); }
    std::vector<UIReceivedGoldListing*> Rows() {
        std::vector<UIReceivedGoldListing*> rows;
        for (const auto& row : window->receivedGoldListings) rows.push_back(row.get());
        return rows;
    }

    UICollectGoldButton* button = nullptr;
    UICollectGold* window = nullptr;
};

TEST_F(CollectGoldTest, TheButtonCountsDownToTheLastValidGiftAndHidesItselfAtTheEnd) {
    ASSERT_NE(button, nullptr);
    struct Case {
        std::string gifts;
        std::string firstTick;  // empty: hidden at the first tick
    };
    for (const Case& c : std::vector<Case>{
             {"[" + Gift("a", kSent25h) + "]", ""},
             {"[" + Gift("a", kSent3h) + "," + Gift("b", kSent30h) + "]", "21:00:00"},
             {"[" + Gift("a", kSent7h) + "," + Gift("b", kSent3h) + "]", "21:00:00"},
             {"[" + Gift("a", kSent3h) + "," + Gift("b", kSent7h) + "]", "17:00:00"},
         }) {
        ButtonObject().SetActive(false);
        Login(c.gifts);
        EXPECT_TRUE(ButtonObject().activeSelf()) << c.gifts;
        Step();
        EXPECT_EQ(Countdown(), c.firstTick.empty() ? "00:00:00" : c.firstTick) << c.gifts;
        EXPECT_EQ(ButtonObject().activeSelf(), !c.firstTick.empty()) << c.gifts;
    }
    RunFor(1);
    EXPECT_EQ(Countdown(), "16:59:59");

    // An empty login list empties the hub's list and leaves the button as it was.
    Login("[]");
    EXPECT_TRUE(hub->fbGoldReceived.empty());
    EXPECT_TRUE(ButtonObject().activeSelf());
}

TEST_F(CollectGoldTest, TheButtonHidesAtTheLimitButKeepsCountingAboveIt) {
    for (const auto& [collected, counting] : std::vector<std::pair<int, bool>>{
             {4, true}, {5, false}, {6, true}}) {
        Mine(5, collected);
        Login("[" + Gift("a", kSent3h) + "]");
        Step();
        EXPECT_EQ(ButtonObject().activeSelf(), counting) << collected;
        EXPECT_EQ(Countdown(), counting ? "21:00:00" : "00:00:00") << collected;
    }
}

TEST_F(CollectGoldTest, APushedGiftCountsFromTheDeviceClockALoginGiftFromItsSendTime) {
    Push("onFbGoldReceived", R"({"fbSenderId": "fb-1", "fbName": "Ann"})");
    Step();
    ASSERT_TRUE(ButtonObject().activeSelf());
    // The server's clock two hours ahead (set between frames: the hub's own clock query may
    // answer in any frame).
    Game::Instance().SetTimeOffset(std::chrono::hours(2));
    button->UpdateTimer();
    EXPECT_EQ(Countdown(), "22:00:00");  // a day from the device's now

    Login("[" + Gift("a", kSent3h) + "]");
    button->UpdateTimer();
    EXPECT_EQ(Countdown(), "19:00:00");
}

TEST_F(CollectGoldTest, ATapOpensTheWindowAfterTheSocialLoginOrTheLinkModal) {
    ButtonObject().SetActive(true);
    Step();
    auto* tap = ButtonObject().GetComponent<engine::widgets::Button>();
    ASSERT_NE(tap, nullptr);

    tap->Click();
    Step(2);
    EXPECT_TRUE(hub->uiModals->facebookModal->gameObject().activeSelf());
    EXPECT_NE(UIWindow::current(), hub->uiWindows->collectGold.get());
    UIModal::HideAll();
    Step(2);

    AccountManager::IsFbAuthentificated(true);
    Sdk::ScriptLogin({R"({"cancelled":true})", std::nullopt, {}, false});
    tap->Click();
    Step(2);
    EXPECT_NE(UIWindow::current(), hub->uiWindows->collectGold.get());

    Sdk::ScriptGraph("me?fields=name", {R"({"name":"Me"})", ""});
    tap->Click();
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->collectGold.get());
    EXPECT_EQ(Game::Instance().FBUserName, "Me");
}

TEST_F(CollectGoldTest, TheCheckFollowsTheMineTheLimitAndTheLastGift) {
    ASSERT_NE(window, nullptr);
    struct Case {
        bool mine;
        std::int32_t collected;
        bool lastGiftValid;
        bool enabled;
        std::string description;
    };
    for (const Case& c : std::vector<Case>{
             {false, 0, true, false, ScriptLocalization::NoGoldMine()},
             {true, 3, true, true, ScriptLocalization::CollectGiftsInfoTip()},
             {true, 3, false, false, ScriptLocalization::CollectGiftsInfoTip()},
             {true, 10, true, false, ScriptLocalization::GiftsCollectedLimit()},
             {true, 11, true, false, ScriptLocalization::GiftsCollectedLimit()},
         }) {
        Mine(10, c.collected);
        Game::Instance().hasGoldMineBuilding = c.mine;
        Login("[" + Gift("a", kSent3h) + "," + Gift("b", c.lastGiftValid ? kSent7h : kSent30h) + "]");
        Open();
        window->CheckCollectButtonStatus();
        Step();
        EXPECT_EQ(window->collectAllButton->isEnabled(), c.enabled) << c.collected;
        EXPECT_EQ(window->sectionDescription->text(), c.description) << c.collected;
        EXPECT_EQ(window->collectLimit->text(),
                  fmt::format("~ {}: {} / {} ~", ScriptLocalization::GoldGiftCollected(),
                              c.collected, c.mine ? 10 : 0));
        Close();
    }
}

TEST_F(CollectGoldTest, RowsShowValidGiftsAndCollectingTakesTheFrontsOfBothLists) {
    Sdk::SetPlayingFriends({{"a", "Ann [b]", "https://pics.test/a.png", false},
                            {"b", "Bob", "https://pics.test/b.png", false}});
    auto picture = std::make_shared<engine::Texture2D>(50, 50, engine::TextureFormat::RGBA32, false);
    WebImage::ScriptTexture("https://pics.test/a.png", picture);
    // The hub's list [expired, valid, valid]: two rows; one gift collected marks the first row
    // while the expired gift leaves the front of the hub's list.
    Login("[" + Gift("x", kSent30h) + "," + Gift("a", kSent3h) + "," + Gift("b", kSent7h) + "]");
    Open();
    window->GetFBGoldReceived();
    RunFor(0.2);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->title->text(),
              ScriptLocalization::Replace(ScriptLocalization::FriendSentGold(), "{FRIEND_NAME}",
                                          "Ann [[]b]"));
    EXPECT_EQ(rows[0]->avatar->texture(), picture);
    EXPECT_FALSE(rows[1]->avatar->HasTexture());  // its picture failed
    EXPECT_FLOAT_EQ(rows[0]->row->alpha(), 1);
    EXPECT_EQ(rows[0]->expireStatus->text(),
              ScriptLocalization::ExpiresIn() + ": [FAFBAA]21:00:00[-]");

    window->MarkAsCollected(1);
    RunFor(0.3);
    EXPECT_EQ(rows[0]->expireStatus->text(), "[B5E121FF]Gold Collected![-]");
    EXPECT_TRUE(rows[0]->collectStatus->enabled());
    EXPECT_FLOAT_EQ(rows[0]->row->alpha(), 0.5f);
    EXPECT_FALSE(rows[1]->collectStatus->enabled());
    ASSERT_EQ(hub->fbGoldReceived.size(), 2u);
    EXPECT_EQ(hub->fbGoldReceived[0]->SenderId(), "a");

    // More collected than rows and gifts: all of both go, and the city button hides.
    ButtonObject().SetActive(true);
    window->MarkAsCollected(3);
    EXPECT_TRUE(hub->fbGoldReceived.empty());
    EXPECT_FALSE(ButtonObject().activeSelf());
    EXPECT_EQ(rows[1]->expireStatus->text(), "[B5E121FF]Gold Collected![-]");
}

TEST_F(CollectGoldTest, ARowThatExpiresWhileShownTurnsExpiredAndDecidesTheFlagAgain) {
    Sdk::SetPlayingFriends({{"a", "Ann", "", true}});
    // Sent 23 h 59 min 58 s ago: two seconds left.
    Login("[" + Gift("a", "2027-01-14T09:30:02.000Z") + "]");
    Open();
    window->GetFBGoldReceived();
    window->CheckCollectButtonStatus();
    EXPECT_TRUE(window->shouldCollectButtonBeEnabled);
    RunFor(3);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->expireStatus->text(), "[D8004CFF]EXPIRED[-]");
    EXPECT_FLOAT_EQ(rows[0]->row->alpha(), 0.5f);
    EXPECT_FALSE(window->shouldCollectButtonBeEnabled);
}

TEST_F(CollectGoldTest, QueriesAreRepeatedTwiceOverTheWindowsLife) {
    for (int i = 0; i < 4; ++i)
        Sdk::ScriptGraph("me/friends?fields=id,name,picture", {"", "offline"});
    Open();
    EXPECT_EQ(FriendsQueries(), 3);
    Close();
    Open();
    EXPECT_EQ(FriendsQueries(), 4);  // no repeat left
    Close();

    // A sender's details: the same budget per row; the row stays transparent.
    for (int i = 0; i < 4; ++i) Sdk::ScriptGraph("s/?fields=name,picture", {"", "offline"});
    Login("[" + Gift("s", kSent3h) + "]");
    Open();
    window->GetFBGoldReceived();
    EXPECT_EQ(Queries("s/?fields=name,picture"), 3);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FLOAT_EQ(Rows()[0]->row->alpha(), 0);
}

TEST_F(CollectGoldTest, AFriendsListIsAskedOnceAndAnUnansweredGiftFails) {
    Sdk::SetPlayingFriends({{"a", "Ann", "", true}, {"b", "Bob", "", true}});
    Open();
    ASSERT_EQ(window->playingFriends.size(), 2u);
    EXPECT_TRUE(window->preloader->activeSelf());  // the sent-gold request found no connection
    Close();
    Open();
    EXPECT_EQ(FriendsQueries(), 1);
    EXPECT_EQ(window->playingFriends.size(), 2u);

    window->GiftAll();
    Step(2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, "Ooops");
    EXPECT_EQ(toasts.back().icon, "_empty");
    EXPECT_FALSE(window->inviteFriendsButton->gameObject().activeSelf());
    EXPECT_EQ(window->sectionTitle->text(), ScriptLocalization::CollectGiftsTitle());
}

}  // namespace
}  // namespace zolt::test
