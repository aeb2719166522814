/*
 * Maps between chat rooms and channel ids and picks the matching member of Game for a room. RoomOf
 * and GuardOf look at the id's text alone, while ChannelOf reads the player and the chosen
 * language from the shared Game. OfRoom backs the three accessors and hands out references, so
 * callers change Game itself through them.
 */
#include "comms/ChatChannels.h"

#include "comms/ChatMessage.h"
#include "core/User.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace zolt {

using engine::Json;
using Room = Game::Chatroom;

std::string ChatChannels::Alliance(std::int32_t allianceId) {
    return "alliance_" + std::to_string(allianceId);
}

std::string ChatChannels::ChannelOf(Room room) {
    Game& game = Game::Instance();
    switch (room) {
        case Room::Kingdom:
            return std::string(Kingdom);
        case Room::Alliance:
            return Alliance(game.User ? game.User->AllianceId() : 0);
        case Room::Language:
            break;
    }
    return game.SelectedLanguageChat();
}

Room ChatChannels::RoomOf(std::string_view channelId) {
    // The kingdom needs an exact match, the alliance only a substring: "alliance_7" fails this
    // test and is caught by the next.
    if (channelId == Kingdom) return Room::Kingdom;
    if (channelId.find("alliance") != std::string_view::npos) return Room::Alliance;
    return Room::Language;
}

std::optional<Room> ChatChannels::GuardOf(std::string_view channelId) {
    const Room room = RoomOf(channelId);
    // Language is also RoomOf's fallback, so the text has to confirm it: "language_x" passes,
    // while "other_1" is filed under Language but gets no guard.
    if (room == Room::Language && channelId.find("language") == std::string_view::npos)
        return std::nullopt;
    return room;
}

namespace {

// The member of `room` among the three rooms' members.
template <typename T>
T& OfRoom(Room room, T& kingdom, T& alliance, T& language) {
    switch (room) {
        case Room::Kingdom:
            return kingdom;
        case Room::Alliance:
            return alliance;
        case Room::Language:
            break;
    }
    return language;
}

}  // namespace

ChatChannels::History& ChatChannels::HistoryOf(Game& game, Room room) {
    return OfRoom(room, game.KingdomChatHistory, game.AllianceChatHistory,
                  game.LanguageChatHistory);
}

bool& ChatChannels::Joined(Game& game, Room room) {
    return OfRoom(room, game.IsKingdomChatJoined, game.IsAllianceChatJoined,
                  game.IsLanguageChatJoined);
}

bool& ChatChannels::StartedJoin(Game& game, Room room) {
    return OfRoom(room, game.KingdomChatStartedJoin, game.AllianceChatStartedJoin,
                  game.LanguageChatStartedJoin);
}

ChatChannels::History ChatChannels::ReadHistory(const Json& channelHistory) {
    History history;
    if (!channelHistory.IsArray()) {
        engine::Log::Warning("Chat history dropped: \"channelHistory\" is not an array");
        return history;
    }
    auto entries = channelHistory.Elements();
    if (entries.size() > kMaxHistory) {
        engine::Log::Warning("Chat history: the {} oldest entries skipped, the newest {} kept",
                             entries.size() - kMaxHistory, kMaxHistory);
        // With 620 entries, the first 120 are dropped and the last 500 stay in order.
        entries = entries.last(kMaxHistory);
    }
    history.reserve(entries.size());
    // The cap was applied before reading, so an entry that fails to read is not replaced by an
    // older one and the result can be shorter than the cap.
    for (const Json& entry : entries)
        if (auto message = ChatMessage::Read(entry)) history.push_back(std::move(message));
    return history;
}

}  // namespace zolt
