/*
 * Draws the alliance members as a power ranking and rebuilds it from scratch for each list the hub
 * publishes. OnEnable subscribes UpdateDisplay and then asks for the members. Each answer is
 * sorted, then added through AddRow as a header followed by numbered rows. OnDisable unsubscribes,
 * and outside shutdown it also empties the grid.
 */
#include "alliance/UIMembersStats.h"

#include "alliance/AllianceMember.h"
#include "alliance/UIMemberStatsItem.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr engine::Color kOwnRowColor{0, 1, 0, 1};

}  // namespace

void UIMembersStats::OnEnable() {
    if (viewTitle) viewTitle->SetText(ScriptLocalization::MembersStats());
    GameManager::UpdateAllianceMembers.Add(this, &UIMembersStats::UpdateDisplay);
    if (GameManager* hub = GameManager::Instance()) hub->GetAllianceMembers();
}

void UIMembersStats::OnDisable() {
    GameManager::UpdateAllianceMembers.Remove(this, &UIMembersStats::UpdateDisplay);
    if (!GameManager::isShuttingDown && grid) Utils::ClearChildren(&grid->gameObject());
}

engine::GameObject* UIMembersStats::AddRow(const engine::ObjectTemplate& rowTemplate) {
    return Utils::AddStretchedRow(rowTemplate, grid ? &grid->gameObject() : nullptr,
                                  scrollView ? &scrollView->gameObject() : nullptr);
}

void UIMembersStats::UpdateDisplay(const std::vector<AllianceMember>& list) {
    // A second list while open replaces the first rather than adding a second set below it.
    if (grid) Utils::ClearChildren(&grid->gameObject());
    // Sorted as a copy, because the list belongs to the event and is const here.
    std::vector<AllianceMember> sorted = list;
    // Highest first, with ties kept in the order received: values 50, 80, 50 come out as 80 and
    // then the two 50s, numbered 1, 2, 3.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.Value > b.Value; });
    if (engine::GameObject* header = AddRow(headerTemplate))
        if (auto* item = header->GetComponent<UIMemberStatsItem>())
            item->Set(nullptr, ScriptLocalization::Power(), "", 0, "", "", false);
    int p = 1;
    for (const AllianceMember& member : sorted) {
        engine::GameObject* row = AddRow(rowTemplate);
        auto* item = row ? row->GetComponent<UIMemberStatsItem>() : nullptr;
        // Skipped before p advances, so a row that could not be made leaves no gap in the
        // numbering.
        if (!item) continue;
        item->Set(&member, member.Name, Utils::FormatNumber(member.Value), p, "",
                  member.AllianceStatus, false);
        if (item->backgroundSprite) {
            // Colour before alpha: the own-row colour carries an alpha of 1, which would otherwise
            // replace the stripe's. Rows 1 and 3 get 0.2, row 2 gets 0.1.
            if (member.IsHighlighted) item->backgroundSprite->SetColor(kOwnRowColor);
            item->backgroundSprite->SetAlpha(p % 2 == 1 ? 0.2f : 0.1f);
        }
        ++p;
    }
    // The rows are laid out before the scroll position is reset.
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

}  // namespace zolt
