/*
 * Writes one rally's texts into a list row and runs its countdown. Set and OnEnable may come in
 * either order: enabling without a rally starts nothing, and Set on an active row starts the timer
 * itself. Each tick recomputes the time from the server clock instead of counting down a stored
 * value, so a late tick causes no drift.
 */
#include "marches/UIRallyListing.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "marches/Rally.h"
#include "marches/RallyProgress.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

constexpr const char* kRallyTimer = "UpdateRallyTimer";

std::string Escaped(std::string_view text) { return engine::widgets::EscapeSymbols(text); }

}  // namespace

void UIRallyListing::Set(std::shared_ptr<Rally> rally) {
    currentRally = std::move(rally);
    if (!currentRally) return;
    const Rally& r = *currentRally;
    if (rallyOwner)
        rallyOwner->SetText("<" + (r.Owner ? Escaped(r.Owner->AllianceAcronym) : std::string()) +
                            ">" + (r.Owner ? Escaped(r.Owner->Name) : std::string()));
    if (rallyTarget && r.Target) {
        const RallyTarget& target = *r.Target;
        switch (target.Type) {
            case ReportTargetType::Wonder:
                rallyTarget->SetText(ScriptLocalization::WonderName());
                break;
            // The fort's name depends on the running event and is put into the translated text
            // first, then the level.
            case ReportTargetType::Fort: {
                const GameManager* hub = GameManager::Instance();
                const SpecialEventType season =
                    hub ? hub->SpecialEventType() : SpecialEventType::None;
                std::string text = ScriptLocalization::Replace(
                    ScriptLocalization::FortLevelTitlePopUp(), "{FORT}",
                    SpecialEventHandler::GetMonsterFortName(season, false));
                rallyTarget->SetText(ScriptLocalization::Replace(std::move(text), "{LEVEL}",
                                                                 std::to_string(target.TargetLevel)));
                break;
            }
            case ReportTargetType::Player:
                rallyTarget->SetText(
                    (target.AllianceAcronym.empty() ? std::string()
                                                    : "<" + Escaped(target.AllianceAcronym) + ">") +
                    Escaped(target.Name));
                break;
            case ReportTargetType::Gathering:
                break;  // the label keeps its text
        }
    }
    if (ralliedTroops)
        ralliedTroops->SetText("Rallied Troops: " + Utils::FormatNumber(r.TroopsRallied) + " / " +
                               Utils::FormatNumber(r.TroopCapacity));
    // A row enabled before it had a rally has no timer yet, so OnEnable is run again here.
    // Cancelling first keeps a second Set from leaving two timers.
    if (isActiveAndEnabled()) {
        CancelInvoke(kRallyTimer);
        OnEnable();
    }
}

bool UIRallyListing::IsCounting() const { return IsInvoking(kRallyTimer); }

void UIRallyListing::OnEnable() {
    if (!currentRally) return;
    // The timer is started before the direct call, which gives the first update at once. If the
    // start has already passed, that call cancels the timer; in the reverse order it would go on
    // ticking.
    InvokeRepeating(std::string(kRallyTimer), [this] { UpdateRallyTimer(); }, 1, 1);
    UpdateRallyTimer();
}

void UIRallyListing::OnDisable() { CancelInvoke(kRallyTimer); }

void UIRallyListing::UpdateRallyTimer() {
    if (!currentRally) return;
    currentTime = Utils::ServerNow();
    // With the start at 12:05:00 and the server at 12:03:30 this is 90,000 ms; after the start it
    // is negative.
    rallyExpireTime = std::chrono::duration_cast<std::chrono::milliseconds>(
        currentRally->StartTime - currentTime);
    // Past the start the look stays as set once.
    if (RallyProgress::Show(*currentRally, currentTime, rallyProgressBar.get(),
                            rallyProgressBarLabel.get()))
        CancelInvoke(kRallyTimer);
}

}  // namespace zolt
