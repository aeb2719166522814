/*
 * Builds the JSON body of each chat call and passes it, with the handler's route, to Send. These
 * methods are not coroutines themselves: the body is made at the moment of the call and Send's
 * routine is handed back. The caller's Response goes along by reference, so it has to outlive that
 * routine.
 */
#include "session/RequestManager.h"

#include <utility>

namespace zolt {

using engine::Json;

namespace {

Json ChannelBody(std::string channelId) {
    Json body = Json::Object();
    body.Set("channelId", Json::String(std::move(channelId)));
    return body;
}

}  // namespace

engine::Routine RequestManager::ChatJoinChannel(std::string channelId, Response& response) {
    return Send("chat.chatHandler.joinChannel", ChannelBody(std::move(channelId)), response);
}

engine::Routine RequestManager::ChatLeaveChannel(std::string channelId, Response& response) {
    return Send("chat.chatHandler.leaveChannel", ChannelBody(std::move(channelId)), response);
}

engine::Routine RequestManager::ChatSendMessage(std::string channelId, std::string body,
                                                Response& response) {
    // Starts from the body that joining and leaving use and adds the text, giving for example
    // {"channelId": "c", "body": "hi"}.
    Json message = ChannelBody(std::move(channelId));
    message.Set("body", Json::String(std::move(body)));
    return Send("chat.chatHandler.sendMessage", std::move(message), response);
}

engine::Routine RequestManager::ChatTranslateMessage(std::uint64_t messageId, std::string channelId,
                                                     std::string languageCode, Response& response) {
    Json body = Json::Object();
    // The message id travels as a JSON number, whereas the channel id is text.
    body.Set("messageId", Json::Number(messageId));
    body.Set("languageCode", Json::String(std::move(languageCode)));
    body.Set("channelId", Json::String(std::move(channelId)));
    return Send("chat.chatHandler.translateMessage", std::move(body), response);
}

}  // namespace zolt
