/*
 * Builds the widget trees of the wonder windows in code and stores the parts in the fields of
 * their window components. Build visits the panels one by one; BuildOn passes over an absent panel
 * and one that already carries its window, so a second call adds nothing. Both title windows share
 * TitleWindow, which differs by window type only in whether its rows react to taps. List rows are
 * not made here: the windows keep a template function and call it when they need a row.
 */
#include "alliance/WonderScene.h"

#include "alliance/UIWonder.h"
#include "alliance/UIWonderAssignTitles.h"
#include "alliance/UIWonderReinforcements.h"
#include "alliance/UIWonderTitleItem.h"
#include "core/GameManager.h"
#include "engine/Tweener.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIRowListing.h"
#include "ui/UIWindows.h"

#include <type_traits>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Row heights given to the lists; the row widgets are 10 lower, 120 and 50, which leaves a gap
// between neighbours.
constexpr int kTitleRowHeight = 130;
constexpr int kTroopRowHeight = 60;

// Returns the row's root, which must carry the UIWonderTitleItem because AddRow looks for it
// there. Icons and texts that depend on the title stay blank until SetShowValues or
// SetAssignValues fills them.
GameObject* TitleRow(GameObject& parent, bool assigns) {
    GameObject& row = Child("Title", parent);
    WidgetOn<w::Widget>(row, 880, kTitleRowHeight - 10, 2);
    SpriteOn(Child("Background", row), "list_row", 880, 120, 2);
    // The button on this same object needs a collider to receive taps.
    row.AddComponent<w::BoxCollider>();
    auto* item = row.AddComponent<UIWonderTitleItem>();
    item->button = row.AddComponent<w::Button>();
    item->activeIcon = &SpriteOn(Child("Active Icon", row, -370, 0), "", 90, 90, 4);
    // Swings the icon up to 1.1 times its size and back, 0.6 seconds each way. It starts disabled,
    // and SetAssignValues switches it on.
    auto* pulse = item->activeIcon->gameObject().AddComponent<engine::TweenScale>();
    pulse->to = {1.1f, 1.1f, 1};
    pulse->duration = 0.6f;
    pulse->style = engine::TweenStyle::PingPong;
    pulse->SetEnabled(false);
    item->activeIconTween = pulse;
    // Lies exactly over the active icon, so only one of the two may be shown at a time; the grey
    // tint darkens what is otherwise the same sprite.
    item->inactiveIcon = &SpriteOn(Child("Inactive Icon", row, -370, 0), "", 90, 90, 4);
    item->inactiveIcon->SetColor({0.5f, 0.5f, 0.5f, 1});
    item->nameLabel = &LabelAt("Name", row, -60, 35, 500);
    item->descriptionLabel = &LabelAt("Description", row, -60, 0, 500);
    GameObject& player = Child("Player", row, 150, -38);
    item->playerBackground = &SpriteOn(player, "title_holder_bg", 480, 34, 3);
    item->playerLabel = &LabelAt("Label", player, 0, 0, 460);
    item->playerPart = &player;
    // Shares its place with the holder's part, so the two must not be active together.
    GameObject& free = Child("No Player", row, 150, -38);
    // Set once here, since the row's fill methods only show or hide this part.
    LabelAt("Label", free, 0, 0, 460).SetText(ScriptLocalization::WonderNotOccupied());
    item->noPlayerPart = &free;
    // Only the assignment window's rows give titles.
    if (assigns) {
        // The handler keeps a checked reference, not a bare pointer, because a rebuild may destroy
        // the row.
        const engine::Ref<UIWonderTitleItem> held(item);
        item->button->onClick.Add([held] {
            if (held) held->AssignTitle();
        });
    }
    return &row;
}

// Window must offer scrollView, grid and titleTemplate, as classes derived from UIWonderTitleList
// do.
template <typename Window>
Window* TitleWindow(w::Panel& panel, float listTop) {
    GameObject& root = panel.gameObject();
    auto* window = root.AddComponent<Window>();
    const auto list = sceneparts::RowListAt("Scroll View", root, listTop, 0, kTitleRowHeight);
    window->scrollView = list.view;
    window->grid = list.grid;
    // The sort relies on the zero-padded row names that AddRow gives.
    window->grid->SetSorting(w::Sorting::Alphabetic);
    // As a compile-time constant it can be used in the lambda below without being captured.
    constexpr bool assigns = std::is_same_v<Window, UIWonderAssignTitles>;
    window->titleTemplate = [](GameObject& parent) { return TitleRow(parent, assigns); };
    return window;
}

void BuildWonder(w::Panel& panel) {
    // The list starts at 40, not at 180 as in the assignment window, to leave room for the king's
    // block at 200.
    auto* wonder = TitleWindow<UIWonder>(panel, 40);
    GameObject& root = panel.gameObject();
    GameObject& king = Child("King", root, 0, 200);
    wonder->kingHolder = &king;
    wonder->kingAvatar = &SpriteOn(Child("Avatar", king, -360, 0), "", 120, 120, 4);
    wonder->kingNameLabel = &LabelAt("Name", king, 40, 30, 600);
    wonder->kingBonusLabel = &LabelAt("Bonus", king, 40, -10, 600);
    wonder->kingButton = &ButtonAt("Show King", king, 300, -60, "btn_blue", 200);
    // Placed where the king's block is, but under the root, so it can be shown while kingHolder is
    // hidden.
    wonder->noKingLabel = &LabelAt("No King", root, 0, 200, 600);
    wonder->noKingLabel->SetText(ScriptLocalization::WonderNotOccupied());
    GameObject& buttons = Child("Buttons", root, 0, -300);
    WidgetOn<w::Widget>(buttons, 900, 60, 3);
    wonder->reinforcementsButton = &ButtonAt("Reinforcements", buttons, 200, 0, "btn_green", 300);
    w::Button& information = ButtonAt("Information", buttons, -200, 0, "btn_blue", 300);
    LabelAt("Label", information.gameObject(), 0, 0, 280, 6)
        .SetText(ScriptLocalization::Translate("WonderInformation"));
    wonder->informationButton = information.gameObject().GetComponent<w::Widget>();
    // The anchors tie the button's edges to 30% and 70% of the 900 wide bar, 270 and 630 from its
    // left, so they make it 360 wide in place of the 300 it is created with.
    wonder->informationButton->leftAnchor.Set(&buttons, 0.3f, 0);
    wonder->informationButton->rightAnchor.Set(&buttons, 0.7f, 0);
}

GameObject* TroopRow(GameObject& parent) {
    GameObject& row = Child("Troop", parent);
    WidgetOn<w::Widget>(row, 840, kTroopRowHeight - 10, 3);
    auto* listing = row.AddComponent<UIRowListing>();
    listing->icon = &SpriteOn(Child("Icon", row, -380, 0), "", 40, 40, 4);
    listing->leftLabel = &LabelAt("Left", row, -120, 0, 420, 4);
    listing->rightLabel = &LabelAt("Right", row, 300, 0, 220, 4);
    return &row;
}

void BuildReinforcements(w::Panel& panel) {
    GameObject& root = panel.gameObject();
    auto* window = root.AddComponent<UIWonderReinforcements>();
    // The bar is layered by depth: background 4, fill 5, capacity text 6. An equal or lower depth
    // for the text could put it behind the fill.
    GameObject& barObject = Child("Capacity Bar", root, 0, 280);
    SpriteOn(barObject, "progress_bar_bg", 800, 30, 4);
    auto& fill = SpriteOn(Child("Fill", barObject), "progress_bar_green", 800, 30, 5);
    // Filled horizontally, the sprite shows the bar's value as a visible share of its width, and
    // the value 0 below starts it empty.
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    window->progressBar = barObject.AddComponent<w::ProgressBar>();
    window->progressBar->SetForegroundWidget(&fill);
    window->progressBar->SetValue(0);
    window->progressBarLabel = &LabelAt("Capacity", barObject, 0, 0, 780, 6);
    // Holds the whole scroll view, so the window can hide the list as one object through
    // reinforcementsHolder.
    GameObject& table = Child("Troops", root);
    const auto list = sceneparts::RowListAt("Scroll View", table, 200, 0, kTroopRowHeight);
    window->scrollView = list.view;
    window->grid = list.grid;
    window->rowTemplate = [](GameObject& parent) { return TroopRow(parent); };
    window->reinforcementsHolder = &table;
    GameObject& none = Child("No Reinforcements", root, 0, 0);
    LabelAt("Label", none, 0, 0, 700).SetText(ScriptLocalization::WonderNotOccupied());
    // The notice starts hidden, so it does not lie over the list before the window decides which
    // one to show.
    none.SetActive(false);
    window->noReinforcementsHolder = &none;
    window->reinforceButton = &ButtonAt("Reinforce", root, 0, -300, "btn_green", 300);
    LabelAt("Label", window->reinforceButton->gameObject(), 0, 0, 280)
        .SetText(ScriptLocalization::SendReinforcements());
}

// The window component doubles as the mark of a built panel, so each builder has to add it. Window
// is named by the caller, while Builder is deduced.
template <typename Window, typename Builder>
void BuildOn(const engine::Ref<w::Panel>& panel, Builder build) {
    if (panel && !panel->gameObject().GetComponent<Window>()) build(*panel);
}

}  // namespace

void WonderScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    BuildOn<UIWonder>(windows->uiWonderView, &BuildWonder);
    // The label for the title's target exists only in this window, so it is added after the shared
    // part, above the list that starts at 180.
    BuildOn<UIWonderAssignTitles>(windows->uiWonderAssignTitlesView, [](w::Panel& panel) {
        auto* assign = TitleWindow<UIWonderAssignTitles>(panel, 180);
        assign->targetLabel = &LabelAt("Target", panel.gameObject(), 0, 280, 800);
    });
    BuildOn<UIWonderReinforcements>(windows->uiWonderReinforcementsView, &BuildReinforcements);
}

}  // namespace zolt
