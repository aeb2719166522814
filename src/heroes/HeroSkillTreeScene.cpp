// The skill tree window of the game scene: the window panel (`uiWindows.uiHeroSkillTree`) with
// its scroll view of tiles and branch lines, the counter, the reset button and the detail view
// of one skill, and the templates of one tile and one branch that the window fills from the
// skill table.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "heroes/HeroesScene.h"
#include "heroes/UIHeroSkillDetailView.h"
#include "heroes/UIHeroSkillItem.h"
#include "heroes/UIHeroSkillTree.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/TreeTileParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;
using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;

namespace {

// Makes one tile under the given parent and hands its widgets to the `UIHeroSkillItem` on it. The
// shared tree tile supplies all of them but the rank sprite, which is added here with an empty
// sprite name. The texts and pictures are left for the window to fill.
GameObject* MakeSkillTile(GameObject& parent) {
    const sceneparts::TreeTileParts parts = sceneparts::TreeTile("Skill", parent, 200, 130);
    auto* item = parts.tile->AddComponent<UIHeroSkillItem>();
    item->icon = parts.icon;
    item->rank = &SpriteOn(Child("Rank", *parts.tile, 70, 45), "", 40, 40, 4);
    item->lockSprite = parts.lock;
    item->skillNameLabel = parts.name;
    item->levelProgressBar = parts.bar;
    item->levelLabel = parts.level;
    return parts.tile;
}

GameObject* MakeSkillBranch(GameObject& parent) {
    return sceneparts::TreeBranch<UIHeroSkillsTreeBranch>(parent);
}

// A button of the detail view bound to one of its point actions.
void PointButton(engine::Ref<w::Button>& field, const char* name, GameObject& view, float x,
                 UIHeroSkillDetailView& detail, void (UIHeroSkillDetailView::*action)()) {
    w::Button& button = ButtonAt(name, view, x, -200, "btn_blue", 140);
    LabelAt("Label", button.gameObject(), 0, 0, 130, 7);
    // The view is held weakly, so a click that comes after it is gone does nothing. The action is
    // a member pointer copied into the handler, which lets one function serve all four point
    // buttons.
    button.onClick.Add([view = engine::Ref<UIHeroSkillDetailView>(&detail), action] {
        if (UIHeroSkillDetailView* v = view.get()) (v->*action)();
    });
    // `field` refers to a member of the detail view, so this assignment is what lets the view
    // reach its own button later.
    field = &button;
}

// Builds the view under the window and returns it hidden, with its fields and click handlers
// already set. The reference belongs to the component on the new object, so it is good as long as
// that object lives.
UIHeroSkillDetailView& BuildDetailView(GameObject& window) {
    GameObject& view = Child("Skill Detail", window);
    view.AddComponent<w::Panel>()->SetDepth(20);
    SpriteOn(Child("Frame", view), "frame", 760, 520, 1);
    auto* detail = view.AddComponent<UIHeroSkillDetailView>();
    detail->icon = &SpriteOn(Child("Icon", view, -280, 150), "", 100, 100, 3);
    detail->skillNameLabel = &LabelAt("Name", view, 40, 200, 520);
    detail->skillDescriptionLabel = &LabelAt("Description", view, 40, 140, 520);
    detail->levelProgressLabel = &LabelAt("Level", view, -280, 70, 160);
    detail->thisLevelReward = &LabelAt("This Rank", view, 0, 40, 600);
    detail->nextLevelReward = &LabelAt("Next Rank", view, 0, 0, 600);
    // The lock shares the icon's position, at depth 5 against the icon's 3, so that it lies over
    // the picture. It starts hidden.
    GameObject& lock = Child("Lock", view, -280, 150);
    SpriteOn(lock, "lock_icon", 50, 50, 5);
    lock.SetActive(false);
    detail->Lock = &lock;
    detail->requirementsLabel = &LabelAt("Requirements", view, 0, -80, 680);
    // The label's whole object is switched off, so whoever sets the requirements text has to
    // activate it as well.
    detail->requirementsLabel->gameObject().SetActive(false);
    // The four buttons stand 170 apart, at -255, -85, 85 and 255. At a width of 140 that leaves 30
    // between neighbours, so a wider button or a longer caption needs new positions.
    PointButton(detail->minPointsButton, "Remove", view, -255, *detail,
                &UIHeroSkillDetailView::RemovePoint);
    PointButton(detail->addPointsButton, "Add", view, -85, *detail,
                &UIHeroSkillDetailView::AddPoint);
    PointButton(detail->unlockOtherSkillsButton, "Unlock Others", view, 85, *detail,
                &UIHeroSkillDetailView::UnlockOthers);
    PointButton(detail->maxPointsButton, "Max", view, 255, *detail, &UIHeroSkillDetailView::SetMax);
    ButtonAt("Close", view, 340, 220, "btn_close", 56)
        .onClick.Add([view = engine::Ref<UIHeroSkillDetailView>(detail)] {
            if (UIHeroSkillDetailView* v = view.get()) v->Hide();
        });
    view.SetActive(false);
    return *detail;
}

}  // namespace

// Fills the skill tree window and registers it with the hub. Without a windows object or a panel
// it returns early and builds nothing. It doesn't look for contents from an earlier call, so it is
// meant to run once per panel: a second run would add another tree to the same one.
void HeroesScene::BuildSkillTree(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    // A panel that is already in place is kept, and one is added only when the field is empty. The
    // result is checked again below because the field may still be empty.
    if (!windows->uiHeroSkillTree)
        windows->uiHeroSkillTree = MainScene::AddWindow(hub, "HeroSkillTree");
    w::Panel* panel = windows->uiHeroSkillTree.get();
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* tree = root.AddComponent<UIHeroSkillTree>();
    GameObject& scroll = Child("Skills Scroll", root, 0, -30);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Horizontal);
    tree->scrollView = view;
    // Branch lines and tiles get separate containers under one content object, so they move
    // together when scrolled, yet the window can fill or empty either of them alone.
    GameObject& content = Child("Content", scroll);
    tree->treeBranchContainer = &Child("Branches", content);
    tree->container = &Child("Skills", content);
    tree->skillPointsLeftLabel = &LabelAt("Skill Points Left", root, -300, 300, 500);
    w::Button& reset = ButtonAt("Reset", root, 380, 300, "btn_red");
    LabelAt("Label", reset.gameObject(), 0, 0, 150, 7)
        .SetText(ScriptLocalization::Translate("HeroSkillsReset"));
    // The same weak hold as in the detail view: the button doesn't keep the tree alive.
    reset.onClick.Add([window = engine::Ref<UIHeroSkillTree>(tree)] {
        if (UIHeroSkillTree* t = window.get()) t->ResetSkillPoints();
    });
    tree->resetSkillsButton = &reset;
    tree->skillDetailedView = &BuildDetailView(root);
    // The templates are plain functions, not hidden sample objects: the tree calls them with a
    // parent and gets a new tile or branch back.
    tree->itemTemplate = &MakeSkillTile;
    tree->branchTemplate = &MakeSkillBranch;
    // Comes last, so that whoever finds the tree through `uiScripts` sees it with its fields set.
    // Without `uiScripts` the window is still built, just not registered there.
    if (hub.uiScripts) hub.uiScripts->uiHeroSkillTree = tree;
}

}  // namespace zolt
