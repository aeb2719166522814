// What the hub's push handlers share. Reading: a push whose message, or a record in it, is not of
// the JSON kind its route needs is dropped with one log line naming the route and the key; an
// absent (or null) key is simply absent. Drawing: the toast, the help-all button, and the
// escaping of player text. Main thread, like the handlers.
#pragma once

#include "engine/Json.h"

#include "core/GameManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolt::push {

// Binds each route on the session's current client to its handler on the hub of the moment (the
// client may outlive the hub that registered it).
void Bind(const std::vector<GameManager::PushRoute>& routes);

enum class Accept { Object, ObjectOrArray };

// "an array", "an object", "a text", "a boolean", "null" or "a number", for log lines.
std::string_view KindName(const engine::Json& node);

// The message itself when it is an object; else null, logged.
const engine::Json* Message(std::string_view route, const engine::Json& message);
// `key` of `record` when it is an object (or, with ObjectOrArray, an array); null when absent,
// and null, logged, when it is a plain value.
const engine::Json* Record(std::string_view route, const engine::Json& record, std::string_view key,
                           Accept accept = Accept::Object);
// `key` of `record` into `out` when it is an object, none when absent; false, logged, when it is
// of another kind (the push is then dropped).
bool OptionalRecord(std::string_view route, const engine::Json& record, std::string_view key,
                    const engine::Json*& out);
// `key` of `record` when it holds a plain value (number, text, boolean); null when absent, and
// null, logged, when it holds an object or an array.
const engine::Json* Value(std::string_view route, const engine::Json& record, std::string_view key);

// `key` of `record` into `out` when it holds a plain value, none when absent; false, logged,
// when it holds an object or an array (the push is then dropped).
bool OptionalValue(std::string_view route, const engine::Json& record, std::string_view key,
                   const engine::Json*& out);

// A member of a map pushed whole (item id to amount, research id to level): its value when it is
// a plain value; null when null, and null, logged, when it is an object or an array (the member
// is then skipped, the other members still apply).
const engine::Json* MemberValue(std::string_view route, const engine::JsonMember& member);

// A toast through the hub's interface slot (the toast keeper of the game scene).
void Toast(const std::string& title, const std::string& text, const std::string& icon);
// The help-all button of the main screen shown or hidden (the interface's slot, else the hub's
// holder's button object).
void SetHelpAllButton(const GameManager& hub, bool active);
// Player or server text for a label that reads markup: shown as written.
std::string Escaped(std::string_view text);

}  // namespace zolt::push
