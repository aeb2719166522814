/*
 * Turns the two parts of an inbox load into rows. `OnSystemMessagesUpdate` stores its records at
 * once and draws nothing; `OnMessagesUpdate` builds the conversations, waits for the frame's end
 * and only then starts the drawing, so that both parts are in place when `DrawRows` runs. Each
 * drawing destroys the old rows, empties the lists that `UIMail` keeps and rebuilds from
 * `conversations` and `systemMessages`; the names given to the rows then decide their order in the
 * grid. A tap carries a conversation's id to `GetConversation`, which looks the record up again.
 */
#include "comms/UIInbox.h"

#include "comms/Message.h"
#include "comms/MessageEntry.h"
#include "comms/UIConversation.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIMail.h"
#include "comms/UISystemMessage.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Json;
namespace w = engine::widgets;

namespace {

// Server text for a label that reads mark-up.
std::string Shown(std::string_view text) {
    // For a body this runs after `CutBody`, so the limit counts the characters the server sent and
    // the cut cannot split an escape.
    return w::EscapeSymbols(text);
}

}  // namespace

int UIInbox::SortByNameReversed(const GameObject& a, const GameObject& b) {
    // The operands are swapped so that the greater name comes first: "zzzzz_system_message" stands
    // above "conversation_..." because 'z' is greater than 'c'. Timestamps are compared as text,
    // not as dates.
    return b.name().compare(a.name());
}

// The count rises only on a byte that starts a character, so the cut falls just before character
// 5001 begins. A text of 5001 two-byte characters is cut at byte 10000; one of exactly 5000
// characters comes back whole.
std::string UIInbox::CutBody(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that does not continue a UTF-8 sequence.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == MaxBodyLength)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

void UIInbox::Awake() {
    // The entry's grid is used only when the scene set none. The custom order has to be in place
    // before the first `Reposition`.
    if (!conversationGrid && messageEntry) conversationGrid = messageEntry->grid;
    if (conversationGrid) {
        conversationGrid->SetSorting(w::Sorting::Custom);
        conversationGrid->onCustomSort = &UIInbox::SortByNameReversed;
    }
}

void UIInbox::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->GetInbox();
    GameManager::UpdateMessages.Add(this, &UIInbox::OnMessagesUpdate);
    GameManager::UpdateSystemMessages.Add(this, &UIInbox::OnSystemMessagesUpdate);
    if (UIMail* mail = UIMail::Shared()) {
        // `UIMail` chooses the rows for select-all, and the list to delete from and reload, by
        // this value, so it has to change together with the view.
        mail->activeType = "conversation";
        LeaveSideView(mail->mailView.reportDetails.get());
        LeaveSideView(mail->mailView.compose.get());
    }
    if (inboxPanel) UIWindow::SetCurrent(inboxPanel.get());
}

void UIInbox::LeaveSideView(w::Panel* view) {
    // A tab switch away from the report details or the compose view: the stack has just put the
    // view under the inbox, and going back from the inbox must not return to it.
    if (!view) return;
    const std::vector<w::Panel*> history = UIWindow::history();
    // The empty case is tested first because `back()` on an empty vector is undefined. Only the
    // newest entry is compared; a view deeper in the history stays there.
    if (history.empty() || history.back() != view) return;
    view->gameObject().SetActive(false);
    UIWindow::DropNewestHistory();
}

void UIInbox::OnDisable() {
    // The mail window's row lists and selection are emptied before the rows are destroyed. The
    // records in `conversations` and `systemMessages` are kept until the next load replaces them.
    if (UIMail* mail = UIMail::Shared()) mail->ResetLists();
    GameManager::UpdateMessages.Remove(this, &UIInbox::OnMessagesUpdate);
    GameManager::UpdateSystemMessages.Remove(this, &UIInbox::OnSystemMessagesUpdate);
    ClearElements();
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->mail)
        UIWindow::CheckAndHideWindow(hub->uiWindows->mail.get());
}

void UIInbox::ClearElements() {
    if (UtilsHooks::IsShuttingDown() || !conversationGrid) return;
    GameObject& under = conversationGrid->gameObject();
    // The index moves up while the count is read again on each pass, so this relies on `Destroy`
    // leaving the child in place for now. Were children removed at once, every second row would be
    // skipped.
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

void UIInbox::OnSystemMessagesUpdate(const Json& systemMessagesJson) {
    // A load replaces the earlier records even when it is empty. With 230 members, the first 200
    // are stored and the warning reports 30.
    systemMessages.clear();
    const auto values = systemMessagesJson.Members();
    for (const auto& member : values) {
        if (systemMessages.size() == MaxSystemMessages) {
            engine::Log::Warning("Inbox: {} system messages beyond the first {} are not listed",
                                 values.size() - MaxSystemMessages, MaxSystemMessages);
            break;
        }
        systemMessages.emplace_back(member.value);
    }
}

void UIInbox::OnMessagesUpdate(const Json& conversationsJson) {
    std::vector<Conversation> loaded;
    const auto values = conversationsJson.Members();
    for (const auto& member : values) {
        // The limit counts the conversations accepted so far, so an entry skipped below takes up
        // no place.
        if (loaded.size() == MaxConversations) {
            engine::Log::Warning("Inbox: {} conversations beyond the first {} are not listed",
                                 values.size() - MaxConversations, MaxConversations);
            break;
        }
        if (!member.value.IsObject()) {
            engine::Log::Warning("Inbox: conversation \"{}\" is not an object; skipped",
                                 member.key);
            continue;
        }
        loaded.emplace_back(member.value);
    }
    StartRoutine(IOnMessagesUpdate(std::move(loaded)));
}

// `loaded` is taken by value so that the routine owns it across the wait. Until then
// `conversations` holds the previous load, and taps on the old rows still find their records.
engine::Routine UIInbox::IOnMessagesUpdate(std::vector<Conversation> loaded) {
    // The system messages of the same load are announced right after the conversations.
    co_await engine::EndOfFrame();
    conversations = std::move(loaded);
    StartRoutine(IUpdateView());
    GameManager::UnBlockUI();
}

engine::Routine UIInbox::IUpdateView() {
    // Rows are made and named first and laid out a frame later; `Reposition` sorts by the names
    // set in `DrawRows`.
    DrawRows();
    co_await engine::EndOfFrame();
    if (conversationScrollView) conversationScrollView->ResetPosition();
    if (conversationGrid) conversationGrid->Reposition();
}

void UIInbox::DrawRows() {
    ClearElements();
    UIMail* mail = UIMail::Shared();
    // This also drops the player's selection, so a redraw starts with nothing selected.
    if (mail) mail->ResetLists();
    AddSystemMessages();
    // Set before the template check, so that the notice follows the records even when no row can
    // be drawn.
    if (noMailContainer) noMailContainer->SetActive(conversations.empty() && systemMessages.empty());
    MessageEntry* entry = messageEntry.get();
    w::Grid* list = conversationGrid.get();
    if (!entry || !list || !entry->conversationTemplate) return;
    GameManager* hub = GameManager::Instance();
    const std::int32_t player = UIMail::PlayerId();
    const Json empty = Json::Object();
    for (const Conversation& conversation : conversations) {
        // A missing list and a null first entry end the same way: `head` is built from the empty
        // object.
        const Json* first = conversation.Messages ? conversation.Messages->At(0) : nullptr;
        const mail::Message head(first ? *first : empty, false,
                                 Conversation::MessageTypes::Default, {});
        GameObject* copy = entry->conversationTemplate(list->gameObject());
        auto* row =
            copy ? copy->GetComponentInChildren<UIInboxMessage>(engine::Inactive::Include) : nullptr;
        if (!row) continue;
        if (anchorObject)
            Utils::StretchWidget(copy->GetComponent<w::Widget>(), anchorObject.get(), 0, 0);
        copy->SetName("conversation_" + head.Timestamp);
        // A conversation whose first message the player sent counts as read, whatever its `IsRead`
        // says.
        if (head.IsRead || head.SenderId == player)
            row->SetReadState();
        else
            row->SetUnreadState();
        if (mail) mail->inboxMessages.emplace_back(row);
        const std::string sender = Shown(head.SenderAcronym + head.SenderName);
        // Only alliance conversations are checked for a blocked sender, and without a hub nobody
        // counts as blocked.
        const bool blocked = conversation.IsAllianceConversation && hub &&
                             hub->CheckIfUserIsBlocked(head.SenderId);
        const std::string body =
            blocked ? ScriptLocalization::BlockedUserMessage() : Shown(CutBody(head.Body));
        row->SetMessageData(Shown(conversation.Subject), sender, body, head.Timestamp,
                            conversation);
        if (auto* button = copy->GetComponent<w::Button>()) {
            engine::Ref<UIInbox> held(this);
            // The handler keeps the id and not a reference to the record, because the next load
            // replaces the vector and would leave such a reference dangling.
            const std::int32_t id = conversation.Id;
            button->onClick.Add([held, id] {
                if (held) held->GetConversation(id);
            });
        }
    }
}

// These rows are not entered in `inboxMessages`, so select-all does not reach them.
void UIInbox::AddSystemMessages() {
    MessageEntry* entry = messageEntry.get();
    w::Grid* list = conversationGrid.get();
    if (systemMessages.empty() || !entry || !list || !entry->systemMessageTemplate) return;
    for (const SystemMessage& message : systemMessages) {
        GameObject* copy = entry->systemMessageTemplate(list->gameObject());
        auto* row = copy ? copy->GetComponentInChildren<UISystemMessage>(engine::Inactive::Include)
                         : nullptr;
        if (!row) continue;
        if (anchorObject)
            Utils::StretchWidget(copy->GetComponent<w::Widget>(), anchorObject.get(), 0, 0);
        row->SetMessageData(GameManager::AdviserName(), Shown(message.Subject),
                            Shown(CutBody(message.Body)), message.Timestamp, message);
        // All system rows share this one name and compare as equal, so the sort function sets no
        // order among them.
        copy->SetName(std::string(SystemMessageRowName));
        if (auto* button = copy->GetComponent<w::Button>()) {
            engine::Ref<UISystemMessage> held(row);
            button->onClick.Add([held] {
                if (held) held->OnClick();
            });
        }
    }
}

void UIInbox::GetConversation(std::int32_t convId) {
    const auto found = std::find_if(conversations.begin(), conversations.end(),
                                    [convId](const Conversation& c) { return c.Id == convId; });
    // An id without a record is ignored, as when the conversation was taken out after its row was
    // drawn.
    if (found == conversations.end()) return;
    if (!conversationScript) {
        engine::Log::Warning("Inbox: no conversation view to open conversation {} in", convId);
        return;
    }
    conversationScript->ShowConversation(*found);
}

void UIInbox::MarkSystemMessageRead(std::int32_t messageId) {
    // The records are changed along with the rows so that a later redraw, which reads only the
    // records, still has the message as read.
    for (SystemMessage& message : systemMessages)
        if (message.Id == messageId) message.IsRead = true;
    if (!conversationGrid) return;
    GameObject& under = conversationGrid->gameObject();
    for (std::size_t i = 0; i < under.childCount(); ++i)
        if (auto* row = under.GetChild(i)->GetComponent<UISystemMessage>();
            row && row->activeMessage && row->activeMessage->Id == messageId)
            row->activeMessage->IsRead = true;
}

void UIInbox::LeaveConversation(std::int32_t conversationId, bool goBack) {
    // The routine is started on the hub and not on this component, so it does not depend on the
    // inbox staying enabled. Without a hub the list is left as it is.
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(ILeaveConversation(conversationId, goBack));
}

engine::Routine UIInbox::ILeaveConversation(std::int32_t conversationId, bool goBack) {
    engine::Ref<UIInbox> self(this);
    co_await engine::EndOfFrame();
    // The inbox may be destroyed during the wait; `self` is tested before any member is touched.
    if (!self) co_return;
    std::erase_if(conversations,
                  [conversationId](const Conversation& c) { return c.Id == conversationId; });
    // A disabled inbox only loses the record and draws nothing.
    if (isActiveAndEnabled()) StartRoutine(IUpdateView());
    if (GameManager* hub = GameManager::Instance()) hub->LeaveConversation(conversationId, goBack);
}

}  // namespace zolt
