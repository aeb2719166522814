/*
 * Builds the JSON bodies of the mail requests and hands them, with the server's method name, to
 * `Send`. These are plain functions, not coroutines: the body is complete when the call returns,
 * and the routine the caller gets is the one `Send` made. `response` is passed through untouched.
 * Whether an id travels as text or as a number differs between requests, so check the body before
 * copying one.
 */
#include "session/RequestManager.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

// An id the server reads as text: its decimal digits in full.
Json IdText(std::int32_t id) {
    return Json::String(std::to_string(id));
}

// Starts a body with its first field; requests with more fields add them with `Set`. Both
// arguments are moved into the object.
Json With(std::string key, Json value) {
    Json body = Json::Object();
    body.Set(std::move(key), std::move(value));
    return body;
}

}  // namespace

engine::Routine RequestManager::GetInbox(Response& response) {
    return Send("city.cityHandler.getInbox", Json::Object(), response);
}

engine::Routine RequestManager::ReadConversation(std::int32_t conversationId, Response& response) {
    return Send("city.messagesHandler.readConversation",
                With("conversationId", IdText(conversationId)), response);
}

engine::Routine RequestManager::ReadSystemMessage(std::int32_t messageId, Response& response) {
    return Send("city.messagesHandler.readSystemMessage", With("messageId", IdText(messageId)),
                response);
}

engine::Routine RequestManager::ClaimItemsFromSystemMessage(std::int32_t messageId,
                                                            Response& response) {
    // The id is a number here: message 42 goes out as 42, where `ReadSystemMessage` sends "42".
    return Send("city.messagesHandler.claimItemsFromSystemMessage",
                With("messageId", Json::Number(messageId)), response);
}

engine::Routine RequestManager::StartConversation(std::int32_t recipientId, std::string subject,
                                                  std::string body, Response& response) {
    Json request = With("recipientId", Json::Number(recipientId));
    request.Set("subject", Json::String(std::move(subject)));
    request.Set("body", Json::String(std::move(body)));
    return Send("city.messagesHandler.startConversation", std::move(request), response);
}

engine::Routine RequestManager::ReplyToConversation(std::int32_t conversationId, std::string body,
                                                    Response& response) {
    // The key is `conversation_id` here, unlike the `conversationId` of the read and leave
    // requests.
    Json request = With("conversation_id", IdText(conversationId));
    request.Set("body", Json::String(std::move(body)));
    return Send("city.messagesHandler.replyToConversation", std::move(request), response);
}

engine::Routine RequestManager::LeaveConversation(std::int32_t conversationId,
                                                  Response& response) {
    return Send("city.messagesHandler.leaveConversation",
                With("conversationId", IdText(conversationId)), response);
}

engine::Routine RequestManager::DeleteMessages(Json messageIds, std::string type,
                                               Response& response) {
    // The ids go out in the shape the caller built, so the caller settles whether they are text or
    // numbers.
    Json request = With("ids", std::move(messageIds));
    request.Set("type", Json::String(std::move(type)));
    return Send("city.messagesHandler.deleteMessages", std::move(request), response);
}

engine::Routine RequestManager::BlockUser(std::int32_t userId, Response& response) {
    return Send("city.messagesHandler.blockUser", With("userId", IdText(userId)), response);
}

engine::Routine RequestManager::UnblockUser(std::int32_t userId, Response& response) {
    return Send("city.messagesHandler.unblockUser", With("userId", IdText(userId)), response);
}

}  // namespace zolt
