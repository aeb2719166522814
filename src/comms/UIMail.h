// `UIMail`: the mail window's frame, as far as the report list and its rows use it: the rows now
// listed (conversation rows and report rows), the ids the player has selected, which list was
// shown last ("conversation" or "report", what a delete applies to), the delete count of the
// quick-action bar, the two tabs and the view shown when the window is next enabled (set by the
// hub's mail operations). The tabs' own behaviour, the bar's tweens, select-all and delete come
// with the mail window.
// One instance, the hub's `UIScripts.uiMail`. Main thread only; the widgets are set by the scene
// and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Label;
class Toggle;
}  // namespace engine::widgets

class UIInboxMessage;

class UIMail : public engine::Component {
public:
    enum class View { Inbox = 0, Compose = 1, Reports = 2 };
    // The view shown when the window is next enabled.
    static inline View selectedView = View::Inbox;

    engine::Ref<engine::widgets::Toggle> mailTab;
    engine::Ref<engine::widgets::Toggle> reportsTab;
    std::vector<engine::Ref<UIInboxMessage>> inboxMessages;
    std::vector<engine::Ref<UIInboxMessage>> reportMessages;
    std::vector<std::int32_t> selectedMessages;
    std::optional<std::int32_t> activeMessageId;
    std::string activeType = "conversation";
    engine::Ref<engine::widgets::Label> deleteMessagesButtonLabel;
    // The quick-action bar is open while something is selected.
    bool quickActionOpen = false;

    // New empty row lists and selection.
    void ResetLists();
    // Opens the bar while something is selected, closes it otherwise, and counts the selection
    // on the delete label.
    void ToggleQuickAction();

protected:
    // The hub may open the mail window again.
    void OnDisable() override;
};

}  // namespace zolt
