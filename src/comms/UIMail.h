// `UIMail`: the mail window's frame. It opens on the view the hub chose (`selectedView`), labels
// its two tabs with the unread counts, keeps the rows now listed (conversation rows and report
// rows) and the ids the player selected, and runs the quick-action bar (select-all and delete)
// over the list shown last (`activeType`, "conversation" or "report"). A reload after an unread
// update goes to the list the player is looking at.
// One instance, the hub's `UIScripts.uiMail`. Main thread only; the widgets are set by the scene
// and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Label;
class Panel;
class Toggle;
class Widget;
}  // namespace engine::widgets

class UIInboxMessage;

// The five views of the mail window, set by the scene (a view the scene lacks stays null).
struct MailView {
    engine::Ref<engine::widgets::Panel> inbox;
    engine::Ref<engine::widgets::Panel> conversation;
    engine::Ref<engine::widgets::Panel> compose;
    engine::Ref<engine::widgets::Panel> reports;
    engine::Ref<engine::widgets::Panel> reportDetails;
};

class UIMail : public engine::Component {
public:
    // The hub's mail window (`UIScripts.uiMail`), or null without a game scene.
    static UIMail* Shared();
    // The player's id (`User.Id`), 0 before the login data.
    static std::int32_t PlayerId();

    enum class View { Inbox = 0, Compose = 1, Reports = 2 };
    // The view shown when the window is next enabled.
    static inline View selectedView = View::Inbox;

    // The bar's height while open.
    static constexpr int QuickActionHeight = 72;

    MailView mailView;
    engine::Ref<engine::widgets::Toggle> mailTab;
    engine::Ref<engine::widgets::Toggle> reportsTab;
    engine::Ref<engine::widgets::Label> mailTabLabel;
    engine::Ref<engine::widgets::Label> reportsTabLabel;
    engine::Ref<engine::widgets::Widget> quickActionHeightModifier;
    engine::Ref<engine::widgets::Panel> quickActionPanel;
    engine::Ref<engine::widgets::Toggle> quickActionToggle;
    engine::Ref<engine::widgets::Label> deleteMessagesButtonLabel;
    std::vector<engine::Ref<UIInboxMessage>> inboxMessages;
    std::vector<engine::Ref<UIInboxMessage>> reportMessages;
    std::vector<std::int32_t> selectedMessages;
    std::optional<std::int32_t> activeMessageId;
    engine::Ref<engine::widgets::Panel> inboxPanel;
    engine::Ref<engine::widgets::Panel> composePanel;
    engine::Ref<engine::widgets::Panel> reportsPanel;
    bool allMessagesSelected = false;
    std::string activeType = "conversation";
    // The last unread total received; kept while the window is closed.
    int tempUnreadMessages = 0;
    // The quick-action bar is open while something is selected.
    bool quickActionOpen = false;

    // The tabs: the mail term with the unread conversations and system messages, the reports
    // term with the unread reports, each count only from 1.
    void UpdateUnreadMessagesLabels();
    void OnUnreadMessagesUpdate(int unreadMessages);

    void OpenQuickAction();
    // Closes the bar and switches select-all off; the selection stays.
    void CloseQuickAction();
    // Opens the bar while something is selected, closes it otherwise, and counts the selection
    // on the delete label.
    void ToggleQuickAction();
    // Select-all over the active list's rows; a second call deselects them all.
    void ToggleAllMessages();
    // The bar's delete: every selected id, in selection order.
    void DeleteMessages();
    // The open conversation or report, when there is one.
    void DeleteCurrentMessage();
    // The delete of `messageIds` in the active list; a single delete leaves the open view.
    engine::Routine IDeleteMessages(std::vector<std::int32_t> messageIds, bool singleMessage);
    // New empty row lists and selection.
    void ResetLists();
    // Binds the button the delete label sits on to `DeleteMessages`, once.
    void BindDeleteButton();

protected:
    void Awake() override;
    void OnEnable() override;
    // The hub may open the mail window again.
    void OnDisable() override;

private:
    void TakeViews();
    void AfterBarTween();

    bool deleteBound_ = false;
};

}  // namespace zolt
