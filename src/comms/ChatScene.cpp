/*
 * Builds the chat's object trees in code and connects them to the hub. Build makes the chat
 * window, the language picker and the preview strip, stores them in the hub's script slots and
 * fills the hooks through which other features switch the strip's room. Message rows and language
 * buttons are not made here but handed over as template functions, called with a parent when a row
 * is wanted. Click handlers and hooks capture checked references, so one that fires after its
 * target is gone does nothing. Within the window the order matters: tables and tabs must exist
 * before the room views are tied to them.
 */
#include "comms/ChatScene.h"

#include "comms/ChatCoordinates.h"
#include "comms/UIChangeLanguageChat.h"
#include "comms/UIChat.h"
#include "comms/UIChatPreview.h"
#include "comms/UIChatRooms.h"
#include "comms/UITranslatableChatMessage.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/PushHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/TextList.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

GameObject* ChatScene::MessageRow(GameObject& parent) {
    GameObject& row = Child("Chat Message", parent);
    // Switched off before its parts are added and wired, so a half-built row is never shown;
    // whoever asks for the row turns it on once it is filled.
    row.SetActive(false);
    auto& background = SpriteOn(row, "chat_message_bg", 1000, 150, 2);
    auto* message = row.AddComponent<UITranslatableChatMessage>();
    message->widget = &background;
    message->background = &background;
    // Shared by the avatar and Translate handlers below, which test it before each call because
    // the row can be destroyed while a click is on its way.
    engine::Ref<UITranslatableChatMessage> held(message);

    GameObject& avatar = Child("Avatar", row, -430, 20);
    message->avatar = &SpriteOn(avatar, "0_avatar_1", 100, 100, 4);
    avatar.AddComponent<w::BoxCollider>();
    avatar.AddComponent<w::Button>()->onClick.Add([held] {
        if (held) held->OnClickAvatar();
    });
    message->flag = &SpriteOn(Child("Flag", row, -330, 45), "XX", 40, 28, 5);
    message->senderLabel = &LabelAt("Sender", row, -100, 45, 420);
    message->titleLabel = &LabelAt("Title", row, 180, 45, 260);
    message->dateLabel = &LabelAt("Date", row, 380, 45, 200);
    GameObject& vip = Child("VIP", row, -430, -40);
    SpriteOn(vip, "vip_badge", 60, 30, 5);
    // The badge's object is kept apart from its level label, which is its child, so hiding the
    // badge hides the number too.
    message->vipBadge = &vip;
    message->vipLabel = &LabelAt("Level", vip, 0, 0, 50, 6);

    w::Label& body = LabelAt("Body", row, 40, 0, 780);
    body.SetSupportEncoding(true);
    message->bodyLabel = &body;
    // The collider and the coordinates component sit on the label's own object, so a tap on the
    // text is told apart from one on the avatar or the Translate button.
    body.gameObject().AddComponent<w::BoxCollider>();
    message->coordinates = body.gameObject().AddComponent<ChatCoordinates>();

    GameObject& holder = Child("Translation", row, 40, -45);
    // Hidden at first, since a new message has no translated text. The label is a child of this
    // holder and appears together with it.
    holder.SetActive(false);
    message->translationHolder = &holder;
    w::Label& translation = LabelAt("Text", holder, 0, 0, 780);
    translation.SetSupportEncoding(true);
    message->translationLabel = &translation;
    w::Button& translate = ButtonAt("Translate", row, 380, -45, "translate_button", 120);
    translate.onClick.Add([held] {
        if (held) held->OnClickTranslateButton();
    });
    message->translateButton = &translate.gameObject();
    return &row;
}

namespace {

// One room's scroll view and table, side by side with the others under `window`.
GameObject& Room(GameObject& window, const char* name, engine::Ref<w::Table>& table,
                 engine::Ref<w::ScrollView>& view, w::ScrollBar& bar) {
    GameObject& scroll = Child(name, window, 0, 40);
    // Starts hidden; the handler that RoomView adds to the room's tab turns it on and off.
    scroll.SetActive(false);
    auto* panel = scroll.AddComponent<w::Panel>();
    // The region limits how far the content scrolls but does not cut off what is drawn outside it.
    panel->SetClipping(w::Clipping::ConstrainButDontClip);
    panel->SetBaseClipRegion({0, 0}, {1040, 1300});
    auto* scrollView = scroll.AddComponent<w::ScrollView>();
    scrollView->SetMovement(w::Movement::Vertical);
    // All three rooms are given the same bar, so its position belongs to whichever room is
    // showing.
    scrollView->SetVerticalScrollBar(&bar);
    // The region is 1300 high around its centre, so its top edge is at 650; the table starts at
    // 620, 30 below it, and grows downwards.
    GameObject& list = Child("Table", scroll, 0, 620);
    auto* layout = list.AddComponent<w::Table>();
    // ChatRowPlacement takes over the layout of single-column tables; with more columns it would
    // fall back to the table's own full layout.
    layout->SetColumns(1);
    // The vertical padding counts above and below each cell, so a cell 150 high moves the next row
    // down by 160.
    layout->SetPadding({0, 5});
    // Written through the caller's references, which are fields of the chat entry; Window reads
    // them back when it creates the room views.
    table = layout;
    view = scrollView;
    return scroll;
}

// The room's view on its scroll object, shown while its tab is selected.
template <typename View>
void RoomView(GameObject& room, UIChat& chat, w::Toggle& tab, w::Table* table,
              w::ScrollView* view) {
    auto* roomView = room.AddComponent<View>();
    roomView->uiChat = &chat;
    roomView->table = table;
    roomView->scrollView = view;
    engine::Ref<GameObject> held(&room);
    engine::Ref<w::Toggle> toggle(&tab);
    // The same handler shows and hides the room, because it copies the tab's current value each
    // time that value changes.
    tab.onChange.Add([held, toggle] {
        if (held && toggle) held->SetActive(toggle->value());
    });
}

}  // namespace

UIChat* ChatScene::Window(GameObject& window) {
    GameObject& entryObject = Child("Chat Entry", window);
    auto* entry = entryObject.AddComponent<ChatEntry>();
    // The entry gets a function instead of a prototype object, so every message row is built anew
    // under the parent it is given.
    entry->rowTemplate = [](GameObject& parent) { return MessageRow(parent); };
    GameObject& barObject = Child("Scroll Bar", window, 510, 40);
    auto& bar = *barObject.AddComponent<w::ScrollBar>();
    // Begins at the end of the bar's range, which for a vertical list is the bottom, where rows
    // ordered by message id have the latest ones.
    bar.SetValue(1);
    GameObject& kingdom =
        Room(entryObject, "Kingdom", entry->kingdomTable, entry->kingdomScrollView, bar);
    GameObject& alliance =
        Room(entryObject, "Alliance", entry->allianceTable, entry->allianceScrollView, bar);
    GameObject& language =
        Room(entryObject, "Language", entry->languageTable, entry->languageScrollView, bar);

    auto* chat = window.AddComponent<UIChat>();
    chat->chatEntry = entry;
    chat->panel = &window;
    chat->scrollBar = &bar;
    chat->anchorObject = &entryObject;
    // Gives the anchor object a rectangle of the same 1040 by 1300 as each room's region.
    WidgetOn<w::Sprite>(entryObject, 1040, 1300, 1);

    GameObject& inputObject = Child("Input", window, -60, -700);
    SpriteOn(inputObject, "chat_input_bg", 880, 70, 4);
    inputObject.AddComponent<w::BoxCollider>();
    auto* input = inputObject.AddComponent<w::Input>();
    input->SetLabel(&LabelAt("Text", inputObject, 0, 0, 860));
    inputObject.AddComponent<UIChatInput>();
    chat->input = input;
    // Used by the Send, Close and Recent Messages handlers, so none of them keeps a bare pointer
    // to the chat.
    engine::Ref<UIChat> held(chat);
    ButtonAt("Send", window, 450, -700, "chat_send_button", 120).onClick.Add([held] {
        if (held) held->SubmitChatMessage();
    });
    ButtonAt("Close", window, 480, 720, "close_button", 70).onClick.Add([held] {
        if (held) held->HidePanel();
    });
    w::Button& recent = ButtonAt("Recent Messages", window, 0, -600, "recent_messages", 300);
    recent.onClick.Add([held] {
        if (held) held->ScrollToRecentMessages();
    });
    // Hidden until the chat has a reason to offer the jump. UIChat receives the button's widget,
    // taken from this same object.
    recent.gameObject().SetActive(false);
    chat->recentMessagesButton = recent.gameObject().GetComponent<w::Widget>();

    const auto tab = [&](const char* name, float x) -> w::Toggle& {
        GameObject& o = Child(name, window, x, 660);
        SpriteOn(o, "chat_tab", 300, 70, 4);
        o.AddComponent<w::BoxCollider>();
        auto* toggle = o.AddComponent<w::Toggle>();
        // Toggles in one group exclude each other: turning one on turns the previous one off, and
        // that change is what hides the previous room.
        toggle->SetGroup(11);
        return *toggle;
    };
    // The tabs are 300 wide and their centres 330 apart, which leaves gaps of 30.
    chat->kingdomToggle = &tab("Kingdom Tab", -330);
    chat->allianceToggle = &tab("Alliance Tab", 0);
    chat->languageToggle = &tab("Language Tab", 330);
    chat->allianceTabLabel = &LabelAt("Label", chat->allianceToggle->gameObject(), 0, 0, 280);
    chat->allianceTabLabel->SetText(ScriptLocalization::Alliance());
    chat->languageTabLabel = &LabelAt("Label", chat->languageToggle->gameObject(), 0, 0, 280);
    // This tab has a Button besides its Toggle, so UIChat can handle a tap on it separately from
    // the change of room.
    chat->allianceTabButton = chat->allianceToggle->gameObject().AddComponent<w::Button>();
    // Has to follow the Room calls and the tab creation, since it dereferences the toggle and
    // takes the table and scroll view that those stored.
    RoomView<UIKingdomChat>(kingdom, *chat, *chat->kingdomToggle, entry->kingdomTable.get(),
                            entry->kingdomScrollView.get());
    RoomView<UIAllianceChat>(alliance, *chat, *chat->allianceToggle, entry->allianceTable.get(),
                             entry->allianceScrollView.get());
    RoomView<UILanguageChat>(language, *chat, *chat->languageToggle, entry->languageTable.get(),
                             entry->languageScrollView.get());
    // The language room's info line, tapped to choose another language room (bound by Build).
    GameObject& info = Child("Language Info", window, 0, 600);
    info.SetActive(false);
    // Keep this label a direct child of the info object: Build finds the tap button by going from
    // the label to its parent.
    chat->languageInfoLabel = &LabelAt("Label", info, 0, 0, 900);
    info.AddComponent<w::BoxCollider>();
    info.AddComponent<w::Button>();
    return chat;
}

GameObject* ChatScene::LanguageButton(GameObject& parent) {
    w::Button& button = ButtonAt("Language", parent, 0, 0, "language_button", 900);
    GameObject& object = button.gameObject();
    // Inactive until its language is set, so an unnamed button does not show in the list.
    object.SetActive(false);
    auto* language = object.AddComponent<UIChangeLanguageChatButton>();
    language->nameLabel = &LabelAt("Label", object, 0, 0, 860, 6);
    engine::Ref<UIChangeLanguageChatButton> held(language);
    button.onClick.Add([held] {
        if (held) held->OnClick();
    });
    return &object;
}

UIChangeLanguageChat* ChatScene::LanguagePicker(GameObject& window) {
    const sceneparts::RowList list = sceneparts::RowListAt("Languages", window, 0, 560, 70);
    auto* picker = window.AddComponent<UIChangeLanguageChat>();
    picker->grid = list.grid;
    // The picker calls this for each button it needs, passing the parent to build under.
    picker->buttonTemplate = [](GameObject& parent) { return LanguageButton(parent); };
    return picker;
}

UIChatPreview* ChatScene::Preview(GameObject& parent) {
    GameObject& root = Child("Chat Preview", parent, 0, -560);
    root.SetActive(false);
    auto& strip = SpriteOn(root, "chat_preview_bg", 1000, 160, 2);
    root.AddComponent<w::BoxCollider>();
    auto* preview = root.AddComponent<UIChatPreview>();
    preview->widget = &strip;
    preview->fonts = {"Bold", "Regular", "Italic", "BoldSerif", "RegularSerif"};
    engine::Ref<UIChatPreview> held(preview);
    root.AddComponent<w::Button>()->onClick.Add([held] {
        if (held) held->ShowChatWindow();
    });
    preview->titleLabel = &LabelAt("Title", root, 0, 60, 400);

    GameObject& pages = Child("Pages", root, 0, -10);
    auto* panel = pages.AddComponent<w::Panel>();
    panel->SetClipping(w::Clipping::ConstrainButDontClip);
    // The viewport has the size of one grid cell, 1000 by 120, so a single page fills it at a
    // time.
    panel->SetBaseClipRegion({0, 0}, {1000, 120});
    auto* view = pages.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Horizontal);
    GameObject& list = Child("Grid", pages);
    auto* grid = list.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Horizontal);
    // Neighbouring pages lie 1000 apart, one full viewport, so a swipe that is centred on a page
    // leaves no part of another in view.
    grid->SetCellWidth(1000);
    grid->SetCellHeight(120);
    preview->centering = list.AddComponent<w::CenterOnChild>();
    // Builds one page and stores its object, text list and loader through the three references, so
    // the three rooms' pages cannot drift apart in structure.
    const auto page = [&](const char* name, engine::Ref<GameObject>& pageRef,
                          engine::Ref<w::TextList>& textList, engine::Ref<GameObject>& loader) {
        GameObject& o = Child(name, list);
        WidgetOn<w::Sprite>(o, 1000, 120, 2);
        w::Label& lines = LabelAt("Lines", o, 0, 0, 960);
        lines.SetSupportEncoding(true);
        auto* textListComponent = lines.gameObject().AddComponent<w::TextList>();
        textListComponent->textLabel = &lines;
        GameObject& loading = Child("Loader", o);
        LabelAt("Label", loading, 0, 0, 600);
        pageRef = &o;
        textList = textListComponent;
        loader = &loading;
    };
    // The leading digits make the order by name the same as the order in which the pages are
    // added.
    page("1 Kingdom", preview->kingdomPage, preview->kingdomList, preview->kingdomLoader);
    page("2 Alliance", preview->alliancePage, preview->allianceList, preview->allianceLoader);
    page("3 Language", preview->languagePage, preview->languageList, preview->languageLoader);
    // The strip's root is inactive here, so the search must include inactive objects or it would
    // miss the label.
    preview->languageLoaderLabel =
        preview->languageLoader->GetComponentInChildren<w::Label>(engine::Inactive::Include);
    // Done after the last page is added, so that the grid places all three.
    grid->Reposition();
    return preview;
}

void ChatScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || !hub.uiScripts) return;
    if (!windows->chat) windows->chat = MainScene::AddWindow(hub, "Chat");
    w::Panel* window = windows->chat.get();
    // A chat already registered ends the call here, so building again adds no second picker or
    // strip and leaves the hooks as they are.
    if (!window || hub.uiScripts->uiChat) return;
    hub.uiScripts->uiChat = Window(window->gameObject());

    // The language picker: a window over the chat, opened from the language room's info line.
    if (w::Panel* pickerWindow = MainScene::AddWindow(hub, "Chat Language")) {
        LanguagePicker(pickerWindow->gameObject());
        // Goes from the label up to the info object that carries the button. A missing label,
        // parent or button leaves the picker window built but without this way to open it.
        GameObject* info = hub.uiScripts->uiChat->languageInfoLabel
                               ? hub.uiScripts->uiChat->languageInfoLabel->gameObject().parent()
                               : nullptr;
        if (auto* tap = info ? info->GetComponent<w::Button>() : nullptr) {
            engine::Ref<w::Panel> picker(pickerWindow);
            tap->onClick.Add([picker] {
                if (picker) UIWindow::Show(picker.get(), false);
            });
        }
    }

    // The strip's own layer, not the main screen, which the map's full screen switches off: the
    // strip files every pushed message, so it stays enabled whenever the game scene is shown.
    GameObject* display = hub.uiComponents ? hub.uiComponents->mainGameChatDisplay.get() : nullptr;
    // Without the dedicated display object the strip hangs under the hub's own object, so it
    // exists in either case.
    UIChatPreview* preview = Preview(display ? *display : hub.gameObject());
    hub.uiScripts->uiChatPreview = preview;
    if (hub.uiComponents) hub.uiComponents->chatPreview = &preview->gameObject();
    engine::Ref<UIChatPreview> held(preview);
    HubHooks::ChatPreviewToAlliance = [held] {
        if (!held) return;
        // The strip may still be hidden when this hook is called, so it is shown before its room
        // is chosen.
        held->gameObject().SetActive(true);
        held->SetChatPreview(Game::Chatroom::Alliance);
    };
    // Fired when the player's alliance changed: the old alliance's lines go with its room.
    PushHooks::SetChatPreview = [held](std::int32_t room) {
        if (!held) return;
        // Cleared before the switch, whichever room comes next, so the old lines cannot reappear
        // when the alliance page is shown again.
        if (held->allianceList) held->allianceList->Clear();
        // The hook carries the room as an integer. Alliance selects the alliance page; every other
        // value, the kingdom's included, selects the language page.
        held->SetChatPreview(room == static_cast<std::int32_t>(Game::Chatroom::Alliance)
                                 ? Game::Chatroom::Alliance
                                 : Game::Chatroom::Language);
    };
}

}  // namespace zolt
