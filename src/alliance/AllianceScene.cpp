/*
 * Builds the alliance's part of the game scene by running the builders of its windows in a fixed
 * order, and makes the help window itself. The profile comes last because its menu leads to
 * windows made by the earlier steps. The small helpers create child objects with their widgets,
 * and the help view gets `HelpRow` as the template for its rows. Clicks reach a row or the view
 * through a `Ref` tested first.
 */
#include "alliance/AllianceScene.h"

#include "alliance/AllianceEntryScene.h"
#include "alliance/AllianceGiftsScene.h"
#include "alliance/AllianceProfileScene.h"
#include "alliance/AllianceStoreScene.h"
#include "alliance/MembersScene.h"
#include "alliance/UIHelpRequest.h"
#include "alliance/UIHelpRequestsView.h"
#include "alliance/WonderScene.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;

namespace {

// The position is relative to the parent, so the parts of a row move with it.
GameObject& Child(std::string name, GameObject& parent, float x = 0, float y = 0) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

w::Label& LabelAt(std::string name, GameObject& parent, float x, float y, int width) {
    return WidgetOn<w::Label>(Child(std::move(name), parent, x, y), width, 30, 6);
}

// The background sits on the object itself and the fill on a child, which the bar drives as its
// foreground. It starts at 0, so nothing looks filled before the first real value.
w::ProgressBar& Bar(std::string name, GameObject& parent, float x, float y, int width) {
    GameObject& o = Child(std::move(name), parent, x, y);
    WidgetOn<w::Sprite>(o, width, 16, 5).SetSpriteName("bar_bg");
    auto& fill = WidgetOn<w::Sprite>(Child("Foreground", o), width, 16, 6);
    fill.SetSpriteName("bar_fill");
    auto* bar = o.AddComponent<w::ProgressBar>();
    bar->SetForegroundWidget(&fill);
    bar->SetValue(0);
    return *bar;
}

// Returns a button without label or click action; the caller adds what it needs.
w::Button& ButtonAt(std::string name, GameObject& parent, float x, float y, const char* sprite) {
    GameObject& o = Child(std::move(name), parent, x, y);
    WidgetOn<w::Sprite>(o, 160, 50, 4).SetSpriteName(sprite);
    o.AddComponent<w::BoxCollider>();
    return *o.AddComponent<w::Button>();
}

// One help row: name, description, progress and the help button.
GameObject* HelpRow(GameObject& parent) {
    GameObject& row = Child("Help Request", parent);
    WidgetOn<w::Sprite>(row, 1000, 110, 3).SetSpriteName("list_row");
    auto* request = row.AddComponent<UIHelpRequest>();
    request->playerNameLabel = &LabelAt("Player Name", row, -300, 30, 360);
    request->detailsLabel = &LabelAt("Details", row, -100, -5, 700);
    request->progressLabel = &LabelAt("Progress", row, -100, -35, 300);
    request->progressBar = &Bar("Progress Bar", row, 150, -35, 240);
    request->helpButton = &ButtonAt("Help", row, 400, 0, "btn_green");
    // Made directly because `LabelAt` fixes the height at 30 and this label is 40 high.
    WidgetOn<w::Label>(Child("Label", request->helpButton->gameObject()), 150, 40, 6)
        .SetText(ScriptLocalization::Translate("HelpRequestHelp"));
    // The handler keeps a `Ref` to the row's component, so a click whose row no longer exists does
    // nothing.
    engine::Ref<UIHelpRequest> held(request);
    request->helpButton->onClick.Add([held] {
        if (held) held->HelpUser();
    });
    return &row;
}

// Adds the view to the panel and hands it the parts it fills later. Components are added without
// looking for existing ones, so it should run once per panel.
void BuildHelpWindow(GameManager& hub, w::Panel& panel) {
    GameObject& root = panel.gameObject();
    auto* view = root.AddComponent<UIHelpRequestsView>();
    view->alliancePointsLabel = &LabelAt("Alliance Points", root, -200, 280, 600);
    view->alliancePointsBar = &Bar("Alliance Points Bar", root, 250, 280, 300);
    GameObject& scroll = Child("Scroll View", root, 0, 200);
    scroll.AddComponent<w::Panel>();
    view->scrollView = scroll.AddComponent<w::ScrollView>();
    view->scrollView->SetMovement(w::Movement::Vertical);
    GameObject& list = Child("Grid", scroll);
    auto* grid = list.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(1000);
    grid->SetCellHeight(120);
    view->grid = grid;
    // The view gets a function instead of a ready row, so a row is built only when the template is
    // called with its parent.
    view->helpRequestTemplate = [](GameObject& parent) { return HelpRow(parent); };
    GameObject& empty = Child("No Users To Help", root, 0, 0);
    LabelAt("Label", empty, 0, 0, 600);
    // Hidden at the start, so the window does not claim that nobody needs help before the list is
    // known.
    empty.SetActive(false);
    view->NoUsersToHelpContainer = &empty;
    engine::Ref<UIHelpRequestsView> held(view);
    ButtonAt("Help All", root, 0, -290, "btn_green").onClick.Add([held] {
        if (held) held->HelpAllUsers();
    });
    // Published last, so code that finds the view through the hub gets one with its parts in
    // place.
    hub.uiScripts->uiHelpRequestView = view;
}

// The main screen's help-all button opens the help window.
void OpenFromHelpAllButton(GameManager& hub, w::Panel& window) {
    // The button is optional: without the components or the button, the help window still exists
    // and only this way of opening it is left out.
    GameObject* button = hub.uiComponents ? hub.uiComponents->helpAllButton.get() : nullptr;
    if (!button) return;
    button->AddComponent<w::BoxCollider>();
    auto* opener = button->AddComponent<UIWindowButton>();
    opener->window = &window;
    opener->action = UIWindowButton::Action::Show;
}

}  // namespace

void AllianceScene::Build(GameManager& hub) {
    // Comes before the check below, so the member rows are installed even for a hub without
    // windows or scripts.
    MembersScene::InstallMemberRows();
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiScripts) return;
    // The king's title assignment; its contents come with the kingdom titles.
    if (!windows->uiWonderAssignTitlesView)
        windows->uiWonderAssignTitlesView = MainScene::AddWindow(hub, "WonderAssignTitles");
    WonderScene::Build(hub);
    AllianceStoreScene::Build(hub);
    if (!windows->helpRequests) windows->helpRequests = MainScene::AddWindow(hub, "HelpRequests");
    w::Panel* window = windows->helpRequests.get();
    // Without a help window the build ends here, and the gifts, entry, members and profile parts
    // are not built either.
    if (!window) return;
    BuildHelpWindow(hub, *window);
    OpenFromHelpAllButton(hub, *window);
    // Gifts and members have to precede the profile, which looks up the gifts script and the
    // members frame while it is built; moved after it, their menu entries would do nothing.
    AllianceGiftsScene::Build(hub);
    AllianceEntryScene::Build(hub);
    MembersScene::Build(hub);
    AllianceProfileScene::Build(hub);
}

}  // namespace zolt
