// `UIBookmarksWindow`: the window that lists the player's bookmarks (the hub's
// `uiWindows.uiBookmarksWindow`), by category under four tabs ("All", "Favourite", "Friend",
// "Enemy", the tabs' object names). Each showing, each tab switched on and each confirmed save
// or delete rebuilds the rows at the end of the frame from `Game.Bookmarks`: a category's
// bookmarks in list order, or under "All" every bookmark ordered by category, list order kept
// within one. With no row the empty notice shows its tab's text. The add button hides when the
// capacity has reached its maximum, and the list then takes its place. One second after a
// rebuild the All tab's title counts the bookmarks against the capacity. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class Bookmark;

class UIBookmarksWindow : public engine::Component {
public:
    static constexpr std::string_view kAll = "All";
    // The list's bottom offset once the add button is gone.
    static constexpr int kListBottomWithoutButton = 10;

    engine::Ref<engine::widgets::Toggle> allToggle;
    engine::Ref<engine::widgets::Toggle> favouriteToggle;
    engine::Ref<engine::widgets::Toggle> friendToggle;
    engine::Ref<engine::widgets::Toggle> enemyToggle;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    engine::ObjectTemplate bookmarkPrefab;
    engine::Ref<engine::GameObject> emptyState;
    engine::Ref<engine::widgets::Label> emptyStateLabel;
    engine::Ref<engine::widgets::Label> allTabTitle;
    engine::Ref<engine::GameObject> addBookmarkButton;
    // The list's panel, whose bottom anchor moves when the add button hides.
    engine::Ref<engine::widgets::AnchoredRect> listPanel;
    std::string currentOpenCategory{kAll};

    // The tabs' change callback, and the rebuild of the remembered tab otherwise.
    void RefreshView();

    // The bookmarks a tab lists, in their order.
    static std::vector<std::shared_ptr<Bookmark>> BookmarksOf(std::string_view category);

protected:
    void OnEnable() override { RefreshView(); }

private:
    engine::Routine Rebuild(std::string category);
    engine::Routine ShowCount();
    void ApplyCapacity();
    void Fill(const std::vector<std::shared_ptr<Bookmark>>& bookmarks);
};

}  // namespace zolt
