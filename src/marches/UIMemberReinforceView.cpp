/*
 * Turns the alliance's member list into rows grouped by rank. Enabling subscribes to the member
 * update and then requests the members; an update that arrives while the object is active restarts
 * a single routine, which clears the grid, waits for the frame's end, sorts its own copy of the
 * list and adds the rows. The built rows are also kept by user id, so that one can be dimmed later
 * without a rebuild, and that map is cleared together with the grid.
 */
#include "marches/UIMemberReinforceView.h"

#include "alliance/AllianceMember.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "marches/UIReinforceStatusModal.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"

#include <string>
#include <utility>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr float kDimmedAlpha = 0.3f;

// The rank indexes the table directly, from 0. A rank past its end gives an empty name, so the
// header text then stops after the dash.
std::string RankName(std::uint32_t rank) {
    const auto& names = Game::Instance().RankNames;
    return rank < names.size() ? names[rank] : std::string();
}

}  // namespace

void UIMemberReinforceView::OnEnable() {
    if (viewTitle) viewTitle->SetText(ScriptLocalization::ReinforceWindowTitle());
    CleanView();
    // Subscribed before the request, so an answer delivered during the call itself is not missed.
    GameManager::UpdateAllianceMembers.Add(this, &UIMemberReinforceView::UpdateDisplay);
    if (GameManager* hub = GameManager::Instance()) hub->GetAllianceMembers();
}

void UIMemberReinforceView::OnDisable() {
    GameManager::UpdateAllianceMembers.Remove(this, &UIMemberReinforceView::UpdateDisplay);
    if (!GameManager::isShuttingDown) CleanView();
}

void UIMemberReinforceView::CleanView() {
    memberListDictionary.clear();
    if (!grid) return;
    // The children are gathered before the first is destroyed, so the index loop does not depend
    // on when Destroy takes a child out of its parent.
    std::vector<engine::GameObject*> rows;
    for (std::size_t i = 0; i < grid->gameObject().childCount(); ++i)
        rows.push_back(grid->gameObject().GetChild(i));
    for (engine::GameObject* row : rows) engine::Object::Destroy(row);
}

engine::GameObject* UIMemberReinforceView::AddRow(const engine::ObjectTemplate& prefab) {
    return Utils::AddStretchedRow(prefab, grid ? &grid->gameObject() : nullptr,
                                  scrollView ? &scrollView->gameObject() : nullptr);
}

void UIMemberReinforceView::UpdateDisplay(const std::vector<AllianceMember>& list) {
    if (!gameObject().activeInHierarchy()) return;
    // Two updates in one frame would otherwise leave two routines waiting, both past their
    // clearing step, and each would add a full set of rows.
    if (IsRoutineRunning(display_)) StopRoutine(display_);
    display_ = StartRoutine(IUpdateDisplay(list));
}

// The list is taken by value because the routine suspends, and the caller's vector may be gone
// when it resumes.
engine::Routine UIMemberReinforceView::IUpdateDisplay(std::vector<AllianceMember> list) {
    CleanView();
    co_await engine::EndOfFrame();
    if (scrollView) scrollView->ResetPosition();

    AllianceMember::SortByRankThenValue(list);

    // With the hook unset this returns an empty set of widgets, which is why each widget is tested
    // before use below.
    const auto set = [](engine::GameObject& row, const AllianceMember* member,
                        const std::string& name, const std::string& value, std::int32_t number) {
        return MarchHooks::SetMemberStatsItem
                   ? MarchHooks::SetMemberStatsItem(row, member, name, value, number, "", "", false)
                   : MarchHooks::MemberStatsRow{};
    };
    // n numbers headers and members together, m the members alone. Two members of rank 5 and one
    // of rank 4 give the prefixes 1 (header), 2, 3, 4 (header), 5, while m runs 1, 2, 3.
    int n = 1;
    int m = 1;
    const AllianceMember* previous = nullptr;
    for (const AllianceMember& member : list) {
        // A header is added wherever the rank changes from the previous member, so the list must
        // already be sorted by rank or headers would repeat.
        if (!previous || previous->Rank != member.Rank) {
            if (engine::GameObject* header = AddRow(headerPrefab)) {
                header->SetName(std::to_string(n) + ". " + header->name());
                const std::string text = ScriptLocalization::Rank() + " " +
                                         std::to_string(member.Rank) + " - " +
                                         RankName(member.Rank);
                const MarchHooks::MemberStatsRow widgets = set(*header, nullptr, text, "", 0);
                if (widgets.button) widgets.button->gameObject().SetActive(false);
            }
            ++n;
        }
        previous = &member;
        if (engine::GameObject* row = AddRow(rowPrefab)) {
            row->SetName(std::to_string(n) + ". " + row->name());
            const MarchHooks::MemberStatsRow widgets =
                set(*row, &member, member.Name, Utils::FormatNumber(member.Value), m);
            if (widgets.buttonLabel)
                widgets.buttonLabel->SetText(ScriptLocalization::SendReinforcements());
            if (widgets.button) {
                // The handler outlives this routine: it holds a Ref to the view, tested on click,
                // and a copy of the member, since the list ends with the routine.
                const engine::Ref<UIMemberReinforceView> self(this);
                widgets.button->onClick.Clear();
                widgets.button->onClick.Add([self, member] {
                    if (self) self->ReinforceMember(member);
                });
            }
            if (member.IsHighlighted) {
                if (widgets.backgroundSprite) widgets.backgroundSprite->SetColor(highlightColor);
                if (widgets.button) widgets.button->gameObject().SetActive(false);
            }
            // Set after the highlight because highlightColor brings its own alpha of 1. The first
            // row gets 0.2, the second 0.1, and so on in turn.
            if (widgets.backgroundSprite) widgets.backgroundSprite->SetAlpha(m % 2 == 1 ? 0.2f : 0.1f);
            memberListDictionary[member.UserId] = Row{engine::Ref<engine::GameObject>(row), widgets};
        }
        ++n;
        ++m;
    }
    if (grid) grid->Reposition();
}

void UIMemberReinforceView::ReinforceMember(const AllianceMember& member) {
    const GameManager* hub = GameManager::Instance();
    if (UIReinforceStatusModal* modal =
            hub && hub->uiModals ? hub->uiModals->reinforceStatusModal.get() : nullptr)
        modal->ShowReinforceModal(member.Coordinates);
}

// The row stays in the list, dimmed and with its button disabled, until the next rebuild makes it
// afresh. An id with no row is ignored.
void UIMemberReinforceView::RemoveUserFromView(std::int32_t userId) {
    const auto found = memberListDictionary.find(userId);
    if (found == memberListDictionary.end() || !found->second.object) return;
    if (auto* widget = found->second.object->GetComponent<w::Widget>()) widget->SetAlpha(kDimmedAlpha);
    if (found->second.widgets.button) found->second.widgets.button->SetIsEnabled(false);
}

}  // namespace zolt
