/*
 * Builds the quest windows, the menu that leads to them and the adviser on the main screen, all in
 * code, and wires their parts together. Small helpers make nodes, sprites and buttons; page
 * builders combine these, store the pieces in the fields of the UI components and give lists a
 * function that makes a new row on demand. `QuestsScene::Build` runs it all and records the
 * results in the hub, where tap handlers and hooks look them up later. Its order matters, since
 * the menu entries copy the pointer to the quests window that is built before them.
 */
#include "quests/QuestsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/Tweener.h"
#include "engine/widgets/Widgets.h"
#include "items/ItemRefreshQuests.h"
#include "items/UIShowItems.h"
#include "quests/QuestDisplay.h"
#include "quests/QuestHooks.h"
#include "quests/UIAllianceQuests.h"
#include "quests/UICityQuests.h"
#include "quests/UICompletedQuestsNotify.h"
#include "quests/UIDailyQuests.h"
#include "quests/UIDailyTaskItem.h"
#include "quests/UIDailyTaskThresholdItem.h"
#include "quests/UIDailyTaskThresholdReward.h"
#include "quests/UIDailyTasks.h"
#include "quests/UIDailyTasksThreshold.h"
#include "quests/UIEmpireQuests.h"
#include "quests/UIQuestDetails.h"
#include "quests/UIQuestGroup.h"
#include "quests/UIQuestHelper.h"
#include "quests/UIQuestsTypePicker.h"
#include "quests/UIRecommendedQuest.h"
#include "quests/UIRecommendedQuests.h"
#include "quests/UIVipQuests.h"
#include "ui/MainScene.h"
#include "ui/QueueBarParts.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UICustomGridList.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using Type = UIEmpireQuests::QuestsType;
namespace w = engine::widgets;

// The position is local to the parent, so moving a page or a row carries everything built inside
// it. The parent is given at creation, and the reference returned is a plain one that owns
// nothing.
GameObject& Node(std::string name, GameObject& parent, float x = 0, float y = 0) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

template <typename W>
W& Make(std::string name, GameObject& parent, float x, float y, int width, int height) {
    return WidgetOn<W>(Node(std::move(name), parent, x, y), width, height, 6);
}

// Sprites made here are square. A caller that wants another shape changes the height afterwards,
// as the reward separator does: 900 by 900 first, then 900 by 2.
w::Sprite& SpriteAt(std::string name, GameObject& parent, float x, float y, int size,
                    std::string sprite) {
    auto& look = Make<w::Sprite>(std::move(name), parent, x, y, size, size);
    look.SetSpriteName(std::move(sprite));
    return look;
}

// Sprite, collider and button all sit on one object, and the button is what comes back; callers
// reach the object through `gameObject()` to hide it or to put a label on it.
w::Button& ButtonAt(std::string name, GameObject& parent, float x, float y, const char* sprite) {
    auto& look = Make<w::Sprite>(std::move(name), parent, x, y, 160, 56);
    look.SetSpriteName(sprite);
    look.gameObject().AddComponent<w::BoxCollider>();
    return *look.gameObject().AddComponent<w::Button>();
}

// A button with its caption.
w::Button& CaptionedButtonAt(std::string name, GameObject& parent, float x, float y,
                             const char* sprite, std::string caption) {
    // The caption's label is not returned, so this suits buttons whose text stays as built. Rows
    // that need the label later, such as the start button of a timed quest, use `ButtonAt` and add
    // the label themselves.
    w::Button& button = ButtonAt(std::move(name), parent, x, y, sprite);
    Make<w::Label>("Label", button.gameObject(), 0, 0, 140, 30).SetText(std::move(caption));
    return button;
}

// A list under a scroll view: the view and its name-sorted grid.
struct List {
    // Both pointers only point at components; the scene objects they were added to hold them.
    w::ScrollView* view;
    UICustomGridList* grid;
};
// Used by the pages whose rows go into a `UICustomGridList`. The city page and the chest tooltips
// lay their content out with other components, so they build their own scroll view.
List ListAt(GameObject& parent, float y) {
    GameObject& scroll = Node("Scroll View", parent, 0, y);
    WidgetOn<w::Widget>(scroll, 1100, 460, 2);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    return {view, Node("Grid", scroll).AddComponent<UICustomGridList>()};
}

// A tappable list row: its background sprite, its collider and the button of the row's tap.
struct Row {
    // The members are references, so a copied or const `Row` still stands for the same scene
    // object, and components can be added through it.
    GameObject& object;
    w::Sprite& look;
    w::Button& tap;
};
// The row is left at its parent's origin. `MenuEntry` moves it to a fixed height, while list rows
// leave their place to the list that asked for them.
Row RowBase(std::string name, GameObject& parent, int height) {
    GameObject& o = Node(std::move(name), parent);
    auto& look = WidgetOn<w::Sprite>(o, 1000, height, 3);
    look.SetSpriteName("list_row");
    o.AddComponent<w::BoxCollider>();
    return {o, look, *o.AddComponent<w::Button>()};
}

// A scale tween that pulses an object while it is switched on (off at first).
void Pulse(GameObject& o) {
    auto* pulse = o.AddComponent<engine::TweenScale>();
    // The target is ten percent above normal size, and the ping-pong style runs back again instead
    // of jumping.
    pulse->to = {1.1f, 1.1f, 1.1f};
    pulse->style = engine::TweenStyle::PingPong;
    pulse->SetEnabled(false);
}

// ----- the quests window and its pages

template <typename RowT>
GameObject* TimedQuestRow(GameObject& parent) {
    // One builder serves the daily, alliance and VIP rows. `RowT` therefore has to offer each
    // field and method used below under the same name; a change to one of the three row classes
    // that renames a member stops this template from compiling.
    const Row base = RowBase("Quest", parent, 100);
    GameObject& o = base.object;
    auto* row = o.AddComponent<RowT>();
    row->widget = &base.look;
    row->bulletSprite = &SpriteAt("Bullet", o, -450, 0, 40, "");
    row->questTypeLabel = &Make<w::Label>("Title", o, -100, 0, 560, 30);
    row->startQuestButton = &ButtonAt("Start", o, 400, 0, "btn_green");
    row->startQuestButtonLabel =
        &Make<w::Label>("Label", row->startQuestButton->gameObject(), 0, 0, 140, 30);
    row->collectQuestButton = &CaptionedButtonAt("Collect", o, 400, 0, "btn_yellow",
                                                 ScriptLocalization::Translate("Collect"));
    // Start and collect stand on the same spot, (400, 0), so they must not show together. A new
    // row begins with start visible and collect hidden.
    row->collectQuestButton->gameObject().SetActive(false);
    auto* rewards = Node("Rewards", o, 0, -60).AddComponent<w::Grid>();
    rewards->SetArrangement(w::Arrangement::Vertical);
    // The cell height is read from the row itself, so the spacing of the reward lines and the
    // height the row class works with come from one value.
    rewards->SetCellHeight(static_cast<float>(row->rewardHeight));
    rewards->SetHideInactive(true);
    row->rewardsGrid = rewards;
    // The function captures nothing, so the row may keep it and call it long after this builder
    // has returned. Each call makes one more line under the object it is given.
    row->rewardTemplate = [](GameObject& under) {
        GameObject& reward = Node("Reward", under);
        WidgetOn<w::Widget>(reward, 900, 50, 4);
        SpriteAt("Sprite", reward, -420, 0, 40, "");
        SpriteAt("Border", reward, 0, -24, 900, "list_separator").SetHeight(2);
        Make<w::Label>("Label", reward, 0, 0, 760, 30);
        return &reward;
    };
    // The handlers hold an `engine::Ref` instead of the raw pointer and test it before each call,
    // so a tap that comes when the row is gone does nothing. The same pattern is used for the
    // other handlers in this scene.
    engine::Ref<RowT> held(row);
    base.tap.onClick.Add([held] {
        if (held) held->Toggle();
    });
    row->startQuestButton->onClick.Add([held] {
        if (held) held->StartQuest();
    });
    row->collectQuestButton->onClick.Add([held] {
        if (held) held->CollectQuest();
    });
    return &o;
}

template <typename Window, typename RowT>
Window& TimedQuestsPage(GameObject& page) {
    // Builds a whole page for one kind of timed quest. `Window` is the page's component and `RowT`
    // its row; the two are chosen together in `BuildQuestsWindow`, for example `UIDailyQuests`
    // with `UIDailyQuestItem`.
    auto* window = page.AddComponent<Window>();
    const List list = ListAt(page, -20);
    window->scrollView = list.view;
    window->grid = list.grid;
    // The row type is fixed here at compile time, so the window can ask for rows without knowing
    // how they are put together.
    window->rowTemplate = [](GameObject& under) { return TimedQuestRow<RowT>(under); };
    auto& holder = Make<w::Widget>("Timer Bar", page, 0, 250, 420, 60);
    GameObject* bar = sceneparts::MakeQueueBar(holder.gameObject());
    if (bar) {
        // The bar is switched on inside a holder that is switched off below. From then on the
        // holder alone decides whether the timer shows. If no bar could be made, the holder is
        // still set and `progressBar` is not assigned.
        bar->SetActive(true);
        window->progressBar = bar->GetComponent<UIQueueTimer>();
        if (window->progressBar) window->progressBar->isDisplayOnly = true;
    }
    holder.gameObject().SetActive(false);
    window->progressBarHolderWidget = &holder;
    auto& none = Make<w::Label>("No Quests Left", page, 0, 0, 600, 40);
    // The "none left" label is built hidden, and the window gets its object rather than the label,
    // so it can show or hide it as a whole.
    none.gameObject().SetActive(false);
    window->noQuestsLeftContainer = &none.gameObject();
    window->refreshInLabel = &Make<w::Label>("Refresh In", page, -300, -290, 500, 30);
    engine::Ref<Window> held(window);
    auto& refresh = CaptionedButtonAt("Refresh Quests", page, 200, -290, "btn_blue",
                                      ScriptLocalization::Translate("QuestsRefresh"));
    refresh.onClick.Add([held] {
        if (held) held->OnRefreshQuestPressed();
    });
    window->refreshButton = &refresh;
    auto& all = CaptionedButtonAt("Collect All", page, 420, -290, "btn_green",
                                  ScriptLocalization::Translate("QuestsCollectAll"));
    all.onClick.Add([held] {
        if (held) held->OnCollectAllPressed();
    });
    // The button is hidden only after its handler is added, and the window receives it either way;
    // nothing in this builder shows it again.
    all.gameObject().SetActive(false);
    window->collectAll = &all;
    return *window;
}

// Makes one row of the daily tasks list and fills the fields of its `UIDailyTaskItem`. The row has
// two tap targets: the background reports to `OnRowTapped`, the button to `CollectDailyTask`.
GameObject* DailyTaskRow(GameObject& parent) {
    const Row base = RowBase("Task", parent, 120);
    GameObject& o = base.object;
    auto* row = o.AddComponent<UIDailyTaskItem>();
    row->background = &base.look;
    GameObject& iconHolder = Node("Icon Holder", o, -430, 0);
    // The pulse is on the holder, so the icon and its glow grow and shrink together.
    Pulse(iconHolder);
    row->iconHolder = &iconHolder;
    auto& glow = SpriteAt("Glow", iconHolder, 0, 0, 110, "dailytask_glow");
    glow.gameObject().SetActive(false);
    row->taskIconGlow = &glow.gameObject();
    row->taskIcon = &SpriteAt("Icon", iconHolder, 0, 0, 90, "");
    row->taskName = &Make<w::Label>("Name", o, -120, 35, 560, 30);
    row->progressLabel = &Make<w::Label>("Progress", o, 250, 35, 200, 30);
    auto* rewards = Node("Rewards", o, -120, -20).AddComponent<w::Grid>();
    rewards->SetArrangement(w::Arrangement::Horizontal);
    rewards->SetCellWidth(110);
    row->rewardsGrid = rewards;
    // Makes one reward cell and returns its amount label. It captures `rewards` by reference,
    // which is fine because it is called only within this function and is not stored.
    const auto amount = [&](const char* name, const char* sprite) {
        GameObject& cell = Node(name, rewards->gameObject());
        SpriteAt("Icon", cell, -35, 0, 30, sprite);
        return &Make<w::Label>("Amount", cell, 15, 0, 70, 26);
    };
    // The leading digit makes the order by name equal to the order of creation. With cells 110
    // wide, the six of them take 660.
    row->stoneAmount = amount("1 Stone", "stone_s");
    row->woodAmount = amount("2 Wood", "wood_s");
    row->foodAmount = amount("3 Food", "food_s");
    row->ironAmount = amount("4 Iron", "iron_s");
    row->silverAmount = amount("5 Silver", "silver_s");
    row->pointsAmount = amount("6 Points", "dailytasks-activity-points");
    row->collectTaskButton = &ButtonAt("Collect", o, 400, 0, "btn_yellow");
    GameObject& button = row->collectTaskButton->gameObject();
    auto& backdrop = SpriteAt("Background", button, 0, 0, 160, "btn_yellow");
    // The sprite was made 160 by 160 and is cut to 56 here to cover the button exactly. The row
    // gets this sprite as a field of its own, apart from the one on the button's object.
    backdrop.SetHeight(56);
    row->collectRewardBackground = &backdrop;
    row->collectTaskButtonLabel = &Make<w::Label>("Label", button, 0, 0, 140, 30);
    row->collectTaskButtonLabel->SetText(ScriptLocalization::Translate("Collect"));
    engine::Ref<UIDailyTaskItem> held(row);
    base.tap.onClick.Add([held] {
        if (held) held->OnRowTapped();
    });
    row->collectTaskButton->onClick.Add([held] {
        if (held) held->CollectDailyTask();
    });
    return &o;
}

// One line of a chest's tooltip, with icon, name and amount at -120, 0 and 120. The amount is 60
// wide, so it ends at 150, the edge of the 300-wide line.
GameObject* ChestRewardRow(GameObject& parent) {
    GameObject& o = Node("Reward", parent);
    WidgetOn<w::Widget>(o, 300, 40, 9);
    auto* row = o.AddComponent<UIDailyTaskThresholdReward>();
    row->tIcon = &SpriteAt("Icon", o, -120, 0, 34, "");
    row->tName = &Make<w::Label>("Name", o, 0, 0, 180, 26);
    row->tAmount = &Make<w::Label>("Amount", o, 120, 0, 60, 26);
    return &o;
}

// The strip: five chests whose places `UIDailyTasks` sets from the holder's width.
UIDailyTasksThreshold& ChestStrip(GameObject& page) {
    auto& holder = Make<w::Widget>("Chests", page, 0, 170, 1000, 100);
    auto* strip = holder.gameObject().AddComponent<UIDailyTasksThreshold>();
    strip->buttonHolder = &holder;
    // The count comes from the component's own array, so the number of chests and the number of
    // button slots cannot drift apart. Object names count from 1: index 0 is "Chest 1".
    for (std::size_t i = 0; i < strip->thresholdButtons.size(); ++i) {
        GameObject& o = Node("Chest " + std::to_string(i + 1), holder.gameObject());
        auto& anchor = WidgetOn<w::Widget>(o, 90, 90, 7);
        // Each chest is tied to the holder on both sides, at 0 and at 1. These are starting values
        // that are the same for all chests.
        anchor.leftAnchor.Set(&holder.gameObject(), 0, 0);
        anchor.rightAnchor.Set(&holder.gameObject(), 1, 0);
        auto* chest = o.AddComponent<UIDailyTaskThresholdItem>();
        auto& glow = SpriteAt("Glow", o, 0, 0, 110, "dailytask_glow");
        glow.gameObject().SetActive(false);
        chest->glow = &glow.gameObject();
        chest->icon = &SpriteAt("Icon", o, 0, 0, 90, "");
        chest->icon->gameObject().AddComponent<w::BoxCollider>();
        // Only the icon pulses here. The glow is its sibling and keeps its size, unlike in the
        // task rows, where both hang under the pulsing holder.
        Pulse(chest->icon->gameObject());
        // With its centre 150 below the chest and a height of 200, the tooltip's top edge is at
        // -50, just under the 90-high icon, which ends at -45.
        auto& tooltip = Make<w::Sprite>("Tooltip", o, 0, -150, 340, 200);
        tooltip.SetSpriteName("tooltip_bg");
        // The fade starts from fully transparent. The tween is added before the tooltip is
        // switched off, and the chest gets the tooltip's sprite to bring it up later.
        tooltip.gameObject().AddComponent<engine::TweenAlpha>(tooltip)->from = 0;
        tooltip.gameObject().SetActive(false);
        chest->tooltip = &tooltip;
        chest->tooltipDescription =
            &Make<w::Label>("Description", tooltip.gameObject(), 0, 70, 320, 40);
        GameObject& scroll = Node("Scroll View", tooltip.gameObject(), 0, -20);
        // The view is 130 high and a reward line takes 40, so three lines fit in full and a longer
        // list has to scroll.
        WidgetOn<w::Widget>(scroll, 320, 130, 8);
        scroll.AddComponent<w::Panel>();
        chest->scrollView = scroll.AddComponent<w::ScrollView>();
        auto* grid = Node("Grid", scroll).AddComponent<w::Grid>();
        grid->SetArrangement(w::Arrangement::Vertical);
        grid->SetCellHeight(40);
        grid->SetHideInactive(true);
        chest->grid = grid;
        chest->rewardTemplate = [](GameObject& under) { return ChestRewardRow(under); };
        // The slot index follows the order of creation, so `thresholdButtons[0]` belongs to "Chest
        // 1".
        strip->thresholdButtons[i] = o.AddComponent<w::Button>();
    }
    return *strip;
}

// Puts together the task list, the points bar with its badge and the chest strip. The strip is
// stored in `thresholds` before returning, because `BuildQuestsWindow` reads it from the result to
// record it in the hub.
UIDailyTasks& DailyTasksPage(GameObject& page) {
    auto* tasks = page.AddComponent<UIDailyTasks>();
    const List list = ListAt(page, -80);
    tasks->scrollView = list.view;
    tasks->grid = list.grid;
    tasks->rowTemplate = [](GameObject& under) { return DailyTaskRow(under); };
    auto& track = Make<w::Sprite>("Points Bar", page, 0, 230, 1000, 20);
    track.SetSpriteName("bar_bg");
    // The fill is a child of the track and has the same size, so a full bar covers the track
    // completely.
    auto& fill = Make<w::Sprite>("Foreground", track.gameObject(), 0, 0, 1000, 20);
    fill.SetSpriteName("bar_fill");
    tasks->progressBar = track.gameObject().AddComponent<w::ProgressBar>();
    tasks->progressBar->SetForegroundWidget(&fill);
    // The bar reaches from -500 to 500, so a badge centred at -520 sits over its left end. The
    // points label is the badge's child and is hidden along with it.
    auto& badge = SpriteAt("Points Badge", page, -520, 230, 80, "dailytasks-activity-points");
    tasks->dailyTasksPointsHolder = &badge.gameObject();
    tasks->points = &Make<w::Label>("Points", badge.gameObject(), 0, -50, 200, 30);
    auto& none = Make<w::Label>("No Tasks Left", page, 0, -80, 600, 40);
    none.gameObject().SetActive(false);
    tasks->noTasksLeftContainer = &none.gameObject();
    tasks->thresholds = &ChestStrip(page);
    return *tasks;
}

// ----- the city quests page

// A quest row: its description (and a title on the recommended row), a tap that opens the
// details; completed rows carry the collect button, the others the dismiss button.
QuestDisplay& QuestRow(GameObject& o, bool completed, bool withTitle, bool buttons = true) {
    // The object is kept off while it is being built, so that `QuestDisplay` is not enabled with
    // its fields still unset. The earlier state is restored at the end, so a row that came in
    // hidden stays hidden.
    const bool wasActive = o.activeSelf();
    o.SetActive(false);
    auto& look = WidgetOn<w::Sprite>(o, 1000, 90, 4);
    look.SetSpriteName("list_row");
    o.AddComponent<w::BoxCollider>();
    auto* row = o.AddComponent<QuestDisplay>();
    row->Icon = &SpriteAt("Icon", o, -450, 0, 70, "quests_icon");
    if (withTitle) row->title = &Make<w::Label>("Title", o, -60, 20, 700, 30);
    // With a title at 20 the description moves down to -20; without one it takes the middle of the
    // row.
    row->shortDescription = &Make<w::Label>("Short Description", o, -60, withTitle ? -20 : 0, 700, 30);
    // `buttons` is tested first, so when it is false the value of `completed` makes no difference
    // and the row gets neither button. The recommended row is built this way.
    if (!buttons) {
    } else if (completed)
        row->collectButton = &CaptionedButtonAt("Collect", o, 400, 0, "btn_yellow",
                                                ScriptLocalization::Translate("Collect"))
                                  .gameObject();
    else
        row->dissmisButton = &CaptionedButtonAt("Dismiss", o, 400, 0, "btn_red",
                                                ScriptLocalization::Translate("QuestDismiss"))
                                  .gameObject();
    engine::Ref<QuestDisplay> held(row);
    // The row's own button covers its whole area and opens the quest, apart from the smaller
    // button on the right.
    o.AddComponent<w::Button>()->onClick.Add([held] {
        if (held) held->OnClick();
    });
    o.SetActive(wasActive);
    return *row;
}

// A titled box with a grid for its quests. Quest rows are 90 high and a cell is 100, which leaves
// a gap of 10.
GameObject* QuestGroup(GameObject& parent) {
    GameObject& o = Node("Quest Group", parent);
    WidgetOn<w::Sprite>(o, 1060, 200, 2).SetSpriteName("group_bg");
    auto* group = o.AddComponent<UIQuestGroup>();
    group->Title = &Make<w::Label>("Title", o, 0, 0, 800, 36);
    group->savageZone = &SpriteAt("Savage Zone", o, 480, 0, 40, "");
    auto* grid = Node("Grid", o, 0, -60).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(100);
    group->Grid = grid;
    return &o;
}

void CityQuestsPage(GameManager& hub, GameObject& page) {
    // The page registers its own panel, whereas for the timed pages `BuildQuestsWindow` does so.
    // `uiWindows` is used without a test, which relies on the check at the start of `Build`.
    hub.uiWindows->cityQuests = page.AddComponent<w::Panel>();
    auto* window = page.AddComponent<UICityQuests>();
    GameObject& top = Node("Recommended Quest", page, 60, 200);
    // The arguments mean not completed, with a title and without buttons: the recommended quest
    // can be opened here but not dismissed.
    window->recommendedQuestDisplay = &QuestRow(top, false, true, false);
    window->adviserSprite = &SpriteAt("Adviser", page, -500, 200, 110, "");
    GameObject& scroll = Node("Scroll View", page, 0, -60);
    WidgetOn<w::Widget>(scroll, 1100, 400, 2);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    window->scrollView = view;
    window->anchorObject = &scroll;
    // A table with one column is used in place of a grid because the groups differ in height with
    // the number of quests they hold.
    auto* table = Node("Table", scroll).AddComponent<w::Table>();
    table->SetColumns(1);
    // Sorting goes by object name, so the name a group is given decides its place on the page.
    table->SetSorting(w::Sorting::Alphabetic);
    window->table = table;
    window->guestGroup = [](GameObject& under) { return QuestGroup(under); };
    // The two quest templates differ in name and in `completed`, which is what gives one the
    // collect button and the other the dismiss button.
    window->completedQuestTemplate = [](GameObject& under) {
        return &QuestRow(Node("Completed Quest", under), true, false).gameObject();
    };
    window->uncompletedQuestTemplate = [](GameObject& under) {
        return &QuestRow(Node("Quest", under), false, false).gameObject();
    };
}

// Pages start switched off, so their components are added and filled while hidden, and it is left
// to the window to show the one picked.
GameObject& Page(std::string name, GameObject& window) {
    GameObject& page = Node(std::move(name), window);
    page.SetActive(false);
    return page;
}

// Builds the tabs first, then the five pages, and picks the city quests last. Each page's object
// goes into the window's field for its kind; the pages other than the daily tasks also get a panel
// that is recorded in `hub.uiWindows`.
UIEmpireQuests& BuildQuestsWindow(GameManager& hub, w::Panel& panel) {
    GameObject& root = panel.gameObject();
    auto* window = root.AddComponent<UIEmpireQuests>();
    window->windowTitle = &Make<w::Label>("Title", root, 0, 320, 600, 40);
    const std::pair<const char*, Type> pickers[] = {
        {"City Quests Tab", Type::CityQuests},         {"Daily Quests Tab", Type::DailyQuests},
        {"Alliance Quests Tab", Type::AllianceQuests}, {"VIP Quests Tab", Type::VipQuests},
        {"Daily Tasks Tab", Type::DailyTasks},
    };
    // The tabs go from -480 in steps of 200: -480, -280, -80, 120, 320. A button is 160 wide, so
    // 40 stays free between neighbours, and another tab would be centred at 520.
    float x = -480;
    for (const auto& [name, type] : pickers) {
        w::Button& button =
            CaptionedButtonAt(name, root, x, 270, "btn_tab", UIEmpireQuests::KindName(type));
        auto* picker = button.gameObject().AddComponent<UIQuestsTypePicker>();
        picker->QuestType = type;
        engine::Ref<UIQuestsTypePicker> held(picker);
        button.onClick.Add([held] {
            if (held) held->OnClick();
        });
        x += 200;
    }
    GameObject& city = Page("City Quests", root);
    CityQuestsPage(hub, city);
    window->cityQuests = &city;
    GameObject& daily = Page("Daily Quests", root);
    hub.uiWindows->dailyQuests = daily.AddComponent<w::Panel>();
    TimedQuestsPage<UIDailyQuests, UIDailyQuestItem>(daily);
    window->dailyQuests = &daily;
    GameObject& alliance = Page("Alliance Quests", root);
    hub.uiWindows->allianceQuests = alliance.AddComponent<w::Panel>();
    TimedQuestsPage<UIAllianceQuests, UIAllianceQuestItem>(alliance);
    window->allianceQuests = &alliance;
    GameObject& vip = Page("VIP Quests", root);
    hub.uiWindows->vipQuests = vip.AddComponent<w::Panel>();
    TimedQuestsPage<UIVipQuests, UIVipQuestItem>(vip);
    window->vipQuests = &vip;
    GameObject& tasks = Page("Daily Tasks", root);
    // The chest strip is recorded in the hub directly, since code outside the page has no other
    // pointer to it from here.
    hub.uiScripts->uiDailyTasksThreshold = DailyTasksPage(tasks).thresholds;
    window->dailyTasks = &tasks;
    // This has to come after the page fields are set, since picking a kind works on those pages.
    window->PickQuestsTypes(Type::CityQuests);
    return *window;
}

// ----- the quest details window

UIQuestDetails& BuildDetailsWindow(w::Panel& panel) {
    // Lays out a single window that is reused for whichever quest is shown. Nothing here depends
    // on a particular quest; the fields are handed to `UIQuestDetails` to be filled later.
    GameObject& root = panel.gameObject();
    auto* details = root.AddComponent<UIQuestDetails>();
    details->Icon = &SpriteAt("Icon", root, -450, 200, 120, "quests_icon");
    details->shortDescription = &Make<w::Label>("Quest Title", root, 0, 260, 700, 40);
    details->longDescription = &Make<w::Label>("Description Label", root, 0, 170, 900, 100);
    auto* grid = Node("Grid", root, 0, 60).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(44);
    grid->SetHideInactive(true);
    details->grid = grid;
    // Makes a reward line with a fixed caption and returns its object, switched off. A line has to
    // be switched on before it shows, so rewards a quest does not give can simply stay hidden.
    const auto reward = [&](const char* name, const char* sprite, std::string term) {
        GameObject& row = Node(name, grid->gameObject());
        WidgetOn<w::Widget>(row, 600, 40, 5);
        SpriteAt("Icon", row, -260, 0, 36, sprite);
        Make<w::Label>("Label", row, 20, 0, 480, 30).SetText(std::move(term));
        row.SetActive(false);
        return &row;
    };
    details->Power = reward("1. Power Reward", "power_s", ScriptLocalization::Power());
    details->XP = reward("2. XP Reward", "xp_s", ScriptLocalization::XPResource());
    details->Food = reward("3. Food Reward", "food_s", ScriptLocalization::FoodResource());
    details->Stone = reward("4. Stone Reward", "stone_s", ScriptLocalization::StoneResource());
    details->Iron = reward("5. Iron Reward", "iron_s", ScriptLocalization::IronResource());
    details->Wood = reward("6. Wood Reward", "wood_s", ScriptLocalization::WoodResource());
    details->Silver = reward("7. Silver Reward", "silver_s", ScriptLocalization::SilverResource());
    // The collect button is wrapped in a holder, and the holder is what gets hidden and handed
    // over. It shares the spot (0, -250) with the guide button, so the two are meant to take
    // turns.
    GameObject& collect = Node("Collect Button Holder", root, 0, -250);
    CaptionedButtonAt("Collect Button", collect, 0, 0, "btn_yellow",
                      ScriptLocalization::Translate("Collect"));
    collect.SetActive(false);
    details->collectButton = &collect;
    auto& guide = CaptionedButtonAt("Quest Guide Button", root, 0, -250, "btn_blue",
                                    ScriptLocalization::Translate("QuestGuideButton"));
    details->helpQuestButton = &guide.gameObject();
    // The guide to the quest shown.
    engine::Ref<UIQuestDetails> held(details);
    guide.onClick.Add([held] {
        // The manager and the helper are looked up at the tap, not when the window is built, so it
        // does not matter if the helper is set later. With no helper, or no quest shown, the tap
        // does nothing.
        GameManager* current = GameManager::Instance();
        UIQuestHelper* helper =
            current && current->uiScripts ? current->uiScripts->uiQuestHelper.get() : nullptr;
        if (held && held->quest && helper) helper->QuestGuide(held->quest);
    });
    return *details;
}

// ----- the quests menu

// One entry: its button opens the quests window on the kind's page; a tick and an arrow beside it,
// and a countdown label when the kind has one.
struct Entry {
    // The references are valid for as long as the scene objects live. `countdown` is null for an
    // entry built without one, so test it before use.
    GameObject& object;
    w::Sprite& tick;
    w::Sprite& arrow;
    w::Label* countdown;
};
Entry MenuEntry(GameManager& hub, GameObject& parent, std::string name, float y, Type type,
                bool countdown) {
    Row base = RowBase(std::move(name), parent, 90);
    GameObject& o = base.object;
    // `RowBase` leaves the row at the origin; this puts it at its height in the menu.
    o.transform().SetLocalPosition({0, y, 0});
    auto* open = o.AddComponent<UIWindowButton>();
    // The window pointer is copied now, so the quests window must already be in the hub. `Build`
    // sees to that by making it before the menu.
    open->window = hub.uiWindows->empireQuests;
    open->action = UIWindowButton::Action::Show;
    // One tap does two things: `UIWindowButton` shows the window and this handler turns it to the
    // right page. `type` is captured by value, because the parameter is gone by the time of the
    // tap.
    base.tap.onClick.Add([type] {
        GameManager* current = GameManager::Instance();
        if (current && current->uiScripts && current->uiScripts->uiEmpireQuests)
            current->uiScripts->uiEmpireQuests->PickQuestsTypes(type);
    });
    Make<w::Label>("Title", o, -200, 15, 500, 30).SetText(UIEmpireQuests::KindName(type));
    auto& tick = SpriteAt("Check Icon", o, 420, 0, 50, "icon_check");
    auto& arrow = SpriteAt("Arrow", o, 420, 0, 50, "icon_arrow");
    // Tick and arrow lie on the same spot, so one of them has to be off; a fresh entry shows the
    // arrow.
    tick.gameObject().SetActive(false);
    w::Label* label = countdown ? &Make<w::Label>("Time Left", o, -200, -20, 500, 26) : nullptr;
    return {o, tick, arrow, label};
}

// The quests button's marks: the completed-quests notification (faded in while a timed quest
// waits to be collected) and the badge counting what waits for the player.
void QuestsButtonMarks(GameManager& hub, GameObject& button) {
    auto& notification = SpriteAt("Completed Quests Notification", button, 50, 30, 30, "icon_check");
    // The mark is made invisible through its alpha and not switched off, because the fade hook set
    // in `Build` animates alpha. Its object goes into `uiComponents`, which is where that hook
    // looks for it.
    notification.SetAlpha(0);
    if (hub.uiComponents) hub.uiComponents->completedQuestsNotification = &notification.gameObject();
    GameObject& badge = Node("Uncollected Quests Badge", button, -50, 30);
    // The badge is off until its label and holder are set, so that `UICompletedQuestsNotify` first
    // runs with both in place. When it is switched on at the end, its sprite still has alpha 0.
    badge.SetActive(false);
    WidgetOn<w::Sprite>(badge, 40, 40, 7).SetSpriteName("badge_red");
    badge.GetComponent<w::Sprite>()->SetAlpha(0);
    auto* notify = badge.AddComponent<UICompletedQuestsNotify>();
    notify->uncollectedQuestsLabel = &Make<w::Label>("Label", badge, 0, 0, 40, 26);
    notify->uncollectedQuestsHolder = &badge;
    badge.SetActive(true);
}

UIRecommendedQuests& BuildQuestsMenu(GameManager& hub, w::Panel& panel) {
    GameObject& root = panel.gameObject();
    // The menu's fields are set before its first enabling.
    const bool wasActive = root.activeSelf();
    // Switched off for the whole build and put back to its earlier state at the end; enabling the
    // component in between would find null ticks, arrows and labels.
    root.SetActive(false);
    auto* menu = root.AddComponent<UIRecommendedQuests>();
    // The entries are 100 apart and 90 high, from 200 down to -200. The city entry is the only one
    // without a countdown, so `city.countdown` is null and is not passed on.
    const Entry city = MenuEntry(hub, root, "Empire Quests", 200, Type::CityQuests, false);
    const Entry daily = MenuEntry(hub, root, "Daily Quests", 100, Type::DailyQuests, true);
    const Entry tasks = MenuEntry(hub, root, "Daily Tasks", 0, Type::DailyTasks, true);
    const Entry alliance = MenuEntry(hub, root, "Alliance Quests", -100, Type::AllianceQuests, true);
    const Entry vip = MenuEntry(hub, root, "VIP Quests", -200, Type::VipQuests, true);
    menu->empireQuests = &city.object;
    menu->dailyQuests = &daily.object;
    menu->allianceQuests = &alliance.object;
    menu->VIPQuests = &vip.object;
    menu->checkIconEmpireQuests = &city.tick;
    menu->checkIconDailyQuests = &daily.tick;
    menu->checkIconDailyTasks = &tasks.tick;
    menu->checkIconAllianceQuests = &alliance.tick;
    menu->checkIconVIPQuests = &vip.tick;
    menu->arrowCityQuests = &city.arrow;
    menu->arrowDailyQuests = &daily.arrow;
    menu->arrowDailyTasks = &tasks.arrow;
    menu->arrowAllianceQuests = &alliance.arrow;
    menu->arrowVipQuests = &vip.arrow;
    menu->dailyQuestsTimeLeftLabel = daily.countdown;
    menu->dailyTasksTimeLeftLabel = tasks.countdown;
    menu->allianceQuestsTimeLeftLabel = alliance.countdown;
    menu->vipQuestsTimeLeftLabel = vip.countdown;
    root.SetActive(wasActive);
    return *menu;
}

// The adviser on the main screen's recommended-quest marker: portrait, bubble and arrow.
UIRecommendedQuest& BuildAdviser(GameManager& hub, GameObject& root) {
    // Follows the same rule as the menu: the marker is off while the adviser's fields are being
    // set, then returns to the state it was in.
    const bool wasActive = root.activeSelf();
    root.SetActive(false);
    auto* adviser = root.AddComponent<UIRecommendedQuest>();
    // The portrait's button carries its sprites; it takes no taps of its own.
    auto& portrait = SpriteAt("Advisor", root, 0, 0, 120, "");
    portrait.gameObject().AddComponent<w::Button>();
    adviser->advisor = &portrait.gameObject();
    auto& bubble = SpriteAt("Speech Bubble", root, 140, 40, 160, "speech_bubble");
    // The bubble stays active but starts out transparent, so it can be faded in.
    bubble.SetAlpha(0);
    adviser->speechBubble = &bubble.gameObject();
    // The bubble tells the recommended quest; its button opens the quest's details. It takes no
    // touches of its own: the adviser stands over the city and the map, whose taps are theirs.
    GameObject& said = bubble.gameObject();
    auto* quest = said.AddComponent<QuestDisplay>();
    // Set while the marker is still off, so the display knows its role before it is first enabled.
    quest->isAdvisorDisplay = true;
    quest->shortDescription = &Make<w::Label>("Short Description", said, 0, 0, 150, 60);
    said.AddComponent<w::Button>()->onClick.Add([held = engine::Ref<QuestDisplay>(quest)] {
        if (held) held->OnClick();
    });
    // What is recorded here is the quest display inside the bubble. The adviser component around
    // it is recorded separately by `Build`, as `uiRecommendedQuestAdviser`.
    hub.uiScripts->uiRecommendedQuest = quest;
    auto& arrow = SpriteAt("Arrow", root, 0, 90, 50, "icon_arrow");
    arrow.gameObject().SetActive(false);
    adviser->arrow = &arrow.gameObject();
    root.SetActive(wasActive);
    return *adviser;
}

}  // namespace

// Called to add the quest interface to an existing hub. Without the script or window tables there
// is nowhere to record the results, so it returns before building or installing anything.
void QuestsScene::Build(GameManager& hub) {
    if (!hub.uiScripts || !hub.uiWindows) return;
    if (w::Panel* window = MainScene::AddWindow(hub, "EmpireQuests")) {
        // The panel is recorded before its content is built. A window that could not be added is
        // skipped with its content, and the steps after it still run.
        hub.uiWindows->empireQuests = window;
        hub.uiScripts->uiEmpireQuests = &BuildQuestsWindow(hub, *window);
    }
    if (w::Panel* window = MainScene::AddWindow(hub, "QuestDetails")) {
        hub.uiWindows->questDetails = window;
        hub.uiScripts->uiQuestDetails = &BuildDetailsWindow(*window);
    }
    if (w::Panel* window = MainScene::AddWindow(hub, "RecommendedQuests")) {
        hub.uiWindows->recommendedQuests = window;
        hub.uiScripts->uiRecommendedQuests = &BuildQuestsMenu(hub, *window);
        // The main screen's way into the menu.
        if (GameObject* mainUi = hub.uiComponents ? hub.uiComponents->mainUi.get() : nullptr) {
            GameObject& button = Node("Quests Button", *mainUi, -500, -200);
            WidgetOn<w::Sprite>(button, 120, 60, 5).SetSpriteName("btn_blue");
            button.AddComponent<w::BoxCollider>();
            auto* open = button.AddComponent<UIWindowButton>();
            open->window = window;
            open->action = UIWindowButton::Action::Show;
            open->hideLauncher = false;  // the city stays under the menu
            QuestsButtonMarks(hub, button);
        }
    }
    UIRecommendedQuests::Install();
    // The adviser needs the marker object on the main screen. Without it no adviser is made, but
    // the installs and hooks below are still set.
    if (GameObject* marker = hub.uiComponents ? hub.uiComponents->highlightRecommendedQuest.get()
                                              : nullptr)
        hub.uiScripts->uiRecommendedQuestAdviser = &BuildAdviser(hub, *marker);
    UIRecommendedQuest::Install();
    UICityQuests::Install();
    QuestHooks::FadeCompletedQuestsNotification = [](bool shown) {
        // The hook captures nothing and finds the manager anew on each call, so it does not hold
        // on to the `hub` passed to `Build`. A missing link in the chain leaves the call without
        // effect.
        GameManager* current = GameManager::Instance();
        GameObject* mark = current && current->uiComponents
                               ? current->uiComponents->completedQuestsNotification.get()
                               : nullptr;
        if (auto* look = mark ? w::AnchoredRect::On(*mark) : nullptr)
            engine::Tweens::AlphaTo(*look, shown ? 1.0f : 0.0f, 0.3f);
    };
    // The refresh button's offer is the items window's show-items mode.
    QuestHooks::ShowRefreshQuestsItems = [](int itemsNeeded,
                                            std::shared_ptr<ItemRefreshQuests> item) {
        GameManager* current = GameManager::Instance();
        UIShowItems* window =
            current && current->uiScripts ? current->uiScripts->uiShowItems.get() : nullptr;
        if (!window) return;
        // A negative count is raised to 0 before the cast; otherwise -2 would turn into 4294967294
        // items. The shared pointer is moved on, so this hook keeps no share in the item.
        window->ShowRefreshQuestsItems(static_cast<std::uint32_t>(std::max(0, itemsNeeded)),
                                       std::move(item));
    };
}

}  // namespace zolt
