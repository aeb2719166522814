// The castle window's widget tree, built in code in place of the scene editor.
#include "engine/widgets/Widgets.h"
#include "map/KingdomTileDetailsWindow.h"
#include "map/TileWindowWidgets.h"
#include "ui/SceneBuilding.h"
#include "ui/UIModal.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;

namespace {

// An even width keeps the half exact: the integer divisions below give -380 and 380 around the
// modal's centre.
constexpr int kWidth = 760;

using tilewidgets::At;
using tilewidgets::ButtonAt;
using tilewidgets::LabelAt;

GameObject& Group(GameObject& parent, std::string name, float x = 0, float y = 0) {
    return At(parent, std::move(name), x, y);
}

}  // namespace

// The component sits on the modal object and the widgets below its child "Window". Each widget the
// window changes later is stored in a field as soon as it is made. The groups left inactive here
// are ones that SetUpVisuals switches on when the castle calls for them.
KingdomTileDetailsWindow& KingdomTileDetailsWindow::BuildView(GameObject& modalObject) {
    auto* window = modalObject.AddComponent<KingdomTileDetailsWindow>();
    const Ref<KingdomTileDetailsWindow> self(window);
    // Each button carries a Ref and tests it at the moment of the click, so a click that finds the
    // reference empty calls nothing.
    const auto bind = [self](void (KingdomTileDetailsWindow::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };

    GameObject& panelObject = modalObject.AddChild("Window");
    auto* panel = panelObject.AddComponent<w::Panel>();
    panel->SetDepth(12);
    panel->leftAnchor.Set(&modalObject, 0.5f, -kWidth / 2);
    panel->rightAnchor.Set(&modalObject, 0.5f, kWidth / 2);
    // Starting values only: SetUpVisuals overwrites the absolute part of both anchors to suit the
    // castle shown.
    panel->bottomAnchor.Set(&modalObject, 0.5f, kOtherBottom);
    panel->topAnchor.Set(&modalObject, 0.5f, kTopWithoutTitle);
    window->modalWindowPanel = panel;
    GameObject& frame = panelObject.AddChild("Frame");
    WidgetOn<w::Sprite>(frame, kWidth, 420, 1).SetSpriteName("frame");
    // The collider is on the frame, a child of the panel object, so a hit test that reports the
    // collider's parent reports the panel.
    frame.AddComponent<w::BoxCollider>();
    ButtonAt(
        panelObject, "Close", 350, 180,
        [view = Ref<GameObject>(&modalObject)] {
            if (view) UIModal::Hide(view.get(), 0);
        },
        "btn_close");

    window->titleLabel = &LabelAt(panelObject, "Title", 0, 170);
    GameObject& titles = Group(panelObject, "Wonder Title", 0, 130);
    // The plain widget on the group gives the title cycle one object whose alpha it can fade,
    // instead of the background and label apart.
    window->titleContainer = &WidgetOn<w::Widget>(titles, 400, 36, 4);
    window->wonderTitleBackgroundSprite =
        &WidgetOn<w::Sprite>(titles.AddChild("Background"), 400, 36, 5);
    window->wonderTitleBackgroundSprite->SetSpriteName("title_bg");
    window->wonderTitleLabel = &LabelAt(titles, "Label", 0, 0, 380);
    titles.SetActive(false);

    // Rows are 36 units apart, counted from the group's own y of 80: the last one, at -180, lies
    // at -100 in the panel, just above the bonus line at -130.
    GameObject& details = Group(panelObject, "Details", 0, 80);
    window->ownerLabel = &LabelAt(details, "Owner", 0, 0);
    window->powerLabel = &LabelAt(details, "Power", 0, -36);
    window->killsLabel = &LabelAt(details, "Kills", 0, -72);
    window->allianceLabel = &LabelAt(details, "Alliance", 0, -108);
    window->kingdomLabel = &LabelAt(details, "Kingdom", 0, -144);
    window->coordinatesLabel = &LabelAt(details, "Coordinates", 0, -180);

    GameObject& bonus = Group(panelObject, "Bonus", 0, -130);
    window->bonusLabel = &LabelAt(bonus, "Label", 0, 0);
    bonus.SetActive(false);
    window->bonusContainer = &bonus;

    GameObject& own = Group(panelObject, "Own City Buttons", 0, -190);
    ButtonAt(own, "Copy Coordinates", 120, 0, bind(&KingdomTileDetailsWindow::CopyCoordinates));
    window->buttonsForOwnCity = &own;

    // Shares its place with the own city group, because SetUpVisuals shows one or the other. The
    // ally and enemy groups inside share a place in the same way, and both are off for a castle in
    // another kingdom.
    GameObject& other = Group(panelObject, "Other City Buttons", 0, -190);
    GameObject& allyGroup = Group(other, "Ally", 0, 0);
    ButtonAt(allyGroup, "Reinforce", -240, 0, bind(&KingdomTileDetailsWindow::SendReinforcements));
    ButtonAt(allyGroup, "Send Resources", -80, 0,
             bind(&KingdomTileDetailsWindow::ShowSendResourcesWindow));
    window->ally = &allyGroup;
    GameObject& enemyGroup = Group(other, "Enemy", 0, 0);
    ButtonAt(enemyGroup, "Scout", -240, 0, bind(&KingdomTileDetailsWindow::StartScout));
    ButtonAt(enemyGroup, "Attack", -80, 0, bind(&KingdomTileDetailsWindow::ShowAttackSelectTroops),
             "btn_red");
    ButtonAt(enemyGroup, "Rally", 80, 0, bind(&KingdomTileDetailsWindow::OpenRally), "btn_red");
    window->enemy = &enemyGroup;
    // The two rows overlap at -60 and both offer "Mail", so exactly one may be active; the second
    // adds "Invite".
    GameObject& oneRow = Group(other, "One Button Row", 0, -60);
    ButtonAt(oneRow, "Mail", -80, 0, bind(&KingdomTileDetailsWindow::ComposeMessage));
    window->oneButtonContainer = &oneRow;
    GameObject& twoRow = Group(other, "Two Buttons Row", 0, -60);
    ButtonAt(twoRow, "Mail", -160, 0, bind(&KingdomTileDetailsWindow::ComposeMessage));
    ButtonAt(twoRow, "Invite", 0, 0, bind(&KingdomTileDetailsWindow::InviteInAlliance),
             "btn_green");
    twoRow.SetActive(false);
    window->twoButtonsContainer = &twoRow;
    // Sits directly in the outer group, so it stays for allied, hostile and foreign castles alike.
    ButtonAt(other, "Copy Coordinates", 240, 0, bind(&KingdomTileDetailsWindow::CopyCoordinates));
    window->buttonsForOtherCities = &other;

    window->bookmarkButton = &ButtonAt(panelObject, "Bookmark", 240, -250,
                                       bind(&KingdomTileDetailsWindow::OpenBookmarkModal));
    w::Button& assign = ButtonAt(panelObject, "Assign Title", 0, -260,
                                 bind(&KingdomTileDetailsWindow::AssignTitle), "btn_gold");
    // Fixes the width at 150 around the panel's centre. PlaceAssignTitleButton later takes its
    // vertical target from this left anchor, so the anchor has to be set here first.
    assign.gameObject().GetComponent<w::Widget>()->leftAnchor.Set(&panelObject, 0.5f, -75);
    assign.gameObject().GetComponent<w::Widget>()->rightAnchor.Set(&panelObject, 0.5f, 75);
    assign.gameObject().SetActive(false);
    window->assignTitleButton = &assign;
    return *window;
}

}  // namespace zolt
