/*
 * Groups the push items by category into collapsible sections and reports the changed ones when
 * the window closes. `OnEnable` starts `Display`, which builds the sections and gives each header
 * two callbacks: `onApply` fills or empties the section's rows, `callback` refreshes the anchors
 * of the whole list. The rows edit the shared item objects directly, so `OnDisable` needs only to
 * look through `items` for the modified ones.
 */
#include "services/UIPushSettingsView.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/widgets/Widget.h"
#include "services/CollapsableGridHeader.h"
#include "services/PushSettingsItem.h"
#include "services/UIPushSettingsCategory.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zolt {

namespace {

engine::widgets::Widget* WidgetOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::widgets::Widget>() : nullptr;
}

// The section's bottom edge on its rows: the last row's bottom when expanded, else the grid.
void AnchorBottom(engine::GameObject& section, const UIPushSettingsCategory& category,
                  bool collapsed) {
    engine::widgets::Widget* widget = WidgetOf(&section);
    if (!widget) return;
    // An expanded section without rows also falls back to the grid, since `LastRow` is then null.
    if (collapsed || !category.LastRow) {
        if (category.grid) widget->bottomAnchor.Set(&category.grid->gameObject(), 1, 0);
    } else {
        widget->bottomAnchor.Set(category.LastRow.get(), 0, 0);
    }
    widget->UpdateAnchors();
}

}  // namespace

void UIPushSettingsView::OnEnable() {
    if (titleLabel) titleLabel->SetText(ScriptLocalization::PushSettingsTitle());
    StartRoutine(Display(Game::Instance().PushSettings));
}

// The list is taken by value because this is a coroutine: it lives in the routine's own frame
// across the wait, whatever happens to the caller's vector.
engine::Routine UIPushSettingsView::Display(std::vector<std::shared_ptr<PushSettingsItem>> shown) {
    RemoveSections();
    items = std::move(shown);
    shownItems_ = true;
    std::vector<std::uint32_t> categories;
    // The linear search keeps the order of first occurrence: items of categories 2, 1, 2 give the
    // list 2, 1, and the first and third item share a section.
    for (const auto& item : items)
        if (item &&
            std::find(categories.begin(), categories.end(), item->CategoryId) == categories.end())
            categories.push_back(item->CategoryId);
    engine::GameObject* scroll = scrollView ? &scrollView->gameObject() : nullptr;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (!table || !sectionTemplate) break;
        engine::GameObject* section = sectionTemplate(table->gameObject());
        auto* header = section ? section->GetComponent<CollapsableGridHeader>() : nullptr;
        auto* category = section ? section->GetComponent<UIPushSettingsCategory>() : nullptr;
        if (!header || !category) {
            if (section) engine::Object::Destroy(section);
            continue;
        }
        engine::widgets::Widget* widget = WidgetOf(section);
        if (widget && scroll) {
            widget->leftAnchor.Set(scroll, 0, 0);
            widget->rightAnchor.Set(scroll, 1, 0);
        }
        const engine::Ref<UIPushSettingsView> self(this);
        header->callback = [self] {
            if (self) self->RefreshAnchors();
        };
        // `sections` does not hold this section yet, so `back()` is the one before it. Relative 0
        // is that section's bottom edge and the gap of -10 puts this top 10 units under it.
        if (i == 0)
            header->IsCollapsed = false;
        else if (widget && !sections.empty())
            widget->topAnchor.Set(sections.back().get(), 0, kSectionGap);
        std::vector<std::shared_ptr<PushSettingsItem>> own;
        for (const auto& item : items)
            if (item && item->CategoryId == categories[i]) own.push_back(item);
        category->scrollView = scroll;
        category->Set(std::move(own), ScriptLocalization::Translate("PushCategoryTitle" +
                                                                    std::to_string(categories[i])));
        const engine::Ref<engine::GameObject> held(section);
        const engine::Ref<UIPushSettingsCategory> heldCategory(category);
        // The rows are made or removed before the bottom is anchored, because `AnchorBottom` reads
        // the `LastRow` that those calls set or clear. The references are tested at each call,
        // since the section can be destroyed while the callback is still held.
        header->onApply = [held, heldCategory](bool collapsed) {
            if (!held || !heldCategory) return;
            if (collapsed)
                heldCategory->ClearItems();
            else
                heldCategory->AddItems();
            AnchorBottom(*held, *heldCategory, collapsed);
        };
        sections.push_back(section);
        header->SetCollapsedState();
    }
    co_await engine::EndOfFrame();
    if (scrollView) {
        scrollView->SetDragAmount(0, 0, false);
        scrollView->UpdatePosition();
        scrollView->ResetPosition();
    }
}

// One section that is still expanded is enough to leave the table and the scroll position alone; a
// section without a header counts as collapsed.
void UIPushSettingsView::RefreshAnchors() {
    bool allCollapsed = true;
    for (const auto& section : sections) {
        if (!section) continue;
        if (engine::widgets::Widget* widget = WidgetOf(section.get())) widget->UpdateAnchors();
        if (auto* header = section->GetComponent<CollapsableGridHeader>();
            header && !header->IsCollapsed)
            allCollapsed = false;
    }
    if (!allCollapsed) return;
    if (table) table->Reposition();
    if (scrollView) {
        scrollView->UpdatePosition();
        scrollView->ResetPosition();
    }
}

// Leaves `items` untouched, so `OnDisable` can remove the sections first and still find the
// modified items afterwards.
void UIPushSettingsView::RemoveSections() {
    for (const auto& section : sections)
        if (section) engine::Object::Destroy(section.get());
    sections.clear();
    if (table) {
        engine::GameObject& holder = table->gameObject();
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            engine::Object::Destroy(holder.GetChild(i));
    }
}

void UIPushSettingsView::OnDisable() {
    if (GameManager::isShuttingDown) return;
    RemoveSections();
    if (!shownItems_) return;
    std::vector<std::shared_ptr<PushSettingsItem>> modified;
    for (const auto& item : items)
        if (item && item->Modified) modified.push_back(item);
    if (GameManager* hub = GameManager::Instance()) hub->ChangePushNotificationSettings(modified);
}

}  // namespace zolt
