/*
 * Builds the mail views as trees of objects and wires them by storing pointers to the parts in the
 * script fields that use them. `MailScene::Build` checks that the mail window exists, then makes
 * the conversation view, the compose view, the message overlay and the unread badge in turn. The
 * first two are linked into the mail window's `mailView`; the scripts, the overlay panel and the
 * badge are published through the hub's `uiScripts`, `uiWindows` and `uiComponents`. Message and
 * reward rows are not made here: the views receive functions that build one row under a given
 * parent.
 */
#include "comms/MailScene.h"

#include "comms/ChatCoordinates.h"
#include "comms/ConversationEntry.h"
#include "comms/UICompose.h"
#include "comms/UIConversation.h"
#include "comms/UIConversationMessage.h"
#include "comms/UIInbox.h"
#include "comms/UIMail.h"
#include "comms/UIMessageOptions.h"
#include "comms/UIMessageOptionsDropDown.h"
#include "comms/UIMessageOverlay.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReports.h"
#include "comms/UIUnreadMessages.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// A label that reads mark-up (its texts are escaped or carry links).
w::Label& MarkupLabel(std::string name, GameObject& parent, float x, float y, int width) {
    w::Label& label = LabelAt(std::move(name), parent, x, y, width);
    label.SetSupportEncoding(true);
    return label;
}

// Connects a button to a member function without capturing the raw pointer: the handler holds an
// `engine::Ref` and tests it at each click, so a click on an empty reference does nothing.
// `Action` is a pointer to a member function that takes no arguments.
template <typename T, typename Action>
void OnClick(w::Button& button, T* target, Action action) {
    engine::Ref<T> held(target);
    button.onClick.Add([held, action] {
        if (held) (held.get()->*action)();
    });
}

// A button with its caption.
w::Button& CaptionedButton(std::string name, GameObject& parent, float x, float y,
                           const char* sprite, int width, std::string caption) {
    w::Button& button = ButtonAt(std::move(name), parent, x, y, sprite, width);
    // The caption is 20 narrower than the button, so the 140 wide Send button of the reply area
    // has a 120 wide label.
    LabelAt("Label", button.gameObject(), 0, 0, width - 20).SetText(std::move(caption));
    return button;
}

// Makes a text field on one object: background, collider and input script, with the text in a
// child label. The input has to be given that label through `SetLabel`; creating the child alone
// does not connect the two.
w::Input& InputAt(std::string name, GameObject& parent, float x, float y, int width) {
    GameObject& o = Child(std::move(name), parent, x, y);
    SpriteOn(o, "input_bg", width, 60, 4);
    o.AddComponent<w::BoxCollider>();
    auto* input = o.AddComponent<w::Input>();
    w::Label& text = LabelAt("Text", o, 0, 0, width - 20);
    text.SetSupportEncoding(true);
    input->SetLabel(&text);
    return *input;
}

// One message row: its look, sender, body (with the map link's tap area), date, avatar and the
// copy button. `own` rows stand on the other side.
GameObject* MessageRow(GameObject& parent, bool own) {
    GameObject& row = Child(own ? "Own Message" : "Message", parent);
    auto& look = SpriteOn(row, own ? "mail_message_own_bg" : "mail_message_bg", 900, 120, 3);
    row.AddComponent<w::BoxCollider>();
    auto& tap = *row.AddComponent<w::Button>();
    auto* message = row.AddComponent<UIConversationMessage>();
    message->alphaHolder = &look;
    // Mirrors the row by sign. For an own message (1) the avatar stands at x 400, the texts at
    // -40, the date at -250 and the copy button at -300; for another's message (-1) each of these
    // changes sign.
    const float side = own ? 1.0f : -1.0f;
    message->avatar = &SpriteOn(Child("Avatar", row, 400 * side, 0), "", 90, 90, 5);
    message->sender = &MarkupLabel("Sender", row, -40 * side, 35, 600);
    w::Label& body = MarkupLabel("Body", row, -40 * side, -10, 700);
    body.gameObject().AddComponent<w::BoxCollider>();
    message->coordinates = body.gameObject().AddComponent<ChatCoordinates>();
    message->body = &body;
    message->date = &LabelAt("Date", row, 250 * -side, 35, 260);
    OnClick(tap, message, &UIConversationMessage::OnClick);
    // Copy is a button of its own inside the row, apart from the tap handler on the row itself.
    OnClick(ButtonAt("Copy", row, 300 * -side, -40, "copy_button", 60), message,
            &UIConversationMessage::CopyMessage);
    return &row;
}

// Makes the options list and returns its script, so that the caller can hand the same instance to
// the view and to the button that opens it. The four item buttons go straight into the script's
// fields.
UIMessageOptionsDropDown& BuildDropDown(GameObject& root) {
    GameObject& o = Child("Options Drop Down", root, 380, 180);
    auto* dropDown = o.AddComponent<UIMessageOptionsDropDown>();
    dropDown->dropDownHolder = &SpriteOn(o, "dropdown_bg", UIMessageOptionsDropDown::Width, 10, 8);
    o.AddComponent<w::BoxCollider>();
    OnClick(*o.AddComponent<w::Button>(), dropDown, &UIMessageOptionsDropDown::OnClick);
    GameObject& list = Child("Grid", o);
    auto* grid = list.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(UIMessageOptionsDropDown::ButtonHeight);
    grid->SetHideInactive(true);
    dropDown->grid = grid;
    // The name serves twice, as the object's name and as the caption on screen, so changing one
    // changes the other.
    auto item = [&](const char* name) -> w::Button& {
        w::Button& button = ButtonAt(name, list, 0, 0, "dropdown_item", 230, 9);
        LabelAt("Label", button.gameObject(), 0, 0, 210, 10).SetText(name);
        return button;
    };
    dropDown->leaveConversationButton = &item("Leave");
    dropDown->deleteMessagesButton = &item("Delete");
    dropDown->blockUserButton = &item("Block");
    dropDown->unblockUserButton = &item("Unblock");
    // Switched off last, once its parts are in place; the list starts closed.
    o.SetActive(false);
    return *dropDown;
}

// Fills the conversation window and returns its script, or null when the window could not be
// added. In that case nothing is registered on the hub, and `Build` leaves the mail window's
// conversation link as it was.
UIConversation* BuildConversation(GameManager& hub) {
    w::Panel* window = MainScene::AddWindow(hub, "Conversation");
    if (!window) return nullptr;
    GameObject& root = window->gameObject();
    auto* view = root.AddComponent<UIConversation>();
    view->panel = window;
    view->conversationSubject = &MarkupLabel("Subject", root, 0, 300, 800);
    view->conversationParticipants = &MarkupLabel("Participants", root, 0, 260, 800);

    // Built before the options button because both the view and the button's script point to it.
    UIMessageOptionsDropDown& dropDown = BuildDropDown(root);
    view->dropDown = &dropDown;
    w::Button& options = ButtonAt("Options", root, 460, 260, "options_button", 70);
    auto* optionsScript = options.gameObject().AddComponent<UIMessageOptions>();
    optionsScript->dropDown = &dropDown;
    OnClick(options, optionsScript, &UIMessageOptions::OnClick);

    GameObject& entryObject = Child("Conversation Entry", root);
    auto* entry = entryObject.AddComponent<ConversationEntry>();
    GameObject& scroll = Child("Scroll View", entryObject, 0, 0);
    auto* scrollPanel = scroll.AddComponent<w::Panel>();
    scrollPanel->SetClipping(w::Clipping::ConstrainButDontClip);
    scrollPanel->SetBaseClipRegion({0, 0}, {940, 440});
    scroll.AddComponent<w::ScrollView>()->SetMovement(w::Movement::Vertical);
    GameObject& tableObject = Child("Table", scroll, 0, 200);
    WidgetOn<w::Widget>(tableObject, 940, 10, 2);
    auto* table = tableObject.AddComponent<w::Table>();
    table->SetColumns(1);
    // Sorting is alphabetic, while `MessageRow` gives a row one of just two names, "Message" or
    // "Own Message". Those names alone do not put the messages in order of time.
    table->SetSorting(w::Sorting::Alphabetic);
    entry->grid = table;
    // Two row makers with the same signature, differing in the `own` flag; the entry picks the
    // side by picking the function.
    entry->ownMessageTemplate = [](GameObject& p) { return MessageRow(p, true); };
    entry->otherMessageTemplate = [](GameObject& p) { return MessageRow(p, false); };
    view->conversationEntry = entry;
    view->scrollView = scrollPanel;
    view->anchorObject = &scroll;

    GameObject& reply = Child("Reply Area", root, 0, -300);
    view->replyArea = &reply;
    view->replyInput = &InputAt("Reply", reply, -80, 0, 760);
    w::Button& send = CaptionedButton("Send", reply, 400, 0, "button_green", 140,
                                      ScriptLocalization::Translate("MailSend"));
    view->sendMessageButton = &send;
    OnClick(send, view, &UIConversation::SendReply);

    // Shares its place, 0, -300, with the reply area. The two would overlap if shown together, so
    // the invitation buttons start switched off and the reply area starts visible.
    GameObject& invitation = Child("Invitation Buttons", root, 0, -300);
    view->invitationButtonsArea = &invitation;
    OnClick(CaptionedButton("Accept", invitation, -150, 0, "button_green", 200,
                            ScriptLocalization::AllianceAcceptButton()),
            view, &UIConversation::AcceptAllianceInvite);
    OnClick(CaptionedButton("Reject", invitation, 150, 0, "button_red", 200,
                            ScriptLocalization::Translate("MailRejectInvitation")),
            view, &UIConversation::RejectAllianceInvite);
    invitation.SetActive(false);
    // Besides publishing the view, this pointer is what `MailScene::Build` tests to avoid building
    // a second time.
    hub.uiScripts->uiConversation = view;
    return view;
}

// Fills the compose window with its three inputs and the send button, registers the script on the
// hub and returns it, or returns null when the window could not be added.
UICompose* BuildCompose(GameManager& hub) {
    w::Panel* window = MainScene::AddWindow(hub, "Compose");
    if (!window) return nullptr;
    GameObject& root = window->gameObject();
    auto* compose = root.AddComponent<UICompose>();
    compose->playerNameInput = &InputAt("Recipient", root, 0, 250, 800);
    compose->subjectInput = &InputAt("Subject", root, 0, 170, 800);
    compose->messageInput = &InputAt("Message", root, 0, 0, 800);
    w::Button& send = CaptionedButton("Send", root, 0, -250, "button_green", 220,
                                      ScriptLocalization::Translate("MailSend"));
    compose->sendMessageButton = &send;
    OnClick(send, compose, &UICompose::StartConversation);
    hub.uiScripts->uiCompose = compose;
    return compose;
}

// One reward row: amount, title and icon.
GameObject* RewardRow(GameObject& parent) {
    GameObject& row = Child("Reward", parent);
    WidgetOn<w::Widget>(row, 700, 80, 4);
    SpriteOn(Child("Icon", row, -300, 0), "", 70, 70, 5);
    LabelAt("Label", row, 0, 0, 400);
    LabelAt("Amount", row, 280, 0, 160);
    return &row;
}

// Uses the overlay window already registered on the hub and adds one only when there is none. The
// panel is stored back either way, so later code finds the same window in `messageOverlay`.
void BuildOverlay(GameManager& hub) {
    w::Panel* window = hub.uiWindows->messageOverlay.get();
    if (!window) window = MainScene::AddWindow(hub, "MessageOverlay");
    if (!window) return;
    hub.uiWindows->messageOverlay = window;
    GameObject& root = window->gameObject();
    auto* overlay = root.AddComponent<UIMessageOverlay>();
    overlay->panel = window;
    GameObject& frameObject = Child("Frame", root);
    auto& frame = SpriteOn(frameObject, "overlay_frame", 900, 800, 1);
    frame.bottomAnchor.target = &root;
    overlay->frame = &frame;
    GameObject& content = Child("Content", root);
    overlay->contentHolder = &WidgetOn<w::Widget>(content, 860, 700, 2);
    overlay->adviser = &SpriteOn(Child("Adviser", content, -360, 280), "", 100, 100, 3);
    overlay->title = &MarkupLabel("Title", content, 40, 300, 700);
    overlay->date = &LabelAt("Date", content, 40, 260, 400);
    // The body has a scroll panel of its own, 800 by 300, so a long text moves inside it while
    // title, date and adviser, which are children of the content holder, stay put.
    GameObject& bodyScroll = Child("Body Scroll View", content, 0, 80);
    auto* bodyPanel = bodyScroll.AddComponent<w::Panel>();
    bodyPanel->SetClipping(w::Clipping::ConstrainButDontClip);
    bodyPanel->SetBaseClipRegion({0, 0}, {800, 300});
    overlay->bodyScrollView = bodyScroll.AddComponent<w::ScrollView>();
    overlay->bodyScrollView->SetMovement(w::Movement::Vertical);
    overlay->body = &MarkupLabel("Body", bodyScroll, 0, 0, 780);
    OnClick(ButtonAt("Copy", content, 380, 300, "copy_button", 60), overlay,
            &UIMessageOverlay::CopyMessage);

    GameObject& rewards = Child("Rewards", content, 0, -150);
    overlay->rewardsHolder = &WidgetOn<w::Widget>(rewards, 800, 260, 2);
    GameObject& rewardScroll = Child("Scroll View", rewards);
    auto* rewardPanel = rewardScroll.AddComponent<w::Panel>();
    rewardPanel->SetClipping(w::Clipping::ConstrainButDontClip);
    rewardPanel->SetBaseClipRegion({0, 0}, {800, 260});
    rewardScroll.AddComponent<w::ScrollView>()->SetMovement(w::Movement::Vertical);
    overlay->scrollView = &rewardScroll;
    auto* grid = Child("Grid", rewardScroll, 0, 90).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    // Rows are 80 high, so a step of 85 leaves a gap of 5; three steps take 255 of the 260 high
    // reward area, and further rows need scrolling.
    grid->SetCellHeight(85);
    overlay->itemsGrid = grid;
    // Stores the function, not a row: a reward row exists only once this is called with a parent.
    overlay->resourceItemGo = &RewardRow;
    rewards.SetActive(false);

    GameObject& buttonArea = Child("Button Holder", root, 0, -330);
    auto& holder = WidgetOn<w::Widget>(buttonArea, 300, 68, 3);
    holder.bottomAnchor.target = &root;
    holder.topAnchor.target = &root;
    overlay->buttonHolder = &holder;
    w::Button& action = ButtonAt("Action", buttonArea, 0, 0, "button_green", 260);
    overlay->button = &action;
    overlay->buttonLabel = &LabelAt("Label", action.gameObject(), 0, 0, 240, 7);
    // Starts hidden, like the rewards area above; this function gives it no click handler.
    action.gameObject().SetActive(false);
}

// The main screen's mail button and its unread badge.
void BuildBadge(GameManager& hub) {
    // Does nothing without the main screen, or when a badge is already registered in `unreadMail`,
    // which keeps a repeated call from adding a second mail button.
    UIComponents* components = hub.uiComponents;
    GameObject* mainUi = components ? components->mainUi.get() : nullptr;
    if (!mainUi || components->unreadMail) return;
    w::Button& open = ButtonAt("Mail Button", *mainUi, 500, -200, "mail_button", 90);
    engine::Ref<GameManager> held(&hub);
    open.onClick.Add([held] {
        if (held) held->OpenMail();
    });
    GameObject& badge = Child("Unread Mail", open.gameObject(), 30, 30);
    WidgetOn<w::Sprite>(badge, 40, 40, 7).SetSpriteName("count_bubble");
    // Made invisible through its alpha, not switched off like the drop-down, so the badge object
    // with its script stays active.
    badge.GetComponent<w::Sprite>()->SetAlpha(0);
    w::Label& count = LabelAt("Label", badge, 0, 0, 40, 8);
    auto* unread = badge.AddComponent<UIUnreadMessages>();
    unread->unreadMessagesLabel = &count;
    unread->unreadMessagesHolder = &badge;
    components->unreadMail = &badge;
}

}  // namespace

// Needs the mail script to exist already, and returns early when a conversation view is
// registered. The conversation and compose steps are independent: if one window cannot be added,
// just its links are skipped, and the overlay and badge are still attempted.
void MailScene::Build(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts) return;
    UIMail* mail = hub.uiScripts->uiMail.get();
    if (!mail || hub.uiScripts->uiConversation) return;
    // The report details view, which the report list opens.
    if (w::Panel* list = hub.uiWindows->reports.get())
        if (auto* reports = list->gameObject().GetComponent<UIReports>();
            reports && reports->reportsScript)
            mail->mailView.reportDetails = reports->reportsScript->thisPanel;
    if (UIConversation* conversation = BuildConversation(hub)) {
        mail->mailView.conversation = conversation->panel;
        // The inbox gets the script itself, whereas the mail window gets the panel.
        if (UIInbox* inbox = hub.uiScripts->uiInbox.get()) inbox->conversationScript = conversation;
    }
    if (UICompose* compose = BuildCompose(hub)) {
        // `BuildCompose` returns just the script, so the panel is looked up on the same object,
        // where the window was created.
        mail->mailView.compose = compose->gameObject().GetComponent<w::Panel>();
        mail->composePanel = mail->mailView.compose;
    }
    BuildOverlay(hub);
    BuildBadge(hub);
}

}  // namespace zolt
