// The player's profile against the real Pomelo test server (tests/server), logged in as its
// canned player (Tester, South, avatar 204, one rename item, 12,850 gold): renames with the item
// and then with gold (the user push brings the name), the name field, the avatar choice, the
// country code of a login without one and the flag choice for the player and the alliance, the
// referral code check and the referred players.
#include "account/UIChangeCountryFlagModal.h"
#include "account/UIChangeUserName.h"
#include "account/UICountryFlagSelection.h"
#include "account/UIModalChangeName.h"
#include "account/UIReferAFriend.h"
#include "account/UIReferralListing.h"
#include "account/UIReferralRewardsOverlay.h"
#include "account/UIReferralsList.h"
#include "account/UISelectUserAvatar.h"
#include "account/UISetCountryFlag.h"
#include "account/UIUserAvatar.h"
#include "account/UIUserProfile.h"
#include "alliance/Alliance.h"
#include "alliance/UIAllianceProfile.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/Preferences.h"
#include "engine/sdk/CountryDetection.h"
#include "engine/widgets/Widgets.h"
#include "quests/UIGameEventLeaderboardsPrizeDisplay.h"
#include "quests/UIGameEventRewardDisplay.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIModal.h"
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

using engine::GameObject;
using engine::sdk::CountryDetection;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Tests run frames until the server's answer shows in the game, then compare the last request body
// sent on a route with the exact JSON expected. General dialogs go into a list instead of onto the
// screen.
class ProfilePomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the login would be tried on a half-built fixture.
        if (HasFatalFailure()) return;
        // Installed before Connect, so a dialog raised during the login is recorded too. Each
        // entry reads "title / text".
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& text,
                                            bool) { dialogs.push_back(title + " / " + text); };
        Connect();
    }
    // The flag selector's target and the selected alliance are static and would carry over into
    // the next test, so both are reset before the base class tears the scene down.
    void TearDown() override {
        UIChangeCountryFlagModal::isAllianceCountryFlagSelector = false;
        UIAllianceProfile::selectedAlliance = nullptr;
        GameServerTest::TearDown();
    }

    // Finds a window by its path below the window holder, for instance "UserProfile/Name Field",
    // and returns its component of type T. A path that isn't found is reported by name.
    template <typename T>
    T& Window(std::string_view path) {
        GameObject* o = hub->uiWindows->windowHolder->gameObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }
    UIUserProfile& Profile() { return *hub->uiScripts->userProfile; }
    void ShowProfile() {
        UIWindow::Show(Profile().gameObject().GetComponent<w::Panel>(), false);
        app->Step(2);
    }
    // Frames until the UI is unblocked and `done` holds.
    bool Settled(const std::function<bool()>& done) {
        // Waiting for the unblocked UI as well as the result means the next action doesn't start
        // while a request still holds the screen. The outcome is returned, so callers wrap it in
        // ASSERT_TRUE.
        return Step([&] { return !GameManager::isUIBlocked && done(); });
    }
    std::string Name() const { return game.User->Name().value_or(""); }
    // The number of requests sent on the route so far, which lets a test show that nothing was
    // sent.
    int Requests(std::string_view route) { return LastRequest(route).second; }

    std::vector<std::string> dialogs;
};

TEST_F(ProfilePomeloServer, RenamesWithTheItemThenWithGold) {
    ASSERT_EQ(Name(), "Tester");
    ShowProfile();
    UIModalChangeName& modal = *UIModalChangeName::instance;
    UIModal::Show(&modal.gameObject(), 0);
    app->Step(2);
    // The canned player owns one rename item, so the modal opens in its plain "change" state with
    // no price.
    ASSERT_TRUE(modal.userHasItem);
    EXPECT_EQ(modal.changeNameButtonLabel->text(), L::Change());

    // The current name unchanged sends nothing; one differing only in case is sent.
    modal.SubmitName();
    EXPECT_EQ(Requests("city.cityHandler.useItem"), 0);
    // The markup is stripped before sending: the body below holds "tester". That differs from
    // "Tester" only in its first letter's case, which is enough to count as a new name.
    modal.nameInput->SetValue("[b]tester");
    modal.changeNameButton->Click();
    // Waits for the name itself, because it arrives with the user push and not with the answer to
    // the request.
    ASSERT_TRUE(Settled([&] { return Name() == "tester"; }))
        << LastBody("city.cityHandler.useItem");
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1204","amount":1,"name":"tester"})");
    EXPECT_EQ(Profile().userNameLabel->text(), "tester");
    EXPECT_FALSE(modal.gameObject().activeInHierarchy());
    // Fatal, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, L::ChangeNameSuccessMessage());

    // The item is spent: the store's rename item, bought with gold.
    ASSERT_TRUE(Step([&] { return game.Items->GetItemsNoOwned("1204") == 0; }));
    // The modal is opened again after the item count has reached 0, so that it works out its state
    // afresh and switches to buying.
    UIModal::Show(&modal.gameObject(), 0);
    app->Step(2);
    EXPECT_FALSE(modal.userHasItem);
    EXPECT_EQ(modal.changeNameButtonLabel->text(), L::BuyAndUse());
    // The expected text is filled in two passes: {AMOUNT} becomes 1, the number of items needed,
    // then {GOLD_COST} becomes the formatted price of 500.
    EXPECT_EQ(modal.infoLabel->text(),
              L::Replace(L::Replace(L::ChangePlayerNameItemMissing(), "{AMOUNT}", "1"),
                         "{GOLD_COST}", Utils::FormatNumber(500)));
    modal.nameInput->SetValue("Ragnar");
    modal.SubmitName();
    ASSERT_TRUE(Settled([&] { return Name() == "Ragnar"; }));
    // Same route and item id as before; spendGold is what tells the server to buy the item first.
    // The earlier body, with the item owned, leaves the key out altogether.
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"1204","amount":1,"name":"Ragnar","spendGold":true})");
}

TEST_F(ProfilePomeloServer, TheNameFieldSendsItsTrimmedTextAndShowsTheOutcome) {
    ShowProfile();
    auto& field = Window<UIChangeUserName>("UserProfile/Name Field");
    struct Case {
        const char* typed;
        const char* sent;
        const char* mark;
        const char* name;  // the player's name afterwards
    };
    // The order matters: the refused "Taken" expects the name to stay "Neo", which the first case
    // has set. Its text is sent as typed, so the refusal comes from the server and not from a
    // check in the field.
    const Case cases[] = {
        {"  Neo ", R"({"name":"Neo"})", "mark_check", "Neo"},
        {"Taken", R"({"name":"Taken"})", "mark_x", "Neo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field.input->SetValue(c.typed);
        field.SubmitName();
        ASSERT_TRUE(Settled([&] {
            return field.showNameIsAcceptedSprite->gameObject().activeSelf() && Name() == c.name;
        }));
        EXPECT_EQ(LastBody("city.cityHandler.changePlayerName"), c.sent);
        EXPECT_EQ(field.showNameIsAcceptedSprite->spriteName(), c.mark);
    }
}

// An avatar id is the side times 100 plus the type, and the type is the list index plus 1. For
// South, side 2, index 2 gives type 3 and id 203; the sprite name uses the same two numbers,
// "2_avatar_3".
TEST_F(ProfilePomeloServer, AnAvatarIsSentForThePlayersSide) {
    // The ids expected below hold for a South player only, so a change to the canned player stops
    // the test here.
    ASSERT_EQ(game.User->PlayerSide(), PlayerSide::South);
    ShowProfile();
    Profile().ShowChangeAvatarPanel();
    app->Step(2);
    auto* select = Profile().changeUserAvatarPanel->GetComponentInChildren<UISelectUserAvatar>();
    // Fatal because the elements at 2 and 3 are accessed below.
    ASSERT_EQ(select->avatars.size(), 7u);
    EXPECT_TRUE(select->avatars[3]->selectSprite->gameObject().activeSelf());  // 204: type 4

    select->avatars[2]->OnClick();
    ASSERT_TRUE(Settled([&] { return game.User->AvatarId() == 203; }));
    EXPECT_EQ(LastBody("city.cityHandler.changePlayerAvatar"), R"({"avatarId":203})");
    EXPECT_EQ(Profile().userAvatarSprite->spriteName(), "2_avatar_3");
    EXPECT_TRUE(select->avatars[2]->selectSprite->gameObject().activeSelf());
    EXPECT_FALSE(select->avatars[3]->selectSprite->gameObject().activeSelf());

    // A North player's type 3 is 103; a refusal keeps the id and shows the Error dialog.
    game.User->SetPlayerSide(PlayerSide::North);
    // Scripts a refusal for this route. The side was changed only in the client, so the id
    // computed for the click is now 1 * 100 + 3 = 103.
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.cityHandler.changePlayerAvatar", "reply": {"code": 500}})");
    select->avatars[2]->OnClick();
    // No dialog has been expected up to here, so the first entry in the list marks the refusal as
    // handled.
    ASSERT_TRUE(Settled([&] { return !dialogs.empty(); }));
    EXPECT_EQ(LastBody("city.cityHandler.changePlayerAvatar"), R"({"avatarId":103})");
    EXPECT_EQ(dialogs.back(), L::Error() + " / " + L::Error());
    // Still the id from the accepted choice: the client takes over a new avatar only when the
    // server agrees.
    EXPECT_EQ(game.User->AvatarId(), 203);
}

TEST_F(ProfilePomeloServer, ALoginWithoutCountrySendsTheDetectedOneAndTheFlagsFollow) {
    // Stored as the detected country before the login data is loaded, since that load is what
    // looks for a code to send.
    engine::Preferences::SetString(CountryDetection::kCountryCodeKey, "GB");
    ShowProfile();
    auto* flag =
        Profile().countryFlagButton->gameObject().GetComponentInChildren<UISetCountryFlag>();
    ASSERT_NE(flag, nullptr);
    // The flag starts from the canned player's US, so the change to GB further down can only come
    // from the second load.
    ASSERT_EQ(flag->flag->spriteName(), "US");
    // Login data whose player has no country code. The detected one is set on the user at once,
    // and the flag and the request are checked after waiting.
    hub->LoadInitData(ParseJson(R"({"player": {}})"));
    EXPECT_EQ(game.User->CountryCode(), "GB");  // before the reply
    ASSERT_TRUE(Settled([&] { return flag->flag->spriteName() == "GB"; }));
    EXPECT_EQ(LastBody("city.cityHandler.setCountryCode"), R"({"code":"GB"})");
}

TEST_F(ProfilePomeloServer, TheFlagChoiceSendsForThePlayerOrOnlyForTheAlliance) {
    auto alliance = std::make_shared<Alliance>();
    alliance->CountryCode = "SE";
    // Set before the flag components are created, because the alliance flag takes its country from
    // the selected alliance.
    UIAllianceProfile::selectedAlliance = alliance;
    ShowProfile();
    GameObject& views = GameObject::Create("Flags");
    auto& playerFlag = *views.AddChild("Player").AddComponent<w::Sprite>();
    playerFlag.gameObject().AddComponent<UISetCountryFlag>();
    GameObject& allianceObject = views.AddChild("Alliance");
    // The object is inactive while the component is added, so isAlliance is set before the
    // component is first enabled. Added to an active object, it would start up as a player's flag.
    // The player's flag needs no such care, as it keeps the default.
    allianceObject.SetActive(false);
    auto& allianceFlag = *allianceObject.AddComponent<w::Sprite>();
    allianceObject.AddComponent<UISetCountryFlag>()->isAlliance = true;
    allianceObject.SetActive(true);
    app->Step(2);
    ASSERT_EQ(playerFlag.spriteName(), "US");
    ASSERT_EQ(allianceFlag.spriteName(), "SE");

    // Opens the modal for one target and clicks the row, which is named after the country and not
    // its code. The ASSERT leaves only this lambda, so a missing row is followed by the caller's
    // own wait failing.
    const auto pick = [&](bool forAlliance, const char* country) {
        UIChangeCountryFlagModal::Open(forAlliance);
        app->Step(2);
        auto& modal = *hub->uiComponentsSpecific->changeCountryFlag->gameObject()
                           .GetComponent<UIChangeCountryFlagModal>();
        GameObject* row = modal.grid->gameObject().Find(country);
        ASSERT_NE(row, nullptr) << country;
        row->GetComponent<w::Button>()->Click();
    };
    // The row "Norway" sends the code "NO" on the alliance's route. The player's flag and the
    // user's code must both stay US.
    pick(true, "Norway");
    ASSERT_TRUE(Settled([&] { return allianceFlag.spriteName() == "NO"; }));
    EXPECT_EQ(LastBody("city.allianceHandler.setCountryCode"), R"({"code":"NO"})");
    EXPECT_EQ(playerFlag.spriteName(), "US");
    EXPECT_EQ(game.User->CountryCode(), "US");
    EXPECT_EQ(alliance->CountryCode, "SE");  // until the alliance is fetched again

    // The reverse direction: the player's choice goes out on the player's route, and the alliance
    // flag keeps the NO from the previous pick.
    pick(false, "Denmark");
    ASSERT_TRUE(Settled([&] { return playerFlag.spriteName() == "DK"; }));
    EXPECT_EQ(LastBody("city.cityHandler.setCountryCode"), R"({"code":"DK"})");
    EXPECT_EQ(game.User->CountryCode(), "DK");
    EXPECT_EQ(allianceFlag.spriteName(), "NO");
}

TEST_F(ProfilePomeloServer, ReferralCodesAndReferredPlayers) {
    UIWindow::Show(&Window<w::Panel>("ReferAFriend"), false);
    app->Step(2);
    auto& refer = Window<UIReferAFriend>("ReferAFriend/Views/Refer A Friend");
    // The login named a referrer: its row in place of the entry field.
    EXPECT_TRUE(refer.withReferrerState->activeSelf());
    // A player in an alliance is shown with its tag in angle brackets before the name; in the list
    // further down, Bram has none.
    EXPECT_EQ(refer.referrerState->playerName->text(), "<WLF>Torvald");
    EXPECT_EQ(refer.goldRewardValue, "200 " + L::Gold());

    struct Case {
        const char* code;
        std::string status;
    };
    // The accepted code has to come last, because it switches off the button and the field for
    // good. The first two are refused and leave the entry usable.
    const Case cases[] = {
        {"zk7q2m", L::HimselfReferralError()},
        {"FULL01", L::MaxReferralsReachedError()},
        {"AB12CD", L::ReferralIDVerified()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied before each try, since the wait below takes any text as the answer and would
        // otherwise stop at once on the previous case's message.
        refer.friendReferralCodeStatusLabel->SetText("");
        refer.friendReferralCode->SetValue(c.code);
        refer.SetReferrer();
        ASSERT_TRUE(Step([&] { return !refer.friendReferralCodeStatusLabel->text().empty(); }));
        EXPECT_EQ(refer.friendReferralCodeStatusLabel->text(), c.status);
    }
    EXPECT_EQ(LastBody("city.facebookHandler.setReferrer"), R"({"referralCode":"AB12CD"})");
    EXPECT_FALSE(refer.verifyCode->isEnabled());  // accepted: off for the view's lifetime
    EXPECT_FALSE(refer.friendReferralCode->enabled());

    // The referred players, then an answer without a list.
    UIReferralsList& list = Window<UIReferralsList>("ReferAFriend/Views/Referrals");
    // Reads the rows as shown, name then level. The level label already contains the words "Castle
    // Level:", so the expected strings do too.
    const auto rows = [&] {
        std::vector<std::string> names;
        for (auto* row : list.grid->gameObject().GetComponentsInChildren<UIReferralListing>())
            names.push_back(row->playerName->text() + " " + row->castleLevel->text());
        return names;
    };
    // The views share one window, so the entry view is hidden before the list is shown. Enabling
    // the list is what sends its request.
    refer.gameObject().SetActive(false);
    list.gameObject().SetActive(true);
    // The preloader goes away once the answer has been handled, with or without rows, so both runs
    // can wait on it.
    ASSERT_TRUE(Step([&] { return !list.preloader->activeSelf(); }));
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"<WLF>Astrid Castle Level: 7", "Bram Castle Level: 3"}));
    EXPECT_FALSE(list.noReferrals->activeSelf());
    // Disabling the list removes its rows, so that showing it again doesn't add a second set. The
    // removal is checked after two frames.
    list.gameObject().SetActive(false);
    app->Step(2);
    EXPECT_TRUE(rows().empty());
    // Scripted while the list is off, because the request goes out as soon as it is enabled. A
    // success code with no list must count as no referrals, not as an endless wait.
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.facebookHandler.getReferrals", "reply": {"code": 200}})");
    list.gameObject().SetActive(true);
    ASSERT_TRUE(Step([&] { return !list.preloader->activeSelf(); }));
    EXPECT_TRUE(list.noReferrals->activeSelf());

    // The whole reward table of the configuration, one block per level.
    auto& overlay = Window<UIReferralRewardsOverlay>("ReferAFriend/Views/Referral Rewards");
    list.gameObject().SetActive(false);
    overlay.gameObject().SetActive(true);
    // The blocks are built from the configuration, one for each of its 5 levels, so the child
    // count tells when the table is complete.
    ASSERT_TRUE(Step([&] { return overlay.table->gameObject().childCount() == 5; }));
    // Blocks are named after their level number. A missing one gives null, which is why each is
    // tested with a fatal check before its members are read.
    const auto block = [&](const char* level) {
        GameObject* o = overlay.table->gameObject().Find(level);
        return o ? o->GetComponent<UIGameEventRewardDisplay>() : nullptr;
    };
    ASSERT_NE(block("1"), nullptr);
    // Level 1 is the reward for joining and has its own title; level 5 gets the castle title with
    // its number filled in.
    EXPECT_EQ(block("1")->title->text(), L::JoinReward());
    EXPECT_EQ(block("1")->grid->gameObject().childCount(), 1u);
    ASSERT_NE(block("5"), nullptr);
    EXPECT_EQ(block("5")->title->text(), L::Replace(L::CastleRewardsTitle(), "{LEVEL}", "5"));
    EXPECT_EQ(block("5")->grid->gameObject().childCount(), 2u);
    // The gold comes first among the two prizes of the block, and its amount is part of the name:
    // "500 " followed by the word for gold.
    auto* gold = block("5")
                     ->grid->gameObject()
                     .GetChild(0)
                     ->GetComponent<UIGameEventLeaderboardsPrizeDisplay>();
    EXPECT_EQ(gold->prizeName->text(), "500 " + L::Gold());
}

}  // namespace
}  // namespace zolt::test
