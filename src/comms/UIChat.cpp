/*
 * Shows the chat rooms as tables of message rows and keeps them ordered, trimmed and scrolled.
 * Live messages pass the channel test in OnChatMessage, a join's history replaces the room's rows
 * in OnChatHistory, and both end in AddChatMessage. That method sets currentTable and
 * currentScrollView, which the later layout and scroll steps use. activeMessages holds the rows of
 * all rooms in the order they were added. Start must have set a table's sorting before rows are
 * placed, so OnEnable and AddChatMessage both call it.
 */
#include "comms/UIChat.h"

#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/UIBaseChatMessage.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "services/MetricsManagerHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace zolt {

namespace w = engine::widgets;
using engine::GameObject;
using Room = Game::Chatroom;

namespace {

// The whole name must be a decimal number that fits 64 bits; an empty name, "12a" or "-1" gives
// nothing.
std::optional<std::uint64_t> IdOf(const std::string& name) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

// Rows by message id, as unsigned numbers; anything else after them, by name.
int CompareIds(const GameObject& a, const GameObject& b) {
    // Compared as numbers, 9 comes before 10; as text, "10" would come first.
    const auto x = IdOf(a.name());
    const auto y = IdOf(b.name());
    if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
    if (x || y) return x ? -1 : 1;
    return a.name().compare(b.name());
}

}  // namespace

// Null until the chat entry is set, and also when the entry has no table for the room, so callers
// must test the result.
w::Table* UIChat::TableOf(Room room) const {
    if (!chatEntry) return nullptr;
    switch (room) {
        case Room::Kingdom:
            return chatEntry->kingdomTable.get();
        case Room::Alliance:
            return chatEntry->allianceTable.get();
        case Room::Language:
            return chatEntry->languageTable.get();
    }
    return nullptr;
}

// Kingdom shares the final return with any value outside the enum, so there is a placement to
// refer to in every case.
ChatRowPlacement& UIChat::PlacementOf(Room room) {
    switch (room) {
        case Room::Alliance:
            return placements_[1];
        case Room::Language:
            return placements_[2];
        case Room::Kingdom:
            break;
    }
    return placements_[0];
}

w::ScrollView* UIChat::ScrollViewOf(Room room) const {
    if (!chatEntry) return nullptr;
    switch (room) {
        case Room::Kingdom:
            return chatEntry->kingdomScrollView.get();
        case Room::Alliance:
            return chatEntry->allianceScrollView.get();
        case Room::Language:
            return chatEntry->languageScrollView.get();
    }
    return nullptr;
}

// May be called repeatedly. The two flags are separate because the block events are subscribed on
// the first call, while the table setup waits for the call that finds chatEntry set.
void UIChat::Start() {
    if (!subscribed_) {
        subscribed_ = true;
        GameManager::BlockUserEvent.Add(this, &UIChat::OnBlockUnblockUser);
        GameManager::UnblockUserEvent.Add(this, &UIChat::OnBlockUnblockUser);
    }
    // The entry's tables, once the scene has set it.
    if (started_ || !chatEntry) return;
    started_ = true;
    if (input) input->SetOnReturnKey(w::OnReturnKey::Submit);
    for (const Room room : {Room::Kingdom, Room::Alliance, Room::Language})
        if (w::Table* table = TableOf(room)) {
            table->SetSorting(w::Sorting::Custom);
            // AddChatMessage names each row after its message id, which is what this comparison
            // reads; the order in which rows were made does not matter.
            table->onCustomSort = CompareIds;
            // A layout by anyone else may have met sizes the placement has not measured.
            table->onReposition.Add([self = engine::Ref<UIChat>(this), room] {
                if (self) self->PlacementOf(room).Invalidate();
            });
        }
}

// Pairs with Start, not OnEnable: rows of a hidden chat still follow block changes.
void UIChat::OnDestroy() {
    GameManager::BlockUserEvent.Remove(this, &UIChat::OnBlockUnblockUser);
    GameManager::UnblockUserEvent.Remove(this, &UIChat::OnBlockUnblockUser);
}

void UIChat::OnEnable() {
    // The blocks are followed from the first showing on, even before the first frame's start.
    Start();
    auto& localization = engine::LocalizationManager::Instance();
    if (input)
        input->SetDefaultText(localization.IsRight2Left()
                                  ? std::string()
                                  : ScriptLocalization::Translate("SendReply"));
    const Game& game = Game::Instance();
    if (languageTabLabel)
        languageTabLabel->SetText(ScriptLocalization::Translate(game.ActiveLanguageChat()));
    GameManager::UpdateChatMessage.Add(this, &UIChat::OnChatMessage);

    const bool inAlliance = game.User && game.User->IsInAlliance();
    // The toggle and the button exclude each other: alliance members get the toggle, everyone else
    // the button, which asks the hub for the join or alliance window.
    if (allianceToggle) allianceToggle->SetEnabled(inAlliance);
    if (allianceTabButton) allianceTabButton->SetEnabled(!inAlliance);
    if (!inAlliance && allianceTabMark) allianceTabMark->SetAlpha(0);
    if (allianceTabButton && !allianceTabBound_) {
        // The flag keeps the handler single, since OnEnable runs at every showing and Add would
        // attach another one.
        allianceTabBound_ = true;
        allianceTabButton->onClick.Add([] {
            if (GameManager* hub = GameManager::Instance())
                hub->LaunchJoinAllianceOrAllianceWindow();
        });
    }
}

void UIChat::OnDisable() {
    GameManager::UpdateChatMessage.Remove(this, &UIChat::OnChatMessage);
}

void UIChat::AddChatMessage(const std::shared_ptr<ChatMessage>& message, bool isHistory) {
    Start();
    if (!message || !chatEntry || !chatEntry->rowTemplate) return;
    ++messagesGoNumber;
    const Game& game = Game::Instance();
    // A history message belongs to the active room, as OnChatHistory has checked; a live one is
    // placed by its channel.
    const Room room = isHistory ? game.ActiveChatroom : ChatChannels::RoomOf(message->Channel);
    w::Table* table = TableOf(room);
    if (!table) return;
    currentTable = table;
    currentScrollView = ScrollViewOf(room);

    GameObject* object = chatEntry->rowTemplate(table->gameObject());
    auto* row = object
                    ? object->GetComponentInChildren<UIBaseChatMessage>(engine::Inactive::Include)
                    : nullptr;
    if (!row) {
        // The copy was already made under the table, so one without a row component must be
        // destroyed or it would stay there as a stray child.
        if (object) engine::Object::Destroy(object);
        return;
    }
    object->SetName(std::to_string(message->Id));
    if (auto* widget = object->GetComponent<w::Widget>(); widget && anchorObject) {
        widget->leftAnchor.Set(anchorObject.get(), 0, 20);
        widget->rightAnchor.Set(anchorObject.get(), 1, -20);
        widget->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);
    }
    row->SetChatMessage(message);
    object->SetActive(true);
    activeMessages.emplace_back(row);

    // After a history of kRoomRows messages the next live one makes the count kRoomRows + 1, so
    // one old row leaves for the new one. History never trims, as OnChatHistory has already cut it
    // to size.
    if (!isHistory && messagesGoNumber > kRoomRows) {
        GameObject* tableObject = &table->gameObject();
        // Rows of other rooms are in the same list; the first whose parent is this table is the
        // one added to it earliest.
        const auto oldest = std::find_if(
            activeMessages.begin(), activeMessages.end(),
            [&](const auto& r) { return r && r->gameObject().parent() == tableObject; });
        if (oldest != activeMessages.end()) {
            engine::Object::Destroy(&(*oldest)->gameObject());
            activeMessages.erase(oldest);
        }
    }

    // Only the new row (and any that changed) is measured; the rows that its arrival, or the
    // oldest's leaving, shifts are moved.
    PlacementOf(room).Place(*table, object);
    // From 0.9 on, the reader counts as being at the end and the view follows. At 0.5 the view
    // stays put, and a live message brings up the button instead.
    if (scrollBar && scrollBar->value() >= 0.9f) {
        ScrollToBottom(currentScrollView.get());
    } else if (!isHistory) {
        ShowRecentMessagesButton();
    }
}

void UIChat::OnChatMessage(const std::shared_ptr<ChatMessage>& message) {
    const Game& game = Game::Instance();
    if (message && game.ActiveChannelName && message->Channel == *game.ActiveChannelName)
        AddChatMessage(message, false);
}

void UIChat::OnChatHistory(const std::vector<std::shared_ptr<ChatMessage>>& history) {
    // Another room's join reply is filed in its own room's history, not shown here.
    Game& game = Game::Instance();
    // The test is by address, not by content: callers must pass the room's own history list, as an
    // equal copy would be ignored.
    if (&history != &ChatChannels::HistoryOf(game, game.ActiveChatroom)) return;
    // The room shows its newest messages, as many as it keeps once live messages come; the
    // history itself stays whole for the preview. The rows are drawn from a copy: a row's drawing
    // may reach the list.
    // A join reply replaces the room's rows (a teleport joins the shown room again): every row
    // stands for one message once.
    if (w::Table* table = TableOf(game.ActiveChatroom)) RemoveRows(table->gameObject());
    // The old rows are gone, so the count restarts; AddChatMessage raises it by one for each
    // message below.
    messagesGoNumber = 0;
    const std::size_t shown = std::min<std::size_t>(history.size(), kRoomRows);
    // Takes the last entries in their stored order; an empty history gives an empty range.
    const std::vector<std::shared_ptr<ChatMessage>> messages(
        history.end() - static_cast<std::ptrdiff_t>(shown), history.end());
    for (const auto& message : messages) AddChatMessage(message, true);
    GameManager::UnBlockUI();
    Reposition();
}

void UIChat::Reposition() {
    // A hidden chat starts no layout routine.
    if (gameObject().activeInHierarchy()) StartRoutine(RepositionChatTable());
}

engine::Routine UIChat::RepositionChatTable() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // The room is looked up after two frames have ended, so it is the one active then, not at the
    // time of the call.
    w::ScrollView* view = ScrollViewOf(Game::Instance().ActiveChatroom);
    if (currentTable) {
        co_await engine::Seconds(0.2f);
        // Anchors and table come before the scroll, because the bottom depends on the row sizes
        // they produce.
        UpdateAnchors();
    }
    ScrollToBottom(view);
    engine::Log::Info("[REPOSITION CHAT TABLE]");
}

void UIChat::UpdateAnchors() {
    for (const auto& row : activeMessages) {
        if (!row) continue;
        if (auto* widget = row->gameObject().GetComponent<w::Widget>()) widget->UpdateAnchors();
    }
    // Rows of every room had their anchors updated, but only this table is laid out. Its
    // onReposition handler then invalidates the room's placement.
    if (currentTable) currentTable->Reposition();
}

void UIChat::ScrollToBottom(w::ScrollView* view) {
    // The drag amount places the view from the content's bounds, wherever it was: a reset to the
    // top first would be undone at once, at the cost of measuring the room twice more.
    if (view) view->SetDragAmount(0, 1, true);
}

// The table and view are kept in members, which the routine reads on every pass; a second call
// replaces both.
void UIChat::FixMessageAnchors(w::Table* table, w::ScrollView* view) {
    settlingTable_ = table;
    settlingView_ = view;
    StartRoutine(SettleTable());
}

engine::Routine UIChat::SettleTable() {
    // Each routine remembers its own number. If run 1 is waiting when a second call makes
    // settleRun_ 2, run 1 stops at its next check and only run 2 goes on.
    const std::uint64_t run = ++settleRun_;
    // At once, then every 0.1 s until 0.3 s have passed.
    for (float elapsed = 0; elapsed <= 0.3f + 1e-4f && run == settleRun_; elapsed += 0.1f) {
        // Passes fall at 0, 0.1, 0.2 and 0.3 s; the small allowance in the loop's limit keeps
        // rounding from dropping the last.
        if (settlingTable_) settlingTable_->Reposition();
        ScrollToBottom(settlingView_.get());
        co_await engine::Seconds(0.1f);
    }
}

void UIChat::ShowRecentMessagesButton() {
    // While the button is showing, further messages neither restart nor lengthen its animation.
    // One showing takes 0.1 s delay, 0.4 s fade in, 3 s hold and 0.4 s fade out, 3.9 s in all.
    if (!recentMessagesButton || recentButtonShown_) return;
    recentButtonShown_ = true;
    w::Widget& button = *recentMessagesButton;
    button.gameObject().SetActive(true);
    button.SetAlpha(0);
    // The callbacks run seconds later, when the chat or the button may be gone, so both are held
    // by Ref and tested before use.
    engine::Ref<UIChat> self(this);
    engine::Ref<w::Widget> held(&button);
    engine::Tweens::AlphaTo(button, 1, 0.4f).SetDelay(0.1f).OnComplete([self, held] {
        if (!held) return;
        engine::Tweens::AlphaTo(*held, 0, 0.4f).SetDelay(3).OnComplete([self, held] {
            if (held) held->gameObject().SetActive(false);
            if (self) self->recentButtonShown_ = false;
        });
    });
}

void UIChat::ScrollToRecentMessages() {
    if (currentTable) currentTable->Reposition();
    if (recentMessagesButton) {
        // The running fade is stopped first, so it does not go on changing a button that is now
        // hidden.
        engine::Tweens::Kill(*recentMessagesButton);
        recentMessagesButton->gameObject().SetActive(false);
    }
    // Cleared here too, so that the next live message can bring the button up again.
    recentButtonShown_ = false;
    ScrollToBottom(currentScrollView.get());
}

void UIChat::OnBlockUnblockUser(int userId) {
    bool any = false;
    for (const auto& row : activeMessages)
        if (row && row->IsMessageOwner(userId)) {
            row->OnOwnerBanStatusChanged();
            any = true;
        }
    // A changed row may need another height, so the table is laid out again, but only if a row of
    // that user was found.
    if (any) Reposition();
}

void UIChat::ClearElements(GameObject* tableObject) {
    if (!GameManager::isShuttingDown && tableObject) {
        // The children are collected first, so destroying them cannot shift the indexes still to
        // be read.
        std::vector<GameObject*> rows;
        for (std::size_t i = 0; i < tableObject->childCount(); ++i)
            rows.push_back(tableObject->GetChild(i));
        for (GameObject* row : rows)
            if (row) engine::Object::Destroy(row);
    }
    // The list is emptied whole, rows of other tables included, and even when no object was
    // destroyed. RemoveRows is the variant limited to one table.
    activeMessages.clear();
}

void UIChat::RemoveRows(GameObject& tableObject) {
    // The list is cleaned before the objects are destroyed, because the parent test needs the rows
    // alive. Entries whose row is already gone are dropped as well.
    std::erase_if(activeMessages, [&](const engine::Ref<UIBaseChatMessage>& row) {
        return !row || row->gameObject().parent() == &tableObject;
    });
    for (std::size_t i = 0; i < tableObject.childCount(); ++i)
        engine::Object::Destroy(tableObject.GetChild(i));
}

void UIChat::SubmitChatMessage() {
    if (!input) return;
    const std::string text = w::StripSymbols(input->value());
    // Text that is empty once its symbols are stripped is not sent, and the field keeps its
    // content and focus.
    if (text.empty()) return;
    MetricsManagerHandler::Log_ActionCityView({"Chat", "Send Chat Message"});
    const Game& game = Game::Instance();
    if (GameManager* hub = GameManager::Instance())
        hub->SendChatMessage(game.ActiveChannelName.value_or(std::string()), text);
    input->SetValue(std::string());
    input->RemoveFocus();
}

void UIChat::HidePanel() {
    // Without a separate panel the chat's own object is the window to hide.
    GameObject* window = panel ? panel.get() : &gameObject();
    window->SetActive(false);
    // The window history and the active window are reset before the main view is shown, so the
    // chat is no longer the active window by then.
    UIWindow::ClearHistory();
    UIWindow::SetActiveWindow(nullptr);
    const GameManager* hub = GameManager::Instance();
    const UIWindows* windows = hub ? hub->uiWindows : nullptr;
    if (!windows) return;
    // The player returns to the city or the kingdom view, whichever inCityView says.
    w::Panel* view = GameManager::inCityView ? windows->cityView.get() : windows->kingdomView.get();
    if (view) UIWindow::ShowClean(view, true);
}

}  // namespace zolt
