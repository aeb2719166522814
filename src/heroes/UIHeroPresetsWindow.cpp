/*
 * Builds the list of preset rows and scrolls it to a chosen one. Showing the window runs OnEnable,
 * which resets the scroll, rebuilds the rows from the unlocked count in the research requirements
 * and then applies indexSelected; disabling it destroys the rows. ShowPanel therefore stores the
 * index before it opens the panel.
 */
#include "heroes/UIHeroPresetsWindow.h"

#include "city/UIResearchTrees.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "data/ActionExtensions.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "data/Utils.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroPresetItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr std::int32_t kUniversity = 11;

void Anchor(engine::GameObject* row, w::ScrollView* view) {
    if (row && view)
        Utils::StretchWidget(row->GetComponent<w::Widget>(), &view->gameObject(), 0, 0);
}

}  // namespace

UIHeroPresetsWindow* UIHeroPresetsWindow::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiHeroPresetsWindow.get() : nullptr;
}

void UIHeroPresetsWindow::OnEnable() {
    if (scrollView) scrollView->ResetPosition();
    // SetPanel looks up a row and measures its position, so the rows must exist first.
    SetUpPresets();
    SetPanel();
}

void UIHeroPresetsWindow::OnDisable() { ClearView(); }

// With 3 unlocked of 10 there are rows 1 to 3 and a locked row at 4; with 10 unlocked there are
// ten rows and no locked one. Without Requirements the count is 0, which leaves the locked row
// alone.
void UIHeroPresetsWindow::SetUpPresets() {
    const auto& requirements = Game::Instance().Requirements;
    const std::int32_t unlocked =
        requirements ? requirements->ResearchRequirements().GetUnlockedHeroPresets() : 0;
    // The templates append to the table, so without this a second call would add the rows twice.
    ClearView();
    for (std::int32_t slot = 1; slot <= maxPresets; ++slot) {
        if (slot <= unlocked)
            AddHeroPresetItem(slot);
        else if (slot == unlocked + 1)
            AddLockedPresetItem();
    }
    if (presetsTable) presetsTable->Reposition();
}

void UIHeroPresetsWindow::AddHeroPresetItem(std::int32_t slot) {
    if (!presetsTable || !rowTemplate) return;
    engine::GameObject* object = rowTemplate(presetsTable->gameObject());
    auto* row = object ? object->GetComponent<UIHeroPresetItem>() : nullptr;
    if (!row) return;
    row->Set(slot);
    Anchor(object, scrollView.get());
}

void UIHeroPresetsWindow::AddLockedPresetItem() {
    if (!presetsTable || !lockedRowTemplate) return;
    Anchor(lockedRowTemplate(presetsTable->gameObject()), scrollView.get());
}

// Takes -1 as the end and 0 as the start; other values count the table's children from 0, so 2
// centres the row of slot 3. An index outside the children leaves the position as it is.
void UIHeroPresetsWindow::SetPanel() {
    if (!scrollView) return;
    if (indexSelected == -1) {
        scrollView->SetDragAmount(0, 1, false);
        return;
    }
    if (indexSelected == 0 || !presetsTable) {
        scrollView->SetDragAmount(0, 0, false);
        return;
    }
    engine::GameObject& table = presetsTable->gameObject();
    if (indexSelected < 0 || static_cast<std::size_t>(indexSelected) >= table.childCount()) return;
    engine::GameObject* child = table.GetChild(static_cast<std::size_t>(indexSelected));
    const w::Widget* widget = child ? child->GetComponent<w::Widget>() : nullptr;
    const w::Panel* panel = scrollViewPanel ? scrollViewPanel.get() : scrollView->panel();
    if (!widget || !panel) return;
    // The row's centre to the panel's: the list moves by the difference.
    const engine::Vector3 row = widget->worldCenter();
    const engine::Vector3 centre = panel->gameObject().transform().position();
    // A row at y 1.0 and a panel centre at 0.25 give a move of -0.75, which brings the row to the
    // centre.
    scrollView->MoveAbsolute({0, centre.y - row.y, 0});
}

void UIHeroPresetsWindow::ShowPanel(std::int32_t index) {
    indexSelected = index;
    if (thisPanel) UIWindow::Show(thisPanel.get(), true);
}

void UIHeroPresetsWindow::ClearView() {
    if (presetsTable) Utils::ClearChildren(&presetsTable->gameObject());
}

// Unsaved skill levels, kept in SkillsPresetDefinition, are not touched here.
void UIHeroPresetsWindow::ClearUnsavedPresets() {
    if (HeroPresets* presets = Game::Instance().HeroPresets.get()) {
        presets->LocalEquipmentPresets.clear();
        presets->LocalEquipmentPresetsNames.clear();
    }
}

// Only the presence of a tile matters, not its value. An unset hook counts as no building, and a
// missing UIResearchTrees leads to the same notification.
void UIHeroPresetsWindow::WraperPresetOpenReserch() {
    const auto tile = ModelHooks::GetBuildingTileId ? ModelHooks::GetBuildingTileId(kUniversity)
                                                    : std::nullopt;
    GameManager* hub = GameManager::Instance();
    UIResearchTrees* trees = hub && hub->uiScripts ? hub->uiScripts->uiResearchTrees.get() : nullptr;
    if (tile && trees) {
        trees->SetResearchCategory(ResearchTypes::Category::Combat);
        return;
    }
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::NoBuldingTitle(),
                           ScriptLocalization::NoBuldingDescription(),
                           std::string("advisor_circle"));
}

}  // namespace zolt
