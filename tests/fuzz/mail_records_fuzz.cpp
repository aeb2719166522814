// Any JSON document through the mail records: as a conversation (and each of its messages, under
// every message kind), as a message and as a system message; then as a whole inbox reply through
// the inbox fetch's announcement, with listeners that build the records of every member as the
// inbox does. Nothing crashes or hangs, whatever the kinds and values the server sends.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "comms/Conversation.h"
#include "comms/InboxReply.h"
#include "comms/Message.h"
#include "comms/SystemMessage.h"
#include "core/Delegate.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/GameScene.h"
#include "session/Response.h"

using zolt::Conversation;
using zolt::engine::Json;

namespace {

constexpr Conversation::MessageTypes kTypes[] = {
    Conversation::MessageTypes::Default, Conversation::MessageTypes::Invite,
    Conversation::MessageTypes::Accept, Conversation::MessageTypes::Reject};

std::size_t g_sink = 0;
zolt::engine::App* g_app = nullptr;

void Conversations(const Json& list) {
    for (const auto& member : list.Members()) {
        const Conversation conversation(member.value);
        if (!conversation.Messages) continue;
        const std::string alliance =
            "<" + conversation.AllianceAcronym + ">" + conversation.AllianceName;
        for (const Json& message : conversation.Messages->Elements())
            g_sink += zolt::mail::Message(message, conversation.IsTypeInvitation,
                                          conversation.MessageType, alliance)
                          .Body.size();
    }
    zolt::GameManager::UnBlockUI();
}

void SystemMessages(const Json& list) {
    for (const auto& member : list.Members())
        g_sink += static_cast<std::size_t>(zolt::SystemMessage(member.value).PackId);
}

void Setup() {
    static bool done = [] {
        zolt::engine::Log::SetConsole(false);
        g_app = new zolt::engine::App(zolt::engine::ClockMode::Manual);
        zolt::GameScene::Build();
        g_app->Step();
        zolt::GameManager::UpdateMessages.Add(zolt::Delegate<const Json&>::From(&Conversations));
        zolt::GameManager::UpdateSystemMessages.Add(
            zolt::Delegate<const Json&>::From(&SystemMessages));
        std::atexit([] { delete g_app; });
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;
    const Conversation conversation(doc);
    if (conversation.Messages)
        for (const Json& message : conversation.Messages->Elements())
            for (const auto type : kTypes)
                g_sink += zolt::mail::Message(message, true, type, "<A>B").Body.size();
    for (const auto type : kTypes) g_sink += zolt::mail::Message(doc, false, type, "").Id;
    g_sink += zolt::SystemMessage(doc).Timestamp.size();

    zolt::Response response;
    response.Set(doc.Clone());
    zolt::mail::AnnounceInbox(response);
    return 0;
}
