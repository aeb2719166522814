/*
 * Drives one row of the rally window. Set stores the rally and member, fills the labels, and hands
 * over to CheckMemberMarchState for the march display and GetTroops for the troop rows.
 * SetActiveState switches between the joined, free and empty looks. A repeating timer refreshes
 * the march bar until the march ends, the member goes or the row is disabled. Taps go to OnClick,
 * which resizes the row and has the window lay out its table again, while the join button goes to
 * ShowSendRallyTroops.
 */
#include "marches/UIRallySlot.h"

#include "city/TroopTypes.h"
#include "city/UITroopDetailContainer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Markup.h"
#include "marches/Rally.h"
#include "marches/RallyHooks.h"
#include "marches/RallyMember.h"
#include "marches/UIRally.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"

#include <optional>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;

namespace {

constexpr const char* kMarchTimer = "UpdateMarchTimer";
constexpr int kTroopRowInset = 30;

// No user, or a negative id, gives no value, so callers can tell "unknown player" from player 0.
std::optional<std::uint32_t> PlayerId() {
    const auto& user = Game::Instance().User;
    if (!user || user->Id() < 0) return std::nullopt;
    return static_cast<std::uint32_t>(user->Id());
}

// Keeps fractions of a second, and is negative when the second time lies before the first.
double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

// The alliance tag of the rally's side: the owner's for an offensive rally, the target's for a
// defensive one; empty without an acronym.
std::string SideTag(const Rally& rally) {
    // Stays null when the side's owner or target is missing, which ends in the same empty tag as
    // an empty acronym.
    const std::string* acronym = nullptr;
    if (rally.IsOffensive && rally.Owner) acronym = &rally.Owner->AllianceAcronym;
    if (!rally.IsOffensive && rally.Target) acronym = &rally.Target->AllianceAcronym;
    if (!acronym || acronym->empty()) return {};
    return "<" + engine::widgets::EscapeSymbols(*acronym) + ">";
}

void SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIRallySlot::SetRowButton(bool enabled) {
    if (rowButton) rowButton->SetIsEnabled(enabled);
}

void UIRallySlot::Set(std::shared_ptr<RallyMember> member, std::shared_ptr<Rally> rally) {
    // Both are stored before anything else, since the helpers below read the member and rally from
    // these fields.
    currentRally = std::move(rally);
    currentMember = std::move(member);
    // A march timer left from an earlier member is not cancelled here: its next tick finds no
    // member and stops itself through ShowRallied.
    if (!currentMember) {
        SetActiveState(RallySlotState::Empty);
        SetRowButton(false);
        return;
    }
    if (playerName)
        playerName->SetText((currentRally ? SideTag(*currentRally) : std::string()) +
                            engine::widgets::EscapeSymbols(currentMember->Name));
    if (playerTroops)
        playerTroops->SetText(ScriptLocalization::Troops() + ": " +
                              Utils::FormatNumber(
                                  currentMember->GetTotalTroops(GameManager::troops)));
    SetRowButton(true);
    CheckMemberMarchState();
    SetActiveState(RallySlotState::Joined);
    GetTroops();
}

void UIRallySlot::SetActiveState(RallySlotState state) {
    state_ = state;
    // The state holder's children are hidden first, so the look of the previous state does not
    // remain beside the new one. None shows nothing afterwards.
    if (stateHolder)
        for (std::size_t i = 0; i < stateHolder->childCount(); ++i)
            if (GameObject* child = stateHolder->GetChild(i)) child->SetActive(false);
    switch (state) {
        case RallySlotState::Empty:
            SetRowButton(false);
            SetActive(empty, true);
            break;
        case RallySlotState::Free:
            SetRowButton(false);
            // Only a defensive rally reads "Reinforce"; an offensive one, or a row without a
            // rally, reads as a join.
            if (joinSlotButtonLabel)
                joinSlotButtonLabel->SetText(currentRally && !currentRally->IsOffensive
                                                 ? std::string("Reinforce")
                                                 : ScriptLocalization::Join());
            SetActive(free, true);
            break;
        case RallySlotState::Joined:
            SetRowButton(true);
            SetActive(joined, true);
            break;
        case RallySlotState::None:
            break;
    }
}

// The common end of a march: the arrived sign replaces the bar and the timer stops. A member
// without a march comes here directly.
void UIRallySlot::ShowRallied() {
    SetActive(marchingStatus, false);
    SetActive(ralliedStatus, true);
    CancelInvoke(kMarchTimer);
}

void UIRallySlot::CheckMemberMarchState() {
    if (!currentMember || !currentMember->March) {
        ShowRallied();
        return;
    }
    SetActive(ralliedStatus, false);
    SetActive(marchingStatus, true);
    // Cancelling first keeps a single timer running when Set is called again on the same row.
    CancelInvoke(kMarchTimer);
    if (gameObject().activeInHierarchy())
        InvokeRepeating(std::string(kMarchTimer), [this] { UpdateMarchTimer(); }, 0, 1);
    // The direct call fills the bar at once, and is the only update when the row is inactive and
    // no timer was started.
    UpdateMarchTimer();
}

void UIRallySlot::UpdateMarchTimer() {
    if (!currentMember || !currentMember->March) {
        ShowRallied();
        return;
    }
    const RallyMemberMarch& march = *currentMember->March;
    currentTime = Utils::ServerNow();
    // Both time fields are written before the arrival test, so after the arrival the remaining
    // time is left negative.
    marchExpireTime = std::chrono::duration_cast<std::chrono::milliseconds>(march.FinishAt -
                                                                            currentTime);
    if (currentTime > march.FinishAt) {
        ShowRallied();
        return;
    }
    // A march of no length has nothing to show on its bar.
    if (marchingProgressBar)
        marchingProgressBar->SetValue(
            march.RealTime == 0
                ? 0.0f
                : static_cast<float>(SecondsBetween(march.InitTime, currentTime) / march.RealTime));
    // The remaining time is held in milliseconds and shown in seconds, so 90500 becomes 90.5
    // before formatting.
    if (marchingProgressBarLabel)
        marchingProgressBarLabel->SetText(
            ScriptLocalization::TimeLeft() + ": " +
            Utils::FormatTime(static_cast<float>(marchExpireTime.count()) / 1000.0f));
}

// Replaces the troop rows with those of the current member and works out the height OnClick gives
// the expanded row. A member without troops ends with no rows and just the padding as height.
void UIRallySlot::GetTroops() {
    if (gridHeight) {
        GameObject& grid = gridHeight->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (GameObject* row = grid.GetChild(i)) engine::Object::Destroy(row);
    }
    int rows = 0;
    const engine::Json* troops = currentMember ? currentMember->Troops.get() : nullptr;
    if (troops && troops->IsObject() && gridHeight && troopDetailPrefab) {
        for (const auto& [tierKey, tier] : troops->Members()) {
            if (!tier.IsObject()) continue;
            const std::uint8_t tierValue = ConvertJson::ToByte(std::string_view(tierKey));
            for (const auto& [typeKey, count] : tier.Members()) {
                const std::uint8_t typeValue = ConvertJson::ToByte(std::string_view(typeKey));
                GameObject* row = troopDetailPrefab(gridHeight->gameObject());
                if (!row) continue;
                // Counted as soon as the row exists, even if it lacks a detail component, because
                // it takes up space in the grid either way.
                ++rows;
                if (auto* detail = row->GetComponent<UITroopDetailContainer>())
                    detail->Set(TroopTypes::GetNameFromTierAndType(tierValue, typeValue),
                                GetValue<std::uint32_t>(&count, "rally troop count"));
                if (auto* widget = row->GetComponent<engine::widgets::Widget>();
                    widget && troopContainer) {
                    // The right offset is negative so that both edges move inwards: in a container
                    // 500 wide the row is 440.
                    widget->leftAnchor.Set(&troopContainer->gameObject(), 0, kTroopRowInset);
                    widget->rightAnchor.Set(&troopContainer->gameObject(), 1, -kTroopRowInset);
                    widget->UpdateAnchors();
                }
            }
        }
    }
    // Three rows give 3 * 40 + 185 = 305, no rows 185. OnClick applies this value; the widget
    // itself is not resized here.
    widgetHeight = rows * kTroopRowHeight + kTroopAreaPadding;
    if (gridHeight) gridHeight->Reposition();
}

void UIRallySlot::OnClick() {
    if (!currentMember) return;
    // The flag tells what this tap does, not what is on screen: true expands the row and leaves
    // false for the next tap to collapse it.
    if (showTroopDetails) {
        showTroopDetails = false;
        if (troopContainer) troopContainer->gameObject().SetActive(true);
        if (widgetComponent) widgetComponent->SetHeight(widgetHeight);
        if (arrow) arrow->SetSpriteName("small_arrow_90");
        if (troopContainerGrid) troopContainerGrid->Reposition();
    } else {
        showTroopDetails = true;
        if (troopContainer) troopContainer->gameObject().SetActive(false);
        if (widgetComponent) widgetComponent->SetHeight(kCollapsedHeight);
        if (arrow) arrow->SetSpriteName("small_arrow");
    }
    // Comes after the height change, so that the window's table is laid out with the new height.
    if (rallyWindow) rallyWindow->RepositionTable();
}

// Passes a tap on the join button through several gates: a player who owns or has joined the rally
// gets a notice, a defensive rally goes to the reinforce modal, a full rally stops here, and the
// rest must confirm a dialog before choosing troops.
void UIRallySlot::ShowSendRallyTroops() {
    if (!currentRally) return;
    const Rally& rally = *currentRally;
    const std::optional<std::uint32_t> me = PlayerId();
    // With no known player both tests are false and the tap goes on.
    const bool owns = me && rally.Owner && rally.Owner->ID == *me;
    if (owns || (me && rally.Members->contains(*me))) {
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               ScriptLocalization::ActionNotCompleted(),
                               std::string("You can only send troops once to a Rally"),
                               std::string("advisor_circle"));
        return;
    }
    // Set before the paths part, so the reinforce and the join path both leave this rally
    // selected, even if the join then stops for lack of room.
    Game::Instance().SelectedRally = currentRally;
    const bool fortRally = rally.Target && rally.Target->Type == ReportTargetType::Fort;
    const std::int32_t fortLevel = rally.Target ? rally.Target->TargetLevel : 0;
    if (!rally.IsOffensive) {
        // Reinforcing returns before the room is worked out, so the rally's capacity plays no part
        // in it. A missing target passes zero coordinates.
        ActionExtensions::Fire(RallyHooks::ShowReinforceModal,
                               rally.Target ? rally.Target->Coordinates : engine::Vector2{});
        return;
    }
    // The room left in the rally the window shows, 0 once it is full.
    const Rally& shown = rallyWindow && rallyWindow->currentRally ? *rallyWindow->currentRally
                                                                   : rally;
    // The comparison guards the unsigned subtraction from wrapping: 700 of 1000 leaves 300, while
    // 1000 or 1200 of 1000 leaves 0.
    const std::uint32_t room =
        shown.TroopsRallied < shown.TroopCapacity ? shown.TroopCapacity - shown.TroopsRallied : 0;
    // No room: the troop selection would read 0 as no cap at all.
    if (room == 0) {
        engine::Log::Info("Rally {} is full: no join opened", rally.ID);
        return;
    }
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) {
        engine::Log::Warning("UIRallySlot: no confirmation dialog in the scene; no join opened");
        return;
    }
    // The handlers run later, so they hold a reference they can test instead of the bare pointer.
    // Room and fort data are copied in, so confirming uses the values from the moment of the tap.
    const engine::Ref<UIGeneralModalWithConfirmation> self(dialog);
    dialog->SetValues(
        [self, room, fortRally, fortLevel] {
            if (GameManager* hub = GameManager::Instance())
                hub->ShowSelectMarchTroopsWindow(March::Type::RallyJoin, {0, 0}, room, fortRally,
                                                 fortLevel);
            if (self) self->CloseModal();
        },
        [self] {
            if (self) self->CloseModal();
        },
        ScriptLocalization::JoinRallyNoticeTroopsNoRecallTitle(),
        ScriptLocalization::JoinRallyNoticeTroopsNoRecallMessage());
    UIModal::HideExistingAndShow(&dialog->gameObject(), 0, true);
}

// Stops the march timer with the row; Set is what starts it again.
void UIRallySlot::OnDisable() {
    CancelInvoke(kMarchTimer);
}

}  // namespace zolt
