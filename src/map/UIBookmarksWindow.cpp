/*
 * Rebuilds the bookmark rows for the open tab. RefreshView picks the category and starts Rebuild,
 * which waits for the end of the frame, adjusts the add button, replaces the rows and then starts
 * ShowCount for the tab title. currentOpenCategory carries the tab between calls, so a refresh
 * that no tab caused shows the same category again. Bookmarks are read after the wait, so changes
 * made earlier in the same frame are included.
 */
#include "map/UIBookmarksWindow.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "map/Bookmark.h"
#include "map/UIBookmarkListItem.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <fmt/format.h>

namespace zolt {

using engine::GameObject;
using Avatar = Bookmark::AvatarType;

namespace {

// The null test matters: with no current toggle, an unset tab reference would otherwise compare
// equal.
bool IsTab(const UIBookmarksWindow& w, const engine::widgets::Toggle* t) {
    return t && (t == w.allToggle.get() || t == w.favouriteToggle.get() ||
                 t == w.friendToggle.get() || t == w.enemyToggle.get());
}

}  // namespace

std::vector<std::shared_ptr<Bookmark>> UIBookmarksWindow::BookmarksOf(std::string_view category) {
    std::vector<std::shared_ptr<Bookmark>> out;
    const auto& all = Game::Instance().Bookmarks;
    const auto take = [&](Avatar kind) {
        for (const auto& b : all)
            if (b && b->Avatar == kind) out.push_back(b);
    };
    if (category == "Favourite") {
        take(Avatar::Favourite);
    } else if (category == "Friend") {
        take(Avatar::Friend);
    } else if (category == "Enemy") {
        take(Avatar::Enemy);
    } else {
        // Any category text other than the three above lists everything; null entries are skipped.
        for (const auto& b : all)
            if (b) out.push_back(b);
        // A stable sort keeps list order among equals: with enemies A and C and a friend B listed
        // as A, B, C, A still comes before C.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return static_cast<std::int32_t>(a->Avatar) < static_cast<std::int32_t>(b->Avatar);
        });
    }
    return out;
}

void UIBookmarksWindow::RefreshView() {
    const engine::widgets::Toggle* tab = engine::widgets::Toggle::current();
    if (IsTab(*this, tab)) {
        // A tab whose value is off starts no rebuild and leaves currentOpenCategory alone.
        if (!tab->value()) return;
        currentOpenCategory = tab->gameObject().name();
    }
    // While hidden the category is still remembered; OnEnable calls this again and rebuilds then.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(Rebuild(currentOpenCategory));
}

// The category is taken by value so that the suspended routine owns its text; currentOpenCategory
// may change during the wait.
engine::Routine UIBookmarksWindow::Rebuild(std::string category) {
    co_await engine::EndOfFrame();
    ApplyCapacity();
    Fill(BookmarksOf(category));
    StartRoutine(ShowCount());
}

void UIBookmarksWindow::ApplyCapacity() {
    const Game& game = Game::Instance();
    const bool atMaximum = game.BookmarksCapacity == game.MaxBookmarksCapacity;
    if (addBookmarkButton) addBookmarkButton->SetActive(!atMaximum);
    if (atMaximum && listPanel) {
        listPanel->bottomAnchor.absolute = kListBottomWithoutButton;
        listPanel->UpdateAnchors();
    }
}

void UIBookmarksWindow::Fill(const std::vector<std::shared_ptr<Bookmark>>& bookmarks) {
    if (!grid) return;
    // Children go from the last to the first and at once: the loop relies on each destruction
    // lowering childCount.
    GameObject& list = grid->gameObject();
    while (list.childCount() > 0) engine::Object::DestroyImmediate(list.GetChild(list.childCount() - 1));
    if (emptyState) emptyState->SetActive(bookmarks.empty());
    if (emptyStateLabel)
        emptyStateLabel->SetText(currentOpenCategory == kAll
                                     ? ScriptLocalization::NoBookmarksNotice()
                                     : ScriptLocalization::NoBookmarksOfThisTypeNotice());
    for (const auto& bookmark : bookmarks) {
        GameObject* row = bookmarkPrefab ? bookmarkPrefab(list) : nullptr;
        if (!row) break;
        if (auto* item = row->GetComponent<UIBookmarkListItem>()) item->Set(*bookmark);
        if (auto* rect = row->GetComponent<engine::widgets::Widget>(); rect && scrollView) {
            rect->leftAnchor.target = &scrollView->gameObject();
            rect->rightAnchor.target = &scrollView->gameObject();
            rect->UpdateAnchors();
        }
    }
    if (scrollView) scrollView->ResetPosition();
    grid->Reposition();
}

engine::Routine UIBookmarksWindow::ShowCount() {
    co_await engine::Seconds(1);
    if (allTabTitle)
        allTabTitle->SetText(fmt::format("{} ({}/{})", ScriptLocalization::BookmarkLabelAll(),
                                         Game::Instance().Bookmarks.size(),
                                         Game::Instance().BookmarksCapacity));
}

}  // namespace zolt
