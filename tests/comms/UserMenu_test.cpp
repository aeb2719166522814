// The user menu without a server: which alliance buttons show and how, the kept values between
// openings, copy, and the block and unblock confirmations with what a refused request shows; the
// blocked-players list and its rows.
#include "alliance/AllianceHooks.h"
#include "comms/BlockedUser.h"
#include "comms/UIBlockedUser.h"
#include "comms/UIBlockedUsers.h"
#include "comms/UICompose.h"
#include "comms/UIMail.h"
#include "comms/UIUserMenu.h"
#include "core/support/PushFixture.h"
#include "engine/Clipboard.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// Fixture for the user menu and the blocked list, on the hub that PushTest provides. The menu
// tests set the own player with Player, open the menu with Open, then read the widgets directly;
// toasts gathers the messages shown.
class UserMenu : public PushTest {
protected:
    // The block and unblock events belong to GameManager, not to the fixture, so listeners left on
    // them would carry over into the next test. The hub is still alive here, because base members
    // outlive this destructor body.
    ~UserMenu() override {
        hub->blockedUsers.clear();
        GameManager::BlockUserEvent.RemoveAll();
        GameManager::UnblockUserEvent.RemoveAll();
    }

    // Replaces the whole own player. The tests pass allianceId 0 for a player without an alliance.
    // The acronym goes into the JSON text as it is, so it must hold no quote or backslash.
    static void Player(int allianceId, int rank, const char* acronym) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "allianceId": {}, "allianceRank": {},
                 "allianceAcronym": "{}"}})",
            allianceId, rank, acronym)));
    }
    UIUserMenu& menu() { return *hub->uiScripts->uiUserMenu; }
    // Through the alliance slot, as a caller of an earlier folder opens it.
    void Open(const char* acronym, const char* name, const char* status, int allianceId,
              bool membersView = false, const char* text = "") {
        // A failed assertion here leaves only Open; the calling test runs on.
        ASSERT_TRUE(AllianceHooks::ShowUserMenu);
        // 42 is the shown player's id, which the tests use again as the mail's ownerId and as the
        // key in blockedUsers.
        AllianceHooks::ShowUserMenu(105, acronym, name, 42, PlayerSide::North, status, allianceId,
                                    membersView, text);
        Step();
    }
    // "join", "apply", "invite" for each shown button, "-off" after a disabled one.
    std::string AllianceButtons() {
        // The names come in the fixed order join, apply, invite, parted by a space, so a case can
        // compare one string. No button shown gives an empty string.
        std::string shown;
        for (auto [name, button] : {std::pair{"join", menu().joinAllianceButton.get()},
                                    std::pair{"apply", menu().applyAllianceButton.get()},
                                    std::pair{"invite", menu().inviteAllianceButton.get()}}) {
            if (!button->gameObject().activeSelf()) continue;
            if (!shown.empty()) shown += ' ';
            shown += name;
            if (!button->isEnabled()) shown += "-off";
        }
        return shown;
    }
    // Block and unblock share this one dialog, so its labels tell which question was asked only
    // after the click that opened it.
    UIGeneralModalWithConfirmation& Dialog() { return *UIGeneralModalWithConfirmation::Shared(); }
};

// For a player in an alliance, the own rank and the other's acronym decide: rank 4 facing no
// acronym gives "invite", facing "<DEF>" gives "invite-off", and rank 3 gives "join-off". Without
// an own alliance the status decides, as "join" gives "apply".
TEST_F(UserMenu, AllianceButtonsFollowBothPlayersAlliances) {
    struct Case {
        const char* what;
        int ownAlliance, ownRank;
        const char* ownAcronym;
        const char* acronym;  // as the caller passes it
        const char* name;
        const char* status;
        bool membersView;
        const char* buttons;
    };
    // The rows run one after another on the same menu, so each also proves that nothing lingers
    // from the row before: "unknown status" expects no button right after a row that showed
    // "join-off".
    const Case cases[] = {
        {"own alliance, from the chat", 7, 2, "ABC", "<ABC>", "Bob", "open", false, "join-off"},
        {"other alliance, rank 4", 7, 4, "ABC", "<DEF>", "Bob", "open", false, "invite-off"},
        {"other alliance, rank 5", 7, 5, "ABC", "<DEF>", "Bob", "open", false, "invite-off"},
        {"other alliance, rank 3", 7, 3, "ABC", "<DEF>", "Bob", "open", false, "join-off"},
        {"no alliance, rank 4", 7, 4, "ABC", "", "Bob", "", false, "invite"},
        {"no alliance, rank 2", 7, 2, "ABC", "", "Bob", "", false, "join-off"},
        {"members window", 7, 5, "ABC", "", "Bob", "open", true, "join-off"},
        {"both without", 0, 0, "", "", "Bob", "", false, "join-off"},
        {"open alliance, player free", 0, 0, "", "<DEF>", "Bob", "open", false, "join"},
        {"application alliance", 0, 0, "", "<DEF>", "Bob", "join", false, "apply"},
        {"closed alliance", 0, 0, "", "<DEF>", "Bob", "closed", false, "join-off"},
        {"unknown status", 0, 0, "", "<DEF>", "Bob", "odd", false, ""},
        // The acronym read from the name when none is given.
        {"tag in the name", 7, 4, "ABC", "", "<DEF>Bob", "", false, "invite-off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player(c.ownAlliance, c.ownRank, c.ownAcronym);
        // The alliance id is 9 in every row, even those for a player without an alliance, so it is
        // the missing acronym that makes such a player invitable, not the id.
        Open(c.acronym, c.name, c.status, 9, c.membersView);
        EXPECT_EQ(AllianceButtons(), c.buttons);
        UIWindow::GoBack();
        Step();
    }
}

TEST_F(UserMenu, ShowsTheNameEscapedAndTheAvatar) {
    Player(7, 2, "ABC");
    Open("<[ff0000]>", "Bob[b]", "", 0);
    // Acronym and name are joined first and escaped as one text, so codes in either part show as
    // typed.
    EXPECT_EQ(menu().nameLabel->text(), w::EscapeSymbols("<[ff0000]>Bob[b]"));
    EXPECT_EQ(menu().avatar->spriteName(), "1_avatar_5");
    EXPECT_TRUE(hub->uiWindows->userMenuOverlay->gameObject().activeSelf());
    // The acronym runs from the opening bracket to the last closing one, not the nearest:
    // "<A>b<C>d" gives "A>b<C".
    EXPECT_EQ(UIUserMenu::GetAcronym("<A>b<C>d"), "A>b<C");
    EXPECT_EQ(UIUserMenu::GetAcronym("<A)>b"), "");
    EXPECT_EQ(UIUserMenu::GetAcronym("plain"), "");
}

TEST_F(UserMenu, KeepsTheAllianceIdAndTextOfAnEarlierOpening) {
    Player(0, 0, "");
    Open("<DEF>", "Bob", "join", 31, false, "hello ~#2:10:20~");
    Open("<DEF>", "Ann", "join", 0, false, "");
    // The second opening passed 0 and an empty text; neither overwrites what the first one stored,
    // so 31 and the first message remain.
    EXPECT_EQ(menu().allianceId, 31);
    menu().CopyMessage();
    EXPECT_EQ(engine::Clipboard::Text(), "hello ~#2:10:20~");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::ConfirmationGetItemTitle());
    EXPECT_EQ(toasts[0].text, L::CoordinatesCopiedConfirmationTitle());
    EXPECT_EQ(toasts[0].icon, "advisor_circle");
}

TEST_F(UserMenu, WritingAMailOpensTheComposeViewOnThePlayer) {
    Player(7, 2, "ABC");
    Open("<DEF>", "Bob", "", 0);
    menu().ComposeMessage();
    Step(2);
    EXPECT_EQ(UIMail::selectedView, UIMail::View::Compose);
    EXPECT_EQ(UICompose::destinationUser.ownerId, 42);
    // The name goes to the compose view without the "<DEF>" tag that the menu was given.
    EXPECT_EQ(UICompose::destinationUser.playerName, "Bob");
    EXPECT_FALSE(UICompose::destinationUser.isForAlliance);
    EXPECT_EQ(UIWindow::current(), hub->uiScripts->uiMail->composePanel.get());
    // The mail window lies directly beneath the compose panel in the history, although the menu
    // opened the panel.
    EXPECT_EQ(UIWindow::history().back(), hub->uiWindows->mail.get());
}

TEST_F(UserMenu, BlockingNamesThePlayerWithTheirAllianceAndAFailureSaysSo) {
    struct Case {
        const char* acronym;
        const char* shown;
    };
    for (const Case c : {Case{"<ABC>", "<ABC>Bob"}, Case{"", "Bob"}}) {
        SCOPED_TRACE(c.shown);
        // The count of one toast below is per round, so the first round's toast must go.
        toasts.clear();
        // The own acronym XYZ differs from the shown one, so a dialog naming the wrong alliance
        // would fail.
        Player(7, 2, "XYZ");
        Open(c.acronym, "Bob", "", 0);
        ASSERT_TRUE(menu().blockButton->gameObject().activeSelf());
        ASSERT_FALSE(menu().unblockButton->gameObject().activeSelf());
        menu().blockButton->Click();
        Step();
        EXPECT_EQ(Dialog().headerLabel->text(), L::BlockUser());
        EXPECT_EQ(
            Dialog().statementLabel->text(),
            L::Replace(L::BlockUserMessagePopUp(), "{PLAYER_NAME}", w::EscapeSymbols(c.shown)));
        // No server: the request ends with code 0, a refusal.
        Dialog().okButton->Click();
        Step(3);
        EXPECT_FALSE(GameManager::isUIBlocked);
        // The player joins the blocked list only on success; a refusal leaves the map as it was.
        EXPECT_FALSE(hub->CheckIfUserIsBlocked(42));
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title, "Ooops");
        EXPECT_EQ(toasts[0].text,
                  "We encountered a problem while blocking " + w::EscapeSymbols(c.shown));
        EXPECT_EQ(toasts[0].icon, "error_icon");
        // The dialog and the menu are both closed so that the second round starts from the same
        // state.
        UIModal::HideAll();
        UIWindow::GoBack();
        Step();
    }
}

TEST_F(UserMenu, ABlockedPlayerGetsTheUnblockButtonAndItsConfirmation) {
    Player(7, 2, "XYZ");
    // Must be in the map before Open, since the opening chooses between the two buttons.
    hub->blockedUsers[42] = std::make_shared<BlockedUser>("DEF", "Bob", 42);
    Open("<DEF>", "Bob", "", 0);
    EXPECT_FALSE(menu().blockButton->gameObject().activeSelf());
    EXPECT_TRUE(menu().unblockButton->gameObject().activeSelf());
    menu().unblockButton->Click();
    Step();
    EXPECT_EQ(Dialog().headerLabel->text(), L::UnblockUserPopUpTitle());
    EXPECT_EQ(Dialog().statementLabel->text(), L::UnblockUserPopUpMessage());
    Dialog().okButton->Click();
    Step(3);
    // A refused unblock changes nothing and says nothing.
    EXPECT_TRUE(hub->CheckIfUserIsBlocked(42));
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(GameManager::isUIBlocked);
    // An unblock from elsewhere turns the buttons back.
    hub->blockedUsers.erase(42);
    // The open menu listens for this event and switches its buttons within Raise; no Step is
    // needed before the check.
    GameManager::UnblockUserEvent.Raise(42);
    EXPECT_TRUE(menu().blockButton->gameObject().activeSelf());
}

TEST_F(UserMenu, TheBlockedListShowsEachPlayerAndLosesUnblockedRows) {
    hub->blockedUsers[5] = std::make_shared<BlockedUser>("ABC", "Bob[i]", 5);
    // An empty acronym adds no brackets: the label reads "Ann", not "<>Ann".
    hub->blockedUsers[6] = std::make_shared<BlockedUser>("", "Ann", 6);
    engine::GameObject* root = hub->uiWindows->moreWindows->gameObject().Find("Blocked Users");
    ASSERT_TRUE(root);
    auto& list = *root->GetComponent<UIBlockedUsers>();
    root->SetActive(true);
    hub->uiWindows->moreWindows->gameObject().SetActive(true);
    Step();
    EXPECT_FALSE(list.emptyListStatus->activeSelf());
    ASSERT_EQ(list.rows.size(), 2u);
    auto* bob = list.rows.at(5)->GetComponent<UIBlockedUser>();
    EXPECT_EQ(bob->nameLabel->text(), w::EscapeSymbols("<ABC>Bob[i]"));
    // Rows are keyed by player id, while the object's name is the raw player name, neither escaped
    // nor tagged.
    EXPECT_EQ(list.rows.at(5)->name(), "Bob[i]");
    EXPECT_EQ(list.rows.at(6)->GetComponent<UIBlockedUser>()->nameLabel->text(), "Ann");

    // Unblocked: the row goes; the empty status waits for the next opening.
    hub->blockedUsers.clear();
    // Emptying the map removes no row by itself; each row goes with the event for its own id.
    GameManager::UnblockUserEvent.Raise(5);
    GameManager::UnblockUserEvent.Raise(6);
    Step();
    EXPECT_TRUE(list.rows.empty());
    EXPECT_TRUE(list.grid->GetChildList().empty());
    EXPECT_FALSE(list.emptyListStatus->activeSelf());
    // Switching the list off and on counts as a new opening, which finds no blocked players and
    // shows the empty status at once.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(list.emptyListStatus->activeSelf());
}

}  // namespace
}  // namespace zolt::test
