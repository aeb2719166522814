/*
 * Lists the alliance members other than the player, each with a button that opens the
 * send-resources window for that member. Enabling subscribes to the member update before
 * requesting the members; each answer that arrives while the object is active starts a routine
 * that waits for the frame's end and then fills the grid in sorted order. Disabling unsubscribes,
 * so later answers no longer reach the view.
 */
#include "marches/UIMembersViewMarketplace.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "marches/MarchHooks.h"
#include "marches/UISendResources.h"
#include "ui/UIScripts.h"

#include <string>

namespace zolt {

namespace {

constexpr float kOddRowAlpha = 0.2f;
constexpr float kEvenRowAlpha = 0.1f;

}  // namespace

// Sorts a filtered copy and leaves the caller's list as it was. With no user loaded, nobody is
// filtered out.
std::vector<AllianceMember> UIMembersViewMarketplace::Ordered(
    const std::vector<AllianceMember>& members) {
    const User* user = Game::Instance().User.get();
    std::vector<AllianceMember> ordered;
    for (const AllianceMember& m : members)
        if (!user || m.UserId != user->Id()) ordered.push_back(m);
    AllianceMember::SortByRankThenValue(ordered);
    return ordered;
}

void UIMembersViewMarketplace::ShowSendResourcesWindow(const AllianceMember& allianceMember) {
    GameManager* hub = GameManager::Instance();
    UISendResources* window =
        hub && hub->uiScripts ? hub->uiScripts->uiSendResources.get() : nullptr;
    if (window) window->SetMarch(allianceMember);
}

void UIMembersViewMarketplace::OnEnable() {
    RemoveRows();
    GameManager::UpdateAllianceMembers.Add(this, &UIMembersViewMarketplace::OnMembers);
    if (GameManager* hub = GameManager::Instance()) hub->GetAllianceMembers();
    if (auto* view = scrollView.get()) view->ResetPosition();
}

void UIMembersViewMarketplace::OnDisable() {
    GameManager::UpdateAllianceMembers.Remove(this, &UIMembersViewMarketplace::OnMembers);
    if (!GameManager::isShuttingDown) RemoveRows();
}

void UIMembersViewMarketplace::OnMembers(const std::vector<AllianceMember>& members) {
    if (!gameObject().activeInHierarchy()) return;
    // A routine still waiting for the frame's end is dropped, so of two answers in one frame only
    // the later one is listed.
    if (IsRoutineRunning(list_)) StopRoutine(list_);
    list_ = StartRoutine(IShowMembers(members));
}

void UIMembersViewMarketplace::RemoveRows() {
    if (!grid) return;
    // Pointers are collected first so that destroying rows cannot shift the indexes being walked.
    std::vector<engine::GameObject*> rows;
    for (std::size_t i = 0; i < grid->gameObject().childCount(); ++i)
        rows.push_back(grid->gameObject().GetChild(i));
    for (engine::GameObject* row : rows) engine::Object::Destroy(row);
}

// Holds its own copy of the members, because the reference given to OnMembers need not last until
// the frame's end.
engine::Routine UIMembersViewMarketplace::IShowMembers(std::vector<AllianceMember> members) {
    co_await engine::EndOfFrame();
    if (auto* view = scrollView.get()) view->ResetPosition();
    // Both hooks are needed, one to make a row and one to fill it; without either, no rows are
    // added.
    if (!grid || !MarchHooks::MakeMemberStatsRow || !MarchHooks::SetMemberStatsItem) co_return;
    std::size_t index = 0;
    for (const AllianceMember& member : Ordered(members)) {
        engine::GameObject* row = MarchHooks::MakeMemberStatsRow(grid->gameObject(), false);
        if (!row) continue;
        row->SetName(member.Name);
        const MarchHooks::MemberStatsRow made = MarchHooks::SetMemberStatsItem(
            *row, &member, member.Name, Utils::FormatNumber(member.Value),
            static_cast<std::int32_t>(member.Rank), {}, member.AllianceStatus, false);
        if (made.button) {
            made.button->onClick.Clear();
            // The member is captured by copy, as the sorted list lives only as long as the loop.
            // The window function is static, so the handler needs no hold on the view.
            made.button->onClick.Add([member] { ShowSendResourcesWindow(member); });
        }
        // index starts at 0 and advances only for rows really made, so the stripes alternate even
        // if one fails: 0.1 for the first row, 0.2 for the second.
        if (made.backgroundSprite)
            made.backgroundSprite->SetAlpha(index % 2 == 1 ? kOddRowAlpha : kEvenRowAlpha);
        ++index;
    }
    grid->Reposition();
}

}  // namespace zolt
