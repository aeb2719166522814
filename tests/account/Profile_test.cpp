// The player's profile in the built game scene, without a server: the device's country detection
// and the flag choice (its rows, its two modes), the login's detection for a player without a
// country, the portraits of the avatar choice, the profile's bars, the rename modal and the name
// field where nothing is sent, and the refer-a-friend view's copy, share, code check and rows.
#include "account/UIChangeCountryFlagModal.h"
#include "account/UIChangeUserName.h"
#include "account/UICountryFlagSelection.h"
#include "account/UIModalChangeName.h"
#include "account/UIReferAFriend.h"
#include "account/UIReferralListing.h"
#include "account/UISelectUserAvatar.h"
#include "account/UIUserAvatar.h"
#include "account/UIUserProfile.h"
#include "alliance/AllianceHooks.h"
#include "alliance/UIAllianceProfile.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/sdk/CountryDetection.h"
#include "engine/sdk/ShareSheet.h"
#include "engine/widgets/Widgets.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Preferences;
using engine::sdk::CountryDetection;
using L = ScriptLocalization;
namespace w = engine::widgets;

// The preferences, the recorded SDK calls, the alliance flag and the `Game` singleton are static
// state that outlives a test. The constructor therefore clears what an earlier test may have left,
// and the destructor undoes what a body may have set. A new test that writes further static state
// should add it to both ends, or its result will depend on the order of the tests.
class ProfileTest : public PushTest {
protected:
    ProfileTest() {
        Preferences::DeleteKey(CountryDetection::kCountryCodeKey);
        CountryDetection::ClearCalls();
        engine::sdk::ShareSheet::Reset();
        // The second and fourth arguments are dropped, so a recorded dialog reads "title / text".
        // Expectations must be joined in the same way. The hook captures `this`, because the list
        // it fills is a member of the fixture.
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& text,
                                            bool) { dialogs.push_back(title + " / " + text); };
    }
    // The mode test leaves the alliance flag in either state and the refer-a-friend test fills the
    // code and the rewards, so they are put back here rather than at the end of each body, which a
    // failed ASSERT would skip.
    ~ProfileTest() override {
        Preferences::DeleteKey(CountryDetection::kCountryCodeKey);
        UIChangeCountryFlagModal::isAllianceCountryFlagSelector = false;
        UIAllianceProfile::selectedAlliance = nullptr;
        Game::Instance().ReferralCode.reset();
        Game::Instance().ReferralRewards.clear();
    }

    // `extra` is pasted straight behind the name, so it must be empty or begin with a comma: `,
    // "side": 1` gives {"id": 7, "name": "Me", "side": 1}. The doubled braces are fmt's escapes
    // for single ones. Each call installs a new user object, so a reference from an earlier call
    // must not be used after it.
    static User& Player(std::string_view extra) {
        Game::Instance().User =
            std::make_shared<User>(ParseJson(fmt::format(R"({{"id": 7, "name": "Me"{}}})", extra)));
        return *Game::Instance().User;
    }
    UIUserProfile& Profile() { return *hub->uiScripts->userProfile; }
    // The window is shown and then given one frame, so that the checks that follow see the widgets
    // after an update. It reads the user when it opens, so `Player` has to be called first.
    void ShowProfile() {
        UIWindow::Show(Profile().gameObject().GetComponent<w::Panel>(), false);
        Step();
    }
    UIChangeCountryFlagModal& FlagModal() {
        return *hub->uiComponentsSpecific->changeCountryFlag->gameObject()
                    .GetComponent<UIChangeCountryFlagModal>();
    }
    // A component of the window holder's tree by its path ("ReferAFriend/Views/...").
    template <typename T>
    T& Window(std::string_view path) {
        GameObject* o = hub->uiWindows->windowHolder->gameObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }
    UIModalChangeName& Rename() { return *UIModalChangeName::instance; }

    std::vector<std::string> dialogs;
};

// Each case sets or deletes the preference itself and runs the same detector again, which shows
// that a second `Locate` replaces the code found before. The third case shows that a remembered
// text is checked for its form: "gb1" is not passed on but becomes "XX".
TEST_F(ProfileTest, DetectionTakesTheRememberedCodeElseXXWithoutALookup) {
    struct Case {
        const char* name;
        const char* remembered;  // null: none
        const char* code;
    };
    const Case cases[] = {
        {"nothing remembered, no lookup address", nullptr, "XX"},
        {"a remembered code", "GB", "GB"},
        {"a remembered text that is no code", "gb1", "XX"},
    };
    CountryDetection& detector = *hub->uiComponentsSpecific->countryDetection;
    EXPECT_TRUE(detector.geolocationUrl.empty());  // the shipped settings
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.remembered)
            Preferences::SetString(CountryDetection::kCountryCodeKey, c.remembered);
        else
            Preferences::DeleteKey(CountryDetection::kCountryCodeKey);
        detector.Locate();
        Step();
        EXPECT_TRUE(detector.isDone());
        EXPECT_EQ(detector.countryCode(), c.code);
    }
    // The recorded calls were cleared only in the constructor, so this one count covers all three
    // runs of `Locate`.
    const auto calls = CountryDetection::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Lookup"), 0);
    // The table of the data file: one row per country, "XX" last.
    const auto& countries = CountryDetection::Countries();
    // This has to be an ASSERT, since `back()` on an empty table would be undefined behaviour.
    ASSERT_GT(countries.size(), 200u);
    EXPECT_EQ(countries.back().countryCode, "XX");
}

// The detected code reaches the user inside `LoadInitData`, before a frame has passed, so it is
// checked ahead of the `Step`. The frames after it let the request that reports the country run to
// its end. Only then is it known that nothing was announced and that the interface is free again.
TEST_F(ProfileTest, ALoginWithoutCountryTakesTheDetectedCodeAtOnce) {
    Player("");
    Preferences::SetString(CountryDetection::kCountryCodeKey, "GB");
    std::vector<std::string> announced;
    // The delegate is kept in a variable because the same one must be handed to `Remove`. Its
    // lambda holds a reference to the local `announced`, so it has to be taken off the static
    // event before the test returns.
    const auto onCountry = Delegate<const std::string&>::From(
        [&](const std::string& code) { announced.push_back(code); });
    GameManager::UpdateUserCountry.Add(onCountry);
    hub->LoadInitData(ParseJson(R"({"player": {}})"));
    EXPECT_EQ(Game::Instance().User->CountryCode(), "GB");
    Step(3);
    GameManager::UpdateUserCountry.Remove(onCountry);
    // No connection: the request ends with code 0, which announces nothing and unblocks.
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(ProfileTest, TheFlagChoiceListsTheAtlasFlagsWithTheNoCountryRowLast) {
    Player(R"(, "countryCode": "US")");
    // A small atlas is put in before the choice opens, because the rows are built from its names.
    // Four flags are the least that fill a line of three and start a second one, which the
    // position check below relies on.
    FlagModal().flagAtlas =
        std::make_shared<w::Atlas>("Flags", w::Atlas::Names{"GB", "US", "XX", "DE"});
    UIChangeCountryFlagModal::Open(false);
    Step(3);
    GameObject& grid = FlagModal().grid->gameObject();
    std::vector<std::string> names;
    std::vector<std::string> lowestRow;
    float lowest = 0;
    for (std::size_t i = 0; i < grid.childCount(); ++i) {
        GameObject* row = grid.GetChild(i);
        names.push_back(row->name());
        const float y = row->transform().localPosition().y;
        // Collects the names of the rows with the smallest y, that is the bottom line of the grid.
        // The first row is taken whatever its height, so the initial 0 never counts. With heights
        // of 0, 0, 0 and -90, say, the list restarts at the fourth row and ends with that name
        // alone. The exact comparison works because rows of one line are placed at the same y.
        if (lowestRow.empty() || y < lowest) {
            lowest = y;
            lowestRow = {row->name()};
        } else if (y == lowest) {
            lowestRow.push_back(row->name());
        }
    }
    // The names are sorted so that this check covers only which rows exist, whatever the order of
    // the children. Where the no-country row stands is proved separately by the positions.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Germany", "United Kingdom", "United States", "ZZZZ"}));
    // Three to a line, ordered by name: the no-country row alone on the last one.
    EXPECT_EQ(lowestRow, (std::vector<std::string>{"ZZZZ"}));
    // The row is named "ZZZZ", which sorts behind the country names, while the code it carries is
    // still "XX". Code that needs the country must read `countryCode` and not the object's name.
    EXPECT_EQ(grid.Find("ZZZZ")->GetComponent<UICountryFlagSelection>()->countryCode, "XX");

    // A row without a code only logs.
    auto* germany = grid.Find("Germany")->GetComponent<UICountryFlagSelection>();
    germany->countryCode.clear();
    germany->OnClick();
    EXPECT_EQ(log.Count("Country code not set."), 1u);
    EXPECT_TRUE(FlagModal().gameObject().activeInHierarchy());
}

// The hook first turns the alliance mode on, and the profile's button must then turn it off. The
// order matters: since the flag's resting value is false, a button that left it alone would pass
// unnoticed if the flag had not been true before the click.
TEST_F(ProfileTest, TheAllianceProfileAndTheProfileOpenTheChoiceInTheirModes) {
    Player("");
    ActionExtensions::Fire(AllianceHooks::SetAllianceCountryFlagSelector, true);
    EXPECT_TRUE(UIChangeCountryFlagModal::isAllianceCountryFlagSelector);
    ShowProfile();
    Profile().countryFlagButton->Click();
    Step();
    EXPECT_FALSE(UIChangeCountryFlagModal::isAllianceCountryFlagSelector);
    EXPECT_TRUE(FlagModal().gameObject().activeInHierarchy());
}

TEST_F(ProfileTest, ThePortraitsFollowTheSideAndTheCurrentType) {
    struct Case {
        const char* name;
        const char* user;
        const char* firstSprite;
        int current;
    };
    // The sprite's prefix is the player's side, with 0 for none, and the last column is the
    // portrait marked as current. Id 103 on side 1 marks type 3. Id 104 does not belong to side 2,
    // so the choice falls back to type 1 there. Without a side the id 5 is the type itself.
    const Case cases[] = {
        {"North, type 3", R"(, "side": 1, "avatarId": 103)", "1_avatar_1", 3},
        {"South with a North id", R"(, "side": 2, "avatarId": 104)", "2_avatar_1", 1},
        {"no side", R"(, "avatarId": 5)", "0_avatar_1", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.user);
        ShowProfile();
        Profile().ShowChangeAvatarPanel();
        Step();
        auto* select =
            Profile().changeUserAvatarPanel->GetComponentInChildren<UISelectUserAvatar>();
        ASSERT_EQ(select->avatars.size(), 7u);
        EXPECT_EQ(select->avatars[0]->avatarSprite->spriteName(), c.firstSprite);
        // Walking through the whole list proves both halves of the rule: the current portrait has
        // its frame and full opacity, and the others have no frame and an alpha of 0.7.
        for (const auto& avatar : select->avatars) {
            const bool current = static_cast<int>(avatar->selectedAvatar) == c.current;
            EXPECT_EQ(avatar->selectSprite->gameObject().activeSelf(), current);
            EXPECT_FLOAT_EQ(avatar->avatarSprite->alpha(), current ? 1.0f : 0.7f);
        }
        // Going back has to close the avatar panel as well, because the next case swaps the user
        // and opens the profile and the panel anew.
        UIWindow::GoBackClean();
        Step();
        EXPECT_FALSE(Profile().changeUserAvatarPanel->activeSelf());
    }
}

// The third portrait is refused on the client: the dialog is there straight after the click,
// without a frame, and the interface is not blocked, as it would be by a request. The first
// portrait passes this check and goes out, so its answer needs the two frames before the dialog
// can be compared.
TEST_F(ProfileTest, APlayerWithoutASideMayOnlyTakeTheFirstPortrait) {
    Player(R"(, "avatarId": 1)");
    ShowProfile();
    Profile().ShowChangeAvatarPanel();
    Step();
    auto* select = Profile().changeUserAvatarPanel->GetComponentInChildren<UISelectUserAvatar>();
    select->avatars[2]->OnClick();
    EXPECT_EQ(dialogs, (std::vector<std::string>{L::ChangePlayerSideWindowTitle() + " / " +
                                                 L::UnlockMoreAvatarsInfo()}));
    EXPECT_FALSE(GameManager::isUIBlocked);
    // The first one is sent; without a connection it is refused: the Error dialog, the id kept.
    select->avatars[0]->OnClick();
    Step(2);
    EXPECT_EQ(dialogs.back(), L::Error() + " / " + L::Error());
    EXPECT_EQ(Game::Instance().User->AvatarId(), 1);
}

TEST_F(ProfileTest, BarsOfAZeroCapOrCapacityAreFullAndTheLastLevelHidesExperience) {
    Player("");
    HeroHandler& heroes = *Game::Instance().HeroHandler;
    // A hero's progress is measured against the entry of the next level. Entry 0 belongs to level
    // 1, so the level 1 hero below uses entry 1, whose cap is 0. Dividing 1500 by it would give no
    // usable value, so the bar must show 1.0 instead. The stamina of 12 with a capacity of 0
    // follows the same rule, and both labels then show the bare amount without a maximum.
    heroes.Levels = {{100, {}, 0, 0}, {0, {}, 0, 0}, {300, {}, 0, 0}};
    heroes.HeroMaxLevel = 3;
    auto hero = std::make_shared<Hero>();
    hero->Level = 1;
    hero->CurrentLevelXP = 1500;
    hero->AvailableSkillPoints = 4;
    heroes.SetHero(hero);
    heroes.Stamina = std::make_shared<HeroStamina>(ParseJson(R"({"amount": 12, "capacity": 0})"));
    ShowProfile();
    Step();
    EXPECT_TRUE(Profile().heroXPProgressBar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Profile().heroXPProgressBar->value(), 1.0f);  // the cap of level 2 is 0
    EXPECT_EQ(Profile().heroXPProgressBarLabel->text(), Utils::FormatNumberKilo(1500));
    EXPECT_FLOAT_EQ(Profile().staminaProgressBar->value(), 1.0f);
    EXPECT_EQ(Profile().staminaLabel->text(), "12");
    EXPECT_EQ(Profile().heroSkillPointsButtonLabel->text(), "4");

    // Level 3 equals `HeroMaxLevel`, so there is no next level to measure against and the bar is
    // hidden. The profile is closed and shown again so that it reads the new hero.
    hero = std::make_shared<Hero>();
    hero->Level = 3;
    heroes.SetHero(hero);
    UIWindow::GoBackClean();
    ShowProfile();
    EXPECT_FALSE(Profile().heroXPProgressBar->gameObject().activeSelf());
}

TEST_F(ProfileTest, ARenameThatChangesNothingSendsNothingAndNoItemOffersNone) {
    Player("");
    UIModal::Show(&Rename().gameObject(), 0);
    Step();
    EXPECT_EQ(Rename().nameInput->value(), "Me");
    // The label shows the characters used, not those left: "Me" has two of the twelve allowed.
    EXPECT_EQ(Rename().charsLeftLabel->text(), "2/12");
    // No rename item owned nor offered: no price, no rename.
    EXPECT_EQ(Rename().changePlayerNameItem, nullptr);
    EXPECT_FALSE(Rename().changeNameButton->isEnabled());
    // "Me" is the name the player already has. The other two consist of formatting tags only, so
    // nothing remains once these are stripped. In each case the unblocked interface is the sign
    // that no request went out.
    for (const char* typed : {"Me", "[b][/b]", "[ff0000][-]"}) {
        SCOPED_TRACE(typed);
        Rename().nameInput->SetValue(typed);
        Rename().SubmitName();
        EXPECT_FALSE(GameManager::isUIBlocked);
    }

    // The outcome: a refusal keeps the modal open with the error, a success closes it.
    Rename().OnUpdateUserName(false);
    EXPECT_EQ(Rename().infoLabel->text(), L::ChangeNameErrorMessage());
    EXPECT_TRUE(Rename().gameObject().activeInHierarchy());
    // No name was submitted, so the stripped text is set by hand: it is what a successful answer
    // copies into the profile. The brackets make the escaping visible, since an unescaped "[Bob]"
    // could be read as a tag by the label.
    Rename().strippedText = "[Bob]";
    Rename().OnUpdateUserName(true);
    Step();
    EXPECT_EQ(Profile().userNameLabel->text(), w::EscapeSymbols("[Bob]"));
    EXPECT_FALSE(Rename().gameObject().activeInHierarchy());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, L::ChangeNameSuccessMessage());
}

TEST_F(ProfileTest, TheNameFieldCountsDownBelowZero) {
    Player("");
    ShowProfile();
    auto& field = Window<UIChangeUserName>("UserProfile/Name Field");
    EXPECT_EQ(field.charsLeftLabel->text(), L::CharsLeft() + ": 10");
    // A limit of 0 lifts the input's own cut-off, so all 14 letters get in. The counter works from
    // twelve: "Me" leaves 10 at first, and 14 letters leave 12 - 14 = -2. The mark stays hidden
    // until an answer arrives, and a refusal then shows it as "mark_x".
    field.input->SetCharacterLimit(0);
    field.input->SetValue("abcdefghijklmn");
    EXPECT_EQ(field.charsLeftLabel->text(), L::CharsLeft() + ": -2");
    EXPECT_FALSE(field.showNameIsAcceptedSprite->gameObject().activeSelf());
    field.OnUpdateUserName(false);
    EXPECT_EQ(field.showNameIsAcceptedSprite->spriteName(), "mark_x");
    EXPECT_TRUE(field.showNameIsAcceptedSprite->gameObject().activeSelf());
}

TEST_F(ProfileTest, PlayerRowsFrameTheAcronymFromEscapedParts) {
    struct Case {
        const char* name;
        const char* acronym;
        std::string shown;
        const char* recipient;
    };
    // The acronym and the name are escaped one by one and the angle brackets are added around the
    // result. The recipient is built from the raw texts, because it serves as a name and not as
    // label markup. An empty acronym drops the brackets too, so "Bob" stays "Bob" and does not
    // become "<>Bob".
    const Case cases[] = {
        {"Bob", "ABC", "<ABC>Bob", "<ABC>Bob"},
        {"Bob", "", "Bob", "Bob"},
        {"[b]Bo", "[i]", "<" + w::EscapeSymbols("[i]") + ">" + w::EscapeSymbols("[b]Bo"),
         "<[i]>[b]Bo"},
    };
    GameObject& holder = MakeObject("Row");
    auto* row = holder.AddComponent<UIReferralListing>();
    row->playerName = holder.AddChild("Name").AddComponent<w::Label>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same row is set three times, so each call must overwrite the label and the recipient
        // completely. The id 42 becomes the name of the row's object.
        row->Set(c.name, c.acronym, 42, 7);
        EXPECT_EQ(row->playerName->text(), c.shown);
        EXPECT_EQ(row->completePlayerName, c.recipient);
        EXPECT_EQ(holder.name(), "42");
    }
}

TEST_F(ProfileTest, TheReferralErrorTextFollowsTheServersReason) {
    struct Case {
        const char* message;  // null: none
        std::string text;
    };
    // Two reasons have a text of their own. A missing message, an unknown reason and JSON that is
    // not an object, such as [1], must all end at the general text without failing.
    const Case cases[] = {
        {nullptr, L::ReferralIDError()},
        {R"({"errorMessage": "max number of referrals reached"})", L::MaxReferralsReachedError()},
        {R"({"errorMessage": "User cannot refer himself"})", L::HimselfReferralError()},
        {R"({"errorMessage": "something else"})", L::ReferralIDError()},
        {R"([1])", L::ReferralIDError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "none");
        EXPECT_EQ(UIReferAFriend::GetLocalizationForErrorMessage(c.message ? SharedJson(c.message)
                                                                           : nullptr),
                  c.text);
    }
    EXPECT_EQ(Game::Instance().GetReferalGoldForLevel(7), 200u);
}

TEST_F(ProfileTest, TheReferAFriendViewCopiesSharesAndRefusesAnUnansweredCheck) {
    Player("");
    Game& game = Game::Instance();
    // The brackets in the code tell the display from the data: the label has to show it escaped,
    // while the clipboard and the shared message must carry it exactly as "ZK[7]".
    game.ReferralCode = "ZK[7]";
    game.GoldRewardInvite = 1500;
    game.ReferralRewards[1] = SharedJson(R"({"gold": 1500})");
    UIWindow::Show(&Window<w::Panel>("ReferAFriend"), false);
    Step();
    auto& refer = Window<UIReferAFriend>("ReferAFriend/Views/Refer A Friend");
    EXPECT_EQ(refer.referralCode->text(), w::EscapeSymbols("ZK[7]"));
    EXPECT_EQ(refer.goldRewardValue, "1,500 " + L::Gold());
    EXPECT_TRUE(refer.noReferrerState->activeSelf());
    EXPECT_FALSE(refer.verifyCode->isEnabled());

    refer.copyCode->Click();
    EXPECT_EQ(engine::Clipboard::Text(), "ZK[7]");
    refer.shareButton->Click();
    const auto shared = engine::sdk::ShareSheet::Shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].body, L::Replace(L::Replace(L::InviteMessage(), "{REFERRAL_CODE}", "ZK[7]"),
                                         "{GOLD_AMOUNT}", "1,500 Gold"));
    EXPECT_EQ(shared[0].type, "text/html");

    // Typed in lower case, sent in upper case; no connection (code 0) is no acceptance.
    refer.friendReferralCode->SetValue("abc1");
    EXPECT_EQ(refer.friendReferralCode->value(), "ABC1");
    EXPECT_TRUE(refer.verifyCode->isEnabled());
    refer.verifyCode->Click();
    Step(2);
    EXPECT_EQ(refer.friendReferralCodeStatusLabel->text(), L::ReferralIDError());
    EXPECT_TRUE(refer.verifyCode->isEnabled());
    EXPECT_TRUE(refer.friendReferralCode->enabled());
}

}  // namespace
}  // namespace zolt::test
