// The chat window's room views and the language picker without a server: a joined room's
// history shown at once, the blocker lifted after a join that brought none, another room's join
// reply left out, the unread alliance count cleared a second after the alliance view opens, the
// language room's info line, and the choice of a language in the picker it opens.
#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/ChatScene.h"
#include "comms/UIChangeLanguageChat.h"
#include "comms/UIChat.h"
#include "comms/UIChatPreview.h"
#include "comms/support/ChatFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Room = Game::Chatroom;

// Opens the rooms of UIChat by setting its toggles and picks a language through
// UIChangeLanguageChat, with no server to answer. The tests put joined flags and histories into
// Game before opening a room: a joined room shows its stored history, one not yet joined starts a
// join. A join reply is imitated by storing a history and raising UpdateChatHistory. ChatRooms
// builds its own window below the hub, while ChatLanguagePicker works on the scene's windows,
// which the move from chat to picker and back needs. Step and RunFor give work put off by a toggle
// or click time to happen.
std::shared_ptr<ChatMessage> Message(std::uint64_t id, std::string_view channel) {
    return ChatMessage::Read(ParseJson(fmt::format(
        R"({{"channelId": "{}", "message": {{"id": {}, "body": "m{}", "playerName": "P",
             "playerId": 42, "playerDetails": {{"side": 1}}}}}})",
        channel, id, id)));
}

class ChatRooms : public PushTest {
protected:
    ChatRooms() {
        ResetChat();
        Game& game = Game::Instance();
        game.User = std::make_shared<User>(ParseJson(R"({"id": 1, "allianceId": 5})"));
        game.SetSelectedLanguageChat("English");
        window = &engine::GameObject::Create("Chat", &hub->gameObject());
        chat = ChatScene::Window(*window);
        hub->uiScripts->uiChat = chat;
        Step();
    }
    ~ChatRooms() override {
        engine::Object::Destroy(window);
        hub->uiScripts->uiChat = nullptr;
        Step();
        ResetChat();
        Game::Instance().ActiveChannelName.reset();
        // Tests here switch the chat language, and Game outlives them, so English is put back.
        Game::Instance().SetSelectedLanguageChat("English");
    }
    // Counts the rows in the room's table at this moment; a room that was left for another gives
    // 0, since its table is emptied.
    std::size_t Rows(Room room) { return chat->TableOf(room)->GetChildList().size(); }
    engine::GameObject* window = nullptr;
    UIChat* chat = nullptr;
};

TEST_F(ChatRooms, AJoinedRoomShowsItsHistoryAtOnceAndAnotherRoomsReplyAddsNothing) {
    Game& game = Game::Instance();
    game.IsKingdomChatJoined = true;
    game.KingdomChatHistory = {Message(1, "kingdomChannel"), Message(2, "kingdomChannel")};
    chat->kingdomToggle->SetValue(true);
    Step();
    EXPECT_EQ(game.ActiveChatroom, Room::Kingdom);
    EXPECT_EQ(game.ActiveChannelName, "kingdomChannel");
    EXPECT_EQ(Rows(Room::Kingdom), 2u);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_FALSE(chat->kingdomToggle->optionCanBeNone());

    // The alliance room, not joined: its join (never answered here) lifts the blocker.
    chat->allianceToggle->SetValue(true);
    Step();
    // The flag is already set though no history has come, and leaving the kingdom room has emptied
    // its table.
    EXPECT_TRUE(game.IsAllianceChatJoined);
    EXPECT_EQ(Rows(Room::Kingdom), 0u);
    RunFor(0.5);
    EXPECT_FALSE(GameManager::isUIBlocked);
    // A kingdom join reply while the alliance room is open adds no row to it.
    game.KingdomChatHistory = {Message(3, "kingdomChannel")};
    GameManager::UpdateChatHistory.Raise(game.KingdomChatHistory);
    EXPECT_EQ(Rows(Room::Alliance), 0u);
    // Its own reply does.
    game.AllianceChatHistory = {Message(4, "alliance_5")};
    GameManager::UpdateChatHistory.Raise(game.AllianceChatHistory);
    EXPECT_EQ(Rows(Room::Alliance), 1u);
}

TEST_F(ChatRooms, TheAllianceViewClearsTheUnreadCountASecondAfterItOpens) {
    Game::Instance().IsAllianceChatJoined = true;
    chat->unreadMessages = 3;
    // The label is set by hand to agree with the count, so the text without a number at the end
    // shows that the view rewrote it.
    chat->allianceTabLabel->SetText(L::Alliance() + " (3)");
    chat->allianceToggle->SetValue(true);
    // 0.9 seconds and then 0.2 more stand on either side of the one-second delay: at 0.9 the count
    // is still 3, at 1.1 it is 0. A change of the delay has to move both.
    RunFor(0.9);
    EXPECT_EQ(chat->unreadMessages, 3);
    RunFor(0.2);
    EXPECT_EQ(chat->unreadMessages, 0);
    EXPECT_EQ(chat->allianceTabLabel->text(), L::Alliance());
}

TEST_F(ChatRooms, TheLanguageViewNamesTheRoom) {
    Game& game = Game::Instance();
    game.IsLanguageChatJoined = true;
    for (const char* language : {"Russian", "French"}) {
        SCOPED_TRACE(language);
        game.SetSelectedLanguageChat(language);
        // Leaves the language room first, so that the second pass opens it anew and French
        // replaces the Russian text.
        chat->kingdomToggle->SetValue(true);
        chat->languageToggle->SetValue(true);
        Step();
        // Russian is named by a word already inflected for the sentence; French goes in by its
        // plain translation.
        const std::string name =
            std::string(language) == "Russian" ? "русском" : L::Translate(language);
        EXPECT_EQ(chat->languageInfoLabel->text(),
                  L::Replace(L::ChatLanguageTabTooltip(), "{LANGUAGE}", name));
        // The label's parent is the object that is shown and hidden, and it also carries the
        // button that opens the picker.
        EXPECT_TRUE(chat->languageInfoLabel->gameObject().parent()->activeSelf());
        EXPECT_EQ(game.ActiveChannelName, "language_" + std::string(language));
    }
    chat->kingdomToggle->SetValue(true);
    EXPECT_FALSE(chat->languageInfoLabel->gameObject().parent()->activeSelf());
}

TEST_F(ChatRooms, ChoosingALanguage) {
    Game& game = Game::Instance();
    // No view is opened here, so the active channel is set by hand to match the selected language.
    game.ActiveChannelName = "language_English";
    game.IsLanguageChatJoined = true;
    game.LanguageChatHistory = {Message(1, "language_English")};
    engine::GameObject& object = engine::GameObject::Create("Button", &hub->gameObject());
    auto* button = object.AddComponent<UIChangeLanguageChatButton>();
    // The active language: nothing happens.
    button->realLanguage = "English";
    button->OnClick();
    // Three steps give a put-off change time to appear; without them a delayed reset would pass
    // unseen.
    Step(3);
    EXPECT_TRUE(game.IsLanguageChatJoined);
    EXPECT_EQ(game.LanguageChatHistory.size(), 1u);
    // Another: the room starts afresh on the new channel.
    button->realLanguage = "German";
    button->OnClick();
    // Checked before any step: the click itself drops the flag and the history, so messages of the
    // old language do not stay under the new channel.
    EXPECT_FALSE(game.IsLanguageChatJoined);
    EXPECT_TRUE(game.LanguageChatHistory.empty());
    // The setter takes the bare name, such as English, while the getter returns the channel name
    // with language_ in front.
    EXPECT_EQ(game.SelectedLanguageChat(), "language_German");
    Step(3);
    engine::Object::Destroy(&object);
}

// The scene's own chat window and picker.
class ChatLanguagePicker : public PushTest {
protected:
    ChatLanguagePicker() {
        ResetChat();
        Game& game = Game::Instance();
        game.User = std::make_shared<User>(ParseJson(R"({"id": 1, "allianceId": 0})"));
        game.SetSelectedLanguageChat("English");
        game.IsLanguageChatJoined = true;
        game.LanguageChatHistory = {Message(1, "language_English")};
        // Window and script belong to the scene, so the destructor destroys neither and only puts
        // the state of Game back.
        chatWindow = hub->uiWindows->chat.get();
        chat = hub->uiScripts->uiChat.get();
    }
    ~ChatLanguagePicker() override {
        ResetChat();
        Game::Instance().ActiveChannelName.reset();
        Game::Instance().SetSelectedLanguageChat("English");
    }
    engine::widgets::Panel* chatWindow = nullptr;
    UIChat* chat = nullptr;
};

TEST_F(ChatLanguagePicker, TheLanguageRoomsInfoLineOpensItAndAnotherLanguageReopensTheChat) {
    ASSERT_TRUE(chatWindow && chat);
    UIWindow::Show(chatWindow, true);
    chat->languageToggle->SetValue(true);
    Step();
    engine::GameObject* info = chat->languageInfoLabel->gameObject().parent();
    ASSERT_TRUE(info->activeInHierarchy());
    info->GetComponent<engine::widgets::Button>()->onClick.Invoke();
    Step();
    // The picker is whatever window is current after the click, and it must be another than the
    // chat.
    engine::widgets::Panel* pickerWindow = UIWindow::current();
    ASSERT_NE(pickerWindow, chatWindow);
    auto* picker = pickerWindow->gameObject().GetComponent<UIChangeLanguageChat>();
    ASSERT_NE(picker, nullptr);
    // One button per language, in the table's order, named and labelled by it.
    ASSERT_EQ(picker->buttons.size(), std::size(Game::LanguageChatNames));
    UIChangeLanguageChatButton* english = nullptr;
    UIChangeLanguageChatButton* german = nullptr;
    for (std::size_t i = 0; i < picker->buttons.size(); ++i) {
        engine::GameObject& object = *picker->buttons[i];
        auto* button = object.GetComponent<UIChangeLanguageChatButton>();
        EXPECT_EQ(object.name(), Game::LanguageChatNames[i]);
        EXPECT_EQ(button->realLanguage, Game::LanguageChatNames[i]);
        // Only the label is translated; realLanguage keeps the untranslated name, which is the one
        // that appears in the channel language_German.
        EXPECT_EQ(button->nameLabel->text(), L::Translate(Game::LanguageChatNames[i]));
        if (object.name() == "English") english = button;
        if (object.name() == "German") german = button;
    }
    ASSERT_TRUE(english && german);
    // The active language: the picker stays and nothing is left.
    english->gameObject().GetComponent<engine::widgets::Button>()->onClick.Invoke();
    Step(3);
    EXPECT_EQ(UIWindow::current(), pickerWindow);
    EXPECT_TRUE(Game::Instance().IsLanguageChatJoined);
    // Another: the picker closes, its buttons go, and the chat shows again on the language page.
    german->gameObject().GetComponent<engine::widgets::Button>()->onClick.Invoke();
    Step(3);
    EXPECT_EQ(UIWindow::current(), chatWindow);
    EXPECT_FALSE(pickerWindow->gameObject().activeSelf());
    // The buttons are gone by now, so english and german must not be used from here on.
    EXPECT_TRUE(picker->buttons.empty());
    EXPECT_EQ(Game::Instance().SelectedLanguageChat(), "language_German");
    EXPECT_EQ(Game::Instance().ActiveChannelName, "language_German");
}

}  // namespace
}  // namespace zolt::test
