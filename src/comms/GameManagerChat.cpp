// The hub's chat channel operations: join, leave and send, each a routine of the hub.
#include "comms/ChatChannels.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

std::int32_t PlayerAlliance() {
    const auto& user = Game::Instance().User;
    return user ? user->AllianceId() : 0;
}

// The reply of a join that ended: the room's history replaced and its joined flag set, unless
// the server refused (500) or the request was never answered (code 0: not sent, or cut off),
// which leave the room as it was.

void ApplyJoinReply(const std::string& channelId, std::int32_t allianceAtJoin,
                    const Response& response) {
    if (response.Code == Response::FAIL) {
        Log::Error("FAILED to join: {} {}", channelId,
                   response.Message ? response.Message->Write() : std::string("null"));
        return;
    }
    if (response.Code == static_cast<int>(RequestManager::ResponseCode::Error)) {
        Log::Warning(
            "Chat: the join of {} ended with code 0 (not sent, or cut off); the room "
            "stays as it was",
            channelId);
        return;
    }
    Game& game = Game::Instance();
    const Game::Chatroom room = ChatChannels::RoomOf(channelId);
    // An alliance join sent before the player's alliance changed (a kick, a new alliance) would
    // show the old alliance's messages under the new one.
    if (room == Game::Chatroom::Alliance && PlayerAlliance() != allianceAtJoin) {
        Log::Warning("Chat: the join reply of {} came after the player's alliance changed; dropped",
                     channelId);
        return;
    }
    ChatChannels::History& history = ChatChannels::HistoryOf(game, room);
    history = {};
    const Json* channelHistory =
        response.Message ? response.Message->Find("channelHistory") : nullptr;
    if (channelHistory && !channelHistory->IsNull()) {
        history = ChatChannels::ReadHistory(*channelHistory);
        if (channelHistory->IsArray() && GameManager::UpdateChatHistory.HasSubscribers())
            GameManager::UpdateChatHistory.Raise(history);
    }
    if (const auto guard = ChatChannels::GuardOf(channelId))
        ChatChannels::Joined(game, *guard) = true;
}

}  // namespace

void GameManager::JoinChannel(std::string channelId) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Chat: {} not joined: the game scene is not running", channelId);
        return;
    }
    if (const auto guard = ChatChannels::GuardOf(channelId)) {
        bool& started = ChatChannels::StartedJoin(Game::Instance(), *guard);
        if (started) return;
        started = true;
    }
    StartRoutine(IJoinChannel(std::move(channelId)));
}

engine::Routine GameManager::IJoinChannel(std::string channelId) {
    const std::int32_t allianceAtJoin = PlayerAlliance();
    Response response;
    co_await RequestManager::Instance().ChatJoinChannel(channelId, response);
    ApplyJoinReply(channelId, allianceAtJoin, response);
    // The first reply of any join ends every join in flight.
    Game& game = Game::Instance();
    game.KingdomChatStartedJoin = false;
    game.AllianceChatStartedJoin = false;
    game.LanguageChatStartedJoin = false;
}

void GameManager::LeaveChannel(std::string channelId) {
    StartRoutine(ILeaveChannel(std::move(channelId)));
}

engine::Routine GameManager::ILeaveChannel(std::string channelId) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().ChatLeaveChannel(std::move(channelId), response);
    UnBlockUI();
}

void GameManager::SendChatMessage(std::string channelId, std::string body) {
    StartRoutine(IChatSendMessage(std::move(channelId), std::move(body)));
}

engine::Routine GameManager::IChatSendMessage(std::string channelId, std::string body) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().ChatSendMessage(std::move(channelId), std::move(body),
                                                        response);
    // Counted for any answer but a refusal; a request never answered was perhaps never sent.
    if (response.Code != Response::FAIL &&
        response.Code != static_cast<int>(RequestManager::ResponseCode::Error))
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::sendChatMessage);
    UnBlockUI();
}

}  // namespace zolt
