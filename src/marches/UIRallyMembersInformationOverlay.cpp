/*
 * Builds the list of rally members for one report and shows it on the panel. Both Display methods
 * follow the same order: clear the old entries, copy the members in, list them, then show. The
 * isBattleReport flag set on the way decides whether ListEntries goes on to the defenders. The
 * table is laid out by a delayed routine, started from OnEnable or, when the overlay is already on
 * screen, from Show.
 */
#include "marches/UIRallyMembersInformationOverlay.h"

#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "marches/UIRallyMemberTroopDetails.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace {

// Stretches the widget across the target's width: left edge at 0, right edge at 1, no offset. A
// null widget or target leaves it as it was.
void AnchorTo(engine::widgets::Widget* widget, engine::GameObject* target) {
    if (!widget || !target) return;
    widget->leftAnchor.Set(target, 0, 0);
    widget->rightAnchor.Set(target, 1, 0);
    widget->UpdateAnchors();
}

}  // namespace

void UIRallyMembersInformationOverlay::DisplayRallyDetails(const RallyMemberReports& attackers,
                                                           const RallyMemberReports& defenders) {
    Clear();
    isBattleReport = true;
    attackerMembers = attackers;
    defenderMembers = defenders;
    ListEntries();
    Show();
}

void UIRallyMembersInformationOverlay::DisplayRallyFortDetails(const RallyMemberReports& attackers) {
    Clear();
    isBattleReport = false;
    attackerMembers = attackers;
    // The defenders are emptied too, so that none from an earlier battle report stay behind.
    defenderMembers = RallyMemberReports();
    ListEntries();
    Show();
}

void UIRallyMembersInformationOverlay::Show() {
    // By now the entries are already in the table; without a panel they stay there until the next
    // Clear.
    if (!panel) {
        engine::Log::Warning("UIRallyMembersInformationOverlay: no panel; the members stay hidden");
        return;
    }
    if (isActiveAndEnabled()) StartRoutine(IRepositionTable());  // shown already: no OnEnable
    UIWindow::Show(panel.get(), false);
}

void UIRallyMembersInformationOverlay::Clear() {
    if (!table) return;
    engine::GameObject& entries = table->gameObject();
    // The index runs upwards against a live count, so the loop counts on Destroy not shrinking the
    // child list at once.
    for (std::size_t i = 0; i < entries.childCount(); ++i)
        if (engine::GameObject* entry = entries.GetChild(i)) engine::Object::Destroy(entry);
}

void UIRallyMembersInformationOverlay::ListEntries() {
    AddHeader(attackerHeader);
    AddMembers(attackerMembers);
    if (!isBattleReport) return;
    AddHeader(defenderHeader);
    AddMembers(defenderMembers);
}

void UIRallyMembersInformationOverlay::AddHeader(const engine::ObjectTemplate& header) {
    if (!table || !header) return;
    engine::GameObject* entry = header(table->gameObject());
    if (!entry) return;
    AnchorTo(entry->GetComponent<engine::widgets::Widget>(),
             scrollView ? &scrollView->gameObject() : nullptr);
}

void UIRallyMembersInformationOverlay::AddMembers(const RallyMemberReports& members) {
    if (!table || !rallyMemberDetails) return;
    for (const RallyMemberReport& member : members) {
        engine::GameObject* entry = rallyMemberDetails(table->gameObject());
        if (!entry) continue;
        auto* block = entry->GetComponent<UIRallyMemberTroopDetails>();
        if (!block) continue;
        // The guide is anchored before Set, because Set anchors the block's troop lines to that
        // guide.
        if (block->anchorGuide)
            AnchorTo(block->anchorGuide.get(), scrollView ? &scrollView->gameObject() : nullptr);
        block->Set(member);
    }
}

void UIRallyMembersInformationOverlay::OnEnable() { StartRoutine(IRepositionTable()); }

// Only the entries go; the copied member tables stay until the next Display call replaces them.
void UIRallyMembersInformationOverlay::OnDisable() {
    Clear();
    if (scrollView) scrollView->ResetPosition();
}

engine::Routine UIRallyMembersInformationOverlay::IRepositionTable() {
    // The hook may be unset, so it is tested before it is called; unset means the ordinary
    // end-of-frame wait.
    if (HubHooks::IsRightToLeft && HubHooks::IsRightToLeft())
        co_await engine::Seconds(kRightToLeftDelay);
    else
        co_await engine::EndOfFrame();
    if (table) table->Reposition();
}

}  // namespace zolt
