// `ChatChannels`: the chat's three rooms and the server channels they are bound to. The kingdom
// room is the channel "kingdomChannel" (the same id in every kingdom), the alliance room
// "alliance_" + the player's alliance id (0 outside any alliance), the language room the chosen
// language channel (`Game.SelectedLanguageChat`, "language_" + a language name).
//
// A channel id names its room by its text alone: exactly "kingdomChannel" is the kingdom room,
// any other id that contains "alliance" the alliance room, every other id the language room; that
// is where its messages and history are filed. The started and joined flags of a join test
// "language" as well, so an id that contains neither "alliance" nor "language" (and is not
// "kingdomChannel") has no guard and sets no joined flag.
//
// The room's history, joined flag and started flag are members of `Game`; these functions name
// them by room. Main thread, like the model; the history reader is pure.
#pragma once

#include "core/Game.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class ChatMessage;

class ChatChannels {
public:
    using History = std::vector<std::shared_ptr<ChatMessage>>;

    static constexpr std::string_view Kingdom = "kingdomChannel";
    // The most entries a join reply's history fills: the newest ones.
    static constexpr std::size_t kMaxHistory = 500;

    // "alliance_" + the alliance id in decimal.
    static std::string Alliance(std::int32_t allianceId);
    // The player's channel of the room: the alliance one of `Game.User` (0 without a player).
    static std::string ChannelOf(Game::Chatroom room);

    // Where the channel's messages, history and join are filed.
    static Game::Chatroom RoomOf(std::string_view channelId);
    // The room whose started and joined flags a join of the channel uses; none for an id that
    // names neither the kingdom, an alliance nor a language.
    static std::optional<Game::Chatroom> GuardOf(std::string_view channelId);

    // The room's members of `game`.
    static History& HistoryOf(Game& game, Game::Chatroom room);
    static bool& Joined(Game& game, Game::Chatroom room);
    static bool& StartedJoin(Game& game, Game::Chatroom room);

    // The messages of a join reply's "channelHistory" (an array, oldest first, of messages in
    // either shape), in order: only the newest `kMaxHistory` entries are read (the rest skipped,
    // one line), and an entry that is not a message with a valid id is skipped (one line each).
    // Anything but an array gives no message (one line).
    static History ReadHistory(const engine::Json& channelHistory);
};

}  // namespace zolt
