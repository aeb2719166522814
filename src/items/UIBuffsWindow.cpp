/*
 * Lists the player's bonus percentages under category headers. The rows are created while the
 * table has no children; after that each showing walks the kept rows and has each read its value
 * again by its own bonus id. Names and headers are translated on the same occasions, so text and
 * numbers are as fresh as the last showing.
 */
#include "items/UIBuffsWindow.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"

#include <cmath>

namespace zolt {

// --- rows

void UIBuffCategory::Set(const std::string& categoryKey) {
    // Kept so that `OnEnable` can translate the label again without the window's help.
    category = categoryKey;
    if (categoryLabel)
        categoryLabel->SetText(ScriptLocalization::Translate("BoostsMenu" + category));
}

void UIBuffCategory::OnEnable() {
    // An empty category means that `Set` has not run yet, as on a row just created, so there is no
    // term to look up.
    if (!category.empty()) Set(category);
}

void UIBuffBonus::Set(std::int32_t id) {
    bonusId = id;
    if (bonusNameLabel) bonusNameLabel->SetText(Bonuses::GetBonusLocalizedName(id));
    const float value = Game::Instance().Bonuses.GetBonusDisplayValue(Bonuses::GetBonusType(id),
                                                                      /*includeHero=*/true);
    if (bonusValueLabel) bonusValueLabel->SetText(ValueText(value));
}

std::string UIBuffBonus::ValueText(float value) {
    // Converting NaN or an infinity to an integer is undefined in C++, so those become 0 and read
    // "0%". Negative values also lose their fraction toward zero: -3.7 gives "-3%".
    const auto whole = static_cast<std::int64_t>(std::isfinite(value) ? std::trunc(value) : 0);
    return Utils::FormatNumber(whole) + "%";
}

// --- the window

void UIBuffsWindow::OnEnable() {
    // The table's children tell whether the rows exist. Creating them again over existing ones
    // would double the list.
    if (table && table->gameObject().childCount() == 0)
        CreateView();
    else
        UpdateView();
}

void UIBuffsWindow::CreateView() {
    for (const auto& [category, types] : Bonuses::Categories()) {
        AddCategoryRow(category);
        for (const Bonuses::Type type : types) AddBonusRow(static_cast<std::int32_t>(type));
    }
}

void UIBuffsWindow::UpdateView() {
    // Rows are held by `Ref`, so one that no longer exists is skipped. Passing a row its own id
    // keeps the type and refreshes name and value.
    for (const auto& row : buffBonuses)
        if (UIBuffBonus* bonus = row.get()) bonus->Set(bonus->bonusId);
}

void UIBuffsWindow::AddCategoryRow(const std::string& categoryName) {
    engine::GameObject* row =
        table && categoryPrefab ? categoryPrefab(table->gameObject()) : nullptr;
    if (!row) return;
    row->SetName("Category_" + categoryName);
    if (auto* header = row->GetComponent<UIBuffCategory>()) header->Set(categoryName);
    if (auto* widget = row->GetComponent<engine::widgets::Widget>())
        Utils::StretchWidget(widget, scrollView ? &scrollView->gameObject() : &gameObject(), 0, 0);
    table->Reposition();
}

void UIBuffsWindow::AddBonusRow(std::int32_t bonusId) {
    engine::GameObject* row = table && bonusPrefab ? bonusPrefab(table->gameObject()) : nullptr;
    if (!row) return;
    row->SetName(gameObject().name());
    if (auto* bonus = row->GetComponent<UIBuffBonus>()) {
        bonus->Set(bonusId);
        // Only rows recorded here are refreshed by `UpdateView`.
        buffBonuses.emplace_back(bonus);
    }
    // The offsets of 10 and -10 set bonus rows apart from the headers, which use 0 and 0.
    if (auto* widget = row->GetComponent<engine::widgets::Widget>())
        Utils::StretchWidget(widget, scrollView ? &scrollView->gameObject() : &gameObject(), 10,
                             -10);
    table->Reposition();
}

}  // namespace zolt
