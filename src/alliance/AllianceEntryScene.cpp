/*
 * Assembles the join-alliance window as a tree of game objects and hands the widgets to the public
 * fields of the components that drive them. Build adds the window first, then the join tab and the
 * create form, and last the two tab buttons, which need both tabs to exist. The components hold
 * the behaviour; the code here sets places, fixed texts and handlers. Handlers keep an engine::Ref
 * and test it before each call instead of holding a raw pointer.
 */
#include "alliance/AllianceEntryScene.h"

#include "alliance/UICreateAlliance.h"
#include "alliance/UIJoinAllianceItem.h"
#include "alliance/UIJoinAllianceTab.h"
#include "alliance/UISearchAlliance.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;

namespace {

// Makes one list row with its widgets wired but without an alliance's data. The join tab receives
// this function's address as its rowTemplate, so a change to the signature must be made in that
// field too.
GameObject* JoinRow(GameObject& parent) {
    GameObject& row = Child("Alliance", parent);
    SpriteOn(row, "list_row", 900, 120, 3);
    auto* item = row.AddComponent<UIJoinAllianceItem>();
    item->flagSprite = &SpriteOn(Child("Flag", row, -410, 0), "", 50, 34, 4);
    item->iconSprite = &SpriteOn(Child("Icon", row, -410, 30), "", 40, 40, 4);
    item->nameLabel = &LabelAt("Name", row, -100, 35, 560);
    item->leaderLabel = &LabelAt("Leader", row, -100, 0, 560);
    item->detailsLabel = &LabelAt("Details", row, -100, -35, 560);
    const Ref<UIJoinAllianceItem> held(item);
    // Join and Apply are both placed at 360, 0, so a row can usefully show only one of them at a
    // time.
    item->joinButton = &ButtonAt("Join", row, 360, 0, "btn_green");
    LabelAt("Label", item->joinButton->gameObject(), 0, 0, 150).SetText(ScriptLocalization::Join());
    // The Ref is captured by value because the handler outlives this function, whose locals are
    // gone when the tap comes.
    item->joinButton->onClick.Add([held] {
        if (held) held->JoinAlliance();
    });
    item->applyButton = &ButtonAt("Apply", row, 360, 0, "btn_blue");
    LabelAt("Label", item->applyButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::Translate("AllianceApply"));
    item->applyButton->onClick.Add([held] {
        if (held) held->ApplyToAlliance();
    });
    return &row;
}

// A text field with its label.
w::Input& Field(std::string name, GameObject& parent, float x, float y, int width) {
    GameObject& field = Child(std::move(name), parent, x, y);
    SpriteOn(field, "input_bg", width, 56, 4);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    // The label is 20 narrower than the background, so a field of width 500 gets a label of 480
    // and the text stays off the border.
    input->SetLabel(&LabelAt("Label", field, 0, 0, width - 20));
    return *input;
}

// Builds the search box and the list on one panel, publishes that panel in
// windows.joinAllianceTab, and returns the tab so that Build can give its object to the tab
// buttons.
UIJoinAllianceTab& BuildJoinTab(GameObject& root, UIWindows& windows) {
    GameObject& o = Child("Join Tab", root);
    windows.joinAllianceTab = o.AddComponent<w::Panel>();
    auto* search = Child("Search", o, 0, 250).AddComponent<UISearchAlliance>();
    search->searchInput = &Field("Search Field", search->gameObject(), -150, 0, 500);
    search->searchInput->SetDefaultText(ScriptLocalization::Translate("AllianceSearchField"));
    search->searchButton = &ButtonAt("Search", search->gameObject(), 220, 0, "btn_blue");
    LabelAt("Label", search->searchButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::Translate("AllianceSearch"));
    search->cancelButton = &ButtonAt("Cancel", search->gameObject(), 400, 0, "btn_close", 60);

    auto* tab = o.AddComponent<UIJoinAllianceTab>();
    const sceneparts::RowList list = sceneparts::RowListAt("Scroll View", o, -40, 170, 130);
    tab->grid = list.grid;
    tab->scrollView = list.view;
    tab->rowTemplate = &JoinRow;
    GameObject& loader = Child("Loader", o);
    SpriteOn(loader, "loader", 80, 80, 8);
    tab->loader = &loader;
    GameObject& none = Child("No Results", o);
    LabelAt("Label", none, 0, 0, 600).SetText(ScriptLocalization::Translate("AllianceNoResults"));
    // Starts inactive, unlike the loader above, so the window does not report an empty result
    // before the tab has anything to show.
    none.SetActive(false);
    tab->noResultsLabel = &none;
    // The search box was made before the tab existed, so this link between them can only be set
    // here.
    search->joinAllianceTab = tab;
    return *tab;
}

// Builds the form inactive, because it shares the window with the join tab and that tab is the one
// shown first.
UICreateAlliance& BuildCreateForm(GameObject& root) {
    GameObject& o = Child("Create Tab", root);
    o.SetActive(false);
    auto* form = o.AddComponent<UICreateAlliance>();
    const Ref<UICreateAlliance> held(form);
    // Builds one text field with its counter, mark and feedback line, and stores each in the form
    // through the reference parameters. The member pointer `changed` selects the check that runs
    // on an edit, so both fields share this code. Capturing by reference is fine here since the
    // lambda is called only inside this function.
    const auto part = [&](const char* name, float y, const char* placeholder, Ref<w::Input>& input,
                          Ref<w::Label>& charsLeft, Ref<w::Sprite>& icon, Ref<w::Label>& feedback,
                          void (UICreateAlliance::*changed)()) {
        w::Input& field = Field(name, o, -100, y, 500);
        field.SetDefaultText(ScriptLocalization::Translate(placeholder));
        // This inner handler is kept by the field after the function returns, so it copies `held`
        // and `changed`; capturing by reference here would leave it with dangling locals.
        field.onChange.Add([held, changed] {
            if (held) (held.get()->*changed)();
        });
        input = &field;
        charsLeft = &LabelAt("Chars Left", field.gameObject(), 0, -40, 300);
        GameObject& mark = Child("Feedback Icon", field.gameObject(), 290, 0);
        icon = &SpriteOn(mark, "", 40, 40, 6);
        // The mark and the feedback line start inactive, so an untouched form shows no verdict on
        // its empty fields.
        mark.SetActive(false);
        feedback = &LabelAt("Feedback", field.gameObject(), 0, -70, 500);
        feedback->gameObject().SetActive(false);
    };
    // The offsets are relative to the field: with the name field at 180, its counter lands at 140
    // and its feedback at 110, both above the acronym field at 20.
    part("Alliance Name", 180, "AllianceNameField", form->allianceName, form->nameCharsLeft,
         form->nameFeedbackIcon, form->nameFeedbackLabel, &UICreateAlliance::AllianceNameChanged);
    part("Alliance Acronym", 20, "AllianceAcronymField", form->allianceAcronym,
         form->acronymCharsLeft, form->acronymFeedbackIcon, form->acronymFeedbackLabel,
         &UICreateAlliance::AllianceAcronymChanged);
    w::Button& create = ButtonAt("Create", o, 0, -200, "btn_green", 240);
    LabelAt("Label", create.gameObject(), 0, 0, 220)
        .SetText(ScriptLocalization::Translate("AllianceCreate"));
    create.onClick.Add([held] {
        if (held) held->Submit();
    });
    // Over the whole form, so nothing under it takes a tap.
    GameObject& overlay = Child("Blocking Overlay", o);
    SpriteOn(overlay, "dark_overlay", 1100, 700, 20);
    overlay.AddComponent<w::BoxCollider>();
    // Must start inactive: its collider would otherwise take the taps meant for the form from the
    // moment the tab is shown.
    overlay.SetActive(false);
    form->blockingOverlay = &overlay;
    return *form;
}

// A tab button that shows its tab and hides the other.
void TabButton(const char* name, GameObject& root, float x, GameObject& shown, GameObject& hidden) {
    w::Button& b = ButtonAt(name, root, x, 330, "btn_tab", 200);
    LabelAt("Label", b.gameObject(), 0, 0, 180).SetText(name);
    // Hiding comes before showing, so the two tabs are not active together during a switch. Each
    // Ref is tested by itself, so one missing tab does not stop the other from changing.
    b.onClick.Add([shown = Ref<GameObject>(&shown), hidden = Ref<GameObject>(&hidden)] {
        if (hidden) hidden->SetActive(false);
        if (shown) shown->SetActive(true);
    });
}

}  // namespace

void AllianceEntryScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    // A window that is already registered ends the call, so a second Build adds no duplicate.
    if (!windows || windows->joinAlliance) return;
    w::Panel* window = MainScene::AddWindow(hub, "JoinAlliance");
    if (!window) return;
    // Set only after AddWindow has succeeded; after a failure the field stays null and a later
    // Build can try again.
    windows->joinAlliance = window;
    GameObject& root = window->gameObject();
    UIJoinAllianceTab& join = BuildJoinTab(root, *windows);
    UICreateAlliance& create = BuildCreateForm(root);
    // The argument order is shown, then hidden, so the two calls pass the same pair of objects
    // crosswise.
    TabButton("Join", root, -110, join.gameObject(), create.gameObject());
    TabButton("Create", root, 110, create.gameObject(), join.gameObject());
}

}  // namespace zolt
