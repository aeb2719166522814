/*
 * Fills the members view with one header per rank and one row per member, rebuilt from scratch for
 * each list that arrives. `OnEnable` subscribes and sends the request, `UpdateDisplay` receives a
 * list and hands it to the routine `IUpdateDisplay`, which sorts it and adds the rows. `display_`
 * holds that routine, so that a newer list replaces a rebuild still waiting.
 * `memberListDictionary` maps user ids to the rows on show, is emptied together with the grid, and
 * lets `RemoveUserFromView` find a row without a rebuild.
 */
#include "alliance/UIMembersView.h"

#include "alliance/AllianceMember.h"
#include "alliance/UIAllianceRankDescription.h"
#include "alliance/UIMemberStatsItem.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <optional>
#include <utility>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr float kDimmedAlpha = 0.3f;
constexpr std::int32_t kManagerRank = 4;  // managers see when members were last online

// Every string occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so `to` may contain `from`: with ":" and ":[b]"
    // the text "Seen: today" becomes "Seen:[b] today" and the new colon is not matched again.
    // `from` must not be empty, as an empty string matches at every position and the loop would
    // not end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Without a user the rank is 0, which is below `kManagerRank`, so the view falls back to the plain
// member rows.
std::int32_t ViewerRank() {
    const auto& user = Game::Instance().User;
    return user ? user->AllianceRank() : 0;
}

}  // namespace

std::string UIMembersView::RankHeader(std::uint32_t rank) {
    const auto& names = Game::Instance().RankNames;
    std::string name;
    // The rank is used directly as the index and slot 0 is never read. A rank of 0, or one past
    // the end of the names, keeps an empty name, so the header still appears, ending in " - ".
    if (rank >= 1 && rank < names.size())
        name = names[rank];
    else
        engine::Log::Warning("members: rank {} has no name", rank);
    return ScriptLocalization::Rank() + " " + std::to_string(rank) + " - " + name;
}

void UIMembersView::OnEnable() {
    if (viewTitle) viewTitle->SetText(ScriptLocalization::Members());
    CleanView();
    // The handler is added before the request goes out, so it is in place whenever the answer is
    // announced. `OnDisable` removes the same pair of object and method.
    GameManager::UpdateAllianceMembers.Add(this, &UIMembersView::UpdateDisplay);
    if (GameManager* hub = GameManager::Instance()) hub->GetAllianceMembers();
}

void UIMembersView::OnDisable() {
    GameManager::UpdateAllianceMembers.Remove(this, &UIMembersView::UpdateDisplay);
    // During shutdown the rows and the map are left as they are; otherwise a hidden view keeps no
    // rows, and `OnEnable` starts again from an empty grid.
    if (!GameManager::isShuttingDown) CleanView();
}

void UIMembersView::CleanView() {
    // Map and grid are emptied together, since the map's entries refer to components on the rows
    // being cleared.
    memberListDictionary.clear();
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

engine::GameObject* UIMembersView::AddRow(const engine::ObjectTemplate& rowTemplate) {
    // Both the grid and the scroll view may be unset and are then passed as null. Callers check
    // the result before they use the row.
    return Utils::AddStretchedRow(rowTemplate, grid ? &grid->gameObject() : nullptr,
                                  scrollView ? &scrollView->gameObject() : nullptr);
}

std::string UIMembersView::FormatLastSeen(std::int32_t days) {
    // 0 and 1 days, and a negative number, read as today. The bold tag is put right behind the
    // term's colon, so the words after it are bold. From 2 days on the number itself is wrapped, 5
    // giving "[b]5[/b]" in place of {DAYS}.
    if (days < 2) return ReplaceAll(ScriptLocalization::LastSeeonOnlineToday(), ":", ":[b]");
    return ScriptLocalization::Replace(ScriptLocalization::LastSeenOnline(), "{DAYS}",
                                       "[b]" + std::to_string(days) + "[/b]");
}

void UIMembersView::UpdateDisplay(const std::vector<AllianceMember>& list) {
    // A list that arrives while the object is inactive is dropped; the next `OnEnable` asks for a
    // new one.
    if (!gameObject().activeInHierarchy()) return;
    // Two lists within one frame would otherwise leave two routines waiting, and both would add
    // their rows to the same grid.
    if (IsRoutineRunning(display_)) StopRoutine(display_);
    display_ = StartRoutine(IUpdateDisplay(list));
}

// The list is taken by value because the routine goes on after `UpdateDisplay` has returned, when
// the caller's vector may be gone. The copy can also be sorted in place.
engine::Routine UIMembersView::IUpdateDisplay(std::vector<AllianceMember> list) {
    CleanView();
    co_await engine::EndOfFrame();
    if (scrollView) scrollView->ResetPosition();

    // The loop below starts a header whenever the rank differs from the previous member's, so
    // members of one rank must stand together; unsorted, a rank would get several headers.
    AllianceMember::SortByRankThenValue(list);

    const bool lastSeen = ViewerRank() >= kManagerRank;
    const engine::Ref<UIMembersView> self(this);
    // `p` is the member's place across all ranks and `n` numbers the object names. For members of
    // ranks 5, 4 and 4 the headers are named 1 and 3 and the rows 2, 4 and 5, while `p` runs 1, 2,
    // 3.
    int p = 1;  // members only
    int n = 1;  // members and headers
    std::optional<std::uint32_t> currentRank;
    for (const AllianceMember& member : list) {
        // An empty optional differs from any value, so the first member gets a header even if its
        // rank is 0.
        if (currentRank != member.Rank) {
            if (engine::GameObject* header = AddRow(headerTemplate)) {
                header->SetName(std::to_string(n) + ". " + header->name());
                if (auto* item = header->GetComponent<UIMemberStatsItem>()) {
                    const auto rank = static_cast<std::int32_t>(member.Rank);
                    item->Set(nullptr, RankHeader(member.Rank), "", rank, "", "", true);
                    if (item->button) {
                        // Handlers already on the button are dropped, so a click on a header does
                        // nothing but open the privileges. The new handler outlives this routine,
                        // so it holds the view as a checked reference and the rank by value.
                        item->button->onClick.Clear();
                        item->button->onClick.Add([self, rank] {
                            if (self) self->ShowRankDescription(rank);
                        });
                    }
                }
            }
            currentRank = member.Rank;
            ++n;
        }
        engine::GameObject* row = AddRow(lastSeen ? lastSeenTemplate : memberTemplate);
        auto* item = row ? row->GetComponent<UIMemberStatsItem>() : nullptr;
        if (item) {
            row->SetName(std::to_string(n) + ". " + row->name());
            item->Set(&member, member.Name, Utils::FormatNumber(member.Value), p,
                      lastSeen ? FormatLastSeen(member.LastSeen) : std::string(),
                      member.AllianceStatus, true);
            if (item->buttonLabel) item->buttonLabel->SetText(ScriptLocalization::Manage());
            // The player's own row is recoloured and loses its manage button.
            if (member.IsHighlighted) {
                if (item->backgroundSprite) item->backgroundSprite->SetColor(highlightColor);
                if (item->button) item->button->gameObject().SetActive(false);
            }
            // The alpha comes after the highlight colour, whose default alpha of 1 would otherwise
            // override the striping. Odd places get 0.2 and even ones 0.1, counted by member, so
            // headers do not disturb the pattern.
            if (item->backgroundSprite) item->backgroundSprite->SetAlpha(p % 2 == 1 ? 0.2f : 0.1f);
            // If a user id occurs twice, both rows are shown but the map keeps the first.
            memberListDictionary.try_emplace(member.UserId, item);
        }
        ++p;
        ++n;
    }
    // The layout runs once, after the last row is in place.
    if (grid) grid->Reposition();
}

void UIMembersView::ShowRankDescription(std::int32_t rank) {
    const GameManager* hub = GameManager::Instance();
    UIWindows* windows = hub ? hub->uiWindows : nullptr;
    w::Panel* privileges = windows ? windows->allianceRankPrivileges.get() : nullptr;
    if (!privileges) return;
    // The description is set to the rank before the routine shows the window, so it opens on the
    // rank that was clicked.
    if (auto* description = privileges->gameObject().GetComponent<UIAllianceRankDescription>())
        description->Set(rank);
    StartRoutine(IShowRankDescription());
}

engine::Routine UIMembersView::IShowRankDescription() {
    const GameManager* hub = GameManager::Instance();
    UIWindows* windows = hub ? hub->uiWindows : nullptr;
    if (!windows) co_return;
    // Back from the privileges returns to the members window, whatever was current.
    UIWindow::SetActiveWindow(windows->allianceMembersViews.get());
    // The members window is made current a frame before the privileges are shown on top of it.
    co_await engine::EndOfFrame();
    UIWindow::Show(windows->allianceRankPrivileges.get(), true);
}

void UIMembersView::RemoveUserFromView(std::int32_t userId) {
    // `find` adds no entry for an unknown id, and a row that no longer exists is skipped. The
    // dimmed row stays in the map and in the grid until the next `CleanView`.
    const auto found = memberListDictionary.find(userId);
    if (found == memberListDictionary.end() || !found->second) return;
    UIMemberStatsItem& item = *found->second;
    if (auto* widget = item.gameObject().GetComponent<w::Widget>()) widget->SetAlpha(kDimmedAlpha);
    if (item.button) item.button->SetIsEnabled(false);
}

}  // namespace zolt
