// Bookmarks against the real Pomelo test server: the post-init list loaded, a bookmark saved
// through the modal (markup stripped, no "slot" sent, the reply's slot taken), edited without
// typing (its slot sent, its name kept, moved to the end of its category) and deleted through the
// row's confirmation, the list following each reply; then refusals, which change nothing, and a
// reply without "slot" to a new bookmark.
#include "core/support/GameServerFixture.h"
#include "map/Bookmark.h"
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

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class BookmarksPomeloServer : public GameServerTest {
protected:
    bool Unblocked() {
        return Step([] { return !GameManager::isUIBlocked; });
    }
    void Script(std::string_view route, std::string_view reply) {
        const engine::Json scripted =
            Ask("city.testHandler.scriptReply",
                fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    }
    void LoadBookmarks() {
        const engine::Json post = Ask("city.cityHandler.postInitGame", "{}");
        ASSERT_EQ(GetField<int>(post, "code"), 200);
        hub->LoadPostInitData(*post.Find("msg"));
    }
    static std::vector<std::string> List() {
        std::vector<std::string> out;
        for (const auto& b : Game::Instance().Bookmarks)
            out.push_back(fmt::format("{}:{}:{}", b->Slot, static_cast<int>(b->Avatar), b->Name));
        return out;
    }
    UIBookmarksModal& Modal() { return *hub->uiModals->bookmarksModal; }
};

TEST_F(BookmarksPomeloServer, ABookmarkIsSavedEditedAndDeleted) {
    Connect();
    LoadBookmarks();
    ASSERT_EQ(List(), (std::vector<std::string>{"1:1:Home", "2:1:Silver lvl 5", "3:2:Ragnhild",
                                                "4:3:RED base", "5:3:IronFist", "7:0:Wonder"}));

    // A new one through the modal: the name stripped of markup, no slot sent.
    Modal().SetBookmarkModal({700, 400}, "", 1, 0, false);
    ASSERT_TRUE(Step([&] { return Modal().gameObject().activeSelf(); }));
    Modal().nameInput->SetValue("[b]Camp[/b]");
    Modal().avatars[1]->OnClick();
    Modal().SaveBookmark();
    ASSERT_TRUE(Unblocked());
    EXPECT_EQ(LastBody("city.bookmarkHandler.save"),
              R"({"coordinate":6554300,"avatar":2,"name":"Camp"})");
    EXPECT_EQ(List().back(), "8:2:Camp");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, ScriptLocalization::BookmarkSavedSuccess());
    EXPECT_EQ(toasts.back().icon, "advisor_circle");

    // Edited from its row without typing: the slot sent, the name kept, the row last of its kind.
    UIWindow::Show(hub->uiWindows->uiBookmarksWindow.get(), false);
    auto* window = hub->uiWindows->uiBookmarksWindow->gameObject().GetComponent<UIBookmarksWindow>();
    window->friendToggle->SetValue(true);
    std::vector<UIBookmarkListItem*> rows;
    ASSERT_TRUE(Step([&] {
        rows = window->grid->gameObject().GetComponentsInChildren<UIBookmarkListItem>();
        return rows.size() == 2;
    }));
    rows[0]->EditBookmark();
    ASSERT_TRUE(Step([&] { return Modal().gameObject().activeSelf(); }));
    Modal().SaveBookmark();
    ASSERT_TRUE(Unblocked());
    EXPECT_EQ(LastBody("city.bookmarkHandler.save"),
              R"({"coordinate":10027568,"avatar":2,"name":"Ragnhild","slot":3})");
    EXPECT_EQ(List(), (std::vector<std::string>{"1:1:Home", "2:1:Silver lvl 5", "4:3:RED base",
                                                "5:3:IronFist", "7:0:Wonder", "8:2:Camp",
                                                "3:2:Ragnhild"}));
    ASSERT_TRUE(Step([&] {
        rows = window->grid->gameObject().GetComponentsInChildren<UIBookmarkListItem>();
        return rows.size() == 2 && rows[1]->bookmarkSlot == 3;
    }));

    // Deleted through the row's confirmation: gone, and the modals closed.
    rows[0]->DeleteBookmark();
    UIGeneralModalWithConfirmation& dialog = *hub->uiModals->generalModalWithConfirmation;
    ASSERT_TRUE(Step([&] { return dialog.gameObject().activeSelf(); }));
    dialog.okButton->Click();
    ASSERT_TRUE(Unblocked());
    EXPECT_EQ(LastBody("city.bookmarkHandler.delete"), R"({"slot":8})");
    EXPECT_EQ(List().size(), 6u);
    EXPECT_EQ(List().back(), "3:2:Ragnhild");
    EXPECT_FALSE(UIModal::HasDisplayedModals());
    ASSERT_TRUE(Step([&] {
        return window->grid->gameObject().GetComponentsInChildren<UIBookmarkListItem>().size() ==
               1;
    }));
}

TEST_F(BookmarksPomeloServer, RefusalsChangeNothingAndASlotlessReplyAddsSlotZero) {
    Connect();
    LoadBookmarks();
    const std::vector<std::string> before = List();
    // An unknown slot, and a scripted refusal of a valid save.
    hub->SaveBookmark(100, 1, "Nowhere", 42);
    ASSERT_TRUE(Unblocked());
    hub->DeleteBookmark(42);
    ASSERT_TRUE(Unblocked());
    Script("city.bookmarkHandler.save", R"({"code": 501})");
    hub->SaveBookmark(100, 1, "Refused", 0);
    ASSERT_TRUE(Unblocked());
    EXPECT_EQ(List(), before);
    EXPECT_TRUE(toasts.empty());

    // A new bookmark answered without "slot": kept in slot 0, appended.
    Script("city.bookmarkHandler.save", R"({"code": 200, "msg": {}})");
    hub->SaveBookmark(100, 3, "Zero", 0);
    ASSERT_TRUE(Unblocked());
    EXPECT_EQ(List().size(), before.size() + 1);
    EXPECT_EQ(List().back(), "0:3:Zero");
}

}  // namespace
}  // namespace zolt::test
