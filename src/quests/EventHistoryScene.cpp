/*
 * Builds the event history tab inside the event window, adding that window first when the hub has
 * none. Build creates the tab, its preloader and its scrolling table, then hands UIEventHistory a
 * set of functions that each create one header, section, winners' grid or winner row under a given
 * parent. These functions set up layout and pointers only; names, dates and positions are filled
 * in by other code.
 */
#include "quests/EventHistoryScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "quests/UIEventHistory.h"
#include "quests/UIGameEventHistoryEntry.h"
#include "quests/UIGameEventHistoryHeader.h"
#include "quests/UIGameEventHistoryHeaderKvK.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/UIGridHeight.h"
#include "ui/UIWindows.h"

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Serves both header components, so a type used here must have a title label pointer. The widget
// has no sprite and only gives the header its size.
template <typename Header>
Header& HeaderOn(GameObject& o, int height) {
    WidgetOn<w::Widget>(o, 900, height, 3);
    auto* header = o.AddComponent<Header>();
    header->title = &LabelAt("Title", o, 0, 12, 800);
    return *header;
}

GameObject* PlainHeader(GameObject& parent) {
    GameObject& o = Child("Header", parent);
    auto& header = HeaderOn<UIGameEventHistoryHeader>(o, 70);
    header.date = &LabelAt("Date", o, 0, -18, 800);
    return &o;
}

GameObject* KvKHeader(GameObject& parent) {
    GameObject& o = Child("Header KvK", parent);
    auto& header = HeaderOn<UIGameEventHistoryHeaderKvK>(o, 110);
    header.date = &LabelAt("Date", o, 0, -18, 800);
    header.kingdomVsKingdomLabel = &LabelAt("Kingdoms", o, 0, -45, 800);
    // The marks stand at the height of the kingdoms label, one towards each end. Neither is hidden
    // here, so code that fills the header has to set the state of both.
    GameObject& first = Child("Kingdom 1 Win", o, -300, -45);
    SpriteOn(first, "winner_mark", 40, 40, 6);
    header.kingdom1Win = &first;
    GameObject& second = Child("Kingdom 2 Win", o, 300, -45);
    SpriteOn(second, "winner_mark", 40, 40, 6);
    header.kingdom2Win = &second;
    return &o;
}

GameObject* Section(GameObject& parent) {
    GameObject& o = Child("Section", parent);
    // Reuses the plain header's component but assigns no date label, so date keeps its initial
    // value in a section.
    HeaderOn<UIGameEventHistoryHeader>(o, 50);
    return &o;
}

GameObject* WinnersGrid(GameObject& parent) {
    GameObject& o = Child("Grid", parent);
    // The height starts at 0, as the grid has no rows yet; at 70 per cell, three winners take 210.
    WidgetOn<w::Widget>(o, 900, 0, 2);
    auto* grid = o.AddComponent<UIGridHeight>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(900);
    grid->SetCellHeight(70);
    return &o;
}

GameObject* WinnerRow(GameObject& parent) {
    GameObject& o = Child("Winner", parent);
    // The height equals the cell height in WinnersGrid; change both together or rows will overlap
    // or drift apart.
    WidgetOn<w::Widget>(o, 900, 70, 3);
    auto* entry = o.AddComponent<UIGameEventHistoryEntry>();
    entry->position = &LabelAt("Position", o, -400, 0, 60);
    entry->playerName = &LabelAt("Player Name", o, -120, 12, 420);
    entry->kingdomName = &LabelAt("Kingdom Name", o, -120, -18, 420);
    entry->viewPrizeButton = &ButtonAt("View Prize", o, 340, 0, "btn_blue", 160);
    return &o;
}

}  // namespace

void EventHistoryScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    if (!windows->eventWindow) windows->eventWindow = MainScene::AddWindow(hub, "EventWindow");
    // Adding the window can yield none, so the pointer is tested again before it is used.
    if (!windows->eventWindow) return;
    GameObject& tab = Child("Event History", windows->eventWindow->gameObject());
    // The tab is switched off before its component is added and stays off when Build ends, so it
    // must be activated elsewhere.
    tab.SetActive(false);
    WidgetOn<w::Widget>(tab, 960, 640, 1);
    auto* history = tab.AddComponent<UIEventHistory>();
    GameObject& preloader = Child("Preloader", tab);
    SpriteOn(preloader, "preloader", 80, 80, 8);
    history->preloader = &preloader;
    const sceneparts::TableList list = sceneparts::TableListAt("Scroll View", tab, 0, 280);
    history->scrollView = list.view;
    history->holderTable = list.table;
    history->eventHistoryHeader = &PlainHeader;
    history->eventHistoryHeaderKvK = &KvKHeader;
    history->eventHistoryGrid = &WinnersGrid;
    history->eventHistorySectionKvK = &Section;
    history->eventHistoryMemberRow = &WinnerRow;
}

}  // namespace zolt
