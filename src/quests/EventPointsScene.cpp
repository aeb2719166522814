/*
 * Builds rows and windows in code: each row function hangs a new object under the given parent,
 * adds its component and hands that component the widgets it will fill. The two window functions
 * share one helper for the title and the scroll list, then store the matching row function as the
 * template. No rows are made here; a row exists once something calls the stored function with a
 * parent.
 */
#include "quests/EventPointsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "quests/UIGameEventAllianceMemberDisplay.h"
#include "quests/UIGameEventAllianceMembers.h"
#include "quests/UIGameEventHowItWorks.h"
#include "quests/UIGameEventPointListing.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

GameObject* EventPointsScene::PointRow(GameObject& parent) {
    GameObject& o = Child("Point", parent);
    WidgetOn<w::Widget>(o, 800, 60, 4);
    auto* row = o.AddComponent<UIGameEventPointListing>();
    // The two labels at x 300 share a column: the number at y 10 and, below it at y -15, the fixed
    // caption set here.
    row->pointEventTitle = &LabelAt("Action", o, -120, 0, 540);
    row->pointsNeeded = &LabelAt("Points", o, 300, 10, 160);
    row->pointsText = &LabelAt("Points Text", o, 300, -15, 160);
    row->pointsText->SetText(ScriptLocalization::Points());
    return &o;
}

GameObject* EventPointsScene::MemberRow(GameObject& parent) {
    GameObject& o = Child("Member", parent);
    WidgetOn<w::Widget>(o, 800, 70, 4);
    auto* row = o.AddComponent<UIGameEventAllianceMemberDisplay>();
    row->memberName = &LabelAt("Name", o, -150, 0, 420);
    row->points = &LabelAt("Points", o, 170, 0, 180);
    row->mailButton = &ButtonAt("Mail Button", o, 340, 0, "mail_icon", 60);
    // The line is 2 high and centred at -34, so it covers -33 to -35, the bottom edge of a row 70
    // high.
    row->border = &SpriteOn(Child("Border", o, 0, -34), "line_separator", 800, 2, 5);
    return &o;
}

namespace {

// A window titled `title` of one scroll list of rows `cellHeight` high, with its component.
template <typename Window>
std::pair<Window*, sceneparts::RowList> ListWindow(GameManager& hub, std::string name,
                                                  std::string title, int cellHeight) {
    w::Panel* window = MainScene::AddWindow(hub, std::move(name));
    // Without a window the component and both list pointers are null, so callers need to test the
    // component alone.
    if (!window) return {nullptr, {nullptr, nullptr}};
    GameObject& root = window->gameObject();
    auto* component = root.AddComponent<Window>();
    LabelAt("Title", root, 0, 320, 600).SetText(std::move(title));
    return {component, sceneparts::RowListAt("Scroll View", root, -40, 230, cellHeight)};
}

}  // namespace

UIGameEventHowItWorks* EventPointsScene::HowItWorksWindow(GameManager& hub) {
    // The cell height of 60 has to match the height `PointRow` gives its widget; if only one
    // changes, rows overlap or drift apart.
    const auto [howItWorks, list] = ListWindow<UIGameEventHowItWorks>(
        hub, "EventHowItWorks", ScriptLocalization::Translate("EventHowItWorksTitle"), 60);
    if (!howItWorks) return nullptr;
    howItWorks->scrollView = list.view;
    howItWorks->table = list.grid;
    howItWorks->rowTemplate = &PointRow;
    return howItWorks;
}

UIGameEventAllianceMembers* EventPointsScene::AllianceMembersWindow(GameManager& hub) {
    // The cell height of 70 pairs with `MemberRow`, as 60 does with `PointRow`.
    const auto [members, list] = ListWindow<UIGameEventAllianceMembers>(
        hub, "EventAllianceMembers", ScriptLocalization::Members(), 70);
    if (!members) return nullptr;
    members->scrollView = list.view;
    members->grid = list.grid;
    members->rowTemplate = &MemberRow;
    return members;
}

}  // namespace zolt
