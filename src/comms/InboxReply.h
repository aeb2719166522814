// What the inbox fetch does with its reply, apart from the request: announces the
// conversations, then the system messages, and lifts the blocker where the inbox view will not.
// Main thread; the hub's change events carry the reply's own nodes.
#pragma once

namespace zolt {
class Response;
}  // namespace zolt

namespace zolt::mail {

// A reply of 500 or code 0 announces nothing; otherwise "conversations" raises
// `GameManager::UpdateMessages` and "systemMessages" `GameManager::UpdateSystemMessages`, in that
// order, each when it is an object (logged when it is not). The blocker is lifted here unless the
// conversations go to a listener, which lifts it once it has read them.
void AnnounceInbox(const Response& response);

}  // namespace zolt::mail
