/*
 * Loads the history of the shown event kind and builds it into a table of headers and winner
 * grids. Enabling the tab starts one of three request routines; each waits for its reply and hands
 * it to `ShowReply`, which calls `DisplayEventsHistory` for each list element, and that in turn
 * fills the grid through `AddRows`. The table's order rests on the names given to headers and
 * grids, so the naming and `SortByNameReversed` must change together. Clicks on a row's prizes go
 * out through `EventWindowHooks::PickEvent`.
 */
#include "quests/UIEventHistory.h"

#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "quests/EventWindowHooks.h"
#include "quests/GameEventHistory.h"
#include "quests/UIGameEventHistoryEntry.h"
#include "quests/UIGameEventHistoryHeader.h"
#include "quests/UIGameEventHistoryHeaderKvK.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <optional>
#include <string>

namespace zolt {

using engine::GameObject;
using engine::Json;
using engine::Log;
namespace w = engine::widgets;

namespace {

// Replaces every occurrence of `token`. The search resumes behind the inserted value, so a value
// that contains the token can't cause an endless loop: in "K{N} v {N}" with "12" for "{N}", the
// first hit is at 1, the search goes on from 3 and finds the second at 6, giving "K12 v 12".
std::string Replace(std::string text, std::string_view token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// The widget on `o`, its left and right sides held to `window` with no offset.
void Stretch(GameObject* o, GameObject* window, w::AnchorUpdate update) {
    auto* widget = o ? o->GetComponent<w::Widget>() : nullptr;
    if (!widget) return;
    widget->SetUpdateAnchors(update);
    Utils::StretchWidget(widget, window, 0, 0);
}

}  // namespace

// Sorting is set to custom along with the comparator, since the table's order by name depends on
// both. The scroll view is put back to its start at each opening.
void UIEventHistory::OnEnable() {
    GetEventsHistory();
    if (holderTable) {
        holderTable->SetSorting(w::Sorting::Custom);
        holderTable->onCustomSort = &UIEventHistory::SortByNameReversed;
    }
    if (scrollView) scrollView->SetDragAmount(0, 0, false);
}

// Leaves the tab ready for its next opening: the indicator shows until a new reply is in, and the
// old sections are gone, so the next reply's events don't pile up on them.
void UIEventHistory::OnDisable() {
    if (preloader) preloader->SetActive(true);
    if (holderTable) Utils::ClearChildren(&holderTable->gameObject());
}

void UIEventHistory::GetEventsHistory() {
    switch (EventWindowHooks::ShownKind()) {
        case GameEvent::EventType::UserEvent:
            StartRoutine(IGetUserEventsHistory());
            break;
        case GameEvent::EventType::AllianceEvent:
            StartRoutine(IGetAllianceEventsHistory());
            break;
        case GameEvent::EventType::KVKEvent:
            StartRoutine(IGetKvKEventsHistory());
            break;
        default:
            break;
    }
}

// `response` is a local of the coroutine and so outlives the suspension, which lets the request
// fill it by reference before `ShowReply` reads it. The other two routines work the same way; only
// the request and the list's key differ.
engine::Routine UIEventHistory::IGetUserEventsHistory() {
    Response response;
    co_await RequestManager::Instance().GetUserEventHistory(response);
    ShowReply(response, "events");
}

engine::Routine UIEventHistory::IGetAllianceEventsHistory() {
    Response response;
    co_await RequestManager::Instance().GetAllianceEventHistory(response);
    ShowReply(response, "allianceEvents");
}

engine::Routine UIEventHistory::IGetKvKEventsHistory() {
    Response response;
    co_await RequestManager::Instance().GetKvKEventHistory(response);
    ShowReply(response, "events");
}

// A successful reply hides the indicator even when its list is empty or absent, so an empty
// history doesn't look like one still loading. After a failure the indicator stays.
void UIEventHistory::ShowReply(const Response& response, std::string_view key) {
    if (response.Code == Response::OK) {
        const Json* list = response.Message && response.Message->IsObject()
                               ? response.Message->Find(key)
                               : nullptr;
        if (list && list->IsArray()) {
            // Each element is passed on together with the message that holds it, because the
            // history object refers to data inside that message.
            for (const Json& element : list->Elements())
                DisplayEventsHistory(GameEventHistory(engine::JsonPtr(response.Message, &element)));
        } else {
            Log::Warning("event history: the reply has no \"{}\" list; no events", key);
        }
        if (holderTable) holderTable->Reposition();
        if (preloader) preloader->SetActive(false);
    } else if (response.Code == Response::FAIL) {
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                               ScriptLocalization::PleaseTryAgainLater(),
                               std::string("error_icon"));
        Log::Error("event history: {}", response.Message ? response.Message->Write() : "null");
    }
}

// Builds the header first, because the grid hangs from it: without a header no grid is made, while
// a missing grid leaves the header standing alone.
void UIEventHistory::DisplayEventsHistory(const GameEventHistory& eventHistory) {
    if (!holderTable) return;
    GameObject& table = holderTable->gameObject();
    const bool kvk = eventHistory.isKvKEvent();
    GameObject* header = kvk ? (eventHistoryHeaderKvK ? eventHistoryHeaderKvK(table) : nullptr)
                             : (eventHistoryHeader ? eventHistoryHeader(table) : nullptr);
    if (!header) return;
    const std::string id = std::to_string(eventHistory.Id);
    // The id leads both names, which keeps an event's two parts together. Behind "12 _" the header
    // goes on with "_" and the grid with "G"; "_" is the greater byte, so descending order puts
    // "12 __Header" above "12 _Grid".
    header->SetName(id + " __Header " + eventHistory.Title);
    if (kvk) {
        // Stands in for both kingdoms when the event carries none, so the line below is still
        // built from default ids. It must be declared before the two references, which may bind to
        // it.
        const ParticipantKingdom none;
        const ParticipantKingdom& a = eventHistory.Kingdoms ? (*eventHistory.Kingdoms)[0] : none;
        const ParticipantKingdom& b = eventHistory.Kingdoms ? (*eventHistory.Kingdoms)[1] : none;
        std::string line = ScriptLocalization::KvkCombatants();
        line = Replace(std::move(line), "{KINGDOM_A_NUMBER}",
                       std::to_string(KingdomsHandler::GetDisplayKingdomId(a.k)));
        line = Replace(std::move(line), "{KINGDOM_B_NUMBER}",
                       std::to_string(KingdomsHandler::GetDisplayKingdomId(b.k)));
        if (auto* set = header->GetComponent<UIGameEventHistoryHeaderKvK>())
            set->Set(eventHistory.Title, eventHistory.StartDate, eventHistory.FinishDate, line,
                     true);
    } else if (auto* set = header->GetComponent<UIGameEventHistoryHeader>()) {
        set->Set(eventHistory.Title, eventHistory.StartDate, eventHistory.FinishDate);
    }
    Stretch(header, &gameObject(), w::AnchorUpdate::OnUpdate);

    GameObject* gridObject = eventHistoryGrid ? eventHistoryGrid(table) : nullptr;
    auto* grid = gridObject ? gridObject->GetComponent<w::Grid>() : nullptr;
    if (!grid) return;
    gridObject->SetName(id + " _Grid " + eventHistory.Title);
    if (auto* widget = gridObject->GetComponent<w::Widget>()) {
        widget->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);
        // Ties the grid's top to the header with an offset of -7, so the grid follows when the
        // header moves.
        widget->topAnchor.Set(header, 0, -7);
        widget->UpdateAnchors();
    }
    // This kind of event has two rankings in one grid, players first and then alliances, each
    // under its own section title. Other events have one ranking without a title, and the shown
    // kind tells whether it lists players or alliances.
    if (kvk) {
        AddRows(eventHistory.Winners, grid, UserType::Player, true);
        AddRows(eventHistory.AdditionalAllianceWinners, grid, UserType::Alliance, true);
    } else {
        const bool players = EventWindowHooks::ShownKind() == GameEvent::EventType::UserEvent;
        AddRows(eventHistory.Winners, grid, players ? UserType::Player : UserType::Alliance, false);
    }
    // The grid is laid out before the table, so that the table places its children with the rows
    // already arranged.
    grid->Reposition();
    holderTable->Reposition();
}

// Rows are appended to what the grid already holds, so a second call adds its ranking below the
// first. Null or non-array winners add nothing, and an empty array gets no section title.
void UIEventHistory::AddRows(const engine::JsonPtr& winners, w::Grid* grid, UserType userType,
                             bool useHeader) {
    if (!grid || !winners || !winners->IsArray()) return;
    GameObject& parent = grid->gameObject();
    const bool players = userType == UserType::Player;
    if (useHeader && !winners->Empty() && eventHistorySectionKvK) {
        if (GameObject* section = eventHistorySectionKvK(parent)) {
            if (auto* set = section->GetComponent<UIGameEventHistoryHeader>())
                set->Set(players ? ScriptLocalization::KvkTop100PlayersTitle()
                                 : ScriptLocalization::KvkTop10AlliancesTitle(),
                         std::nullopt, std::nullopt);
            section->SetName("Header");
            Stretch(section, &gameObject(), w::AnchorUpdate::OnEnable);
        }
    }
    // The click handlers hold this reference and test it before use, since a click may come when
    // the component no longer exists.
    const engine::Ref<UIEventHistory> self(this);
    const Json none = Json::Object();
    std::size_t i = 0;
    for (const Json& winner : winners->Elements()) {
        GameObject* row = eventHistoryMemberRow ? eventHistoryMemberRow(parent) : nullptr;
        auto* entry = row ? row->GetComponent<UIGameEventHistoryEntry>() : nullptr;
        // The template is the same for every winner, so one that yields no entry ends the loop
        // instead of failing again for each winner.
        if (!entry) break;
        // A winner that isn't an object is read as an empty one: it still gets its row, without
        // prizes, and the ranks below it keep their places.
        const Json& fields = winner.IsObject() ? winner : none;
        const Json* prizes = fields.Find(players ? "items" : "gifts");
        entry->Set(
            GetField<std::string>(fields, "rank"), GetField<std::string>(fields, "allianceAcronym"),
            GetField<std::string>(fields, "name"), GetField<std::string>(fields, "kingdomName"),
            prizes && prizes->IsArray() ? engine::JsonPtr(winners, prizes) : nullptr,
            [self, players] {
                if (!self) return;
                if (players)
                    self->PickPrizesViewEventUser();
                else
                    self->PickPrizesViewEventAlliance();
            });
        row->SetName(std::to_string(i++));
        Stretch(row, &gameObject(), w::AnchorUpdate::OnEnable);
    }
    grid->Reposition();  // once for all the rows: a layout per row costs the square of the rows
}

// The flag passed with the kind tells the two rankings apart: true for players here, false for
// alliances in the method below. The kind is read at the click, not when the row was built.
void UIEventHistory::PickPrizesViewEventUser() {
    ActionExtensions::Fire(EventWindowHooks::PickEvent, EventWindowHooks::ShownKind(), true);
}

void UIEventHistory::PickPrizesViewEventAlliance() {
    ActionExtensions::Fire(EventWindowHooks::PickEvent, EventWindowHooks::ShownKind(), false);
}

// Comparing b with a, not a with b, is what makes the order descending: for a = "12 __Header X"
// and b = "12 _Grid X" the result is -1, so the header comes first.
int UIEventHistory::SortByNameReversed(const GameObject& a, const GameObject& b) {
    const int order = b.name().compare(a.name());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace zolt
