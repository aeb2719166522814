/*
 * Assembles the mail part of the game scene in code and starts the builders of the related
 * windows. Build first makes sure that the mail, reports and inbox windows exist, then fills the
 * inbox and the mail frame, and after that the report details and the reports tab. The frame's
 * tabs show the inbox and reports windows, so those must be in place before the frame copies its
 * references to them. Lists are made empty: their entry components receive row templates as
 * functions and call them with a parent to create each row.
 */
#include "comms/CommsScene.h"

#include "comms/BattleReportEntry.h"
#include "comms/ChatScene.h"
#include "comms/MailScene.h"
#include "comms/MessageEntry.h"
#include "comms/ReportDetailsScene.h"
#include "comms/UIInbox.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIMail.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReportMessage.h"
#include "comms/UIReports.h"
#include "comms/UISystemMessage.h"
#include "comms/UserMenuScene.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using sceneparts::Child;
using sceneparts::EmptyListNotice;
using sceneparts::LabelAt;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Shared by the Mail and Reports tabs, so that switching one on switches the other off.
constexpr int kMailTabGroup = 41;

// Used by the report and conversation rows alike, which keeps their lettering the same.
const UIFonts kRowFonts{"Bold", "Regular", "Italic", "BoldSerif", "RegularSerif"};

// A check box that can be switched off by a click.
w::Toggle& SelectToggle(GameObject& parent, float x) {
    GameObject& select = Child("Toggle", parent, x, 0);
    WidgetOn<w::Sprite>(select, 50, 50, 5).SetSpriteName("checkbox");
    select.AddComponent<w::BoxCollider>();
    auto* toggle = select.AddComponent<w::Toggle>();
    toggle->SetOptionCanBeNone(true);
    return *toggle;
}

// A mail list: its scroll view (the region the rows stretch to) and the grid of rows.
struct MailList {
    GameObject* scroll;
    w::ScrollView* view;
    w::Grid* grid;
};

// Builds the same list for reports and inbox, so a change of size or cell here affects both.
MailList ListUnder(GameObject& parent) {
    GameObject& scroll = Child("Scroll View", parent, 0, 220);
    // The rows stretch to the list's region; a region of its own spares each row the screen's.
    auto* scrollPanel = scroll.AddComponent<w::Panel>();
    scrollPanel->SetClipping(w::Clipping::ConstrainButDontClip);
    // At 520 high the region holds four rows of 120, which take 480, and the first 40 of a fifth.
    scrollPanel->SetBaseClipRegion({0, 0}, {1000, 520});
    auto* scrollView = scroll.AddComponent<w::ScrollView>();
    scrollView->SetMovement(w::Movement::Vertical);
    GameObject& list = Child("Grid", scroll);
    auto* grid = list.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(1000);
    // Rows are 110 high in a cell of 120, which leaves a gap of 10 between them.
    grid->SetCellHeight(120);
    return {&scroll, scrollView, grid};
}

// One report row: a tappable background, the selection toggle, subject, body and date, and on
// battle rows the result label. `sprite` is the template's look.
GameObject* ReportRow(GameObject& parent, const char* name, const char* sprite, bool result) {
    GameObject& row = Child(name, parent);
    auto& background = WidgetOn<w::Sprite>(row, 1000, 110, 3);
    background.SetSpriteName(sprite);
    row.AddComponent<w::BoxCollider>();
    row.AddComponent<w::Button>();
    auto* message = row.AddComponent<UIReportMessage>();
    message->alphaHolder = &background;
    message->fonts = kRowFonts;
    message->toggle = &SelectToggle(row, -460);
    message->subject = &LabelAt("Subject", row, -100, 30, 700);
    message->body = &LabelAt("Body", row, -100, -15, 700);
    message->date = &LabelAt("Date", row, 330, 30, 260);
    // Stays unset on the basic, invite and event templates, so code that fills a row has to test
    // it before use.
    if (result) message->attackStatus = &LabelAt("Attack Status", row, 380, -20, 200);
    return &row;
}

void BuildReportsTab(w::Panel& window, UIReportDetails* details) {
    GameObject& root = window.gameObject();
    GameObject& entryObject = Child("Battle Report Entry", root);
    auto* entry = entryObject.AddComponent<BattleReportEntry>();
    // The names bind by position to the members of MailList; reordering that struct would silently
    // change what they mean wherever the types allow it.
    const auto [scroll, scrollView, grid] = ListUnder(entryObject);
    entry->grid = grid;
    // The basic template's own name sorts below every "report_" row.
    entry->battleTemplate = [](GameObject& p) {
        return ReportRow(p, "Battle Report", "report_battle_bg", true);
    };
    entry->basicTemplate = [](GameObject& p) {
        return ReportRow(p, "Basic Report", "report_basic_bg", false);
    };
    entry->inviteTemplate = [](GameObject& p) {
        return ReportRow(p, "Invite Report", "report_invite_bg", false);
    };
    entry->eventTemplate = [](GameObject& p) {
        return ReportRow(p, "Event Report", "report_event_bg", false);
    };
    entry->rallyTemplate = [](GameObject& p) {
        // Rally rows carry the result label as battle rows do; the remaining templates pass false.
        return ReportRow(p, "Rally Report", "report_rally_bg", true);
    };
    entry->allianceEventPrizeTemplate = [](GameObject& p) {
        // Has the look of an event row but a name of its own, so the two can still be told apart
        // by object name.
        return ReportRow(p, "Alliance Event Prize Report", "report_event_bg", false);
    };

    GameObject& empty = EmptyListNotice("No Reports", root);

    auto* reports = root.AddComponent<UIReports>();
    // The tab and its entry work on the same grid: the entry received it above, and the tab gets
    // it below with the scroll view.
    reports->battleReportEntry = entry;
    reports->grid = grid;
    reports->scrollView = scrollView;
    reports->panel = &window;
    reports->anchorObject = scroll;
    reports->noReportsContainer = &empty;
    // The details view is passed in, so it has to be built before this tab.
    reports->reportsScript = details;
}

// One conversation row: a tappable background, the selection toggle, sender, subject, body, date
// and the message-count bubble.
GameObject* ConversationRow(GameObject& parent) {
    GameObject& row = Child("Conversation", parent);
    auto& background = WidgetOn<w::Sprite>(row, 1000, 110, 3);
    background.SetSpriteName("mail_conversation_bg");
    row.AddComponent<w::BoxCollider>();
    row.AddComponent<w::Button>();
    auto* message = row.AddComponent<UIInboxMessage>();
    message->alphaHolder = &background;
    message->fonts = kRowFonts;
    // At -460 the box, 50 wide, spans -485 to -435 and so stays inside the row, whose left edge is
    // at -500.
    message->toggle = &SelectToggle(row, -460);
    message->sender = &LabelAt("Sender", row, -100, 35, 700);
    message->subject = &LabelAt("Subject", row, -100, 5, 700);
    message->body = &LabelAt("Body", row, -100, -30, 700);
    message->date = &LabelAt("Date", row, 330, 35, 260);
    GameObject& bubble = Child("Count", row, 440, -20);
    WidgetOn<w::Sprite>(bubble, 40, 40, 5).SetSpriteName("count_bubble");
    // The bubble's object is handed over as well as its label, so the background and the number
    // can be hidden together.
    message->conversationCountBg = &bubble;
    message->conversationCount = &LabelAt("Label", bubble, 0, 0, 40, 7);
    return &row;
}

// One system message row: the adviser's portrait, sender, subject, body, date and a gift icon.
GameObject* SystemMessageRow(GameObject& parent) {
    GameObject& row = Child("System Message", parent);
    WidgetOn<w::Sprite>(row, 1000, 110, 3).SetSpriteName("mail_system_bg");
    row.AddComponent<w::BoxCollider>();
    row.AddComponent<w::Button>();
    // Unlike the other two kinds of row, this one gets no selection toggle and no fonts.
    auto* message = row.AddComponent<UISystemMessage>();
    GameObject& portrait = Child("Adviser", row, -440, 0);
    message->adviser = &WidgetOn<w::Sprite>(portrait, 80, 80, 5);
    message->sender = &LabelAt("Sender", row, -100, 35, 700);
    message->messageSubject = &LabelAt("Subject", row, -100, 5, 700);
    message->messageBody = &LabelAt("Body", row, -100, -30, 700);
    message->messageDate = &LabelAt("Date", row, 330, 35, 260);
    GameObject& gift = Child("Gift", row, 440, -20);
    WidgetOn<w::Sprite>(gift, 50, 50, 5).SetSpriteName("gift_icon");
    // The icon is an object of its own, so it can be shown or hidden for each message without
    // touching the rest of the row.
    message->giftIcon = &gift;
    return &row;
}

void BuildInbox(GameManager& hub, w::Panel& window) {
    GameObject& root = window.gameObject();
    GameObject& entryObject = Child("Message Entry", root);
    auto* entry = entryObject.AddComponent<MessageEntry>();
    const auto [scroll, scrollView, grid] = ListUnder(entryObject);
    entry->grid = grid;
    // The row builders need no captured state, so their addresses serve directly as templates.
    entry->conversationTemplate = &ConversationRow;
    entry->systemMessageTemplate = &SystemMessageRow;

    GameObject& empty = EmptyListNotice("No Mail", root);

    auto* inbox = root.AddComponent<UIInbox>();
    inbox->messageEntry = entry;
    inbox->conversationGrid = grid;
    inbox->conversationScrollView = scrollView;
    inbox->inboxPanel = &window;
    // The list's scroll object, not the window, is the anchor, so what is anchored follows the
    // list's region.
    inbox->anchorObject = scroll;
    inbox->noMailContainer = &empty;
    // Registered last, when every field is wired. Build tests this slot to decide whether the
    // inbox still has to be made.
    hub.uiScripts->uiInbox = inbox;
}

// Shows a tab's view when the tab is switched on.
void BindTab(w::Toggle& tab, engine::Ref<w::Panel> view) {
    engine::Ref<w::Toggle> held(&tab);
    tab.onChange.Add([held, view] {
        // The change is reported by the tab going off as well as by the one coming on; the value
        // test lets just the latter open its view.
        if (held && held->value() && view) UIWindow::Show(view.get(), false);
    });
}

// The window's frame: the two tabs in one group, their labels, and the quick-action bar with
// select-all and the delete button.
void BuildMailFrame(GameManager& hub, w::Panel& window, UIMail& mail) {
    GameObject& root = window.gameObject();
    // Copies the window references as they are now, so Build must have added both windows before
    // this point.
    mail.mailView.inbox = hub.uiWindows->inbox;
    mail.mailView.reports = hub.uiWindows->reports;
    auto tab = [&](const char* name, float x) -> w::Toggle& {
        GameObject& o = Child(name, root, x, 330);
        WidgetOn<w::Sprite>(o, 240, 60, 4).SetSpriteName("tab");
        o.AddComponent<w::BoxCollider>();
        auto* toggle = o.AddComponent<w::Toggle>();
        toggle->SetGroup(kMailTabGroup);
        return *toggle;
    };
    // Tabs 240 wide centred at -130 and 130 leave a gap of 20 between them.
    w::Toggle& mailTab = tab("Mail Tab", -130);
    w::Toggle& reportsTab = tab("Reports Tab", 130);
    mail.mailTab = &mailTab;
    mail.reportsTab = &reportsTab;
    mail.mailTabLabel = &LabelAt("Label", mailTab.gameObject(), 0, 0, 220);
    mail.reportsTabLabel = &LabelAt("Label", reportsTab.gameObject(), 0, 0, 220);
    // BindTab takes the view by value, so binding before mailView is filled would capture an empty
    // reference and the tab would open nothing.
    BindTab(mailTab, mail.mailView.inbox);
    BindTab(reportsTab, mail.mailView.reports);

    GameObject& bar = Child("Quick Action", root, 0, 270);
    // Starts with no height, so the bar takes no room until UIMail, which holds this widget, gives
    // it some.
    auto& height = WidgetOn<w::Widget>(bar, 1000, 0, 3);
    mail.quickActionHeightModifier = &height;
    GameObject& content = Child("Content", bar);
    auto* panel = content.AddComponent<w::Panel>();
    // Fully transparent at first, to match the bar's zero height; the content exists but cannot be
    // seen.
    panel->SetAlpha(0);
    mail.quickActionPanel = panel;
    w::Toggle* selectAll = &SelectToggle(content, -440);
    // SelectToggle names its object Toggle, as in the rows; the new name sets this one apart from
    // them.
    selectAll->gameObject().SetName("Select All");
    mail.quickActionToggle = selectAll;
    engine::Ref<UIMail> held(&mail);
    // Only the player's own click toggles the selection (the frame switches it off silently).
    selectAll->onChange.Add([held] {
        if (held && w::Toggle::current() == held->quickActionToggle.get())
            held->ToggleAllMessages();
    });
    w::Button& remove = sceneparts::ButtonAt("Delete", content, 380, 0, "button_red", 220);
    mail.deleteMessagesButtonLabel = &LabelAt("Label", remove.gameObject(), 0, 0, 200);
    mail.deleteMessagesButtonLabel->SetText(ScriptLocalization::Delete());
    // UIMail is given the button's label but not the button, so this call comes after the label is
    // assigned.
    mail.BindDeleteButton();
}

}  // namespace

void CommsScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiScripts) return;
    // A window that is already there is kept; just the missing ones are added. All three come
    // before the frame, which refers to the other two.
    if (!windows->mail) windows->mail = MainScene::AddWindow(hub, "Mail");
    if (!windows->reports) windows->reports = MainScene::AddWindow(hub, "Reports");
    if (!windows->inbox) windows->inbox = MainScene::AddWindow(hub, "Inbox");
    // A failed AddWindow or an inbox already registered skips this step without stopping the rest
    // of the build.
    if (w::Panel* inbox = windows->inbox.get(); inbox && !hub.uiScripts->uiInbox)
        BuildInbox(hub, *inbox);
    if (w::Panel* mail = windows->mail.get(); mail && !hub.uiScripts->uiMail) {
        auto* frame = mail->gameObject().AddComponent<UIMail>();
        // Registered before the frame is filled, so the slot is already set while BuildMailFrame
        // runs.
        hub.uiScripts->uiMail = frame;
        BuildMailFrame(hub, *mail, *frame);
    }
    // Built ahead of the reports tab, which keeps the returned pointer.
    UIReportDetails* details = ReportDetailsScene::Build(hub);
    if (w::Panel* reports = windows->reports.get()) BuildReportsTab(*reports, details);
    UserMenuScene::Build(hub);
    ChatScene::Build(hub);
    MailScene::Build(hub);
}

}  // namespace zolt
