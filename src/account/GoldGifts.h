// What the friends' windows share (the collect-gold window, the gold-mine window, the
// invitations): the graph query of the playing friends and the reading of a graph list reply,
// the sent-gold reply's cooldowns, the rules of a gift, and the failure toast of a gift.
// Replies are outside input: unreadable parts are logged and skipped, never trusted. Main
// thread (the toast); the readers are pure.
#pragma once

#include "account/FBUser.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class Component;
class Json;
namespace widgets {
class Texture;
}
}  // namespace engine

namespace goldgifts {

inline constexpr std::string_view kPlayingFriendsQuery = "me/friends?fields=id,name,picture";
// After a gift the friend can't be gifted again for one second short of a day.
inline constexpr std::int32_t kGiftCooldownSeconds = 86399;
// What one collected gift is announced as.
inline constexpr std::int32_t kGoldPerGift = 10;

// One friend per element of a graph list reply's "data", in order; none (logged) for text that
// is not such a reply, and an element that is not an object is skipped.
std::vector<std::shared_ptr<FBUser>> ReadFriends(std::string_view rawResult);
// One friend from a graph reply about one user; none (logged) for text that is not an object.
std::optional<FBUser> ReadFriend(std::string_view rawResult);

// Seconds until each friend may be gifted again, by friend id, from a sent-gold reply's "msg":
// {"goldSent": [{"receiverId", "timeLeft"}]}. None when the array is missing. An element
// without a receiver is skipped (logged); a receiver named twice keeps the later entry.
std::optional<std::map<std::string, std::int32_t>> ReadGoldSent(const engine::Json* message);

// A friend's picture from its address onto the avatar (the web image download); a failure, or an
// avatar gone by then, leaves it as it is.
void LoadPicture(std::string_view url, engine::Ref<engine::widgets::Texture> avatar);

// The social sign-in of the friends' windows: the hub logs in, refreshes the player's social
// name, then `then` runs if the login worked and `owner` still lives. Without a hub nothing runs.
void AfterSocialLogin(engine::Ref<engine::Component> owner, std::function<void()> then);

// A gift request counts as sent unless the server refused it (500) or it never got an answer
// (0: not sent, or the connection closed).
bool GiftWasSent(int code);
// The "Ooops" toast of a refused gift.
void ShowGiftFailedToast();

}  // namespace goldgifts
}  // namespace zolt
