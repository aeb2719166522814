/*
 * Builds the heroes' widgets in code under holders that the hub already has, and stores pointers
 * to them in the hub or in this file's overlay reference. `Build` does nothing without
 * `uiComponents` and `uiModals`; otherwise it makes the portrait, the level-up modal and the
 * knights window itself, then calls the builders of the skill tree, the equipment and the
 * supplies. `InstallSlots` is separate from that: it fills the function slots of other layers with
 * handlers that do their work only when called.
 */
#include "heroes/HeroesScene.h"

#include "core/CityViewHooks.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "heroes/EquipmentItemsReceivedModal.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroHooks.h"
#include "heroes/UIHeroCategorySuppliesWindow.h"
#include "heroes/UIHeroDisplay.h"
#include "heroes/UIHeroLevelUpModal.h"
#include "heroes/UIKnightBuilding.h"
#include "heroes/UIKnightSelectorTroopsMenu.h"
#include "heroes/UIKnightsSelectionOverlay.h"
#include "heroes/UIPresetsHolder.h"
#include "items/ItemsHooks.h"
#include "marches/MarchHooks.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Label;
using engine::widgets::Panel;
using engine::widgets::ProgressBar;
using engine::widgets::Sprite;

namespace {

// Written by `BuildKnightsSelection` and read through `KnightsSelection`; a build that finds no
// window holder leaves it as it was.
engine::Ref<UIKnightsSelectionOverlay> knightsSelection;

// The position is local to `parent`, so whatever is built under a holder moves and hides with it.
GameObject& Child(std::string name, GameObject& parent, float x = 0, float y = 0) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

Label& LabelAt(std::string name, GameObject& parent, float x, float y, int width = 240) {
    return WidgetOn<Label>(Child(std::move(name), parent, x, y), width, 30, 6);
}

// A bar with its filled foreground.
ProgressBar& Bar(std::string name, GameObject& parent, float x, float y) {
    // The fill is a child of the background and sits one depth above it (6 over 5), so it stays
    // visible. The bar starts at 0 until its owner sets a value.
    GameObject& o = Child(std::move(name), parent, x, y);
    WidgetOn<Sprite>(o, 120, 12, 5).SetSpriteName("bar_bg");
    auto& fill = WidgetOn<Sprite>(Child("Foreground", o), 120, 12, 6);
    fill.SetSpriteName("bar_fill");
    auto* bar = o.AddComponent<ProgressBar>();
    bar->SetForegroundWidget(&fill);
    bar->SetValue(0);
    return *bar;
}

// The sprite gives the button its look and the collider the area that takes the click.
Button& ButtonAt(std::string name, GameObject& parent, float x, float y, const char* sprite) {
    GameObject& o = Child(std::move(name), parent, x, y);
    WidgetOn<Sprite>(o, 160, 50, 4).SetSpriteName(sprite);
    o.AddComponent<engine::widgets::BoxCollider>();
    return *o.AddComponent<Button>();
}

// The portrait stays inactive until the stamina bar and the hub's level label and bar are set, so
// the display never becomes active with those pointers unset. Label and bars hang under `holder`,
// beside the portrait rather than below it.
void BuildPortrait(GameManager& hub, GameObject& mainUi) {
    GameObject& holder = Child("Hero", mainUi, -540, 230);
    GameObject& portrait = Child("Hero Portrait", holder);
    portrait.SetActive(false);  // wired first, then shown
    WidgetOn<Sprite>(portrait, 110, 110, 5).SetSpriteName("hero_portrait");
    portrait.AddComponent<engine::widgets::BoxCollider>();
    auto* display = portrait.AddComponent<UIHeroDisplay>();
    display->staminaProgressBar = &Bar("Stamina", holder, 0, -70);
    hub.uiComponents->heroLevelLabel = &LabelAt("Hero Level", holder, 45, 45, 40);
    hub.uiComponents->heroLevelProgressBar = &Bar("Hero Experience", holder, 0, -86);
    portrait.SetActive(true);
}

// The view is hidden only once its labels are wired, and the hub then gets the pointer through
// which the modal is reached. The close button goes through `UIModal` instead of hiding the view
// directly, so the modal bookkeeping is not bypassed.
void BuildLevelUpModal(GameManager& hub, GameObject& modals) {
    GameObject& view = Child("HeroLevelUpModal", modals);
    view.AddComponent<Panel>()->SetDepth(12);
    WidgetOn<Sprite>(Child("Frame", view), 640, 420, 1).SetSpriteName("frame");
    auto* modal = view.AddComponent<UIHeroLevelUpModal>();
    modal->lordOfCityLabel = &LabelAt("Lord Of City", view, 0, 160, 560);
    modal->heroLevel = &LabelAt("Hero Level", view, 0, 100, 300);
    modal->powerGainLabel = &LabelAt("Power Gain", view, -120, 20, 200);
    modal->skillPointsGainLabel = &LabelAt("Skill Points Gain", view, 120, 20, 200);
    modal->totalSkillPointsLabel = &LabelAt("Total Skill Points", view, 0, -60, 200);
    ButtonAt("Close", view, 0, -160, "btn_green").onClick.Add([] { UIModal::HideLast(); });
    view.SetActive(false);
    hub.uiModals->heroLevelUpModal = modal;
}

// `index` runs from 0 to 2 and sets the column: x is -380, 0 and 380, which leaves a gap of 40
// between panels 340 wide. The name, bonus, duration and cost labels get no text here; they are
// only handed over in `panel`.
void BuildKnightPanel(KnightUIComponents& panel, GameObject& parent, int index) {
    GameObject& root = Child("Knight " + std::to_string(index + 1), parent, -380.0f + 380 * index);
    WidgetOn<Sprite>(root, 340, 480, 2).SetSpriteName("knight_panel");
    panel.panel = &root;
    panel.name = &LabelAt("Name", root, 0, 200, 300);
    panel.bonus = &LabelAt("Bonus", root, 0, -80, 300);
    panel.duration = &LabelAt("Duration", root, 0, -120, 300);
    panel.cost = &LabelAt("Cost", root, 0, -160, 300);
    panel.hireButton = &ButtonAt("Hire", root, 0, -210, "btn_green");
    // Translated once, while the scene is being built.
    LabelAt("Label", panel.hireButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::Translate("KnightHire"));
}

void BuildKnightsSelection(GameManager& hub, GameObject& mainUi) {
    // Leaving here also skips the button on the main screen, so there is no button without a
    // window to open.
    if (!hub.uiWindows || !hub.uiWindows->windowHolder) return;
    GameObject& window = Child("KnightsSelection", hub.uiWindows->windowHolder->gameObject());
    // Stays inactive when the build ends; the knights button below is what shows it.
    window.SetActive(false);
    auto* panel = window.AddComponent<Panel>();
    WidgetOn<Sprite>(Child("Background", window), 1280, 720, 0).SetSpriteName("window_bg");
    auto* overlay = window.AddComponent<UIKnightsSelectionOverlay>();
    BuildKnightPanel(overlay->knight1, window, 0);
    BuildKnightPanel(overlay->knight2, window, 1);
    BuildKnightPanel(overlay->knight3, window, 2);
    // Lies over the three panels, which together span 1100 by 480, and its collider covers their
    // hire buttons while it is active. It reaches only to y 250, so the close button, whose lower
    // edge is at 272, remains usable.
    GameObject& blocker = Child("Blocker", window);
    WidgetOn<Sprite>(blocker, 1140, 500, 8).SetSpriteName("black");
    blocker.AddComponent<engine::widgets::BoxCollider>();
    overlay->blockerLabel = &LabelAt("Blocker Label", blocker, 0, 0, 900);
    blocker.SetActive(false);
    overlay->blocker = &blocker;
    knightsSelection = overlay;

    // Both buttons act on the same `panel` and differ in the action: one goes back, the other
    // shows the window.
    const auto windowButton = [panel](std::string name, GameObject& parent, float x, float y,
                                      const char* sprite, int width, int height,
                                      UIWindowButton::Action action) {
        GameObject& o = Child(std::move(name), parent, x, y);
        WidgetOn<Sprite>(o, width, height, 5).SetSpriteName(sprite);
        o.AddComponent<engine::widgets::BoxCollider>();
        auto* button = o.AddComponent<UIWindowButton>();
        button->window = panel;
        button->action = action;
        button->hideLauncher = false;  // the city stays under the overlay
    };
    // The overlay closes by its cross.
    windowButton("Close", window, 560, 300, "btn_close", 56, 56, UIWindowButton::Action::GoBack);
    // Placed on the main screen, not in the window, because a child of the inactive window could
    // not be clicked to open it.
    windowButton("Knights Button", mainUi, -380, -300, "btn_blue", 120, 60,
                 UIWindowButton::Action::Show);
}

}  // namespace

// Each holder is checked on its own: without `mainUi` the portrait and the knights window are left
// out, without `modals` the level-up modal, and the remaining builders still run. Supplies come
// last because they are placed beside the paper doll of the hero window.
void HeroesScene::Build(GameManager& hub) {
    if (!hub.uiComponents || !hub.uiModals) return;
    GameObject* mainUi = hub.uiComponents->mainUi.get();
    GameObject* modals = hub.uiComponents->uiModalHolder.get();
    if (mainUi) BuildPortrait(hub, *mainUi);
    if (modals) BuildLevelUpModal(hub, *modals);
    if (mainUi) BuildKnightsSelection(hub, *mainUi);
    BuildSkillTree(hub);
    BuildEquipmentAndPresets(hub);
    BuildSupplies(hub);
}

void HeroesScene::InstallSlots() {
    HeroHandler::ShowLevelUp = &UIHeroLevelUpModal::ShowLevelUp;
    MarchHooks::BuildKnightPanel = [](GameObject& parent) {
        UIKnightSelectorTroopsMenu::Build(parent);
    };
    // The holder class serves more than one place, so the type passed here is what makes these the
    // march presets.
    MarchHooks::BuildMarchPresetsHolder = [](GameObject& parent) {
        UIPresetsHolder::Build(parent, UIPresetsHolder::PresetType::March);
    };
    CityViewHooks::AddKnightIndicator = [](GameObject& tile) { UIKnightBuilding::Build(tile); };
    // The hub is looked up at each call and not captured, so the handler does not depend on the
    // scene that existed at installation. If the hub or the modal is absent, the call shows
    // nothing.
    HeroHooks::ShowEquipmentItemsReceived = [](const HeroHooks::EquipmentReceived& items) {
        GameManager* hub = GameManager::Instance();
        if (hub && hub->uiModals && hub->uiModals->equipmentItemsReceivedModal)
            hub->uiModals->equipmentItemsReceivedModal->ShowItems(items);
    };
    InstallSuppliesSlots();
    ItemsHooks::ShowSuppliesCategories = &UIHeroCategorySuppliesWindow::ShowForSlot;
}

UIKnightsSelectionOverlay* HeroesScene::KnightsSelection() {
    return knightsSelection.get();
}

}  // namespace zolt
