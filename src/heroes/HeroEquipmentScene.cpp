// The hero's equipment and presets in the game scene: the hero window with its paper doll
// (`uiScripts.uiHeroItems`), the hero preset buttons and the way to the presets window; the
// equipment window with its rows; the upgrade overlay; the presets window with its rows and
// locked row; the rename modal and the chest modal among the modals.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Widgets.h"
#include "heroes/EquipmentItemSprite.h"
#include "heroes/EquipmentItemsReceivedModal.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroSceneParts.h"
#include "heroes/HeroesScene.h"
#include "heroes/UIHeroEquipmentListing.h"
#include "heroes/UIHeroEquipmentWindow.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroPresetItem.h"
#include "heroes/UIHeroPresetsWindow.h"
#include "heroes/UIModalChangePresetName.h"
#include "heroes/UIPresetsHolder.h"
#include "heroes/UIUpgradeEquipmentOverlay.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;
using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using heroscene::Bind;
using heroscene::CaptionedButton;

namespace {

// The seven slot buttons, around the figure.
void BuildDollButtons(GameObject& parent) {
    // Buttons go in pairs, even rows at x -160 and odd ones at 160, and y drops by 120 after each
    // odd one. Seven rows therefore stand at 240, 240, 120, 120, 0, 0 and -120, the last one alone
    // on the left.
    float y = 240;
    int index = 0;
    for (const EquipmentItemSprite& row : HeroEquipmentState::EquipmentConfigurationSettings()) {
        const float x = index % 2 == 0 ? -160.0f : 160.0f;
        GameObject& slot = Child(UIHeroItems::SlotButtonName(row.Item_key, row.SlotId), parent, x, y);
        WidgetOn<w::Widget>(slot, 100, 100, 4);
        slot.AddComponent<w::BoxCollider>();
        auto* tap = slot.AddComponent<w::Button>();
        auto* item = slot.AddComponent<UIHeroItem>();
        item->backgroundSprite = &SpriteOn(Child("Background", slot), "item_bkg_default_empty", 100, 100, 4);
        item->itemIcon = &SpriteOn(Child("Icon", slot), "", 90, 90, 5);
        // The label is a child of the holder, so switching the holder hides or shows the level as
        // one piece.
        GameObject& holder = Child("Level Holder", slot, 0, -40);
        item->levelHolder = &holder;
        item->levelLabel = &LabelAt("Level", holder, 0, 0, 100, 7);
        GameObject& available = Child("Available", slot, 40, 40);
        SpriteOn(available, "icon_available", 30, 30, 7);
        item->availableIcon = &available;
        item->lockedIcon = &SpriteOn(Child("Locked", slot), "lock_icon", 50, 50, 6);
        // Starts hidden; the item has the sprite itself, so it reaches the object to switch
        // through the sprite.
        item->lockedIcon->gameObject().SetActive(false);
        Bind<UIHeroItem, &UIHeroItem::OnOpenEquipClick>(*tap, *item);
        if (index % 2 == 1) y -= 120;
        ++index;
    }
}

// The figure's sprites, one per slot row, hidden until a piece is worn.
void BuildFigure(GameObject& parent) {
    for (const EquipmentItemSprite& row : HeroEquipmentState::EquipmentConfigurationSettings()) {
        // A row without elements has no figure sprite. The test must stay ahead of the name,
        // because `front()` on an empty list is undefined.
        if (row.Elements.empty()) continue;
        const std::string name = UIHeroItems::FigureSpriteName(row.Item_key, row.Elements.front().Index);
        // Rows whose key and first element index give the same name share one sprite; without this
        // test the figure would get two objects under one name.
        if (parent.Find(name)) continue;
        GameObject& sprite = Child(name, parent);
        SpriteOn(sprite, "", 120, 120, 3);
        sprite.SetActive(false);
    }
}

// Expects `hub.uiScripts` to be set, which BuildEquipmentAndPresets checks. If the window cannot
// be added, the presets bar and the portrait's tap are left out with it.
void BuildHeroWindow(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "Hero");
    if (!panel) return;
    GameObject& root = panel->gameObject();
    hub.uiScripts->uiHeroItems = &HeroesScene::BuildPaperDoll(root, -200, 0);
    GameObject& bar = Child("Presets", root, 300, -300);
    UIPresetsHolder::Build(bar, UIPresetsHolder::PresetType::Hero);
    CaptionedButton("Presets Button", root, 400, 300, "btn_blue",
                    ScriptLocalization::Translate("HeroPresets"))
        .onClick.Add([] {
            // Looked up at the tap because the presets window is built after this one; if there is
            // none by then, the tap does nothing.
            if (UIHeroPresetsWindow* window = UIHeroPresetsWindow::Instance()) window->ShowPanel(0);
        });
    // The portrait opens the hero window.
    if (hub.uiComponents && hub.uiComponents->mainUi)
        if (GameObject* portrait = hub.uiComponents->mainUi->FindDescendant("Hero Portrait")) {
            // A button already on the portrait is reused and keeps its other handlers; one is
            // added only when there is none.
            auto* tap = portrait->GetComponent<w::Button>();
            if (!tap) tap = portrait->AddComponent<w::Button>();
            // The handler sits on the portrait, outside this window, so it keeps a checked
            // reference and does nothing once the panel is gone.
            engine::Ref<w::Panel> window(panel);
            tap->onClick.Add([window] {
                if (window) UIWindow::Show(window.get(), true);
            });
        }
}

// Makes one empty row with its parts wired to the listing component; the equipment window holds
// this function as its row template. Texts and icons that depend on a piece are left for the
// listing to fill.
GameObject* MakeEquipmentRow(GameObject& list) {
    GameObject& row = Child("Equipment", list);
    WidgetOn<w::Widget>(row, 880, 180, 3);
    auto* listing = row.AddComponent<UIHeroEquipmentListing>();
    SpriteOn(Child("Background", row), "row_bg", 880, 180, 3);
    listing->iconBackground = &SpriteOn(Child("Icon Background", row, -370, 10), "", 110, 110, 4);
    listing->icon = &SpriteOn(Child("Icon", row, -370, 10), "", 100, 100, 5);
    listing->levelLabel = &LabelAt("Level", row, -370, -65, 140);
    listing->titleLabel = &LabelAt("Title", row, -120, 65, 300);
    // The bonuses in a clipped window of a few rows, the first row's top at the window's top,
    // so the automatic scroll starts at clip offset 0 and goes down the list's length.
    constexpr float kBonusesWidth = 400, kBonusesHeight = 110, kBonusHeight = 30;
    // Gets a panel of its own so that the bonuses are clipped and scrolled apart from the list the
    // row lies in.
    GameObject& details = Child("Bonuses", row, -120, 0);
    auto* detailsPanel = details.AddComponent<w::Panel>();
    detailsPanel->SetClipping(w::Clipping::SoftClip);
    detailsPanel->SetBaseClipRegion({0, 0}, {kBonusesWidth, kBonusesHeight});
    details.AddComponent<w::ScrollView>()->SetMovement(w::Movement::Vertical);
    // The grid's origin is the middle of its first row: 110 / 2 - 30 / 2 = 40, so that row spans
    // 25 to 55 and its top meets the window's top at 55. A change of either height carries through
    // here.
    GameObject& gridObject = Child("Grid", details, 0, kBonusesHeight / 2 - kBonusHeight / 2);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(kBonusHeight);
    listing->detailsGrid = grid;
    listing->detailsPanel = detailsPanel;
    // The upgrade overlay uses the same function for its bonuses, so a change to the detail row
    // shows in both places.
    listing->detailTemplate = &UIHeroEquipmentListing::MakeDetailRow;
    // Groups the owned count, the bar and the upgrade, speed-up and help buttons under one object,
    // so the listing can switch them off together.
    GameObject& controls = Child("Upgrade Controls", row, 220, 0);
    listing->upgradeControls = &controls;
    listing->ownedLabel = &LabelAt("Owned", controls, 0, 50, 200);
    listing->progressBar = &heroscene::OwnedBarAt(controls, 0, 25);
    // Upgrade, Speed Up and Help all lie at 0, -30 and would cover one another, so no more than
    // one should be active at a time. None is hidden here.
    listing->upgradeButton =
        &CaptionedButton("Upgrade", controls, 0, -30, "btn_green", ScriptLocalization::Upgrade());
    listing->speedUpButton =
        &CaptionedButton("Speed Up", controls, 0, -30, "btn_blue", ScriptLocalization::SpeedUp());
    listing->helpButton = &CaptionedButton("Help", controls, 0, -30, "btn_blue",
                                           ScriptLocalization::Translate("HelpRequestHelp"));
    GameObject& indicator = Child("Upgrade Indicator", row, -320, 60);
    SpriteOn(indicator, "icon_available", 30, 30, 6);
    listing->upgradeIndicator = &indicator;
    // Shares its place with Remove just below: the two are alternatives, and the listing has to
    // show one or the other.
    listing->equipButton = &CaptionedButton("Equip", row, 370, 0, "btn_green",
                                            ScriptLocalization::Translate("HeroEquip"), 120);
    listing->removeButton = &CaptionedButton("Remove", row, 370, 0, "btn_red",
                                             ScriptLocalization::Translate("HeroRemove"), 120);
    // Each handler is bound to this row's own listing, so a tap acts on the piece that row shows.
    Bind<UIHeroEquipmentListing, &UIHeroEquipmentListing::OnEquipClick>(*listing->equipButton, *listing);
    Bind<UIHeroEquipmentListing, &UIHeroEquipmentListing::OnRemoveClick>(*listing->removeButton, *listing);
    Bind<UIHeroEquipmentListing, &UIHeroEquipmentListing::OnUpgradeClick>(*listing->upgradeButton, *listing);
    Bind<UIHeroEquipmentListing, &UIHeroEquipmentListing::OnRequestHelp>(*listing->helpButton, *listing);
    return &row;
}

void BuildEquipmentWindow(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "HeroEquipment");
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* window = root.AddComponent<UIHeroEquipmentWindow>();
    window->thisPanel = panel;
    window->headerIcon = &SpriteOn(Child("Header Icon", root, -400, 310), "", 80, 80, 5);
    window->titleLabel = &LabelAt("Title", root, 0, 310, 600);
    const sceneparts::RowList list = sceneparts::RowListAt("Rows", root, -20, 200, 190);
    window->grid = list.grid;
    window->scrollView = list.view;
    // The notice for a list without pieces starts hidden, and the window gets the object to switch
    // it on.
    GameObject& empty = Child("Empty", root);
    LabelAt("Text", empty, 0, 0, 600)
        .SetText(ScriptLocalization::Translate("HeroEquipmentNoPieces"));
    empty.SetActive(false);
    window->emptyList = &empty;
    // Hands over the function and builds no row yet; rows come into being when the window calls it
    // with its list.
    window->rowTemplate = &MakeEquipmentRow;
    // Published last, when the fields are wired, so code that finds the window here does not meet
    // a half-built one.
    hub.uiScripts->uiHeroEquipmentWindow = window;
}

// Lays out the overlay with the requirement marks and both action buttons in place; which of them
// are seen depends on the piece and is not settled here.
void BuildUpgradeOverlay(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "UpgradeEquipmentOverlay");
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* overlay = root.AddComponent<UIUpgradeEquipmentOverlay>();
    overlay->thisPanel = panel;
    overlay->titleLabel = &LabelAt("Title", root, 0, 300, 600);
    overlay->iconBackground = &SpriteOn(Child("Icon Background", root, -350, 180), "", 130, 130, 4);
    overlay->icon = &SpriteOn(Child("Icon", root, -350, 180), "", 120, 120, 5);
    overlay->levelLabel = &LabelAt("Level", root, -350, 90, 200);
    overlay->ownedLabel = &LabelAt("Owned", root, -350, 50, 200);
    overlay->ownedBar = &heroscene::OwnedBarAt(root, -350, 25);
    overlay->detailsGrid = &heroscene::DetailsGridAt("Bonuses", root, 100, 200, 34);
    overlay->detailTemplate = &UIHeroEquipmentListing::MakeDetailRow;
    overlay->timeLabel = &LabelAt("Time", root, 0, -120, 400);
    overlay->copiesRequirement = &LabelAt("Copies", root, -200, -180, 200);
    overlay->silverRequirement = &LabelAt("Silver", root, 200, -180, 200);
    // Makes one mark on the requirements line at y -180. It captures `root` by reference, which is
    // fine because it is called only inside this function and is not stored.
    const auto mark = [&root](const char* name, float x, const char* sprite) {
        GameObject& o = Child(name, root, x, -180);
        SpriteOn(o, sprite, 30, 30, 6);
        return engine::Ref<GameObject>(&o);
    };
    // The ok and not-ok marks of a requirement lie on the same spot, 100 to the left of its label:
    // -300 for the copies at -200, and 100 for the silver at 200. Just one of each pair should be
    // active.
    overlay->copiesOk = mark("Copies Ok", -300, "icon_ok");
    overlay->copiesNotOk = mark("Copies Not Ok", -300, "icon_not_ok");
    overlay->silverOk = mark("Silver Ok", 100, "icon_ok");
    overlay->silverNotOk = mark("Silver Not Ok", 100, "icon_not_ok");
    // Upgrade and Speed Up take the same place, so the overlay must show one at a time.
    overlay->upgradeButton =
        &CaptionedButton("Upgrade", root, 0, -270, "btn_green", ScriptLocalization::Upgrade());
    overlay->speedUpButton =
        &CaptionedButton("Speed Up", root, 0, -270, "btn_blue", ScriptLocalization::SpeedUp());
    Bind<UIUpgradeEquipmentOverlay, &UIUpgradeEquipmentOverlay::OnUpgradeClick>(*overlay->upgradeButton, *overlay);
    Bind<UIUpgradeEquipmentOverlay, &UIUpgradeEquipmentOverlay::OnSpeedUpClick>(*overlay->speedUpButton, *overlay);
    hub.uiScripts->uiUpgradeEquipmentOverlay = overlay;
}

// Makes one preset's row, with the doll on the left and two columns of buttons on the right. It is
// the row template of the presets window.
GameObject* MakePresetRow(GameObject& table) {
    GameObject& row = Child("Preset", table);
    WidgetOn<w::Widget>(row, 1000, 300, 3);
    SpriteOn(Child("Background", row), "row_bg", 1000, 300, 3);
    auto* item = row.AddComponent<UIHeroPresetItem>();
    item->slotLabel = &LabelAt("Slot", row, -460, 120, 60);
    item->nameLabel = &LabelAt("Name", row, -250, 120, 300);
    GameObject& doll = Child("Paper Doll", row, -100, -20);
    // The doll object serves as both parent and grid, because the slot buttons are its direct
    // children.
    item->equipmentParent = &doll;
    item->equipmentGrid = &doll;
    BuildDollButtons(doll);
    // Shrinks the full-size layout of BuildDollButtons to fit the row: a 100 wide button becomes
    // 40, and the column offsets of 160 become 64. The top buttons' centres, at 240, come to 96 -
    // 20 = 76 in the row, below the name at 120.
    doll.transform().SetLocalScale({0.4f, 0.4f, 1});
    item->saveButton = &CaptionedButton("Save", row, 300, 100, "btn_green",
                                        ScriptLocalization::Translate("HeroPresetSave"));
    item->changeNameButton = &CaptionedButton("Rename", row, 300, 40, "btn_blue",
                                              ScriptLocalization::Translate("ProfileRename"));
    item->skillPointsButton = &CaptionedButton("Skills", row, 300, -20, "btn_blue",
                                               ScriptLocalization::Translate("HeroPresetSkills"));
    item->equipButton = &CaptionedButton("Equip", row, 450, 100, "btn_green",
                                         ScriptLocalization::Translate("HeroEquip"));
    item->resetButton = &CaptionedButton("Reset", row, 450, 40, "btn_red",
                                         ScriptLocalization::Translate("HeroSkillsReset"));
    item->boostsButton = &CaptionedButton("Hero Bonuses", row, 450, -20, "btn_blue",
                                          ScriptLocalization::TroopHeroBonuses());
    // The handlers belong to this row's item, so each button works on the preset of its own row.
    Bind<UIHeroPresetItem, &UIHeroPresetItem::OnSaveClick>(*item->saveButton, *item);
    Bind<UIHeroPresetItem, &UIHeroPresetItem::OnChangeNameClick>(*item->changeNameButton, *item);
    Bind<UIHeroPresetItem, &UIHeroPresetItem::OnSkillsButtonClick>(*item->skillPointsButton, *item);
    Bind<UIHeroPresetItem, &UIHeroPresetItem::OnEquipClick>(*item->equipButton, *item);
    Bind<UIHeroPresetItem, &UIHeroPresetItem::OnResetClick>(*item->resetButton, *item);
    Bind<UIHeroPresetItem, &UIHeroPresetItem::OnLordBoostsClick>(*item->boostsButton, *item);
    return &row;
}

// Carries no UIHeroPresetItem, because there is no preset behind it to save, equip or reset; its
// one button leads to the research.
GameObject* MakeLockedPresetRow(GameObject& table) {
    GameObject& row = Child("Locked Preset", table);
    WidgetOn<w::Widget>(row, 1000, 120, 3);
    SpriteOn(Child("Background", row), "row_bg_locked", 1000, 120, 3);
    SpriteOn(Child("Lock", row, -400, 0), "lock_icon", 60, 60, 4);
    CaptionedButton("Research", row, 300, 0, "btn_blue", ScriptLocalization::Research())
        .onClick.Add([] {
            // Asks for the window at the tap, so the row needs no pointer to it and a tap without
            // a window does nothing.
            if (UIHeroPresetsWindow* window = UIHeroPresetsWindow::Instance())
                window->WraperPresetOpenReserch();
        });
    return &row;
}

void BuildPresetsWindow(GameManager& hub) {
    // A panel already registered is reused and a new window is added only when the place is empty.
    // The window component below is added on each call, so this should run once per scene.
    if (!hub.uiWindows->uiHeroPresetsWindow)
        hub.uiWindows->uiHeroPresetsWindow = MainScene::AddWindow(hub, "HeroPresets");
    w::Panel* panel = hub.uiWindows->uiHeroPresetsWindow.get();
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* window = root.AddComponent<UIHeroPresetsWindow>();
    window->thisPanel = panel;
    const sceneparts::RowList list = sceneparts::RowListAt("Presets", root, -20, 200, 310);
    window->scrollView = list.view;
    window->presetsTable = list.grid;
    // The clipping panel is the one on the scroll view's own object, so it is fetched from there
    // and not from the window's root.
    window->scrollViewPanel = list.view->gameObject().GetComponent<w::Panel>();
    // Open and locked presets have separate templates, as the two rows differ in height (300 and
    // 120) and in their components.
    window->rowTemplate = &MakePresetRow;
    window->lockedRowTemplate = &MakeLockedPresetRow;
    // Bound straight to the window, which sits on the root above this button.
    Bind<UIHeroPresetsWindow, &UIHeroPresetsWindow::ClearUnsavedPresets>(
        CaptionedButton("Clear", root, -450, 300, "btn_red",
                        ScriptLocalization::Translate("HeroPresetsClear")),
        *window);
    hub.uiScripts->uiHeroPresetsWindow = window;
}

// Builds the modal under the shared modal holder and leaves it hidden; it is reached through
// `hub.uiModals`.
void BuildRenameModal(GameManager& hub, GameObject& modals) {
    GameObject& view = Child("ModalChangePresetName", modals);
    view.AddComponent<w::Panel>()->SetDepth(12);
    SpriteOn(Child("Frame", view), "frame", 600, 320, 1);
    auto* modal = view.AddComponent<UIModalChangePresetName>();
    GameObject& field = Child("Name", view, 0, 40);
    WidgetOn<w::Widget>(field, 420, 40, 3);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    input->SetLabel(&LabelAt("Label", field, 0, 0, 410, 4));
    // The limit is the preset item's own constant, so the field and the item agree on the longest
    // name. The cast is there because the input counts in int.
    input->SetCharacterLimit(static_cast<int>(UIHeroPresetItem::kMaxNameLength));
    modal->nameInput = input;
    modal->charsLeftLabel = &LabelAt("Chars Left", view, 200, -10, 100);
    // The callback keeps a checked reference, so a change reported after the modal is gone is
    // ignored.
    engine::Ref<UIModalChangePresetName> held(modal);
    input->onChange.Add([held] {
        if (held) held->OnValueChanged();
    });
    Bind<UIModalChangePresetName, &UIModalChangePresetName::SubmitPresetName>(
        CaptionedButton("Confirm", view, 0, -100, "btn_green", ScriptLocalization::Ok()), *modal);
    // Closes without submitting; the typed name goes on only through Confirm.
    ButtonAt("Close", view, 270, 130, "btn_close", 56).onClick.Add([] { UIModal::HideLast(); });
    // Switched off once its parts are in place, so the modal does not appear while the scene is
    // being built.
    view.SetActive(false);
    hub.uiModals->modalChangePresetName = modal;
}

// The shared builder creates the modal under the holder and returns a reference; only its address
// is kept here.
void BuildChestModal(GameManager& hub, GameObject& modals) {
    hub.uiModals->equipmentItemsReceivedModal =
        &heroscene::BuildReceivedModal<EquipmentItemsReceivedModal>("EquipmentItemsReceivedModal",
                                                                    modals);
}

}  // namespace

// Puts together the doll: worn pieces on the figure, and slot buttons on a separate object beside
// it. The caller gets the component and decides where to keep it; BuildHeroWindow stores it in
// `uiScripts`.
UIHeroItems& HeroesScene::BuildPaperDoll(GameObject& parent, float x, float y) {
    GameObject& doll = Child("Paper Doll", parent, x, y);
    GameObject& figure = Child("Figure", doll);
    // The figure's sprites use depth 3 and the buttons 4 to 7, so the two sets do not compete for
    // a depth.
    BuildFigure(figure);
    GameObject& icons = Child("Slots", doll);
    BuildDollButtons(icons);
    auto* items = doll.AddComponent<UIHeroItems>();
    // The component receives the two parents, not the single buttons and sprites, which lie
    // beneath them under names made by UIHeroItems.
    items->iconParent = &icons;
    items->equipmentParent = &figure;
    return *items;
}

void HeroesScene::BuildEquipmentAndPresets(GameManager& hub) {
    // The builders below use these three without testing them again, so nothing is built unless
    // all are there.
    if (!hub.uiWindows || !hub.uiScripts || !hub.uiModals) return;
    BuildHeroWindow(hub);
    BuildEquipmentWindow(hub);
    BuildUpgradeOverlay(hub);
    BuildPresetsWindow(hub);
    // The rename and chest modals need a parent to hang from. Without a modal holder only these
    // two are left out, and the windows built above remain.
    if (GameObject* modals = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr) {
        BuildRenameModal(hub, *modals);
        BuildChestModal(hub, *modals);
    }
}

}  // namespace zolt
