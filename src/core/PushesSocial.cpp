// The pushes about other players and the world: alliance help requests and help received,
// alliance points, gifts and the gift level, friends' gold gifts, game-event points and the
// alliance event, mail, reports and chat, and the kingdom's wonder.
#include "account/FBGoldReceived.h"
#include "alliance/AllianceGift.h"
#include "alliance/WonderTitleKind.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "core/SocialHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UserGameEvent.h"
#include "services/SoundManager.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Turns server messages into changes to the shared game state and into toasts, sounds and view
// updates. A handler that reads its message first checks it and leaves early if a check fails,
// before any state has changed. State is written at once, mostly in the Game singleton, while
// whatever the player sees or hears is left to callbacks given to ScheduleTask or ScheduleRefresh.
// Those callbacks hold no reference to the message: they own copies of the strings they need, or
// go back to the shared state and the static events when they run. So the data has to be stored
// before the refresh is scheduled.
constexpr const char* kWonderIcon = "reinforce_icon";


// The first entry of a help list with that member and timer kind, or null.
const Json* FindRequest(const Json& list, std::int32_t userId, const std::string& type) {
    // Both fields must match, as one member can have requests open for several timers. The result
    // points at the list's own entry, so use it before the list changes.
    for (const Json& entry : list.Elements())
        if (GetField<std::int32_t>(entry, "userId") == userId &&
            GetField<std::string>(entry, "type") == type)
            return &entry;
    return nullptr;
}

// "<" + acronym + "> " + name, both as the server sent them, shown as written.
std::string OwnerLabel(const Json& message, std::string_view acronymKey, std::string_view nameKey) {
    // Only the two parts are escaped; the angle brackets are added around the acronym afterwards.
    // "ABC" and "Mia" give "<ABC> Mia", and an empty acronym still leaves "<> Mia".
    return "<" + push::Escaped(GetField<std::string>(message, acronymKey)) + "> " +
           push::Escaped(GetField<std::string>(message, nameKey));
}

void PlayMailSound() {
    // Without a sound manager the sound is skipped and the caller carries on.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayMailSound();
}

void RaiseUnreadWithMailSound() {
    PlayMailSound();
    GameManager::UpdateUnreadMessagesDelegates();
}

// The collect-gold button and its countdown, for a player who has been in an alliance.
void ShowCollectGold() {
    // With no player record yet, neither hook fires.
    const auto& user = Game::Instance().User;
    if (!user || user->NeverBeenInAlliance()) return;
    ActionExtensions::Fire(SocialHooks::ShowCollectGoldButton);
    ActionExtensions::Fire(SocialHooks::UpdateCollectGoldTimer);
}

// The first event of `Game.GameEvents` of that type, when it is of that kind too.
template <typename Event>
Event* FirstEvent(GameEvent::EventType type) {
    for (const auto& event : Game::Instance().GameEvents) {
        if (!event || event->GameEventType != type) continue;
        // The search ends at the first event of the type even when the cast fails, so the result
        // is then null and later events of that type are not tried. Null entries are passed over.
        return dynamic_cast<Event*>(event.get());
    }
    return nullptr;
}

// Which side's points a push carries. It picks the solo or alliance details inside a KvK event,
// and otherwise picks between the user event and the alliance event.
enum class EventScore { Solo, Alliance };

// The event-point pushes: the points of the running event's part, then `UpdateEventPoints`;
// nothing at all without such an event or part.
void SetEventPoints(GameManager& hub, std::string_view route, const Json& message,
                    EventScore score) {
    if (!push::Message(route, message)) return;
    const Json* points = nullptr;
    const Json* scope = nullptr;
    // Both fields are checked before anything is looked up, so a push with one bad field changes
    // no points.
    if (!push::OptionalValue(route, message, "points", points) ||
        !push::OptionalValue(route, message, "scope", scope))
        return;
    const auto value = GetValue<std::int64_t>(points, route);
    const bool solo = score == EventScore::Solo;
    GameEventComponent* part = nullptr;
    // The scope picks the event and the score picks the part. Scope "kvk" with Solo writes to the
    // KvK event's SoloDetails; any other scope, or none, with Solo writes to the user event's
    // Details.
    if (scope && scope->Text() == "kvk") {
        if (auto* event = FirstEvent<KvKGameEvent>(GameEvent::EventType::KVKEvent)) {
            auto& details = solo ? event->SoloDetails : event->AllianceDetails;
            // A KvK event may lack the details for this side; part then stays null and the push
            // ends below without a refresh.
            if (details) part = &*details;
        }
    } else if (solo) {
        if (auto* event = FirstEvent<UserGameEvent>(GameEvent::EventType::UserEvent))
            part = &event->Details;
    } else if (auto* event = FirstEvent<AllianceGameEvent>(GameEvent::EventType::AllianceEvent)) {
        part = &event->Details;
    }
    if (!part) return;
    // The part belongs to an event held in GameEvents, so this write is what later readers of the
    // event see.
    part->Points = value;
    hub.ScheduleRefresh(GameManager::PushRefresh::EventPoints, [] {
        if (GameManager::UpdateEventPoints.HasSubscribers()) GameManager::UpdateEventPoints.Raise();
    });
}

}  // namespace

void GameManager::OnHelpRequest(const Json& message) {
    constexpr std::string_view route = "onHelpRequest";
    if (!push::Message(route, message)) return;
    const Json* helpers = nullptr;
    if (!push::OptionalRecord(route, message, "helpers", helpers)) return;
    const auto& user = Game::Instance().User;
    // The player's id decides which list the request goes to and whether the player has already
    // helped, so nothing can be done without the record.
    if (!user) {
        Log::Warning("Push {} dropped: there is no player record yet", route);
        return;
    }
    const auto userId = GetField<std::int32_t>(message, "userId");
    const auto type = GetField<std::string>(message, "type");
    // A request is open while the two counts differ: 5 requested and 3 received is open, 5 and 5
    // is complete.
    const bool open = GetField<std::int32_t>(message, "helps_requested") !=
                      GetField<std::int32_t>(message, "helps_received");
    // The helpers record is keyed by player id written as text, so player 42 is looked up as "42".
    // Without the record the player counts as not having helped.
    const bool alreadyHelped = helpers && helpers->Has(std::to_string(user->Id()));

    // The request replaces the earlier one of that member and timer; a complete one, or one the
    // player has helped with, leaves the list.
    Game& game = Game::Instance();
    // Other members' requests and the player's own live in separate lists. The steps are the same,
    // but alreadyHelped matters only for the requests of others.
    if (userId != user->Id()) {
        if (const Json* earlier = FindRequest(game.getHelpRequests(), userId, type))
            game.removeHelpRequest(*earlier);
        if (open && !alreadyHelped) {
            // The message is only borrowed for the call, so the list is given a clone.
            game.addHelpRequest(message.Clone());
            onHelpRequest = true;  // the frame step shows the help-all button
        }
    } else {
        if (const Json* earlier = FindRequest(game.UserHelpRequests, userId, type))
            game.RemoveUserHelpRequest(*earlier);
        if (open) game.AddUserHelpRequest(message.Clone());
    }

    // Done in two stages: this callback settles the help-all button, then schedules the view
    // update under a kind of its own. It looks the manager up again, since it captures nothing,
    // and stops if there is none. Here the button is only ever hidden.
    ScheduleRefresh(PushRefresh::HelpRequests, [] {
        GameManager* hub = Instance();
        if (!hub) return;
        if (!Game::Instance().showHelpAll()) push::SetHelpAllButton(*hub, false);
        hub->ScheduleRefresh(PushRefresh::HelpRequestsView, [] {
            if (UpdateHelpRequestsView.HasSubscribers()) UpdateHelpRequestsView.Raise();
        });
    });
}

void GameManager::OnHelpReceived(const Json& message) {
    if (!push::Message("onHelpReceived", message)) return;
    std::string timer = GetField<std::string>(message, "timerType");
    std::string helper = GetField<std::string>(message, "helperName");
    // The strings are moved into the callback, which may run after the message is gone.
    ScheduleTask([timer = std::move(timer), helper = std::move(helper)] {
        // The player's name goes in last, so a name holding a placeholder stays as written.
        std::string text = ScriptLocalization::Replace(ScriptLocalization::UserHelpedYouOnTimer(),
                                                       "{Timer}", push::Escaped(timer));
        text = ScriptLocalization::Replace(std::move(text), "{User}", push::Escaped(helper));
        push::Toast(ScriptLocalization::HelpReceived(), text, "help_notification_icon");
    });
}

void GameManager::OnRefreshAlliancePoints(const Json& message) {
    if (!push::Message("onRefreshAlliancePoints", message)) return;
    Game& game = Game::Instance();
    game.AlliancePoints = GetField<std::int32_t>(message, "total");
    game.HelpAlliancePoints = GetField<std::int32_t>(message, "pointsFromHelping");
    // The totals are already stored, so a view that subscribes later can still read them. The
    // callback tests again because the subscribers may have changed by then.
    if (!UpdateAlliancePoints.HasSubscribers()) return;
    ScheduleRefresh(PushRefresh::AlliancePoints, [] {
        if (UpdateAlliancePoints.HasSubscribers()) UpdateAlliancePoints.Raise();
    });
}

void GameManager::OnNewMessage(const Json& message) {
    constexpr std::string_view route = "onNewMessage";
    if (!push::Message(route, message)) return;
    const Json* sender = nullptr;
    if (!push::OptionalRecord(route, message, "sender", sender)) return;
    const Json* id = nullptr;
    // Three cases: a missing or null id leaves id null and the push goes on without counting; an
    // id that push::Value refuses drops the whole push; a good id is compared with the player's.
    if (const Json* raw = sender ? sender->Find("id") : nullptr; raw && !raw->IsNull()) {
        id = push::Value(route, *sender, "id");
        if (!id) return;
    }
    // The player's own message, sent from another device, is not unread.
    const auto& user = Game::Instance().User;
    // Without a player record, a message with a sender id counts as someone else's. The sound and
    // the refresh below follow whether or not the count moved.
    if (id && (!user || GetValue<std::int32_t>(id, "onNewMessage.sender.id") != user->Id()))
        MoveCount(Game::Instance().UnreadConversations, 1);
    ScheduleRefresh(PushRefresh::UnreadMessages, [] { RaiseUnreadWithMailSound(); });
}

void GameManager::OnNewReport(const Json& /*message*/) {
    // The payload is not read: each push stands for one more report.
    MoveCount(Game::Instance().UnreadReports, 1);
    ScheduleTask([] { PlayMailSound(); });
    ScheduleRefresh(PushRefresh::UnreadMessages, [] { UpdateUnreadMessagesDelegates(); });
}

void GameManager::OnRefreshUnreadMessages(const Json& message) {
    if (!push::Message("onRefreshUnreadMessages", message)) return;
    Game& game = Game::Instance();
    // These are totals that overwrite the counts, replacing whatever OnNewMessage and OnNewReport
    // have added one at a time. No sound is played here.
    game.UnreadConversations = GetField<std::int32_t>(message, "unreadConversations");
    game.UnreadReports = GetField<std::int32_t>(message, "unreadReports");
    game.UnreadSystemMessages = GetField<std::int32_t>(message, "systemMessages");
    ScheduleRefresh(PushRefresh::UnreadMessages, [] { UpdateUnreadMessagesDelegates(); });
}

void GameManager::OnRefreshAllianceGiftLevel(const Json& message) {
    if (!push::Message("onRefreshAllianceGiftLevel", message)) return;
    Game& game = Game::Instance();
    // Level, points and requirement are stored together before the refresh, so the view draws all
    // three from the same push.
    game.AllianceGiftLevel = GetField<std::uint32_t>(message, "level");
    game.AllianceGiftPointsCurrent = GetField<std::uint32_t>(message, "points");
    game.AllianceGiftPointsRequired = GetField<std::uint32_t>(message, "pointsRequired");
    ScheduleRefresh(PushRefresh::AllianceGiftLevel, [] {
        if (UpdateAllianceGiftLevel.HasSubscribers()) UpdateAllianceGiftLevel.Raise();
    });
}

void GameManager::OnWonderEnteredContestedMode(const Json& /*message*/) {
    ScheduleTask([] {
        push::Toast(ScriptLocalization::NotificationWonderContestedTitle(),
                    ScriptLocalization::NotificationWonderContestedText(), kWonderIcon);
    });
}

void GameManager::OnWonderEnteredProtectedMode(const Json& message) {
    if (!push::Message("onWonderEnteredProtectedMode", message)) return;
    // The label is built while the message is at hand; the callback keeps only the finished text.
    std::string king = OwnerLabel(message, "kingAllianceAcronym", "kingName");
    ScheduleTask([king = std::move(king)] {
        push::Toast(
            ScriptLocalization::NotificationWonderProtectedTitle(),
            ScriptLocalization::Replace(ScriptLocalization::NotificationWonderProtectedText(),
                                        "{PLAYER_NAME}", king),
            kWonderIcon);
    });
}

void GameManager::OnRefreshTitle(const Json& message) {
    if (!push::Message("onRefreshTitle", message)) return;
    std::string owner = OwnerLabel(message, "ownerAllianceAcronym", "ownerName");
    std::string term = WonderTitleTerm(GetField<std::int32_t>(message, "id"));
    const auto& user = Game::Instance().User;
    // The kingdom is taken when the push arrives, not when the toast is shown. Without a player
    // record the text shows 0.
    const std::int32_t kingdom = user ? user->DisplayKingdomId() : 0;
    ScheduleTask([owner = std::move(owner), term = std::move(term), kingdom] {
        std::string text = ScriptLocalization::NotificationWonderTitleIssuedText();
        text = ScriptLocalization::Replace(std::move(text), "{TITLE_NAME}",
                                           ScriptLocalization::Translate(term));
        text = ScriptLocalization::Replace(std::move(text), "{KINGDOM_NUMBER}",
                                           std::to_string(kingdom));
        // The owner's label goes in after the other placeholders, so a player named
        // "{KINGDOM_NUMBER}" keeps that name in the toast.
        text = ScriptLocalization::Replace(std::move(text), "{PLAYER_NAME}", owner);
        push::Toast(ScriptLocalization::NotificationWonderTitleIssuedTitle(), text, kWonderIcon);
    });
}

void GameManager::OnFbGoldReceived(const Json& message) {
    constexpr std::string_view route = "onFbGoldReceived";
    if (!push::Message(route, message)) return;
    const Json* sender = nullptr;
    const Json* name = nullptr;
    // Checked before the list is touched, so a refused field adds no gift. An absent field is
    // accepted and becomes an empty string.
    if (!push::OptionalValue(route, message, "fbSenderId", sender) ||
        !push::OptionalValue(route, message, "fbName", name))
        return;
    // The gift expires a day from now; the button's countdown reads the list.
    fbGoldReceived.push_back(std::make_shared<FBGoldReceived>(sender ? sender->Text() : ""));
    std::string friendName = name ? name->Text() : "";
    // The first callback shows the toast and the button, the second only the button, so running
    // the second does not announce the gift again. The toast appears even for a player who has
    // never been in an alliance, for whom ShowCollectGold does nothing.
    ScheduleRefresh(
        PushRefresh::CollectGold,
        [friendName = std::move(friendName)] {
            push::Toast("Gift received",
                        "You have received a gift from " + push::Escaped(friendName) + "!",
                        "gold_l");
            ShowCollectGold();
        },
        [] { ShowCollectGold(); });
}

void GameManager::OnRefreshAllianceGift(const Json& message) {
    if (!push::Message("onRefreshAllianceGift", message)) return;
    // The gift is built from the whole message and added at the end; gifts already held stay as
    // they are.
    Game::Instance().PlayerAllianceGifts.push_back(std::make_shared<AllianceGift>(message));
    ScheduleRefresh(PushRefresh::AllianceGifts, [] {
        if (UpdateAllianceGifts.HasSubscribers()) UpdateAllianceGifts.Raise();
    });
}

void GameManager::OnRefreshEvent(const Json& message) {
    // Shares its whole path with OnRefreshAllianceEventPoints; only the route name and the side
    // differ.
    SetEventPoints(*this, "onRefreshEvent", message, EventScore::Solo);
}

void GameManager::OnRefreshAllianceEventPoints(const Json& message) {
    SetEventPoints(*this, "onRefreshAllianceEventPoints", message, EventScore::Alliance);
}

void GameManager::OnRefreshAllianceEvent(const Json& message) {
    if (!push::Message("onRefreshAllianceEvent", message)) return;
    auto event = std::make_shared<AllianceGameEvent>(message);
    // Readers take the first alliance event: a new one takes the place of the one held, which
    // would otherwise hide it.
    auto& events = Game::Instance().GameEvents;
    // Null entries are skipped, and the search is by type alone, as in FirstEvent, so the entry
    // found is the one the alliance points are written to.
    const auto held = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e && e->GameEventType == GameEvent::EventType::AllianceEvent;
    });
    // Replacing in place keeps the order of the list: an alliance event held second stays second.
    // With none held, the new one goes to the end.
    if (held != events.end())
        *held = std::move(event);
    else
        events.push_back(std::move(event));
    ScheduleRefresh(PushRefresh::EventsInterface, [] { UpdateEventsInterface(); });
}

}  // namespace zolt
