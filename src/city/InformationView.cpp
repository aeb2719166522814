/*
 * Fills one information table. A caller picks a heading layout with one of the SetupTableView
 * overloads, adds rows from templates and then repositions the grid, since AddRow does not do so
 * itself. EmptyList removes the old rows before a table is filled again. Missing scene references
 * are skipped, so an incomplete table shows less instead of failing.
 */
#include "city/InformationView.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/UIDetailRow.h"

#include <cstddef>

namespace zolt {

namespace {

namespace w = engine::widgets;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The row's top stays where the grid puts it; its sides follow the grid and its bottom the
// first value label, so a row of several lines grows downward.
void LayOut(engine::GameObject& row, const w::Grid& grid, const UIDetailRow& detail,
            int bottomOffset) {
    auto* widget = row.GetComponent<w::Widget>();
    if (!widget) return;
    widget->SetPivot(w::Pivot::Top);
    widget->leftAnchor.Set(&grid.gameObject(), 0, 0);
    widget->rightAnchor.Set(&grid.gameObject(), 1, 0);
    // Without a first value label the bottom anchor is left as the template has it, and the row
    // does not grow with its text.
    if (!detail.rightValues.empty() && detail.rightValues.front())
        widget->bottomAnchor.Set(&detail.rightValues.front()->gameObject(), 0, bottomOffset);
    widget->UpdateAnchors();
}

void Shade(const UIDetailRow& detail, int rowNumber) {
    // Row 2 gets alpha 0.6 and row 3 gets 0. The unshaded case is written too, so the template's
    // own alpha does not show through.
    if (detail.background) detail.background->SetAlpha(rowNumber % 2 == 0 ? 0.6f : 0.0f);
}

}  // namespace

void InformationView::EmptyList() {
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

void InformationView::SwitchActive(bool active) { SetShown(parent, active); }

void InformationView::SetupTableView(const std::string& singleHeader) {
    SetShown(multipleHeadingsParent, false);
    SetShown(singleHeadingsParent, true);
    if (singleColumnHeading) singleColumnHeading->SetText(singleHeader);
}

// The count of headers sets the column width, while the count of heading labels limits how many
// can appear.
void InformationView::SetupTableView(const std::vector<std::string>& headers) {
    SetShown(singleHeadingsParent, false);
    SetShown(multipleHeadingsParent, true);
    const std::size_t n = headers.size();
    for (std::size_t i = 0; i < columnHeadings.size(); ++i) {
        w::Label* heading = columnHeadings[i].get();
        if (!heading) continue;
        // Hides labels left over from an earlier table with more columns.
        if (i >= n) {
            heading->gameObject().SetActive(false);
            continue;
        }
        heading->SetText(headers[i]);
        // With three headers, heading 1 spans from 1/3 to 2/3 of the width. The division is sound
        // because i < n means n is at least 1 here.
        const float share = 1.0f / static_cast<float>(n);
        heading->leftAnchor.Set(multipleHeadingsParent.get(), share * static_cast<float>(i), 0);
        heading->rightAnchor.Set(multipleHeadingsParent.get(), share * static_cast<float>(i + 1), 0);
        heading->UpdateAnchors();
        heading->gameObject().SetActive(true);
        if (i == 0) heading->SetAlignment(n == 1 ? w::Alignment::Left : w::Alignment::Center);
    }
    // Five headers on four labels show the first four, each a fifth wide, and leave the last fifth
    // empty.
    if (n > columnHeadings.size())
        engine::Log::Warning("InformationView: {} headings asked, {} in the table", n,
                             columnHeadings.size());
}

void InformationView::AddRow(int buildingLevel, int rowNumber,
                             const std::vector<std::string>& rightValues) {
    // The level column counts as one value, so three values use the four-value row. Any size other
    // than 2, 3 or 4 falls to the two-value row, and the loop below drops values that have no
    // label.
    const engine::ObjectTemplate& prefab = rightValues.size() == 4   ? fiveValuesRowPrefab
                                           : rightValues.size() == 3 ? fourValuesRowPrefab
                                           : rightValues.size() == 2 ? threeValuesRowPrefab
                                                                     : twoValuesRowPrefab;
    if (!grid || !prefab) return;
    engine::GameObject* row = prefab(grid->gameObject());
    auto* detail = row ? row->GetComponent<UIDetailRow>() : nullptr;
    if (!detail) return;
    for (std::size_t i = 0; i < rightValues.size() && i < detail->rightValues.size(); ++i)
        if (detail->rightValues[i]) detail->rightValues[i]->SetText(rightValues[i]);
    if (detail->leftValue) detail->leftValue->SetText(std::to_string(rowNumber));
    // Done after the texts are set, because the row's bottom hangs on the first value label, whose
    // height depends on its text.
    LayOut(*row, *grid, *detail, -5);
    Shade(*detail, rowNumber);
    // Must follow Shade, which would otherwise replace the highlight's alpha: at level 4, row 4
    // goes from 0.6 to green at 0.7.
    if (rowNumber == buildingLevel && detail->background) detail->background->SetColor(kHighlight);
    if (rowNumber == Game::constructionMaxLevel && detail->separator)
        detail->separator->SetAlpha(0);
}

void InformationView::AddRow(int rowNumber, const std::string& name, const std::string& value) {
    if (!grid || !largeTwoValuesRowPrefab) return;
    engine::GameObject* row = largeTwoValuesRowPrefab(grid->gameObject());
    auto* detail = row ? row->GetComponent<UIDetailRow>() : nullptr;
    if (!detail) return;
    if (!detail->rightValues.empty() && detail->rightValues.front())
        detail->rightValues.front()->SetText(value);
    if (detail->leftValue) detail->leftValue->SetText(name);
    LayOut(*row, *grid, *detail, -10);
    Shade(*detail, rowNumber);
}

void InformationView::Refresh() {
    if (grid) grid->Reposition();
}

engine::Routine InformationView::RefreshDelay() {
    // Waiting lets the frame's other changes to the rows finish before the grid places them.
    co_await engine::EndOfFrame();
    Refresh();
}

}  // namespace zolt
