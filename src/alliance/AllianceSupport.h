// What the alliance's hub operations share: reading a reply, the player's first-alliance flag,
// toasts, the free-gold notice and the clean window show. Main thread, like the operations.
#pragma once

#include "engine/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {
class Alliance;
class AllianceMember;
class GameManager;
class Response;
namespace engine::widgets {
class Panel;
}
}  // namespace zolt

namespace zolt::alliance {

inline constexpr std::string_view kAdvisorIcon = "advisor_circle";
inline constexpr std::string_view kErrorIcon = "error_icon";

// False, with one log line naming `what`, for a reply of code 0: no answer at all.
bool Answered(const Response& response, std::string_view what);
// `key` of the reply's message when the message is an object that has it; else null.
const engine::Json* MessageKey(const Response& response, std::string_view key);
// The plain value (text, number, boolean) under `key` of the message as text; empty otherwise.
std::string MessageText(const Response& response, std::string_view key);
// The whole message as JSON text ("\"text\"" for a text, an object with its keys); empty
// without one. The server's refusals are matched by containment in it.
std::string MessageJson(const Response& response);

// What the three fetches raise from an answered reply: the alliance of "alliance" (null without
// one, and logged when it is no object); one member per element of "members", the player's own
// highlighted; one alliance per element of "alliances".
std::unique_ptr<Alliance> AllianceReply(const Response& response);
std::vector<AllianceMember> MembersReply(const Response& response);
std::vector<std::shared_ptr<Alliance>> JoinListReply(const Response& response);

// Whether the player's record came without an alliance id (false without a record).
bool NeverBeenInAlliance();

// A toast through the hub's interface slot.
void Toast(const std::string& title, const std::string& text, std::string_view icon);
// The first alliance's dialog: `title`, the free-gold subtitle and notice; and the main screen's
// free-gold button hidden.
void ShowFreeGoldNotice(GameManager& hub, const std::string& title);
// The window on an emptied window stack; logged when the scene has no such window.
void ShowClean(engine::widgets::Panel* window, std::string_view what);

// Blocks the interface for its lifetime: a routine that holds one unblocks when it ends, also
// when its owner goes away before the reply.
struct BlockedMeanwhile {
    BlockedMeanwhile();
    ~BlockedMeanwhile();
    BlockedMeanwhile(const BlockedMeanwhile&) = delete;
    BlockedMeanwhile& operator=(const BlockedMeanwhile&) = delete;
};

}  // namespace zolt::alliance
