// `UIInbox`: the mail window's inbox view. While it is enabled it fetches the inbox
// (`GameManager.GetInbox`) and rebuilds its list from the records of the last load: the system
// message rows first, then one row per conversation from the newest first message to the oldest.
// Rows are named after their server timestamps and stand in descending name order (the report
// list shares this order). A conversation row is drawn from its first message; a conversation
// without messages gets a row from an empty one. One load lists at most `MaxConversations`
// conversations and `MaxSystemMessages` system messages, bodies cut to `MaxBodyLength`
// characters. Names, subjects and bodies are escaped before they reach the labels.
// One instance, the hub's `UIScripts.uiInbox`. Main thread only; the widgets are set by the scene
// and may be absent.
#pragma once

#include "comms/Conversation.h"
#include "comms/SystemMessage.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}

namespace engine::widgets {
class Grid;
class Panel;
class ScrollView;
}  // namespace engine::widgets

class MessageEntry;
class UIConversation;

class UIInbox : public engine::Component {
public:
    static constexpr std::size_t MaxConversations = 200;
    static constexpr std::size_t MaxSystemMessages = 200;
    static constexpr std::size_t MaxBodyLength = 5000;
    // The row name that sorts system messages above every conversation.
    static constexpr std::string_view SystemMessageRowName = "zzzzz_system_message";

    engine::Ref<engine::GameObject> anchorObject;
    engine::Ref<engine::GameObject> noMailContainer;
    std::vector<Conversation> conversations;
    std::vector<SystemMessage> systemMessages;
    engine::Ref<MessageEntry> messageEntry;
    engine::Ref<engine::widgets::Grid> conversationGrid;
    engine::Ref<engine::widgets::ScrollView> conversationScrollView;
    engine::Ref<engine::widgets::Panel> inboxPanel;
    // The conversation view a row opens.
    engine::Ref<UIConversation> conversationScript;

    // Orders two rows by name in descending ordinal text order (the grid's custom order).
    static int SortByNameReversed(const engine::GameObject& a, const engine::GameObject& b);
    // At most `MaxBodyLength` characters of `text` (whole UTF-8 sequences).
    static std::string CutBody(std::string_view text);

    // An inbox load's conversations (`GameManager.UpdateMessages`): made at once (an entry that
    // is no object skipped, logged), drawn at the frame's end after the system messages.
    void OnMessagesUpdate(const engine::Json& conversationsJson);
    engine::Routine IOnMessagesUpdate(std::vector<Conversation> loaded);
    // The system messages of an inbox load; drawn with the conversations.
    void OnSystemMessagesUpdate(const engine::Json& systemMessagesJson);
    engine::Routine IUpdateView();
    void AddSystemMessages();
    // Destroys every row (not while the hub shuts down).
    void ClearElements();
    // A conversation row's tap: opens it in the conversation view.
    void GetConversation(std::int32_t convId);
    // A system message the overlay has marked read, in the records and the rows.
    void MarkSystemMessageRead(std::int32_t messageId);

    // Takes the conversation out of the list at once, then asks the server to leave it.
    void LeaveConversation(std::int32_t conversationId, bool goBack);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void LeaveSideView(engine::widgets::Panel* view);
    engine::Routine ILeaveConversation(std::int32_t conversationId, bool goBack);
    void DrawRows();
};

}  // namespace zolt
