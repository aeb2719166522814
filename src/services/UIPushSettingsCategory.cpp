/*
 * Keeps one category's items and turns them into rows under its grid on demand. `Set` only stores
 * the items and shows the title; `AddItems` makes the rows and `ClearItems` destroys them, so the
 * items outlast a collapse. Both keep `FirstRow` and `LastRow` in step with the grid, and the
 * settings view reads `LastRow` to place the section's bottom edge.
 */
#include "services/UIPushSettingsCategory.h"

#include "engine/widgets/Widget.h"
#include "services/PushSettingsItem.h"
#include "services/UIPushSettingsItem.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt {

void UIPushSettingsCategory::Set(std::vector<std::shared_ptr<PushSettingsItem>> categoryItems,
                                 const std::string& title) {
    items = std::move(categoryItems);
    if (titleLabel) titleLabel->SetText(title);
}

void UIPushSettingsCategory::AddItems() {
    if (!grid || !rowTemplate) return;
    FirstRow = nullptr;
    LastRow = nullptr;
    for (const auto& item : items) {
        if (!item) continue;
        engine::GameObject* row = rowTemplate(grid->gameObject());
        auto* view = row ? row->GetComponent<UIPushSettingsItem>() : nullptr;
        if (!view) continue;
        view->Set(item, ScriptLocalization::Translate("PushTitle" + std::to_string(item->ItemId)),
                  {});
        // Relative 0 and 1 are the scroll view's left and right edges, so the row spans its full
        // width.
        if (auto* widget = row->GetComponent<engine::widgets::Widget>(); widget && scrollView) {
            widget->leftAnchor.Set(scrollView.get(), 0, 0);
            widget->rightAnchor.Set(scrollView.get(), 1, 0);
            widget->UpdateAnchors();
        }
        if (!FirstRow) FirstRow = row;
        LastRow = row;
    }
    grid->Reposition();
}

void UIPushSettingsCategory::ClearItems() {
    if (!grid) return;
    engine::GameObject& rows = grid->gameObject();
    for (std::size_t i = 0; i < rows.childCount(); ++i) engine::Object::Destroy(rows.GetChild(i));
    FirstRow = nullptr;
    LastRow = nullptr;
    grid->Reposition();
}

}  // namespace zolt
