/*
 * Builds the ranking prizes window and the row and list templates that fill it. Both kinds of row
 * start from the same parts and differ in the component that receives them. `Build` registers the
 * window and its component with the hub, then fills two slots of `EventWindowHooks`, through which
 * the history tab reaches the window without knowing its class. The slots look the component up
 * through the running hub at each call and hold no pointer of their own.
 */
#include "quests/EventPrizesScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "quests/EventWindowHooks.h"
#include "quests/UIGameEventLeaderboardPrizes.h"
#include "quests/UIGameEventLeaderboardsPrizeDisplay.h"
#include "quests/UIGameEventPrizeListing.h"
#include "quests/UIGameEventRewardDisplay.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

constexpr int kRowHeight = 60;

// The parts both prize rows have: the row's widget, icon, name, amount and bottom border.
struct RowParts {
    // `PrizeRowParts` sets all five pointers, so the row builders use them without a test.
    GameObject* row;
    w::Sprite* icon;
    w::Label* name;
    w::Label* amount;
    w::Sprite* border;
};
RowParts PrizeRowParts(GameObject& parent) {
    GameObject& o = Child("Prize", parent);
    WidgetOn<w::Widget>(o, 600, kRowHeight, 4);
    RowParts parts{&o, nullptr, nullptr, nullptr, nullptr};
    parts.icon = &SpriteOn(Child("Icon", o, -260, 0), "", 50, 50, 6);
    parts.name = &LabelAt("Name", o, -20, 0, 380);
    parts.amount = &LabelAt("Amount", o, 250, 0, 100);
    parts.border = &SpriteOn(Child("Border", o, 0, -29), "line_separator", 600, 2, 5);
    return parts;
}

// Null when there is no hub, no script holder or no registered component; the hooks then do
// nothing.
UIGameEventLeaderboardPrizes* PrizesWindow() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiGameEventLeaderboardPrizes.get() : nullptr;
}

}  // namespace

GameObject* EventPrizesScene::PrizeRow(GameObject& parent) {
    const RowParts parts = PrizeRowParts(parent);
    auto* row = parts.row->AddComponent<UIGameEventPrizeListing>();
    row->icon = parts.icon;
    row->itemName = parts.name;
    row->multiplierLabel = parts.amount;
    // This component keeps the border's object, while `RankingPrizeRow` hands over the sprite
    // itself.
    row->border = &parts.border->gameObject();
    return parts.row;
}

GameObject* EventPrizesScene::RankingPrizeRow(GameObject& parent) {
    const RowParts parts = PrizeRowParts(parent);
    auto* row = parts.row->AddComponent<UIGameEventLeaderboardsPrizeDisplay>();
    row->icon = parts.icon;
    row->prizeName = parts.name;
    row->multiplier = parts.amount;
    row->border = parts.border;
    return parts.row;
}

GameObject* EventPrizesScene::RankingPrizeList(GameObject& parent) {
    GameObject& o = Child("Prizes", parent);
    WidgetOn<w::Widget>(o, 880, 60, 3);
    auto* list = o.AddComponent<UIGameEventRewardDisplay>();
    list->title = &LabelAt("Title", o, 0, 0, 800);
    // The grid starts 50 below the title and stacks downwards in steps of `kRowHeight`. It is
    // empty here; rows are added as its children later.
    list->grid = Child("Grid", o, 0, -50).AddComponent<w::Grid>();
    list->grid->SetArrangement(w::Arrangement::Vertical);
    list->grid->SetCellWidth(600);
    list->grid->SetCellHeight(kRowHeight);
    return &o;
}

void EventPrizesScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    // Both holders are needed, since the window goes into one and its component into the other.
    // Checking before `AddWindow` avoids leaving a window that nothing refers to.
    if (!windows || !hub.uiScripts) return;
    w::Panel* window = MainScene::AddWindow(hub, "EventPrizes");
    if (!window) return;
    windows->eventPrizes = window;
    GameObject& root = window->gameObject();
    auto* prizes = root.AddComponent<UIGameEventLeaderboardPrizes>();
    hub.uiScripts->uiGameEventLeaderboardPrizes = prizes;
    prizes->windowTitle = &LabelAt("Title", root, 0, 320, 600);
    prizes->windowDescription = &LabelAt("Description", root, 0, 270, 800);
    // The outer list is a table, not a grid with one cell height, because a block grows with its
    // number of prize rows.
    const sceneparts::TableList list = sceneparts::TableListAt("Scroll View", root, -40, 200);
    prizes->scrollView = list.view;
    prizes->table = list.table;
    prizes->prizeBlockTemplate = &RankingPrizeList;
    prizes->prizeRowTemplate = &RankingPrizeRow;

    // The null argument is the scoring part: a caller from the history has only a kind of event
    // and no running event's part to show.
    EventWindowHooks::PickEvent = [](GameEvent::EventType kind, bool isUserKind) {
        if (UIGameEventLeaderboardPrizes* window = PrizesWindow())
            window->PickEvent(kind, nullptr, isUserKind);
    };
    EventWindowHooks::DisplaySinglePrize = [](const std::string& position,
                                              const engine::JsonPtr& items) {
        if (UIGameEventLeaderboardPrizes* window = PrizesWindow())
            window->DisplaySinglePrize(position, items);
    };
}

}  // namespace zolt
