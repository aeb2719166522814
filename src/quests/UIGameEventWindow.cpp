/*
 * Builds the event window as a stack of blocks in a scroll view and keeps it filled, timed and
 * clickable. PickEventType chooses the event and lays out its blocks; UpdateEventDisplay fills
 * them and then places the stack again, because heights depend on the rows just added. Both work
 * on activeEvent and the component refs, which ClearLayout resets together with layout_, the
 * blocks in order from top to bottom. UpdateTimer ticks once a second beside this and writes
 * titles, difficulty and time left. Alliance passes also request the members, whose rows come
 * later through ShowMembers.
 */
#include "quests/UIGameEventWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UIGameEventAllianceMemberDisplay.h"
#include "quests/UIGameEventAllianceMembers.h"
#include "quests/UIGameEventHowItWorks.h"
#include "quests/UIGameEventLeaderboardPrizes.h"
#include "quests/UIGameEventLeaderboardsPrizeDisplay.h"
#include "quests/UIGameEventPointListing.h"
#include "quests/UIGameEventPrizeDisplay.h"
#include "quests/UserGameEvent.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <array>
#include <chrono>
#include <string>

namespace zolt {

using engine::GameObject;
using engine::Json;
using engine::Log;
using Kind = GameEvent::EventType;
using L = ScriptLocalization;
namespace w = engine::widgets;

namespace {

// The repeating call is started and cancelled by this name, so OnEnable, OnDisable and UpdateTimer
// have to share it.
constexpr std::string_view kTimer = "UpdateTimer";
// The display coordinates of a kingdom's wonder, its centre.
constexpr int kWonderX = 256;
constexpr int kWonderY = 512;

std::string Translate(std::string_view term) {
    return engine::LocalizationManager::Instance().GetTranslation(term);
}

// One tier's share of the bar: points over the tier's points, a tier of 0 points full.
float Share(std::int64_t points, std::int64_t pointsNeeded) {
    // The casts come before the division: 50 points of 200 give 0.25, where dividing the integers
    // would give 0.
    return pointsNeeded == 0 ? 1.f : static_cast<float>(points) / static_cast<float>(pointsNeeded);
}

// Finds a scoring part by the event's dynamic type. isUserKind matters just for a kingdom event,
// which can hold a solo and an alliance part; either may be absent, and the result is then null.
// The pointer aims into the event itself, so it must not be used after the event is gone.
const GameEventComponent* Part(const GameEvent* event, bool isUserKind) {
    if (const auto* user = dynamic_cast<const UserGameEvent*>(event)) return &user->Details;
    if (const auto* alliance = dynamic_cast<const AllianceGameEvent*>(event))
        return &alliance->Details;
    if (const auto* kvk = dynamic_cast<const KvKGameEvent*>(event)) {
        const auto& part = isUserKind ? kvk->SoloDetails : kvk->AllianceDetails;
        return part ? &*part : nullptr;
    }
    return nullptr;
}

// Takes a pointer to member, so one helper can fetch different windows from the hub's UIScripts.
// The result is null when the hub or its scripts are not there.
template <typename Window>
Window* HubScript(engine::Ref<Window> UIScripts::*field) {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? (hub->uiScripts->*field).get() : nullptr;
}

}  // namespace

// ----- showing and hiding

void UIGameEventWindow::OnEnable() {
    // Cancelled first, so a timer left from before does not run beside the new one.
    CancelInvoke(kTimer);
    // The first tick comes after a thousandth of a second and the next ones a second apart, so the
    // time labels need not wait a second for their first text.
    InvokeRepeating(
        std::string(kTimer), [this] { UpdateTimer(); }, 0.001, 1);
    // OnDisable removes the same target and method, so point updates reach the window only between
    // the two calls.
    GameManager::UpdateEventPoints.Add(this, &UIGameEventWindow::UpdateEventDisplay);
    // Points may have changed while the window was not listening, so it fills at once instead of
    // waiting for the next update.
    UpdateEventDisplay();
    if (currentEventToggle) currentEventToggle->Set(true, true);
    if (eventHistoryToggle) eventHistoryToggle->Set(false, true);
    if (scrollView) scrollView->SetDragEffect(w::DragEffect::MomentumAndSpring);
}

void UIGameEventWindow::OnDisable() {
    CancelInvoke(kTimer);
    GameManager::UpdateEventPoints.Remove(this, &UIGameEventWindow::UpdateEventDisplay);
}

// ----- the layout

void UIGameEventWindow::PickEventType(Kind type) {
    eventType = type;
    // Just these three types change the active event; with another type the one picked before
    // stays and is laid out again.
    if (type == Kind::UserEvent || type == Kind::AllianceEvent || type == Kind::KVKEvent) {
        // The first event of the type wins. If there is none, activeEvent stays null, the window
        // title is left as it is, and SetupVisuals only clears the view.
        activeEvent = nullptr;
        for (const auto& event : Game::Instance().GameEvents)
            if (event && event->GameEventType == type) {
                activeEvent = event;
                break;
            }
        if (activeEvent && windowTitle)
            windowTitle->SetText(type == Kind::UserEvent       ? L::PlayerEventButton()
                                 : type == Kind::AllianceEvent ? L::AllianceEventTitle()
                                                               : L::KvkEventTitle());
    }
    // This lays out the blocks without filling them; texts and rows come with the next
    // UpdateEventDisplay.
    SetupVisuals();
}

// The stack starts at the upper edge of the panel's clip region, or at 0 when the view or its
// panel is missing.
float UIGameEventWindow::TopEdge() const {
    const auto* panel = scrollView ? scrollView->gameObject().GetComponent<w::Panel>() : nullptr;
    return panel ? panel->finalClipRegion().yMax : 0.f;
}

// Makes a block in the scroll view and has it place itself there. lastHeight is the running edge
// of the stack, handed from one block to the next by reference, so blocks have to be added from
// top to bottom with the same variable. An object without a block script is still returned, just
// not placed.
GameObject* UIGameEventWindow::AddAnchoredChild(const engine::ObjectTemplate& child,
                                                float& lastHeight) {
    if (!child || !scrollView) return nullptr;
    GameObject& view = scrollView->gameObject();
    GameObject* block = child(view);
    auto* layout = block ? block->GetComponent<UIGameEventBlock>() : nullptr;
    if (layout) layout->SetLayout(&view, lastHeight);
    return block;
}

// Adds the block and enters it in layout_, so the order of the calls becomes the order in which
// AfterRearrange places the stack. An object that lacks the wanted script stays in the view but
// gives null and is left out of layout_.
template <typename Block>
Block* UIGameEventWindow::AddBlock(const engine::ObjectTemplate& child, float& lastHeight) {
    GameObject* object = AddAnchoredChild(child, lastHeight);
    auto* block = object ? object->GetComponent<Block>() : nullptr;
    if (block) layout_.emplace_back(block);
    return block;
}

// Drops the blocks and each ref to them together. The fill decides by these refs what to write,
// and not every event has the same blocks, so a ref left from the event before would be taken for
// a block of the new one.
void UIGameEventWindow::ClearLayout() {
    if (scrollView) Utils::ClearChildren(&scrollView->gameObject());
    layout_.clear();
    // The refs are reset in groups because a braced list in a loop needs elements of one type.
    for (auto* ref : {&eventTitleComponent, &eventDifficultyComponent, &howItWorksComponent})
        *ref = nullptr;
    eventHeaderComponent = nullptr;
    for (auto* ref :
         {&eventTimerComponent, &eventTimerMyKVKComponent, &eventTimerAllianceKVKComponent})
        *ref = nullptr;
    scorePointsComponent = nullptr;
    eventPointsComponentSingle = nullptr;
    eventPointsComponentAdditional = nullptr;
    eventPrizesComponentSingle = nullptr;
    eventPrizesComponentAdditional = nullptr;
    for (auto* ref : {&eventLeadersPrizesComponentSingle, &eventLeadersPrizesComponentAdditional,
                      &membersParticipationComponent})
        *ref = nullptr;
}

// The order of the AddBlock calls is the order on screen. A kingdom event gets a header and the
// how-it-works block, then a solo set and an alliance set, each only when that part takes place;
// another event gets a single set.
void UIGameEventWindow::SetupVisuals() {
    ClearLayout();
    // Without an event the window stays cleared.
    if (!activeEvent) return;
    float lastHeight = TopEdge();
    eventTitleComponent = AddBlock<UIGameEventDescription>(titleTemplate, lastHeight);
    // An empty difficulty gets no block; the ref stays null and the later fills skip it.
    if (!activeEvent->DifficultyTitle.empty())
        eventDifficultyComponent = AddBlock<UIGameEventDescription>(difficultyTemplate, lastHeight);
    // The caller says which timer ref the set uses, since a kingdom event's solo timer is kept
    // apart from the timer of a player or alliance event. The other refs are shared, as a layout
    // has at most one such set.
    const auto solo = [&](engine::Ref<UIGameEventTimer>& timer) {
        timer = AddBlock<UIGameEventTimer>(timerTemplate, lastHeight);
        eventPointsComponentSingle = AddBlock<UIGameEventPoints>(pointsTemplate, lastHeight);
        scorePointsComponent = AddBlock<UIGameEventScorePoints>(scorePointsTemplate, lastHeight);
        eventPrizesComponentSingle = AddBlock<UIGameEventPrizes>(prizesTemplate, lastHeight);
        eventLeadersPrizesComponentSingle =
            AddBlock<UIGameEventEventLeaders>(leadersTemplate, lastHeight);
    };
    const auto participation = [&] {
        membersParticipationComponent =
            AddBlock<UIGameEventEventLeaders>(participationTemplate, lastHeight);
    };
    if (const auto* kvk = dynamic_cast<const KvKGameEvent*>(activeEvent.get())) {
        eventHeaderComponent = AddBlock<UIGameEventHeader>(headerTemplate, lastHeight);
        howItWorksComponent = AddBlock<UIGameEventDescription>(howItWorksTemplate, lastHeight);
        if (kvk->SoloParticipation()) solo(eventTimerMyKVKComponent);
        if (kvk->AllianceParticipation()) {
            // The alliance's part has no block of the actions that earn points.
            eventTimerAllianceKVKComponent = AddBlock<UIGameEventTimer>(timerTemplate, lastHeight);
            eventPointsComponentAdditional =
                AddBlock<UIGameEventPoints>(pointsTemplate, lastHeight);
            eventPrizesComponentAdditional =
                AddBlock<UIGameEventPrizes>(prizesTemplate, lastHeight);
            eventLeadersPrizesComponentAdditional =
                AddBlock<UIGameEventEventLeaders>(leadersTemplate, lastHeight);
            participation();
        }
    } else {
        solo(eventTimerComponent);
        if (activeEvent->GameEventType == Kind::AllianceEvent) participation();
    }
}

// Places the whole stack once more from the top, since the fill changes heights after the first
// placing. A score points block, for example, measures 140 without rows and 2 * 60 + 140 = 260
// with two rows of 60, so the blocks below it have to move by 120.
void UIGameEventWindow::AfterRearrange() {
    if (!scrollView) return;
    float lastHeight = TopEdge();
    for (const auto& block : layout_)
        if (block) block->SetLayout(&scrollView->gameObject(), lastHeight);
}

// Stretches the row to the scroll view and not to the grid it stands in, so its width follows the
// view; an inset of 20 gives the offsets 20 and -20. The result is null when there is no template
// or it makes no object, and a row without a widget is returned unstretched.
GameObject* UIGameEventWindow::AddRow(GameObject& parent, const engine::ObjectTemplate& rowTemplate,
                                      float anchorsValue) {
    GameObject* row = rowTemplate ? rowTemplate(parent) : nullptr;
    auto* widget = row ? row->GetComponent<w::Widget>() : nullptr;
    if (widget && scrollView)
        Utils::StretchWidget(widget, &scrollView->gameObject(), static_cast<int>(anchorsValue),
                             -static_cast<int>(anchorsValue));
    return row;
}

// ----- the fill

void UIGameEventWindow::UpdateEventDisplay() {
    // Turns a method into a click handler. The handler holds a Ref and tests it at each click, so
    // a block that keeps it does not call into a window that is gone.
    const auto click = [self =
                            engine::Ref<UIGameEventWindow>(this)](void (UIGameEventWindow::*on)()) {
        return [self, on] {
            if (self) (self.get()->*on)();
        };
    };
    // The player's own ranking of the single set, and the alliance's best members.
    const auto playerLeaders = [&] {
        if (eventLeadersPrizesComponentSingle)
            eventLeadersPrizesComponentSingle->SetupVisuals(
                L::EventLeaders(), Translate("EventLeadersDescription"),
                L::PrizeTop100ReceivedReport(),
                click(&UIGameEventWindow::OnOpenLeaderboardPrizesUserKind));
    };
    const auto participation = [&] {
        if (membersParticipationComponent)
            membersParticipationComponent->SetupVisuals(
                std::nullopt, std::nullopt, std::nullopt,
                click(&UIGameEventWindow::OnOpenAllianceMembersAllianceKind));
    };
    // At most one of these branches runs. With no active event none does, and only the stack is
    // placed again.
    if (const auto* user = dynamic_cast<const UserGameEvent*>(activeEvent.get())) {
        // The last argument is true for the player's own part: its top prizes are filled as items
        // and no members are requested. Alliance parts pass false and get gifts and a member
        // request.
        UpdateEventDisplaySelected(user->Details, eventPointsComponentSingle.get(),
                                   eventPrizesComponentSingle.get(),
                                   eventLeadersPrizesComponentSingle.get(), true);
        if (eventTimerComponent) eventTimerComponent->SetupVisuals(L::MyPoints(), false);
        if (eventPointsComponentSingle)
            eventPointsComponentSingle->SetUpVisuals(true, Translate("EventTooltip"));
        playerLeaders();
    } else if (const auto* alliance = dynamic_cast<const AllianceGameEvent*>(activeEvent.get())) {
        UpdateEventDisplaySelected(alliance->Details, eventPointsComponentSingle.get(),
                                   eventPrizesComponentSingle.get(),
                                   eventLeadersPrizesComponentSingle.get(), false);
        if (eventTimerComponent) eventTimerComponent->SetupVisuals(L::AlliancePointsText(), false);
        if (eventPointsComponentSingle)
            eventPointsComponentSingle->SetUpVisuals(true, L::AllianceEventsContent());
        if (eventLeadersPrizesComponentSingle)
            eventLeadersPrizesComponentSingle->SetupVisuals(
                L::Top10AlliancePrizesTitle(), Translate("Top10AlliancePrizesInfo"),
                L::PrizeTop10ReceivedReport(),
                click(&UIGameEventWindow::OnOpenLeaderboardPrizesAllianceKind));
        participation();
    } else if (const auto* kvk = dynamic_cast<const KvKGameEvent*>(activeEvent.get())) {
        const std::string a = std::to_string(KingdomsHandler::GetDisplayKingdomId(kvk->MyKingdom));
        const std::string b =
            std::to_string(KingdomsHandler::GetDisplayKingdomId(kvk->OtherKingdom));
        if (eventHeaderComponent)
            eventHeaderComponent->SetupVisuals(
                L::Replace(L::Replace(L::KvkCombatants(), "{KINGDOM_A_NUMBER}", a),
                           "{KINGDOM_B_NUMBER}", b),
                L::Replace(L::KvkGoToKingdomButton(), "{KINGDOM_NUMBER}", b),
                click(&UIGameEventWindow::OnGoToOtherKingdom), kvk->IsKillEvent());
        if (howItWorksComponent)
            howItWorksComponent->SetupVisuals(click(&UIGameEventWindow::OnOpenHowItWorks));
        // With both parts present, UpdateEventDisplaySelected runs twice. Each pass has its own
        // points, prizes and leaders blocks; the title, the difficulty and the score rows are
        // shared and simply written again by the second.
        if (kvk->SoloDetails) {
            if (eventTimerMyKVKComponent)
                eventTimerMyKVKComponent->SetupVisuals(L::MyPoints(), true);
            UpdateEventDisplaySelected(*kvk->SoloDetails, eventPointsComponentSingle.get(),
                                       eventPrizesComponentSingle.get(),
                                       eventLeadersPrizesComponentSingle.get(), true);
            if (eventPointsComponentSingle)
                eventPointsComponentSingle->SetUpVisuals(true, Translate("KvkMyPointsDescription"));
            playerLeaders();
        }
        if (kvk->AllianceDetails) {
            if (eventTimerAllianceKVKComponent)
                eventTimerAllianceKVKComponent->SetupVisuals(L::AlliancePointsText(), true);
            UpdateEventDisplaySelected(*kvk->AllianceDetails, eventPointsComponentAdditional.get(),
                                       eventPrizesComponentAdditional.get(),
                                       eventLeadersPrizesComponentAdditional.get(), false);
            if (eventPointsComponentAdditional)
                eventPointsComponentAdditional->SetUpVisuals(false, std::nullopt);
            if (eventLeadersPrizesComponentAdditional)
                eventLeadersPrizesComponentAdditional->SetupVisuals(
                    L::Top10AlliancePrizesTitle(), Translate("Top10AlliancePrizesInfo"),
                    L::PrizeReceivedReport(),
                    click(&UIGameEventWindow::OnOpenLeaderboardPrizesAllianceKind));
            participation();
        }
    }
    // This has to follow the fill, because new rows change the block heights and the timers'
    // SetupVisuals changes their offsets.
    AfterRearrange();
}

// Collects the timers the current layout has: one for a player or alliance event, up to two for a
// kingdom event. Callers can loop over the result without testing the pointers.
std::vector<UIGameEventTimer*> UIGameEventWindow::Timers() const {
    std::vector<UIGameEventTimer*> timers;
    for (const auto* ref :
         {&eventTimerComponent, &eventTimerMyKVKComponent, &eventTimerAllianceKVKComponent})
        if (*ref) timers.push_back(ref->get());
    return timers;
}

// Both the fill and the timer tick call this, so the titles change from upcoming to running at the
// first tick after the start, without a new fill.
void UIGameEventWindow::ShowTimeTitles(bool upcoming) {
    if (!activeEvent) return;
    if (eventTitleComponent)
        eventTitleComponent->SetupVisuals(upcoming ? "Upcoming: " + activeEvent->Title
                                                   : activeEvent->Title);
    const std::string title = upcoming ? L::StartsIn() : L::EndsIn();
    for (UIGameEventTimer* timer : Timers())
        if (timer->eventTimerTitle) timer->eventTimerTitle->SetText(title);
}

// Fills one set of blocks from one scoring part. The set's blocks come as pointers, any of which
// may be null, so the same code serves the single and the additional set; the timers, title,
// difficulty and score rows are taken from the window's own refs.
void UIGameEventWindow::UpdateEventDisplaySelected(const GameEventComponent& currentEventDetails,
                                                   UIGameEventPoints* eventPoints,
                                                   UIGameEventPrizes* eventPrizes,
                                                   UIGameEventEventLeaders* eventLeadersPrizes,
                                                   bool isUserKind) {
    if (!activeEvent) return;
    const GameEventComponent& details = currentEventDetails;
    currentTime = Utils::ServerNow();
    // An event that starts exactly now is already running; UpdateTimer uses the same comparison.
    ShowTimeTitles(activeEvent->StartDate > currentTime);
    if (eventDifficultyComponent)
        eventDifficultyComponent->SetupVisuals(activeEvent->DifficultyTitle);

    const auto showPoints = [](UIGameEventTimer* timer, std::int64_t points) {
        if (timer && timer->eventPoints) timer->eventPoints->SetText(Utils::FormatNumber(points));
    };
    const auto* kvk = dynamic_cast<const KvKGameEvent*>(activeEvent.get());
    // The calls need no test for the kind of event, because showPoints skips a timer that is null.
    // A kingdom event's solo pass writes both totals: with 300 solo and 9000 alliance points, the
    // solo timer gets 300 and the alliance timer 9000, and the alliance pass that follows writes
    // neither.
    if (!kvk || isUserKind) {
        showPoints(eventTimerComponent.get(), details.Points);
        showPoints(eventTimerMyKVKComponent.get(), details.Points);
        if (kvk && kvk->AllianceDetails)
            showPoints(eventTimerAllianceKVKComponent.get(), kvk->AllianceDetails->Points);
    } else if (!kvk->SoloParticipation()) {
        // Without a solo part no other pass fills the alliance part's points.
        showPoints(eventTimerAllianceKVKComponent.get(), details.Points);
    }

    // Gives null past the end of the list, so for an event of two tiers the third step label is
    // blanked and the third prize block emptied.
    const auto tier = [&](std::size_t i) {
        return i < details.Rewards.size() ? &details.Rewards[i] : nullptr;
    };
    if (eventPoints) {
        const std::array<w::Label*, 3> steps{eventPoints->step1Points.get(),
                                             eventPoints->step2Points.get(),
                                             eventPoints->step3Points.get()};
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i])
                steps[i]->SetText(tier(i) ? Utils::FormatNumber(tier(i)->PointsNeeded) : "");
        if (eventPoints->eventProgressBar)
            eventPoints->eventProgressBar->SetValue(GetEventProgressBarValue(details));
    }

    FillScorePoints();

    if (eventPrizes) {
        const std::array<UIGameEventPrizeDisplay*, 3> prizes{
            eventPrizes->prize1.get(), eventPrizes->prize2.get(), eventPrizes->prize3.get()};
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            if (!prizes[i]) continue;
            if (tier(i))
                prizes[i]->Set(*tier(i), static_cast<int>(i) + 1);
            else
                prizes[i]->SetEmpty();
        }
        CheckPrizeStatus(eventPrizes, details);
    }

    FillTopPrize(details, eventLeadersPrizes, isUserKind);
    // Each alliance pass asks for the members anew, so a point update refreshes them as well. The
    // fill does not wait for the reply.
    if (!isUserKind) StartRoutine(IGetEventsMembers());
}

void UIGameEventWindow::FillScorePoints() {
    if (!scorePointsComponent || !scorePointsComponent->grid) return;
    GameObject& grid = scorePointsComponent->grid->gameObject();
    // This runs on each fill, so without clearing first the same actions would be listed again
    // below the old ones.
    Utils::ClearChildren(&grid);
    // activeEvent is read without a test, as the caller has already returned when there is none.
    // The kill event wording needs both the picked type and the event's own answer.
    const bool isKvkKillEvent = eventType == Kind::KVKEvent && activeEvent->IsKillEvent();
    for (const auto& [action, points] : activeEvent->Requirements) {
        GameObject* row = AddRow(grid, scorePointsComponent->rowTemplate, kScoreRowInset);
        if (auto* listing = row ? row->GetComponent<UIGameEventPointListing>() : nullptr)
            listing->Set(action, points, isKvkKillEvent);
    }
    scorePointsComponent->grid->Reposition();
}

void UIGameEventWindow::FillTopPrize(const GameEventComponent& details,
                                     UIGameEventEventLeaders* leaders, bool isUserKind) {
    UIGameEventRewardDisplay* list = leaders ? leaders->rewardDisplay.get() : nullptr;
    if (!list || !list->grid) return;
    const engine::JsonPtr* first = nullptr;
    // Ranks are text keys, so the first place is found by comparing with "1" and not by position
    // in the list.
    for (const auto& [rank, prizes] : details.TopPrizes)
        if (rank == "1") {
            first = &prizes;
            break;
        }
    // Without a first place the method ends before clearing, so the title and rows stay as they
    // are.
    if (!first) return;
    GameObject& grid = list->grid->gameObject();
    Utils::ClearChildren(&grid);
    if (list->title) list->title->SetText("#1 " + L::PlaceRewards());
    UIGameEventLeaderboardsPrizeDisplay* last = nullptr;
    // A first place whose prizes are not an array still gets its title and an emptied grid, just
    // no rows.
    if (*first && (*first)->IsArray()) {
        for (const Json& prize : (*first)->Elements()) {
            GameObject* row = AddRow(grid, leaders->rowTemplate, kPrizeRowInset);
            auto* display =
                row ? row->GetComponent<UIGameEventLeaderboardsPrizeDisplay>() : nullptr;
            if (!display) continue;
            if (isUserKind)
                display->SetItem(prize);
            else
                display->SetGift(prize);
            last = display;
        }
    }
    if (last && last->border) last->border->gameObject().SetActive(false);
    list->grid->Reposition();
}

// Each tier owns a third of the bar, and the share within it is the points over that tier's whole
// target, not over the distance from the tier before. With tiers of 100, 200 and 400, 50 points
// give 0.5 / 3 = 0.167, 150 give 0.75 / 3 + 0.3333 = 0.583, and 400 give 1 / 3 + 0.6666, just
// under 1.
float UIGameEventWindow::GetEventProgressBarValue(const GameEventComponent& currentEventDetails) {
    const auto& tiers = currentEventDetails.Rewards;
    // Fewer than three tiers give an empty bar; past this line the indexes 0 to 2 are valid.
    if (tiers.size() < 3) return 0.f;
    const std::int64_t p = currentEventDetails.Points;
    if (p <= tiers[0].PointsNeeded) return Share(p, tiers[0].PointsNeeded) / 3.f;
    if (p <= tiers[1].PointsNeeded) return Share(p, tiers[1].PointsNeeded) / 3.f + 0.3333f;
    // Points beyond the third tier give a value above 1: 800 points with a last tier of 400 give 2
    // / 3 + 0.6666 = 1.333.
    return Share(p, tiers[2].PointsNeeded) / 3.f + 0.6666f;
}

// Marks each tier block by the part's points; points equal to the target count as reached, and a
// block without a tier gets the default mark. Both outcomes are written each time, so a block that
// was green goes back when the points have dropped.
void UIGameEventWindow::CheckPrizeStatus(UIGameEventPrizes* prizesComponent,
                                         const GameEventComponent& currentEventDetails) {
    if (!prizesComponent) return;
    const std::array<UIGameEventPrizeDisplay*, 3> prizes{prizesComponent->prize1.get(),
                                                         prizesComponent->prize2.get(),
                                                         prizesComponent->prize3.get()};
    const auto& tiers = currentEventDetails.Rewards;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        if (!prizes[i]) continue;
        if (i < tiers.size() && currentEventDetails.Points >= tiers[i].PointsNeeded)
            prizes[i]->MarkReached();
        else
            prizes[i]->MarkDefault();
    }
}

// ----- the members

engine::Routine UIGameEventWindow::IGetEventsMembers() {
    // The response is a local of the coroutine, so it lives on across the wait and can be read
    // afterwards.
    Response response;
    // Whatever is not an alliance event asks for the kingdom event's members; the player's own
    // passes do not start this routine.
    if (eventType == Kind::AllianceEvent)
        co_await RequestManager::Instance().GetAllianceEventMembers(response);
    else
        co_await RequestManager::Instance().GetAllianceKVKEventMembers(response);
    ShowMembers(response);
}

void UIGameEventWindow::ShowMembers(const Response& response) {
    UIGameEventEventLeaders* block = membersParticipationComponent.get();
    UIGameEventRewardDisplay* list = block ? block->rewardDisplay.get() : nullptr;
    w::Grid* grid = list ? list->grid.get() : nullptr;
    // The list is emptied before the reply's code is looked at, so a failed request leaves no old
    // members on screen.
    if (grid) Utils::ClearChildren(&grid->gameObject());
    if (list && list->title) list->title->SetText(L::TitleTableTop3AllianceMembers());

    if (response.Code == Response::OK) {
        const Json* members = response.Message && response.Message->IsObject()
                                  ? response.Message->Find("members")
                                  : nullptr;
        if (!members || !members->IsArray()) {
            Log::Warning("event members: the reply has no \"members\" list; none shown");
            return;
        }
        // The stored pointer aims at the member list but shares ownership of the whole reply, so
        // the list stays valid after the response is gone. It is kept before the grid is tested,
        // so the full list is there even when this window has no place to show it.
        Game::Instance().AllianceEventMembers = engine::JsonPtr(response.Message, members);
        if (!grid) return;
        UIGameEventAllianceMemberDisplay* last = nullptr;
        std::size_t shown = 0;
        for (const Json& member : members->Elements()) {
            // Members are taken in the reply's order, and one whose row could not be made still
            // counts towards the limit.
            if (shown == kTopMembers) break;
            ++shown;
            GameObject* row = AddRow(grid->gameObject(), block->rowTemplate, kPrizeRowInset);
            auto* display = row ? row->GetComponent<UIGameEventAllianceMemberDisplay>() : nullptr;
            if (!display) continue;
            display->Set(member);
            last = display;
        }
        if (last && last->border) last->border->gameObject().SetActive(false);
        grid->Reposition();
        grid->SetRepositionNow(true);
    } else if (response.Code == Response::FAIL) {
        // A code other than OK or FAIL ends with an empty list and neither a notice nor a log
        // line.
        ActionExtensions::Fire(HubHooks::ShowNotification, L::ActionNotCompleted(),
                               L::PleaseTryAgainLater(), std::string("error_icon"));
        Log::Error("event members: {}", response.Message ? response.Message->Write() : "null");
    }
}

// ----- the countdown

void UIGameEventWindow::UpdateTimer() {
    if (!activeEvent) return;
    currentTime = Utils::ServerNow();
    const bool upcoming = activeEvent->StartDate > currentTime;
    // The same labels count down to the start first and, once the event runs, to its finish.
    const TimeSpan remaining =
        upcoming ? activeEvent->StartDate - currentTime : activeEvent->FinishDate - currentTime;
    ShowTimeTitles(upcoming);
    if (!upcoming && remaining <= TimeSpan::zero()) {
        for (UIGameEventTimer* timer : Timers())
            if (timer->eventTimer) timer->eventTimer->SetText("00:00:00");
        // The tick cancels itself, so resetting the points and calling ShowClean happen once and
        // not again every second.
        CancelInvoke(kTimer);
        activeEvent->ResetPoints();
        UIWindow::ShowClean(nullptr, true);
        return;
    }
    if (eventDifficultyComponent)
        eventDifficultyComponent->SetupVisuals(activeEvent->DifficultyTitle);
    // The duration cast turns the time span's own unit into seconds, so a minute and a half gives
    // 90.
    const float seconds = std::chrono::duration<float>(remaining).count();
    for (UIGameEventTimer* timer : Timers())
        if (timer->eventTimer) timer->eventTimer->SetText(Utils::FormatTime(seconds));
}

// ----- the clicks

void UIGameEventWindow::OpenLeaderboardPrizes(bool isUserKind) {
    const GameEventComponent* part = Part(activeEvent.get(), isUserKind);
    UIGameEventLeaderboardPrizes* prizes = HubScript(&UIScripts::uiGameEventLeaderboardPrizes);
    if (!part || !prizes) return;
    // PickEvent hands over what DisplayPrizes then shows, so it comes first. The part goes over as
    // a plain pointer into the active event.
    prizes->PickEvent(eventType, part, isUserKind);
    prizes->DisplayPrizes();
}

// Click handlers are made from methods without parameters, so each kind has a method of its own.
void UIGameEventWindow::OnOpenLeaderboardPrizesUserKind() {
    OpenLeaderboardPrizes(true);
}

void UIGameEventWindow::OnOpenLeaderboardPrizesAllianceKind() {
    OpenLeaderboardPrizes(false);
}

// A window that is missing or has no panel is passed over without a message.
void UIGameEventWindow::ShowSubWindow(engine::Component* window) {
    if (auto* panel = window ? window->GetComponent<w::Panel>() : nullptr)
        UIWindow::Show(panel, false);
}

void UIGameEventWindow::OnOpenAllianceMembersAllianceKind() {
    ShowSubWindow(eventAllianceMembers.get());
}

void UIGameEventWindow::OnOpenHowItWorks() {
    if (!eventHowItWorks) return;
    // The event is set before the window is shown, so it does not open with the event picked
    // earlier.
    eventHowItWorks->PickEvent(activeEvent);
    ShowSubWindow(eventHowItWorks.get());
}

void UIGameEventWindow::OnGoToOtherKingdom() {
    const auto* kvk = dynamic_cast<const KvKGameEvent*>(activeEvent.get());
    GameManager* hub = GameManager::Instance();
    if (!kvk || !hub) return;
    // The jump uses the display id of the other kingdom, the same number the header's button
    // carries.
    hub->GoToMapCoordinates(kWonderX, kWonderY,
                            KingdomsHandler::GetDisplayKingdomId(kvk->OtherKingdom));
}

}  // namespace zolt
