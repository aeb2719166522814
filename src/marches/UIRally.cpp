/*
 * Draws one rally and keeps it in step with the game's rally tables. Opening sets currentRally
 * first and then shows the panel; Refresh restarts the one-second timer, writes the lines and
 * builds the slots. Push events look the rally up again by side and id, as the table decides
 * whether it still exists. A null currentRally means there is nothing to follow: the timer and
 * both event handlers then return at once, which keeps the ended display standing. Filled slots
 * are found by member id, empty ones are taken from the front of a list.
 */
#include "marches/UIRally.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "marches/Rally.h"
#include "marches/RallyMember.h"
#include "marches/RallyProgress.h"
#include "marches/UIRallySlot.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

using engine::Color;
using engine::GameObject;
using RallyTable = std::map<std::uint32_t, std::shared_ptr<Rally>>;

namespace {

constexpr const char* kRallyTimer = "UpdateRallyTimer";
constexpr Color kYellow{1, 1, 0, 1};

// A missing user or a negative id gives no id at all, so the cast to unsigned can't turn -1 into a
// huge valid-looking id.
std::optional<std::uint32_t> PlayerId() {
    const auto& user = Game::Instance().User;
    if (!user || user->Id() < 0) return std::nullopt;
    return static_cast<std::uint32_t>(user->Id());
}

bool IsPlayer(std::uint32_t id) {
    const std::optional<std::uint32_t> me = PlayerId();
    return me && *me == id;
}

RallyTable& SideOf(bool offensive) {
    Game& game = Game::Instance();
    return offensive ? game.Rallies : game.DefensiveRallies;
}

std::shared_ptr<Rally> Held(bool offensive, std::uint32_t id) {
    RallyTable& table = SideOf(offensive);
    const auto held = table.find(id);
    return held != table.end() ? held->second : nullptr;
}

// Names are joined with label markup such as [b] and [-], so brackets in a name must be escaped to
// show as written.
std::string Escaped(std::string_view text) {
    return engine::widgets::EscapeSymbols(text);
}

// The season whose fort name the window shows: Halloween and the fourth of July keep the plain
// fort.
SpecialEventType FortSeason() {
    const SpecialEventType running = SpecialEventHooks::Running();
    if (running == SpecialEventType::Halloween || running == SpecialEventType::fourthofjuly)
        return SpecialEventType::None;
    return running;
}

}  // namespace

UIRally* UIRally::Current() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiRally.get() : nullptr;
}

bool UIRally::IsWindowCurrent() {
    const UIRally* window = Current();
    return window && window->panel && UIWindow::current() == window->panel.get();
}

// Only the side is read from selectedRally; null counts as defensive. An id no longer in that
// table leaves currentRally null, and the window opens without a rally.
void UIRally::OpenRallyDetailsByID(std::uint32_t rallyID,
                                   const std::shared_ptr<Rally>& selectedRally) {
    const bool offensive = selectedRally && selectedRally->IsOffensive;
    currentRally = Held(offensive, rallyID);
    Show();
}

void UIRally::OpenRallyDetails(std::shared_ptr<Rally> rally) {
    currentRally = std::move(rally);
    Show();
}

void UIRally::Show() {
    if (!panel) {
        engine::Log::Warning("UIRally: no window panel; the rally is not shown");
        return;
    }
    // Already on the screen (another rally chosen from it): shown afresh.
    const bool shown = gameObject().activeInHierarchy();
    // Showing a hidden window enables it, and OnEnable refreshes. A window already active gets no
    // OnEnable, so its state is read before the call and Refresh is run by hand.
    UIWindow::Show(panel.get(), true);
    if (shown) Refresh();
}

void UIRally::OnEnable() {
    GameManager::UpdateRally.Add(this, &UIRally::OnRallyUpdate);
    GameManager::UpdateRallyMember.Add(this, &UIRally::OnRallyMemberUpdate);
    Refresh();
}

void UIRally::Refresh() {
    // An ended rally's display switched the list off; a shown rally has it again.
    if (scrollView) {
        scrollView->SetEnabled(true);
        scrollView->ResetPosition();
    }
    // Refresh also runs on a window already shown, so the old timer is cancelled first; otherwise
    // each rally opened from it would add another tick per second.
    CancelInvoke(kRallyTimer);
    InvokeRepeating(std::string(kRallyTimer), [this] { UpdateRallyTimer(); }, 0, 1);
    UpdateRallyTimer();
    DisplayRallyDetails();
    GetRallySlots();
}

void UIRally::OnDisable() {
    GameManager::UpdateRally.Remove(this, &UIRally::OnRallyUpdate);
    GameManager::UpdateRallyMember.Remove(this, &UIRally::OnRallyMemberUpdate);
    CancelInvoke(kRallyTimer);
}

void UIRally::DisplayRallyDetails() {
    if (!currentRally) return;
    const Rally& rally = *currentRally;
    std::string targetText;
    // A rally without a target counts as Gathering and falls to the last branch, which tests
    // Target again. The Wonder and Fort branches can rely on a target, since their type was read
    // from it.
    const ReportTargetType type = rally.Target ? rally.Target->Type : ReportTargetType::Gathering;
    if (type == ReportTargetType::Wonder) {
        targetText = ScriptLocalization::WonderName();
    } else if (type == ReportTargetType::Fort) {
        targetText = SpecialEventHandler::GetTermTranslation("MonsterFort", FortSeason()) + " " +
                     ScriptLocalization::Level() + " " +
                     std::to_string(rally.Target->TargetLevel);
    } else {
        if (rally.Target) {
            if (!rally.Target->AllianceAcronym.empty())
                targetText = "<" + Escaped(rally.Target->AllianceAcronym) + ">";
            targetText += Escaped(rally.Target->Name);
        }
        if (rallyProgressBarLabel) rallyProgressBarLabel->SetColor(Color::White());
        if (rallyProgressBar)
            if (auto* fill =
                    dynamic_cast<engine::widgets::Sprite*>(rallyProgressBar->foregroundWidget()))
                fill->SetSpriteName("progress_bar_green");
    }
    if (target) target->SetText("[b]Target: [/b][FF4C4C]" + targetText + "[-]");
    if (troops)
        troops->SetText("[b]" +
                        (rally.IsOffensive ? ScriptLocalization::Troops()
                                           : ScriptLocalization::TroopsReinforced()) +
                        ": [/b]" + Utils::FormatNumber(rally.TroopsRallied) + " / " +
                        Utils::FormatNumber(rally.TroopCapacity));
    if (rallyOwner)
        rallyOwner->SetText("Rally Owner: <" +
                            (rally.Owner ? Escaped(rally.Owner->AllianceAcronym) : std::string()) +
                            ">" + (rally.Owner ? Escaped(rally.Owner->Name) : std::string()));
}

// Rebuilds all rows from the member table. With 3 members, slots 1 to 3 are filled and 4 to 50
// empty; with 52 members the second loop doesn't run and there is no empty slot. The button checks
// come last because they act on the first empty slot, which must exist by then.
void UIRally::GetRallySlots() {
    if (table) {
        GameObject& rows = table->gameObject();
        for (std::size_t i = 0; i < rows.childCount(); ++i)
            if (GameObject* row = rows.GetChild(i)) engine::Object::Destroy(row);
    }
    filledRallySlots.clear();
    emptyRallySlots.clear();
    if (!currentRally) return;
    int position = 1;
    for (const auto& [id, member] : *currentRally->Members) AddSlot(position++, member);
    for (; position <= kSlots; ++position) AddSlot(position, nullptr);
    RepositionTable();
    CheckActionButtonState();
    CheckForMaxCapacity();
}

void UIRally::AddSlot(int position, std::shared_ptr<RallyMember> member) {
    if (!table || !rallySlotPrefab) return;
    GameObject* row = rallySlotPrefab(table->gameObject());
    if (!row) return;
    auto* slot = row->GetComponent<UIRallySlot>();
    if (!slot) return;
    if (auto* widget = row->GetComponent<engine::widgets::Widget>(); widget && scrollView) {
        widget->leftAnchor.Set(&scrollView->gameObject(), 0, 0);
        widget->rightAnchor.Set(&scrollView->gameObject(), 1, 0);
        widget->UpdateAnchors();
    }
    slot->rallyWindow = this;
    // The id and the filled flag are taken before the move below, which leaves member null.
    const std::uint32_t id = member ? member->ID : 0;
    const bool filled = member != nullptr;
    slot->Set(std::move(member), currentRally);
    row->SetName(std::to_string(position));
    if (slot->slotNumber) slot->slotNumber->SetText(std::to_string(position));
    // The key is the member's own ID, while OnRallyMemberUpdate searches with the key of the
    // member table; the two must agree for an update to find its row.
    if (filled)
        filledRallySlots[id] = slot;
    else
        emptyRallySlots.emplace_back(slot);
}

UIRallySlot* UIRally::FirstEmptySlot() const {
    for (const engine::Ref<UIRallySlot>& slot : emptyRallySlots)
        if (slot) return slot.get();
    return nullptr;
}

void UIRally::RepositionTable() {
    if (table) table->Reposition();
}

// Offers the first empty slot as the join slot, unless the player leads the rally or is already a
// member. The leader is the owner of an offensive rally and the target of a defensive one. It must
// run again whenever the first empty slot changes.
void UIRally::CheckActionButtonState() {
    if (!currentRally) return;
    const Rally& rally = *currentRally;
    const std::uint32_t decider = rally.IsOffensive ? (rally.Owner ? rally.Owner->ID : 0)
                                                    : (rally.Target ? rally.Target->ID : 0);
    if (IsPlayer(decider)) return;
    const std::optional<std::uint32_t> me = PlayerId();
    if (me && rally.Members->contains(*me)) return;
    if (UIRallySlot* slot = FirstEmptySlot()) slot->SetActiveState(UIRallySlot::RallySlotState::Free);
}

void UIRally::CheckForMaxCapacity() {
    if (!currentRally) return;
    const Rally& rally = *currentRally;
    if (rally.IsOffensive ? (rally.Owner && IsPlayer(rally.Owner->ID))
                          : (rally.Target && IsPlayer(rally.Target->ID)))
        return;
    // A rally exactly at capacity is full: 50,000 of 50,000 disables joining and turns the troop
    // line yellow, while 49,999 leaves both as normal. The leading player has returned above and
    // sees neither change.
    const bool room = rally.TroopsRallied < rally.TroopCapacity;
    UIRallySlot* slot = FirstEmptySlot();
    if (slot && slot->joinSlotButton) slot->joinSlotButton->SetIsEnabled(room);
    if (troops) troops->SetColor(room ? Color::White() : kYellow);
}

void UIRally::UpdateRallyTimer() {
    if (!currentRally) return;
    const Rally& rally = *currentRally;
    currentTime = Utils::ServerNow();
    // Counts down to the start: 90,000 ms when it is a minute and a half away, negative once it
    // has passed.
    rallyExpireTime =
        std::chrono::duration_cast<std::chrono::milliseconds>(rally.StartTime - currentTime);
    if (!RallyProgress::Show(rally, currentTime, rallyProgressBar.get(), rallyProgressBarLabel.get()))
        return;
    // Reached once the start has passed, when an offensive rally takes no more joiners; a
    // defensive one is left alone. The timer keeps running because CheckForMaxCapacity looks at
    // room only and may enable the button again, which the next tick undoes.
    if (rally.IsOffensive)
        if (UIRallySlot* slot = FirstEmptySlot(); slot && slot->joinSlotButton)
            slot->joinSlotButton->SetIsEnabled(false);
}

void UIRally::OnRallyUpdate() {
    if (!currentRally) return;
    // The table may hold a different object under the same id, so the window moves to that one.
    // Slots are not rebuilt here; member changes come through OnRallyMemberUpdate.
    if (std::shared_ptr<Rally> held = Held(currentRally->IsOffensive, currentRally->ID)) {
        currentRally = std::move(held);
        DisplayRallyDetails();
        CheckForMaxCapacity();
        return;
    }
    currentRally = nullptr;
    CancelRally();
}

void UIRally::CancelRally() {
    CancelInvoke(kRallyTimer);
    if (rallyProgressBarLabel) {
        rallyProgressBarLabel->SetText(ScriptLocalization::RallyCancelledOrFinished());
        rallyProgressBarLabel->SetColor(kYellow);
    }
    if (rallyProgressBar) {
        rallyProgressBar->SetValue(1);
        if (auto* fill =
                dynamic_cast<engine::widgets::Sprite*>(rallyProgressBar->foregroundWidget()))
            fill->SetSpriteName("progress_bar_yellow_bg");
    }
    if (scrollView) {
        scrollView->ResetPosition();
        scrollView->SetEnabled(false);
    }
    // Filled slots are emptied, and so is the first empty one, as it may be showing the join
    // offer.
    for (const auto& [id, slot] : filledRallySlots)
        if (slot) slot->SetActiveState(UIRallySlot::RallySlotState::Empty);
    if (UIRallySlot* slot = FirstEmptySlot()) slot->SetActiveState(UIRallySlot::RallySlotState::Empty);
}

// A rally gone from its table is ignored here and left to OnRallyUpdate. Otherwise currentRally is
// switched to the held object before anything else, so that a rebuild walks the same member table
// the removal below changes.
void UIRally::OnRallyMemberUpdate(std::uint32_t memberId) {
    if (!currentRally) return;
    const std::shared_ptr<Rally> held = Held(currentRally->IsOffensive, currentRally->ID);
    if (!held) return;
    currentRally = held;
    auto& members = *held->Members;
    const auto found = members.find(memberId);
    if (found == members.end()) return;
    const std::shared_ptr<RallyMember> member = found->second;
    // Removal rebuilds the whole list to close the gap in the numbers: if the second of 5 members
    // goes, the third to fifth move up to 2 to 4 and slot 5 becomes empty.
    if (!member || member->IsRemoved) {
        members.erase(found);
        GetRallySlots();
        return;
    }
    if (const auto shown = filledRallySlots.find(memberId);
        shown != filledRallySlots.end() && shown->second) {
        shown->second->Set(member, currentRally);
        return;
    }
    UIRallySlot* slot = FirstEmptySlot();
    // Every slot taken (more than fifty members): the list is made again, one slot a member.
    if (!slot) {
        GetRallySlots();
        return;
    }
    // The newcomer goes after the rows already shown, whatever its place in the member table; the
    // next full rebuild puts it in table order.
    slot->Set(member, currentRally);
    // The slot must leave the empty list, or the next newcomer would overwrite it. The check below
    // then moves the join offer on to the new first empty slot.
    std::erase_if(emptyRallySlots,
                  [slot](const engine::Ref<UIRallySlot>& empty) { return empty.get() == slot; });
    filledRallySlots[memberId] = slot;
    CheckActionButtonState();
}

void UIRally::GoToUser() {
    if (!currentRally || !currentRally->Target) return;
    const RallyTarget& target = *currentRally->Target;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The position comes from the display coordinates, but the kingdom is worked out from the
    // target's plain Coordinates.
    hub->GoToMapCoordinates(static_cast<int>(target.DisplayCoordinates.x),
                            static_cast<int>(target.DisplayCoordinates.y),
                            KingdomsHandler::GetDisplayKingdomId(target.Coordinates));
}

}  // namespace zolt
