// The pushes about other players and the world: alliance help requests and help received,
// alliance points and the gift level, mail, reports and chat, and the kingdom's wonder.
#include "alliance/WonderTitleKind.h"
#include "comms/ChatMessage.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "core/User.h"
#include "engine/Log.h"
#include "session/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

constexpr const char* kWonderIcon = "reinforce_icon";

template <typename Slot, typename... Args>
void Fire(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

// The first entry of a help list with that member and timer kind, or null.
const Json* FindRequest(const Json& list, std::int32_t userId, const std::string& type) {
    for (const Json& entry : list.Elements())
        if (GetField<std::int32_t>(entry, "userId") == userId &&
            GetField<std::string>(entry, "type") == type)
            return &entry;
    return nullptr;
}

// "<" + acronym + "> " + name, both as the server sent them, shown as written.
std::string OwnerLabel(const Json& message, std::string_view acronymKey, std::string_view nameKey) {
    return "<" + push::Escaped(GetField<std::string>(message, acronymKey)) + "> " +
           push::Escaped(GetField<std::string>(message, nameKey));
}

void RaiseUnreadWithMailSound() {
    Fire(PushHooks::PlayMailSound);
    GameManager::UpdateUnreadMessagesDelegates();
}

}  // namespace

void GameManager::OnHelpRequest(const Json& message) {
    constexpr std::string_view route = "onHelpRequest";
    if (!push::Message(route, message)) return;
    const Json* helpers = nullptr;
    if (!push::OptionalRecord(route, message, "helpers", helpers)) return;
    const auto& user = Game::Instance().User;
    if (!user) {
        Log::Warning("Push {} dropped: there is no player record yet", route);
        return;
    }
    const auto userId = GetField<std::int32_t>(message, "userId");
    const auto type = GetField<std::string>(message, "type");
    const bool open = GetField<std::int32_t>(message, "helps_requested") !=
                      GetField<std::int32_t>(message, "helps_received");
    const bool alreadyHelped = helpers && helpers->Has(std::to_string(user->Id()));

    // The request replaces the earlier one of that member and timer; a complete one, or one the
    // player has helped with, leaves the list.
    Game& game = Game::Instance();
    if (userId != user->Id()) {
        if (const Json* earlier = FindRequest(game.getHelpRequests(), userId, type))
            game.removeHelpRequest(*earlier);
        if (open && !alreadyHelped) {
            game.addHelpRequest(message.Clone());
            onHelpRequest = true;  // the frame step shows the help-all button
        }
    } else {
        if (const Json* earlier = FindRequest(game.UserHelpRequests, userId, type))
            game.RemoveUserHelpRequest(*earlier);
        if (open) game.AddUserHelpRequest(message.Clone());
    }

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
    if (!UpdateAlliancePoints.HasSubscribers()) return;
    ScheduleTask([] {
        if (UpdateAlliancePoints.HasSubscribers()) UpdateAlliancePoints.Raise();
    });
}

void GameManager::OnNewMessage(const Json& message) {
    constexpr std::string_view route = "onNewMessage";
    if (!push::Message(route, message)) return;
    const Json* sender = nullptr;
    if (!push::OptionalRecord(route, message, "sender", sender)) return;
    const Json* id = nullptr;
    if (const Json* raw = sender ? sender->Find("id") : nullptr; raw && !raw->IsNull()) {
        id = push::Value(route, *sender, "id");
        if (!id) return;
    }
    // The player's own message, sent from another device, is not unread.
    const auto& user = Game::Instance().User;
    if (id && (!user || GetValue<std::int32_t>(id, "onNewMessage.sender.id") != user->Id()))
        Game::Instance().UnreadConversations += 1;
    ScheduleRefresh(PushRefresh::UnreadMessages, [] { RaiseUnreadWithMailSound(); });
}

void GameManager::OnNewReport(const Json& /*message*/) {
    Game::Instance().UnreadReports += 1;
    ScheduleTask([] { Fire(PushHooks::PlayMailSound); });
    ScheduleRefresh(PushRefresh::UnreadMessages, [] { UpdateUnreadMessagesDelegates(); });
}

void GameManager::OnRefreshUnreadMessages(const Json& message) {
    if (!push::Message("onRefreshUnreadMessages", message)) return;
    Game& game = Game::Instance();
    game.UnreadConversations = GetField<std::int32_t>(message, "unreadConversations");
    game.UnreadReports = GetField<std::int32_t>(message, "unreadReports");
    game.UnreadSystemMessages = GetField<std::int32_t>(message, "systemMessages");
    ScheduleRefresh(PushRefresh::UnreadMessages, [] { UpdateUnreadMessagesDelegates(); });
}

void GameManager::OnChatMessage(const Json& message) {
    if (!push::Message("onChatMessage", message)) return;
    // Read at once, so a message the chat cannot take is dropped with its line here.
    std::shared_ptr<const ChatMessage> chat = ChatMessage::Read(message);
    if (!chat) return;
    ScheduleTask([chat = std::move(chat)] {
        if (UpdateChatMessage.HasSubscribers()) UpdateChatMessage.Raise(*chat);
    });
}

void GameManager::OnRefreshAllianceGiftLevel(const Json& message) {
    if (!push::Message("onRefreshAllianceGiftLevel", message)) return;
    Game& game = Game::Instance();
    game.AllianceGiftLevel = GetField<std::uint32_t>(message, "level");
    game.AllianceGiftPointsCurrent = GetField<std::uint32_t>(message, "points");
    game.AllianceGiftPointsRequired = GetField<std::uint32_t>(message, "pointsRequired");
    ScheduleTask([] {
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
    const std::int32_t kingdom = user ? user->DisplayKingdomId() : 0;
    ScheduleTask([owner = std::move(owner), term = std::move(term), kingdom] {
        std::string text = ScriptLocalization::NotificationWonderTitleIssuedText();
        text = ScriptLocalization::Replace(std::move(text), "{TITLE_NAME}",
                                           ScriptLocalization::Translate(term));
        text = ScriptLocalization::Replace(std::move(text), "{KINGDOM_NUMBER}",
                                           std::to_string(kingdom));
        text = ScriptLocalization::Replace(std::move(text), "{PLAYER_NAME}", owner);
        push::Toast(ScriptLocalization::NotificationWonderTitleIssuedTitle(), text, kWonderIcon);
    });
}

}  // namespace zolt
