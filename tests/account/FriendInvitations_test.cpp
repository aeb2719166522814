// The invitations window in the game scene, without a server: the invitable-friends query and its
// exclusion list, the search, the selection and the Korean Google edition, and the sending in
// dialogs of at most 50 friends with what each outcome leaves behind (and keeps out of the log).
#include "account/AccountManager.h"
#include "account/FBUser.h"
#include "account/UIFacebookFriendSelector.h"
#include "account/UIFacebookInviteFriends.h"
#include "account/support/AccountSceneFixture.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/sdk/WebImage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Toggle.h"
#include "store/IAPSettings.h"
#include "ui/ScriptLocalization.h"
#include "ui/UINotification.h"
#include "ui/UINotificationItem.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Social = engine::sdk::SocialNetwork;
using Outcome = Social::AppRequestOutcome;

constexpr std::string_view kBaseQuery =
    "me/invitable_friends?fields=name,picture.width(160).height(160),id&limit=150";

// Zero-padded to three digits, so 7 gives "tok-007". The common "tok-" start is also what the log
// checks search for to prove that no token was written.
std::string Token(int i) { return fmt::format("tok-{:03}", i); }

// The window and the panel are borrowed from the hub's scene, so they must not be used once the
// base fixture is gone. The log capture is a member and already listens when the constructor body
// runs.
class FriendInvitationsTest : public AccountSceneTest {
protected:
    FriendInvitationsTest() {
        window = hub->uiScripts->uiFacebookInviteFriends.get();
        panel = hub->uiWindows->inviteFriendsOverlay.get();
        AccountManager::IsFbAuthentificated(true);
        Game::Instance().FacebookInvitedTokens.clear();
        // The edition is a global setting that changes the starting selection, so a test starts
        // from the ordinary one and the Korean test switches it.
        IAPSettings::DeployStore = DeployStores::GoogleIOS;
    }
    // Puts the edition and the used tokens back even when a test stops at a failed assertion,
    // since both outlive the fixture.
    ~FriendInvitationsTest() override {
        IAPSettings::DeployStore = DeployStores::GoogleIOS;
        Game::Instance().FacebookInvitedTokens.clear();
        engine::sdk::WebImage::Reset();
    }

    // Invitable friends with the given names, tokens tok-000, tok-001, ... in order.
    static void SetFriends(const std::vector<std::string>& names) {
        std::vector<Social::Friend> friends;
        for (std::size_t i = 0; i < names.size(); ++i)
            friends.push_back({Token(static_cast<int>(i)), names[i],
                               fmt::format("https://pictures.test/{}.png", i), false});
        Social::SetInvitableFriends(std::move(friends));
    }
    // A count of 120 gives "Friend 000" to "Friend 119", so a row's name tells its place in the
    // roster.
    static void SetFriendCount(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(fmt::format("Friend {:03}", i));
        SetFriends(names);
    }
    // Shown, and every row in after the 0.5 s steps (150 friends take 2 s).
    void Open() {
        UIWindow::Show(panel, false);
        RunFor(3);
    }
    void Close() {
        UIWindow::GoBack();
        RunFor(1);
    }
    // A search hides rows and leaves them in friendListUI, so the active flag decides what counts
    // as shown. The names come from the row objects, which hold them as written; only the label's
    // text is escaped.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& row : window->friendListUI)
            if (row && row->gameObject().activeSelf()) names.push_back(row->gameObject().name());
        return names;
    }
    std::string Status() const { return window->friendsInvited->text(); }
    static std::vector<std::string> ToastTitles() {
        std::vector<std::string> titles;
        // Empty entries and objects without a notification item are skipped, so only real toasts
        // are compared.
        for (engine::GameObject* toast : UINotification::Instance()->notifications())
            if (auto* item = toast ? toast->GetComponent<UINotificationItem>() : nullptr)
                titles.push_back(item->title->text());
        return titles;
    }
    // The invitable-friends queries sent, in order.
    static std::vector<std::string> Queries() {
        std::vector<std::string> queries;
        for (const auto& call : Social::Calls())
            if (call.method == "API" && call.argument.starts_with("GET me/invitable_friends"))
                queries.push_back(call.argument);
        return queries;
    }

    UIFacebookInviteFriends* window = nullptr;
    engine::widgets::Panel* panel = nullptr;
    engine::LogCapture log;
};

TEST_F(FriendInvitationsTest, TheQueryLeavesOutEveryUsedTokenEncoded) {
    struct Case {
        std::vector<std::string> tokens;
        std::string suffix;
    };
    // Without tokens the parameter is left out altogether. Otherwise, in the third row the quote,
    // bracket and comma become %27, %5D and %2C, and the ampersand and equals sign %26 and %3D. In
    // the last row the two UTF-8 bytes of the accented letter are encoded one by one, the space
    // becomes %20, and the characters -_.~ stay as they are.
    const Case cases[] = {
        {{}, ""},
        {{"t1", "t2"}, "&excluded_ids=['t1','t2']"},
        // A token can neither close its quotes nor add a parameter.
        {{"a'],x", "t&limit=1"}, "&excluded_ids=['a%27%5D%2Cx','t%26limit%3D1']"},
        {{"Zo\xC3\xAB-_.~ 1"}, "&excluded_ids=['Zo%C3%AB-_.~%201']"},
    };
    for (const Case& c : cases) {
        // The query is a static function that reads the game's token list, so the window need not
        // be opened.
        Game::Instance().FacebookInvitedTokens = c.tokens;
        EXPECT_EQ(UIFacebookInviteFriends::queryPlayingFriends(),
                  std::string(kBaseQuery) + c.suffix)
            << c.suffix;
    }
}

TEST_F(FriendInvitationsTest, ASearchComparesInvariantUpperCaseAndNamesShowAsWritten) {
    SetFriends({"Joanna", "Bob", "ANNE", "[b]Hannah", "Zo\xC3\xAB"});
    Open();
    ASSERT_EQ(window->friendListUI.size(), 5u);
    // The label holds the escaped name, while the search and the row's object name work with the
    // plain one.
    EXPECT_EQ(window->friendListUI[3]->friendName->text(), "[[]b]Hannah");
    struct Case {
        std::string search;
        std::vector<std::string> shown;
    };
    // "ann" is found inside Joanna, ANNE and Hannah whatever their case. The second row searches
    // with the capital of the accented letter, so upper-casing must work beyond ASCII.
    const Case cases[] = {
        {"ann", {"Joanna", "ANNE", "[b]Hannah"}},
        {"zo\xC3\x8B", {"Zo\xC3\xAB"}},
        {"", {"Joanna", "Bob", "ANNE", "[b]Hannah", "Zo\xC3\xAB"}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        // Setting the value filters at once; no step is needed before the rows are read.
        window->searchFriendInput->SetValue(c.search);
        EXPECT_EQ(ShownNames(), c.shown) << c.search;
        EXPECT_EQ(window->noResultsHolder->activeSelf(), c.shown.empty()) << c.search;
    }
}

TEST_F(FriendInvitationsTest, TheKoreanGoogleEditionStartsWithNobodySelected) {
    // Set before the window opens, because the starting selection is made while the rows load.
    IAPSettings::DeployStore = DeployStores::GoogleKoreea;
    SetFriends({"Ann", "Bob", "Cid"});
    Open();
    ASSERT_EQ(window->friendListUI.size(), 3u);
    EXPECT_FALSE(window->selectAllToggle->value());
    for (const auto& row : window->friendListUI) EXPECT_FALSE(row->toggle->value());
    EXPECT_EQ(Status(), "Invite 0 / 3 friends");
    // With nobody selected there is nothing to send, so the button stays disabled until the first
    // row is ticked below.
    EXPECT_FALSE(window->inviteButton->isEnabled());

    window->friendListUI[1]->toggle->SetValue(true);
    EXPECT_EQ(Status(), "Invite 1 / 3 friends");
    EXPECT_TRUE(window->inviteButton->isEnabled());
    EXPECT_EQ(*window->selectedFriends, std::vector<std::string>{Token(1)});
}

TEST_F(FriendInvitationsTest, SelectingAllAfterDeselectingTwoSelectsEveryRowOnce) {
    SetFriends({"Ann", "Bob", "Cid", "Dee"});
    Open();
    window->friendListUI[0]->toggle->SetValue(false);
    window->friendListUI[2]->toggle->SetValue(false);
    // Taking out the first and third row leaves the second and fourth in their old order.
    EXPECT_EQ(*window->selectedFriends, (std::vector<std::string>{Token(1), Token(3)}));
    EXPECT_EQ(Status(), "Invite 2 / 4 friends");
    // The search hides three of the four rows. The select-all toggle is then used with the filter
    // still on, so it has to reach hidden rows as well.
    window->searchFriendInput->SetValue("dee");
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Dee"});

    window->selectAllToggle->SetValue(false);
    EXPECT_TRUE(window->selectedFriends->empty());
    EXPECT_FALSE(window->inviteButton->isEnabled());
    window->selectAllToggle->SetValue(true);
    // Each token must be there once and in row order, with no double entry from rows whose own
    // toggle changed too. Selecting all also empties the search, which brings every row back.
    EXPECT_EQ(*window->selectedFriends,
              (std::vector<std::string>{Token(0), Token(1), Token(2), Token(3)}));
    EXPECT_EQ(window->searchFriendInput->value(), "");
    EXPECT_EQ(ShownNames().size(), 4u);
    EXPECT_EQ(Status(), "Invite 4 / 4 friends");
}

TEST_F(FriendInvitationsTest, OneHundredTwentyFriendsGoOutInThreeDialogsOneAfterAnother) {
    SetFriendCount(120);
    Open();
    ASSERT_EQ(window->friendListUI.size(), 120u);
    EXPECT_EQ(Status(), "Invite 120 / 120 friends");
    // One outcome for each expected dialog, scripted before the press because the dialogs follow
    // one another from there: 120 friends make 50, 50 and 20. The cancelled one in the middle must
    // not stop the third.
    Social::ScriptAppRequest(Outcome::Sent);
    Social::ScriptAppRequest(Outcome::Cancelled);
    Social::ScriptAppRequest(Outcome::Sent);
    window->inviteButton->onClick.Invoke();

    const auto dialogs = Social::AppRequestDialogs();
    ASSERT_EQ(dialogs.size(), 3u);
    const std::size_t sizes[] = {50, 50, 20};
    // Runs on across the dialogs, so tokens 0 to 119 have to appear in order with none missing or
    // repeated at a batch border.
    int next = 0;
    for (std::size_t d = 0; d < dialogs.size(); ++d) {
        ASSERT_EQ(dialogs[d].to.size(), sizes[d]);
        for (const auto& id : dialogs[d].to) EXPECT_EQ(id, Token(next++));
        EXPECT_EQ(dialogs[d].message, ScriptLocalization::FacebookInviteText());
        EXPECT_EQ(dialogs[d].title, ScriptLocalization::FacebookInviteTitle());
    }
    // The first and the third batch were confirmed: their tokens are used now.
    std::vector<std::string> used;
    // Tokens 0 to 49 and 100 to 119 make 70 used ones. The cancelled batch, 50 to 99, stays free
    // to be invited again.
    for (int i = 0; i < 50; ++i) used.push_back(Token(i));
    for (int i = 100; i < 120; ++i) used.push_back(Token(i));
    EXPECT_EQ(Game::Instance().FacebookInvitedTokens, used);

    // Only the first confirmation went back and announced it; the logs left the UI free.
    RunFor(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(ToastTitles(), std::vector<std::string>{ScriptLocalization::InviteFriendSentTitle()});
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("Invitations: sent to 50 friends"), 1u);
    EXPECT_EQ(log.Count("Invitations: the dialog for 50 friends was cancelled"), 1u);
    EXPECT_EQ(log.Count("Invitations: sent to 20 friends"), 1u);
    // Request ids and friend tokens must stay out of the log; the lines name only how many friends
    // a dialog had.
    EXPECT_EQ(log.Count("tok-"), 0u);
    EXPECT_EQ(log.Count("req-"), 0u);

    // The next showing loads afresh without the friends invited.
    Social::ClearCalls();
    Open();
    ASSERT_EQ(Queries().size(), 1u);
    // Only the start of the list is compared. The comma after the first token shows that more
    // follow.
    EXPECT_TRUE(Queries()[0].starts_with(
        fmt::format("GET {}&excluded_ids=['{}',", kBaseQuery, Token(0))));
    // 120 less the 70 invited leaves the 50 of the cancelled dialog, beginning with "Friend 050".
    ASSERT_EQ(window->friendListUI.size(), 50u);
    EXPECT_EQ(window->friendListUI.front()->gameObject().name(), "Friend 050");
    EXPECT_EQ(Status(), "Invite 50 / 50 friends");
}

TEST_F(FriendInvitationsTest, AListLoadedOnceIsKeptWhileHidden) {
    SetFriends({"Ann", "Bob"});
    Open();
    window->searchFriendInput->SetValue("bob");
    Close();
    // Cleared after the first load, so any query found below would come from reopening the window.
    Social::ClearCalls();
    Open();
    EXPECT_TRUE(Queries().empty());
    // The list is kept but the search is not, so both friends show again although "bob" was typed
    // before closing.
    EXPECT_EQ(window->searchFriendInput->value(), "");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_FALSE(window->preloader->activeSelf());
}

TEST_F(FriendInvitationsTest, WhatADialogEndsWithDecidesWhatIsRemembered) {
    struct Case {
        Social::AppRequestResult result;
        bool remembered;
        std::string line;
    };
    // The request id may be text or a number, and the recipients a list or one comma-separated
    // string. A cancelled mark wins even when a request id is present, and a reply without a
    // request id does not count as sent.
    const Case cases[] = {
        {{R"({"request":"r-9","to":["tok-000","tok-001"]})", ""}, true, "sent to 2 friends"},
        {{R"({"request":7,"to":"tok-000,tok-001"})", ""}, true, "sent to 2 friends"},
        {{R"({"cancelled":true,"request":"r-9"})", ""}, false, "was cancelled"},
        {{"", "dialog failed"}, false, "failed"},
        {{"", ""}, false, "ended without a result"},
        {{"[tok-000", ""}, false, "is no object"},
        {{R"({"to":["tok-000"]})", ""}, false, "names no request"},
    };
    for (const Case& c : cases) {
        Game::Instance().FacebookInvitedTokens.clear();
        log.Clear();
        // Calls the handler directly with a batch of two, so no window or dialog is needed. The
        // tokens and the log are cleared first, because a line from an earlier row would satisfy
        // the check.
        window->CallInvitesCallback(c.result, {Token(0), Token(1)});
        EXPECT_EQ(Game::Instance().FacebookInvitedTokens.size(), c.remembered ? 2u : 0u)
            << c.result.rawResult;
        EXPECT_TRUE(log.Contains(c.line)) << c.result.rawResult;
        EXPECT_EQ(log.Count("tok-"), 0u) << c.result.rawResult;
        EXPECT_EQ(log.Count("r-9"), 0u) << c.result.rawResult;
    }
}

}  // namespace
}  // namespace zolt::test
