/*
 * Draws the embassy panel from the game's stored record and sends the received troops home. Every
 * redraw goes through `SetActiveView`, which picks the view from the player's alliance and the
 * record; only when troops are present does it go on to rebuild the rows. Enabling the panel, a
 * reinforcement update and a successful send-home all lead there. The send-home runs as a routine
 * behind a confirmation dialog, so the panel may close or the record be replaced while it waits.
 */
#include "city/UIEmbassyWindow.h"

#include "city/CityDialogs.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/TroopTypes.h"
#include "city/UITroopReinforcementListing.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

// A tier or troop type named by a member: its decimal digits, up to 255.
std::optional<std::uint8_t> ByteName(std::string_view name) {
    // The whole name must be a number that fits: "12" gives 12, while "256" (out of range), "12a"
    // (characters left over) and an empty name give nothing.
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A label that is not set reads as "-", so `Text` still gives the row a line.
std::string LabelText(const engine::Ref<w::Label>& label) {
    return label ? label->text() : std::string("-");
}

}  // namespace

void UIEmbassyWindow::Awake() {
    if (!grid) return;
    grid->SetSorting(w::Sorting::Custom);
    // The comparison sees only the row objects; their names, set to the troop counts in
    // `GetBuildingStatus`, carry the value to sort by.
    grid->onCustomSort = [](const GameObject& a, const GameObject& b) {
        return Utils::SortByIdReversed(&a, &b);
    };
}

void UIEmbassyWindow::Start() {
    if (!sendReinforcementsHome) return;
    engine::Ref<UIEmbassyWindow> self(this);
    // The button may outlive this window, so the callback tests its reference before use.
    sendReinforcementsHome->onClick.Add([self] {
        if (self) self->SendReinforcementsHome();
    });
}

// Draws once straight away, since updates that came while the panel was disabled were not heard.
void UIEmbassyWindow::OnEnable() {
    SetActiveView();
    GameManager::UpdateReinforcements.Add(this, &UIEmbassyWindow::SetActiveView);
}

// The removal must match the `Add` in `OnEnable`; otherwise updates would go on redrawing a
// disabled panel, and each new enable would add another handler.
void UIEmbassyWindow::OnDisable() {
    ClearList();
    GameManager::UpdateReinforcements.Remove(this, &UIEmbassyWindow::SetActiveView);
}

void UIEmbassyWindow::SetActiveView() {
    const Game& game = Game::Instance();
    // Taken afresh at each redraw, because an update may have stored a different record object;
    // the rest of the redraw reads this copy of the pointer.
    embassyDetails = game.EmbassyDetails;
    const bool inAlliance = game.User && game.User->IsInAlliance();
    if (sendReinforcementsHome) sendReinforcementsHome->gameObject().SetActive(inAlliance);
    if (moreInformation) moreInformation->gameObject().SetActive(inAlliance);
    if (troopCapacity) troopCapacity->gameObject().SetActive(inAlliance);
    // Outside an alliance the capacity label and both buttons are already hidden, so their
    // contents need no update.
    if (!inAlliance) {
        ShowView(noAllianceView.get());
        return;
    }
    // No record yet reads as an empty embassy.
    const std::uint32_t received = embassyDetails ? embassyDetails->TotalReinforcementsReceived : 0;
    const std::uint32_t capacity = embassyDetails ? embassyDetails->TroopCapacity : 0;
    if (troopCapacity)
        troopCapacity->SetText(ScriptLocalization::ReinforceCapacity() + ": " +
                               Utils::FormatNumber(received) + " / " +
                               Utils::FormatNumber(capacity));
    if (embassyDetails && embassyDetails->AreReinforcementsPresent()) {
        // Also undoes the disabling done by `ISendReinforcementsHome` when troops are still
        // present after the reply.
        if (sendReinforcementsHome) sendReinforcementsHome->SetIsEnabled(true);
        GetBuildingStatus();
    } else {
        ShowView(noReinforecementsView.get());
        if (sendReinforcementsHome) sendReinforcementsHome->SetIsEnabled(false);
    }
}

void UIEmbassyWindow::GetBuildingStatus() {
    // Rows are rebuilt from nothing, so repeated updates do not add the same troops twice.
    ClearList();
    if (scrollView) scrollView->SetDragAmount(0, 0, false);
    const engine::JsonPtr received = embassyDetails ? embassyDetails->ReinforcementsReceived : nullptr;
    // Without a grid, a template or a record the list stays empty, yet its view is still shown
    // below.
    if (grid && rowTemplate && received) {
        GameObject* stretchTo = scrollView ? &scrollView->gameObject() : nullptr;
        bool shaded = true;  // the first row added is shaded, then every other one
        // The record nests counts by tier, then type: {"1": {"2": 300}} makes one row for tier 1,
        // type 2 with 300 troops. A member that cannot be read is logged and skipped, and the
        // others still get their rows.
        for (const auto& [tierName, types] : received->Members()) {
            const auto tier = ByteName(tierName);
            if (!tier || !types.IsObject()) {
                engine::Log::Warning("UIEmbassyWindow: received troops of tier \"{}\" skipped",
                                     tierName);
                continue;
            }
            for (const auto& [typeName, count] : types.Members()) {
                const auto type = ByteName(typeName);
                if (!type) {
                    engine::Log::Warning("UIEmbassyWindow: received troops of type \"{}\" skipped",
                                         typeName);
                    continue;
                }
                const auto number = GetValue<std::uint32_t>(&count, "received troops");
                GameObject* row = rowTemplate(grid->gameObject());
                if (!row) continue;
                // The plain digits serve as the sort key; the formatted number goes only into the
                // label.
                row->SetName(std::to_string(number));
                if (auto* view = row->GetComponent<UITroopReinforcementListing>()) {
                    if (view->background) view->background->SetAlpha(shaded ? 0.6f : 0.0f);
                    if (view->troopName)
                        view->troopName->SetText(TroopTypes::GetNameFromTierAndType(*tier, *type));
                    if (view->troopAmount) view->troopAmount->SetText(Utils::FormatNumber(number));
                    if (view->troopIcon)
                        view->troopIcon->SetSpriteName(TroopTypes::IconSprite(*tier, *type));
                }
                // Reached only when a row was made, so skipped members do not use up a shade.
                shaded = !shaded;
                Utils::StretchWidget(row->GetComponent<w::Widget>(), stretchTo, 0, 0);
            }
        }
        // Must follow the loop: the sort needs every row present and named.
        grid->Reposition();
    }
    ShowView(activeReinforcementsView.get());
}

// Hiding all children first keeps a single view active whichever was shown before. With a null
// `view` all of them stay hidden.
void UIEmbassyWindow::ShowView(GameObject* view) {
    if (viewHolder)
        for (std::size_t i = 0; i < viewHolder->childCount(); ++i)
            viewHolder->GetChild(i)->SetActive(false);
    SetShown(view, true);
}

void UIEmbassyWindow::ClearList() {
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

void UIEmbassyWindow::SendReinforcementsHome() {
    UIGeneralModalWithConfirmation* dialog = citydialogs::Confirmation();
    if (!dialog) return;
    engine::Ref<UIEmbassyWindow> self(this);
    dialog->SetValues(
        [self] {
            // The panel may have been closed or destroyed while the dialog was open; then OK only
            // closes the dialog and no request is sent.
            if (self && self->gameObject().activeInHierarchy())
                self->StartRoutine(self->ISendReinforcementsHome());
            citydialogs::CloseDialog();
        },
        [] { citydialogs::CloseDialog(); }, ScriptLocalization::Notice(),
        ScriptLocalization::SendReinforcementsHomePopUpMessage(), false);
    citydialogs::ShowDialog(*dialog);
}

engine::Routine UIEmbassyWindow::ISendReinforcementsHome() {
    // Stays disabled until the reply, so a second tap cannot send the request again.
    if (sendReinforcementsHome) sendReinforcementsHome->SetIsEnabled(false);
    Response response;
    co_await RequestManager::Instance().SendReinforcementsHome(response);
    if (response.Code == Response::OK) {
        // The record is read from the game after the wait, not from `embassyDetails`, since an
        // update may have replaced it meanwhile. The troops are released before the redraw, which
        // then sets the button's state from the emptied record.
        if (const auto& details = Game::Instance().EmbassyDetails) details->ReleaseTroops();
        SetActiveView();
    } else {
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                               ScriptLocalization::PleaseTryAgainLater(),
                               std::string("error_icon"));
        // After a failure nothing is redrawn, so the button has to be enabled here for another
        // try.
        if (sendReinforcementsHome) sendReinforcementsHome->SetIsEnabled(true);
    }
    co_await engine::NextFrame();
}

std::string UIEmbassyWindow::Text() const {
    std::string text = "capacity " + (troopCapacity && troopCapacity->gameObject().activeSelf()
                                          ? troopCapacity->text()
                                          : std::string("hidden"));
    text += "\nview ";
    for (GameObject* view : {activeReinforcementsView.get(), noReinforecementsView.get(),
                             noAllianceView.get()})
        if (view && view->activeSelf()) text += view->name();
    // Rows are listed only while their view is active, in the order the grid gives them.
    if (grid && activeReinforcementsView && activeReinforcementsView->activeSelf())
        for (GameObject* row : grid->GetChildList())
            if (auto* view = row->GetComponent<UITroopReinforcementListing>())
                text += "\n" + LabelText(view->troopName) + ": " + LabelText(view->troopAmount);
    return text;
}

}  // namespace zolt
