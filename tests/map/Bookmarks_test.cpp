// The bookmarks of the game scene without a server: the add and edit modal (titles, the name's
// validity, the counter, the categories, the reset on hiding), the window (tabs, order, empty
// texts, the add button at the capacity, the count of the All tab) and its rows (sprites, the
// escaped name, the row buttons), and a save or delete that gets no answer (code 0), which changes
// nothing. The server's answers are in BookmarksPomeloServer_threads_test.cpp.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/Clipboard.h"
#include "engine/Device.h"
#include "map/Bookmark.h"
#include "map/GridHelperClass.h"
#include "map/KingdomsHandler.h"
#include "map/UIBookmarkAvatar.h"
#include "map/UIBookmarkListItem.h"
#include "map/UIBookmarksModal.h"
#include "map/UIBookmarksWindow.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using Avatar = Bookmark::AvatarType;

// Runs the bookmark modal, window and rows on the hub's own objects, with the game's list filled
// by hand instead of by a server. Each test puts its bookmarks into the Game singleton first, then
// opens the window or modal, steps some frames and reads the widgets. The singleton outlives a
// test, so the list is emptied both before and after. Slot 0 stands for a bookmark not saved yet,
// and any other slot names an existing one.
class Bookmarks : public PushTest {
protected:
    Bookmarks() {
        Game& game = Game::Instance();
        game.User = std::make_shared<User>(
            ParseJson(R"({"id": 1, "name": "Me", "x": 120, "y": 600, "k": 0})"));
        // Kingdom 0 is displayed as 7, so a label or clipboard text that used the raw id would
        // show 0 and fail.
        game.Kingdoms = std::make_shared<KingdomsHandler>(
            std::make_shared<engine::Json>(ParseJson(R"({"0": {"displayedId": 7}})")));
        game.Bookmarks.clear();
        // Below the maximum of 20, so the add button is shown unless a test changes the
        // capacities; the All tab's "(1/10)" also takes its 10 from here.
        game.BookmarksCapacity = 10;
        game.MaxBookmarksCapacity = 20;
        modal = hub->uiModals->bookmarksModal.get();
        window = hub->uiWindows->uiBookmarksWindow->gameObject().GetComponent<UIBookmarksWindow>();
    }
    ~Bookmarks() override {
        Game::Instance().Bookmarks.clear();
        Game::Instance().Kingdoms = nullptr;
    }

    // Appends straight to the list, so the order of the calls is the list order the sorting tests
    // rely on. The position is packed as x + 16384 * y: (100, 276) becomes 4522084. An x of 16384
    // or more would spill into y.
    static void Add(Avatar avatar, int x, int y, std::string name, int slot) {
        Game::Instance().Bookmarks.push_back(
            std::make_shared<Bookmark>(avatar, x + 16384 * y, std::move(name), slot));
    }
    void OpenWindow() {
        UIWindow::Show(hub->uiWindows->uiBookmarksWindow.get(), false);
        Step(2);
    }
    std::vector<UIBookmarkListItem*> Rows() const {
        return window->grid->gameObject().GetComponentsInChildren<UIBookmarkListItem>();
    }
    // Reads the bookmarkName field and not the label, whose text has its markup escaped.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> out;
        for (const auto* row : Rows()) out.push_back(row->bookmarkName);
        return out;
    }
    // Switches tabs through the toggle's value, then steps so that the rows can be read again;
    // rows fetched before the switch should not be reused.
    void ShowTab(engine::widgets::Toggle& tab) {
        tab.SetValue(true);
        Step(2);
    }

    // Both point at objects the hub owns; the fixture never frees them.
    UIBookmarksModal* modal = nullptr;
    UIBookmarksWindow* window = nullptr;
};

TEST_F(Bookmarks, ANewBookmarksNameIsValidFromThreeCharactersAndNeverThePlaceholder) {
    ASSERT_NE(modal, nullptr);
    modal->SetBookmarkModal({120, 600}, "", 1, 0, false);
    Step(2);
    ASSERT_TRUE(modal->gameObject().activeSelf());
    EXPECT_EQ(modal->modalTitle->text(), ScriptLocalization::CreateBookmarkPopupTitle());
    EXPECT_EQ(modal->coordinatesLabel->text(),
              ScriptLocalization::CreateBookmarkPopupLocation() + " [S:7  X:120  Y:600]");
    // 9830520, the single number a save sends in place of the pair.
    EXPECT_EQ(modal->m_coordinates1D, 120 + 16384 * 600);
    // The untouched placeholder cannot be confirmed.
    EXPECT_EQ(modal->nameInput->label()->text(),
              ScriptLocalization::BookmarkModalInputPlaceholder());
    // The label already shows the placeholder's text, so validity has to come from what was typed
    // and not from what is displayed.
    EXPECT_FALSE(modal->canSubmit);
    EXPECT_EQ(modal->statusIcon->spriteName(), "mark_x");
    EXPECT_FALSE(modal->confirmButton->isEnabled());

    struct Case {
        std::string_view typed;
        bool valid;
    };
    // The limit lies between two and three characters, and a space counts as one. The counter
    // shows the characters used, not those remaining: "Camp north" gives 10/12.
    for (const Case& c : {Case{"a", false}, Case{"ab", false}, Case{"abc", true},
                          Case{"Camp north", true}}) {
        modal->nameInput->SetValue(std::string(c.typed));
        EXPECT_EQ(modal->canSubmit, c.valid) << c.typed;
        EXPECT_EQ(modal->statusIcon->spriteName(), c.valid ? "mark_check" : "mark_x") << c.typed;
        EXPECT_EQ(modal->confirmButton->isEnabled(), c.valid) << c.typed;
        EXPECT_EQ(modal->charsLeftLabel->text(), ScriptLocalization::CharsLeft() + ": " +
                                                     std::to_string(c.typed.size()) + "/12");
    }
    // A two-letter name cannot be confirmed, not even from code.
    modal->nameInput->SetValue("ab");
    // Called directly, this goes past the disabled button, so the method itself has to check the
    // name. A request would block the UI until its reply, so an unblocked UI and an open modal
    // show that none went out.
    modal->SaveBookmark();
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_TRUE(modal->gameObject().activeSelf());
}

TEST_F(Bookmarks, AnEditStartsValidWithTheOldNameShownAsWrittenAndHidingResetsIt) {
    modal->SetBookmarkModal({120, 600}, "[ff0000]Foe", 3, 4, true);
    Step(2);
    EXPECT_EQ(modal->modalTitle->text(), ScriptLocalization::EditBookmarkPopupTitle());
    EXPECT_TRUE(modal->canSubmit);
    // Only the opening bracket is escaped, "[" becoming "[[]", which makes the label print the
    // colour tag instead of applying it.
    EXPECT_EQ(modal->nameInput->label()->text(), "[[]ff0000]Foe");
    EXPECT_EQ(modal->m_slot, 4);
    EXPECT_EQ(modal->avatarIndex, 3);

    // The same modal serves every add and edit, so the old name must not remain for the next
    // bookmark.
    UIModal::HideAll();
    EXPECT_EQ(modal->nameInput->value(), "");
    EXPECT_EQ(modal->nameInput->defaultText(),
              ScriptLocalization::BookmarkModalInputPlaceholder());
}

TEST_F(Bookmarks, ACategoryButtonMarksTheChosenOneAndDimsTheOthers) {
    modal->SetBookmarkModal({120, 600}, "", 1, 0, false);
    Step(2);
    ASSERT_EQ(modal->avatars.size(), 3u);
    // Writes each button as its index, "+" or "-" for an active or inactive selectedSprite, and
    // the first three characters of its alpha, so 0.7 reads "0.7".
    const auto look = [&] {
        std::string out;
        for (const auto& a : modal->avatars)
            out += std::to_string(a->index) + (a->selectedSprite->gameObject().activeSelf() ? "+" : "-") +
                   std::to_string(a->avatarSprite->alpha()).substr(0, 3) + " ";
        return out;
    };
    // The chosen button is the one with selectedSprite off and full alpha; the sprite is on for
    // the others.
    EXPECT_EQ(look(), "1-1.0 2+0.7 3+0.7 ");
    // Position 2 in the list carries index 3: the indices start at 1, and no button has index 0.
    modal->avatars[2]->OnClick();
    EXPECT_EQ(modal->avatarIndex, 3);
    EXPECT_EQ(look(), "1+0.7 2+0.7 3-1.0 ");
}

TEST_F(Bookmarks, TheTabsListByCategoryAndAllOrdersByCategoryKeepingTheListOrder) {
    Add(Avatar::Enemy, 1, 1, "E1", 1);
    Add(Avatar::Favourite, 2, 2, "F1", 2);
    Add(Avatar::Friend, 3, 3, "P1", 3);
    Add(Avatar::Enemy, 4, 4, "E2", 4);
    Add(Avatar::Favourite, 5, 5, "F2", 5);
    Add(Avatar::None, 6, 6, "N1", 6);
    OpenWindow();
    // The categories come as None, Favourite, Friend, Enemy. Within one the list order stays, so
    // E1 precedes E2 although F1 and P1 were added between them.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"N1", "F1", "F2", "P1", "E1", "E2"}));
    EXPECT_FALSE(window->emptyState->activeSelf());
    ShowTab(*window->enemyToggle);
    EXPECT_EQ(window->currentOpenCategory, "Enemy");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"E1", "E2"}));
    ShowTab(*window->favouriteToggle);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"F1", "F2"}));
    // Showing the window again keeps the tab.
    window->RefreshView();
    Step(2);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"F1", "F2"}));
}

TEST_F(Bookmarks, EmptyTabsSayWhichNoticeAndTheAllTabCountsAfterASecond) {
    Add(Avatar::Friend, 3, 3, "P1", 3);
    OpenWindow();
    EXPECT_EQ(window->allTabTitle->text(), "All");
    RunFor(1.1);
    EXPECT_EQ(window->allTabTitle->text(), ScriptLocalization::BookmarkLabelAll() + " (1/10)");
    ShowTab(*window->favouriteToggle);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(window->emptyState->activeSelf());
    // This notice is for a tab without rows while other bookmarks exist; the list still holds P1,
    // a friend.
    EXPECT_EQ(window->emptyStateLabel->text(), ScriptLocalization::NoBookmarksOfThisTypeNotice());
    // Clearing the list by hand does not notify the window; the tab switch that follows makes it
    // read the list again.
    Game::Instance().Bookmarks.clear();
    ShowTab(*window->allToggle);
    EXPECT_TRUE(window->emptyState->activeSelf());
    EXPECT_EQ(window->emptyStateLabel->text(), ScriptLocalization::NoBookmarksNotice());
}

TEST_F(Bookmarks, TheAddButtonHidesOnlyAtTheLargestCapacity) {
    struct Case {
        std::uint32_t capacity, maximum;
        bool shown;
    };
    for (const Case& c : {Case{10, 20, true}, Case{10, 10, false}}) {
        Game::Instance().BookmarksCapacity = c.capacity;
        Game::Instance().MaxBookmarksCapacity = c.maximum;
        // Puts away the window of the previous round, so that opening it again applies the new
        // capacities.
        UIWindow::ShowClean(nullptr, true);
        Step(2);
        OpenWindow();
        EXPECT_EQ(window->addBookmarkButton->activeSelf(), c.shown) << c.maximum;
        if (!c.shown) EXPECT_EQ(window->listPanel->bottomAnchor.absolute, 10);
    }
}

TEST_F(Bookmarks, ARowShowsItsBookmarkAndItsButtonsActOnIt) {
    Add(Avatar::Enemy, 612 - 512, 276, "[b]RED[/b] base", 4);
    Add(Avatar::None, 1, 1, "Wonder", 7);
    OpenWindow();
    // The enemy was added first but comes second, because the All tab puts None ahead of it.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    UIBookmarkListItem& none = *rows[0];
    EXPECT_EQ(none.avatarSprite->spriteName(), "icon_none");
    UIBookmarkListItem& enemy = *rows[1];
    EXPECT_EQ(enemy.avatarSprite->spriteName(), "icon_enemy");
    EXPECT_EQ(enemy.borderSprite->spriteName(), "frame_5");
    EXPECT_EQ(enemy.nameLabel->text(), "[[]b]RED[[]/b] base");
    EXPECT_EQ(enemy.coordinatesLabel->text(), "[S:7  X:100  Y:276]");
    // Unpacked from 4522084: the remainder by 16384 is 100 and the quotient 276.
    EXPECT_EQ(enemy.coordinates2D, (Vector2{100, 276}));

    enemy.CopyCoordinates();
    EXPECT_EQ(engine::Clipboard::Text(), "~#7:100:276~");

    enemy.EditBookmark();
    Step(2);
    EXPECT_TRUE(modal->gameObject().activeSelf());
    EXPECT_TRUE(modal->m_isEditMode);
    EXPECT_EQ(modal->m_slot, 4);
    EXPECT_EQ(modal->avatarIndex, 3);
    UIModal::HideAll();

    // Delete asks first; the OK sends, and no answer (code 0) changes nothing.
    enemy.DeleteBookmark();
    Step(2);
    UIGeneralModalWithConfirmation& dialog = *hub->uiModals->generalModalWithConfirmation;
    ASSERT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.headerLabel->text(), ScriptLocalization::BookmarkWindowTitle());
    EXPECT_EQ(dialog.statementLabel->text(), ScriptLocalization::DeleteBookmarkConfirmation());
    dialog.okButton->Click();
    // The click sends at once, so the block is visible before any frame runs; the steps after it
    // let the failed reply arrive and lift it.
    EXPECT_TRUE(GameManager::isUIBlocked);
    Step(3);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(Game::Instance().Bookmarks.size(), 2u);
}

TEST_F(Bookmarks, ASaveWithoutAnAnswerChangesNothing) {
    Add(Avatar::Friend, 3, 3, "P1", 3);
    // Slot 0 asks for a new bookmark, and slot 3 in the next call for a change to P1. Both are
    // sent before a frame runs, so a list changed ahead of the reply would show as a second entry
    // or as the name "P2".
    hub->SaveBookmark(5 + 16384 * 5, 1, "Camp", 0);
    hub->SaveBookmark(3 + 16384 * 3, 2, "P2", 3);
    Step(3);
    EXPECT_FALSE(GameManager::isUIBlocked);
    ASSERT_EQ(Game::Instance().Bookmarks.size(), 1u);
    EXPECT_EQ(Game::Instance().Bookmarks[0]->Name, "P1");
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace zolt::test
