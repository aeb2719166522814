// The hero's supplies in the game scene: the two slot views beside the hero window's paper doll,
// the choice window of a slot, the window of one kind (both with the supplies rows), the equip
// confirmation, the upgrade overlay and the received-supplies modal; and the slots through which
// the supplies operations reach them.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "heroes/HeroHooks.h"
#include "heroes/HeroSceneParts.h"
#include "heroes/HeroesScene.h"
#include "heroes/SuppliesItemsReceivedModal.h"
#include "heroes/UIEquipSuppliesConfirmationWindow.h"
#include "heroes/UIHeroCategorySuppliesWindow.h"
#include "heroes/UIHeroEquipmentListing.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroSupplies.h"
#include "heroes/UIHeroSuppliesListing.h"
#include "heroes/UIHeroSuppliesWindow.h"
#include "heroes/UIUpgradeSuppliesOverlay.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <string>
#include <string_view>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using heroscene::Bind;
using heroscene::CaptionedButton;

namespace {

// The two slot views, under the paper doll of the hero window.
void BuildSlots(GameManager& hub) {
    // The slots hang under the parent of the paper doll, so the hero window has to be built and
    // registered in `uiScripts` before this runs. Without it no slot is made and the other
    // supplies windows are still built.
    UIHeroItems* doll = hub.uiScripts ? hub.uiScripts->uiHeroItems.get() : nullptr;
    GameObject* window = doll ? doll->gameObject().parent() : nullptr;
    if (!window) return;
    GameObject& holder = Child("Supplies", *window, -200, -300);
    GameObject& slots = Child("Slots", holder);
    // Slots count from 1 because the supplies model uses `SlotId` 0 for a stack that is on no
    // slot. Slot 1 goes to x -60 and slot 2 to x 60, either side of the holder's centre.
    for (std::int32_t slot = 1; slot <= 2; ++slot) {
        GameObject& o = Child("Supply " + std::to_string(slot), slots, slot == 1 ? -60.0f : 60.0f);
        WidgetOn<w::Widget>(o, 100, 100, 4);
        o.AddComponent<w::BoxCollider>();
        auto* view = o.AddComponent<UIHeroSupply>();
        // The index is what tells the two otherwise identical views apart; it has to match the
        // slot numbers used by the model.
        view->slotIndex = slot;
        view->button = o.AddComponent<w::Button>();
        view->background = &SpriteOn(Child("Background", o), "supplies_frame", 100, 100, 4);
        view->icon = &SpriteOn(Child("Icon", o), "supplies_placeholder", 90, 90, 5);
        view->levelLabel = &LabelAt("Level", o, 0, -40, 100, 7);
        view->timerLabel = &LabelAt("Timer", o, 0, -62, 120, 7);
        GameObject& available = Child("Available", o, 40, 40);
        SpriteOn(available, "icon_available", 30, 30, 7);
        view->availableMarker = &available;
        view->lockedIcon = &SpriteOn(Child("Locked", o), "lock_icon", 50, 50, 6);
        // The lock starts hidden, so a slot looks open until something switches this object on.
        view->lockedIcon->gameObject().SetActive(false);
        // Bound after `button` is set, since the binding dereferences it. The click goes to this
        // view, which carries its own `slotIndex`, so both slots can share one handler.
        Bind<UIHeroSupply, &UIHeroSupply::OnOpenEquipClick>(*view->button, *view);
    }
    // Added to the holder and pointed at the inner `Slots` object, whose only children here are
    // the two slot views.
    holder.AddComponent<UIHeroSupplies>()->slotParent = &slots;
}

// Builds one complete row under `list` and returns it. Both list windows keep this function as
// their `rowTemplate`, so a change here shows in a slot's choice as well as in the window of one
// kind. The row is created with every button and marker it could need; the listing gets a
// reference to each so that it can switch them separately.
GameObject* MakeSuppliesRow(GameObject& list) {
    GameObject& row = Child("Supply", list);
    WidgetOn<w::Widget>(row, 880, 200, 3);
    auto* listing = row.AddComponent<UIHeroSuppliesListing>();
    const std::string equip = ScriptLocalization::Translate("HeroEquip");
    const std::string remove = ScriptLocalization::Translate("HeroRemove");
    listing->background = &SpriteOn(Child("Background", row), "row_bg", 880, 200, 3);
    SpriteOn(Child("Icon Background", row, -370, 10), "supplies_frame", 110, 110, 4);
    listing->icon = &SpriteOn(Child("Icon", row, -370, 10), "", 100, 100, 5);
    listing->levelLabel = &LabelAt("Level", row, -370, -65, 140);
    listing->titleLabel = &LabelAt("Title", row, -120, 75, 300);
    listing->detailsGrid = &heroscene::DetailsGridAt("Details", row, -120, 40, 30);
    // Supplies have no detail row of their own: the equipment listing's is reused, so a change to
    // that row alters the supplies rows and the upgrade overlay too.
    listing->detailTemplate = &UIHeroEquipmentListing::MakeDetailRow;
    // The bar has to exist before its label, because the label is created as a child of the bar's
    // object.
    listing->ownedBar = &heroscene::OwnedBarAt(row, 220, 25);
    // The owned count reads over its bar and goes with it on the row of a slot's own supply.
    listing->ownedLabel = &LabelAt("Owned", listing->ownedBar->gameObject(), 0, 25, 200);
    // The group sits at 220, -30 and its button at 0, 0 inside it, which is the same place as the
    // Speed Up and Help buttons below. The three overlap, so a row is readable only while no more
    // than one of them shows.
    GameObject& upgrade = Child("Upgrade Group", row, 220, -30);
    listing->upgradeParent = &upgrade;
    listing->upgradeButton =
        &CaptionedButton("Upgrade", upgrade, 0, 0, "btn_green", ScriptLocalization::Upgrade());
    listing->speedUpButton =
        &CaptionedButton("Speed Up", row, 220, -30, "btn_blue", ScriptLocalization::SpeedUp());
    listing->helpButton = &CaptionedButton("Help", row, 220, -30, "btn_blue",
                                           ScriptLocalization::Translate("HelpRequestHelp"));
    GameObject& marker = Child("Upgrade Marker", row, -320, 60);
    SpriteOn(marker, "icon_available", 30, 30, 6);
    listing->upgradeMarker = &marker;
    // Made apart from the upgrade marker and at a different x, so both can show on one row without
    // covering each other.
    GameObject& running = Child("Running Marker", row, -420, 60);
    SpriteOn(running, "icon_clock", 30, 30, 6);
    listing->runningMarker = &running;
    // Equip, Remove, Remove Choice and Quick Equip all lie at 370, 40 with the same width. Showing
    // two at once would stack them, and a fifth button for this place needs the same care.
    listing->equipButton = &CaptionedButton("Equip", row, 370, 40, "btn_green", equip, 120);
    listing->removeButton = &CaptionedButton("Remove", row, 370, 40, "btn_red", remove, 120);
    listing->removeInChoiceButton =
        &CaptionedButton("Remove Choice", row, 370, 40, "btn_red", remove, 120);
    listing->quickEquipButton =
        &CaptionedButton("Quick Equip", row, 370, 40, "btn_green", equip, 120);
    listing->detailsButton =
        &CaptionedButton("Details", row, 370, -40, "btn_blue",
                         ScriptLocalization::Translate("HeroSuppliesDetails"), 120);
    using L = UIHeroSuppliesListing;
    // The bindings come last because each one dereferences a button field that the lines above
    // fill in.
    Bind<L, &L::OnUpgradeClick>(*listing->upgradeButton, *listing);
    Bind<L, &L::OnSpeedUpClick>(*listing->speedUpButton, *listing);
    Bind<L, &L::OnRequestHelp>(*listing->helpButton, *listing);
    Bind<L, &L::OnEquipClick>(*listing->equipButton, *listing);
    Bind<L, &L::OnRemoveClick>(*listing->removeButton, *listing);
    // Both remove buttons lead to the same handler; they are separate objects only so that the
    // listing can show them under different conditions.
    Bind<L, &L::OnRemoveClick>(*listing->removeInChoiceButton, *listing);
    Bind<L, &L::OnQuickEquipClick>(*listing->quickEquipButton, *listing);
    Bind<L, &L::OnShowDetailsClick>(*listing->detailsButton, *listing);
    return &row;
}

// A supplies list window: its title, its rows and its empty state with the text of `emptyTerm`.
template <typename Window>
Window* BuildListWindow(GameManager& hub, const char* name, std::string_view emptyTerm) {
    w::Panel* panel = MainScene::AddWindow(hub, name);
    // A null result means the window could not be added. Callers have to test it before they touch
    // the window's fields.
    if (!panel) return nullptr;
    GameObject& root = panel->gameObject();
    // `Window` needs no common base for this: any component with the members `thisPanel`,
    // `titleLabel`, `grid`, `scrollView`, `emptyList` and `rowTemplate` of matching types will
    // compile here.
    auto* window = root.AddComponent<Window>();
    window->thisPanel = panel;
    window->titleLabel = &LabelAt("Title", root, 0, 310, 600);
    const sceneparts::RowList list = sceneparts::RowListAt("Rows", root, -20, 200, 210);
    window->grid = list.grid;
    window->scrollView = list.view;
    GameObject& empty = Child("Empty", root);
    // The text is fixed at build time, so later only the `Empty` object has to be switched on or
    // off. It starts hidden and does not flash before the rows are first filled.
    LabelAt("Text", empty, 0, 0, 600).SetText(ScriptLocalization::Translate(emptyTerm));
    empty.SetActive(false);
    window->emptyList = &empty;
    // Only the function is stored. No row exists yet; rows are made when the template is called
    // with the list's object.
    window->rowTemplate = &MakeSuppliesRow;
    return window;
}

void BuildListWindows(GameManager& hub) {
    // The two windows differ only in type, name and empty text, so they share a builder. What only
    // the choice window has, a fixed title and a header icon, is added afterwards and only if the
    // window was made.
    if (auto* choice = BuildListWindow<UIHeroCategorySuppliesWindow>(hub, "HeroCategorySupplies",
                                                                     "HeroSuppliesNoSupplies")) {
        // A slot's choice is titled by the scene; the window of one kind by its kind.
        choice->titleLabel->SetText(ScriptLocalization::Supplies());
        choice->headerIcon = &SpriteOn(Child("Header Icon", choice->gameObject(), -400, 310),
                                       "supplies_bandages", 80, 80, 5);
        hub.uiScripts->uiHeroCategorySuppliesWindow = choice;
    }
    // Stored without a test, so the reference is null when the panel could not be added.
    hub.uiScripts->uiHeroSuppliesWindow =
        BuildListWindow<UIHeroSuppliesWindow>(hub, "HeroSupplies", "HeroSuppliesNoStacks");
}

// Builds the window that asks before a supply is equipped. Texts and icon are left for the window
// to fill, since they depend on the supply being confirmed; only the two button captions are fixed
// here.
void BuildConfirmation(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "EquipSuppliesConfirmation");
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* window = root.AddComponent<UIEquipSuppliesConfirmationWindow>();
    window->thisPanel = panel;
    window->itemIcon = &SpriteOn(Child("Icon", root, -250, 120), "", 120, 120, 5);
    window->titleLabel = &LabelAt("Title", root, 0, 200, 500);
    window->levelLabel = &LabelAt("Level", root, -250, 40, 200);
    window->description1 = &LabelAt("Description 1", root, 80, 100, 460);
    window->description2 = &LabelAt("Description 2", root, 80, 20, 460);
    Bind<UIEquipSuppliesConfirmationWindow, &UIEquipSuppliesConfirmationWindow::OnContinuePressed>(
        CaptionedButton("Continue", root, 0, -120, "btn_green", ScriptLocalization::Continue()),
        *window);
    // Cancel needs nothing from the window, so it goes back directly instead of through a method;
    // no pending choice is reported to the window.
    CaptionedButton("Cancel", root, 200, -120, "btn_red", ScriptLocalization::Cancel())
        .onClick.Add([] { UIWindow::GoBack(); });
    // Registered last, when all the fields are set, so that whoever finds the window through
    // `uiScripts` finds it complete.
    hub.uiScripts->uiEquipSuppliesConfirmation = window;
}

// Builds the overlay that shows what an upgrade costs and brings. Its two requirement lines and
// its two buttons are laid out once here and only switched and filled later.
void BuildUpgradeOverlay(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "UpgradeSuppliesOverlay");
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* overlay = root.AddComponent<UIUpgradeSuppliesOverlay>();
    overlay->thisPanel = panel;
    overlay->titleLabel = &LabelAt("Title", root, 0, 300, 600);
    SpriteOn(Child("Icon Background", root, -350, 180), "supplies_frame", 130, 130, 4);
    overlay->icon = &SpriteOn(Child("Icon", root, -350, 180), "", 120, 120, 5);
    overlay->levelLabel = &LabelAt("Level", root, -350, 90, 200);
    overlay->ownedLabel = &LabelAt("Owned", root, -350, 50, 200);
    overlay->ownedBar = &heroscene::OwnedBarAt(root, -350, 25);
    overlay->detailsGrid = &heroscene::DetailsGridAt("Bonuses", root, 100, 200, 34);
    overlay->detailTemplate = &UIHeroEquipmentListing::MakeDetailRow;
    overlay->timeLabel = &LabelAt("Time", root, 0, -120, 400);
    // Makes one requirement line and hands its parts back through the reference parameters, so the
    // pieces line and the silver line cannot drift apart in layout. The returned reference is the
    // whole line, which lets the overlay hide a requirement with its label and marks in one step.
    const auto requirement = [&root](const char* name, float x, engine::Ref<w::Label>& label,
                                     engine::Ref<GameObject>& ok, engine::Ref<GameObject>& notOk) {
        GameObject& o = Child(name, root, x, -180);
        WidgetOn<w::Widget>(o, 240, 40, 4);
        label = &LabelAt("Label", o, 20, 0, 200);
        GameObject& good = Child("Ok", o, -100, 0);
        SpriteOn(good, "icon_ok", 30, 30, 6);
        // Placed exactly over the `Ok` mark. Both are created active, so the overlay has to hide
        // one of them each time it fills the line.
        GameObject& bad = Child("Not Ok", o, -100, 0);
        SpriteOn(bad, "icon_not_ok", 30, 30, 6);
        ok = &good;
        notOk = &bad;
        return engine::Ref<GameObject>(&o);
    };
    overlay->piecesRequirement = requirement("Pieces", -200, overlay->piecesLabel,
                                             overlay->piecesOk, overlay->piecesNotOk);
    overlay->silverRequirement = requirement("Silver", 200, overlay->silverCostLabel,
                                             overlay->silverOk, overlay->silverNotOk);
    overlay->upgradeButton =
        &CaptionedButton("Upgrade", root, 0, -270, "btn_green", ScriptLocalization::Upgrade());
    // Shares its place with the upgrade button, as in the rows: one starts an upgrade, the other
    // shortens a running one, and only one should be visible.
    overlay->speedUpButton =
        &CaptionedButton("Speed Up", root, 0, -270, "btn_blue", ScriptLocalization::SpeedUp());
    Bind<UIUpgradeSuppliesOverlay, &UIUpgradeSuppliesOverlay::OnUpgradeClick>(*overlay->upgradeButton, *overlay);
    Bind<UIUpgradeSuppliesOverlay, &UIUpgradeSuppliesOverlay::OnSpeedUpClick>(*overlay->speedUpButton, *overlay);
    hub.uiScripts->uiUpgradeSuppliesOverlay = overlay;
}

}  // namespace

// The test at the top lets the builders use `hub.uiScripts`, and the end of this method use
// `hub.uiModals`, without asking again. The slots depend on the hero window, so this has to run
// after that window is built.
void HeroesScene::BuildSupplies(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts || !hub.uiModals) return;
    BuildSlots(hub);
    BuildListWindows(hub);
    BuildConfirmation(hub);
    BuildUpgradeOverlay(hub);
    // The modal lives under the modal holder and not among the windows. When the holder is missing
    // only this modal is left out; the windows built above stay in place.
    if (GameObject* modals = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr)
        hub.uiModals->suppliesItemsReceivedModal =
            &heroscene::BuildReceivedModal<SuppliesItemsReceivedModal>("SuppliesItemsReceivedModal",
                                                                       *modals);
}

// Connects the supplies operations to the views through function slots, so those operations need
// not include any window. The lambdas capture nothing and look up their target on each call, so
// they hold no pointer that could outlive a scene, and a call while the target is absent does
// nothing.
void HeroesScene::InstallSuppliesSlots() {
    HeroHooks::ShowSuppliesItemsReceived = [](const HeroHooks::SuppliesReceived& items) {
        GameManager* hub = GameManager::Instance();
        if (hub && hub->uiModals && hub->uiModals->suppliesItemsReceivedModal)
            hub->uiModals->suppliesItemsReceivedModal->ShowItems(items);
    };
    HeroHooks::IsSuppliesWindowActive = &UIHeroSuppliesWindow::IsActive;
    HeroHooks::IsCategorySuppliesWindowActive = &UIHeroCategorySuppliesWindow::IsActive;
    // `HeroSuppliesState::UpgradeStarted` calls this after the consumed pieces have left the list,
    // so the window redraws from the new counts.
    HeroHooks::ReloadSuppliesWindow = [] {
        if (UIHeroSuppliesWindow* window = UIHeroSuppliesWindow::Instance()) window->ReloadWindow();
    };
    HeroHooks::ReloadCategorySuppliesWindow = [] {
        if (UIHeroCategorySuppliesWindow* window = UIHeroCategorySuppliesWindow::Instance())
            window->ReloadCategories();
    };
}

}  // namespace zolt
