// The chat's message rows without a server: what a row shows of its message and sender, the
// blocked text and the translation across block changes, the avatar's user menu, and a failed
// translation.
#include "comms/BlockedUser.h"
#include "comms/ChatMessage.h"
#include "comms/ChatScene.h"
#include "comms/UITranslatableChatMessage.h"
#include "comms/UIUserMenu.h"
#include "comms/support/ChatFixture.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "quests/KvKGameEvent.h"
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
namespace w = engine::widgets;

// Builds single chat rows and checks what they show. Message puts JSON together from a list of
// playerDetails members and a body, both pasted in unescaped, so a quote in the body would break
// the text, and has ChatMessage::Read make the message. Row hands it to a new
// UITranslatableChatMessage, activates that and lets it draw. The tests then read labels, sprites
// and colours, or change the hub's block list and tell the row through OnOwnerBanStatusChanged.
// The user, the game events and the interface language are set before Row is called, as the
// drawing depends on them.
std::shared_ptr<ChatMessage> Message(std::string_view details, std::string_view body = "hello",
                                     int playerId = 42, std::string_view name = "Bob") {
    return ChatMessage::Read(ParseJson(fmt::format(
        R"({{"channelId": "kingdomChannel", "message": {{"id": 7, "body": "{}",
             "timestamp": "2026-01-02T10:00:00.000Z", "playerName": "{}", "playerId": {},
             "playerDetails": {{{}}}}}}})",
        body, name, playerId, details)));
}

class ChatRows : public PushTest {
protected:
    ChatRows() {
        // The player has id 1 and messages default to sender 42, so a row is another player's
        // unless a test passes 1.
        Game::Instance().User =
            std::make_shared<User>(ParseJson(R"({"id": 1, "name": "Me", "allianceId": 0})"));
        parent = &engine::GameObject::Create("Rows", &hub->gameObject());
    }
    ~ChatRows() override {
        engine::Object::Destroy(parent);
        // The blocking test ends with player 42 still blocked, so the list is emptied here.
        hub->blockedUsers.clear();
    }
    // Each call adds one more row below the common parent, so the reference lasts until the
    // destructor destroys that parent. The message is set before the activation, and two steps
    // follow so that the tests read a drawn row.
    UITranslatableChatMessage& Row(std::shared_ptr<ChatMessage> message) {
        engine::GameObject* object = ChatScene::MessageRow(*parent);
        auto* row = object->GetComponent<UITranslatableChatMessage>();
        row->SetChatMessage(std::move(message));
        object->SetActive(true);
        Step(2);
        return *row;
    }
    // A field that is not set counts as hidden, so a false result does not prove that the object
    // exists.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    engine::GameObject* parent = nullptr;
};

TEST_F(ChatRows, ShowTheSenderAndTheirDetails) {
    struct Case {
        const char* what;
        const char* details;
        const char* avatar;
        const char* flag;
        bool title, badTitle, vip;
    };
    // Side 0 gives the picture 0_avatar_1 in spite of avatar id 5, while sides 1 and 2 both give
    // 1_avatar_5: the first number tells a side from none, not which side. A missing country code
    // gives the flag XX. Title 2 is drawn in the good colour and title 10 in the bad one; VIP
    // level 3 shows the badge, a missing level hides it.
    const Case cases[] = {
        {"side None hides the avatar id", R"("side": 0, "avatarId": 5)", "0_avatar_1", "XX", false,
         false, false},
        {"a side shows the avatar", R"("side": 1, "avatarId": 5, "countryCode": "DE")",
         "1_avatar_5", "DE", false, false, false},
        {"honour title, VIP", R"("side": 2, "avatarId": 5, "titleId": 2, "vipLevel": 3)",
         "1_avatar_5", "XX", true, false, true},
        {"penalty title", R"("side": 2, "avatarId": 5, "titleId": 10)", "1_avatar_5", "XX", true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UITranslatableChatMessage& row = Row(Message(c.details));
        EXPECT_EQ(row.avatar->spriteName(), c.avatar);
        EXPECT_EQ(row.flag->spriteName(), c.flag);
        EXPECT_EQ(Shown(&row.titleLabel->gameObject()), c.title);
        if (c.title)
            EXPECT_EQ(row.titleLabel->color(), c.badTitle ? row.badTitleColor : row.goodTitleColor);
        EXPECT_EQ(Shown(row.vipBadge.get()), c.vip);
        if (c.vip) EXPECT_EQ(row.vipLabel->text(), "3");
        EXPECT_EQ(row.bodyLabel->text(), "hello");
        // No translation held: the button is offered.
        EXPECT_FALSE(Shown(row.translationHolder.get()));
        EXPECT_TRUE(Shown(row.translateButton.get()));
    }
}

TEST_F(ChatRows, AVisitorOfTheKingdomAtWarIsNamedInTheVisitorColour) {
    Game& game = Game::Instance();
    game.User = std::make_shared<User>(ParseJson(R"({"id": 1, "allianceId": 0, "k": 3})"));
    struct Case {
        const char* what;
        bool war;
        int kingdom;
        bool visitor;
    };
    // The player's kingdom is 3 and the war is between 3 and 9. Sender 9 is a visitor only during
    // the war; 3 is at home, and 5 takes no part in it, so being foreign is not enough.
    const Case cases[] = {
        {"no war: any kingdom", false, 9, false},
        {"at war: the other kingdom", true, 9, true},
        {"at war: our own kingdom", true, 3, false},
        {"at war: a third kingdom", true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.GameEvents.clear();
        if (c.war)
            game.GameEvents.push_back(
                std::make_shared<KvKGameEvent>(ParseJson(R"({"kingdoms": [3, 9]})")));
        UITranslatableChatMessage& row =
            Row(Message(fmt::format(R"("side": 1, "k": {})", c.kingdom)));
        // If both colours were equal, the next check would pass whichever one was chosen.
        ASSERT_FALSE(row.kvkVisitorColor == row.senderColor);
        EXPECT_EQ(row.senderLabel->color(), c.visitor ? row.kvkVisitorColor : row.senderColor);
    }
    game.GameEvents.clear();
}

TEST_F(ChatRows, RightToLeftTheBodyAndDateAreFixedBeforeTheEscapeAndARedrawIsNot) {
    const std::string body = "مرحبا [b] بكم 123";
    {
        RightToLeftInterface arabic;
        // A row's body is fixed with 60 and true, a preview line with 100 and false, and a
        // translation with the defaults, so each expected text must be made by the matching call.
        const std::string fixedBody = engine::LocalizationManager::ApplyRTLfix(body, 60, true);
        // Makes sure the fix alters this text; otherwise the fixed and the unfixed body could not
        // be told apart below.
        ASSERT_NE(fixedBody, body);
        UITranslatableChatMessage& row = Row(Message(R"("side": 1)", body));
        EXPECT_EQ(row.bodyLabel->text(), w::EscapeSymbols(fixedBody));
        EXPECT_EQ(row.dateLabel->text(),
                  engine::LocalizationManager::ApplyRTLfix(
                      Utils::FormatTimeToLocalFromString("2026-01-02T10:00:00.000Z")));
        // A block change redraws the body unfixed, left-aligned.
        row.OnOwnerBanStatusChanged();
        EXPECT_EQ(row.bodyLabel->text(), w::EscapeSymbols(body));
        EXPECT_EQ(row.bodyLabel->alignment(), w::Alignment::Left);
    }
    // A translation in Arabic letters is fixed and right-aligned, any other left-aligned, in any
    // interface language; left to right, the body is shown as sent.
    UITranslatableChatMessage& row = Row(Message(R"("side": 1)", body));
    EXPECT_EQ(row.bodyLabel->text(), w::EscapeSymbols(body));
    // SetLabel writes the translation, not the body; the letters of the text decide on the fix and
    // the alignment.
    row.SetLabel(body);
    EXPECT_EQ(row.translationLabel->text(),
              w::EscapeSymbols(engine::LocalizationManager::ApplyRTLfix(body)));
    EXPECT_EQ(row.translationLabel->alignment(), w::Alignment::Right);
    row.SetLabel("hello [b]");
    EXPECT_EQ(row.translationLabel->text(), w::EscapeSymbols("hello [b]"));
    EXPECT_EQ(row.translationLabel->alignment(), w::Alignment::Left);
}

TEST_F(ChatRows, SenderTextWithMarkupShowsAsWritten) {
    UITranslatableChatMessage& row =
        Row(Message(R"("side": 1, "allianceAcronym": "[ff0000]")", "[b]hi[/b]", 42, "Bob[-]"));
    // Acronym and name are joined first and escaped as a whole, so the processed text below has
    // the sender's markup as plain characters.
    EXPECT_EQ(row.senderLabel->text(), w::EscapeSymbols("<[ff0000]>Bob[-]"));
    EXPECT_EQ(row.bodyLabel->text(), w::EscapeSymbols("[b]hi[/b]"));
    EXPECT_EQ(row.senderLabel->processedText(), "<[ff0000]>Bob[-]");
}

TEST_F(ChatRows, BlockingHidesTheBodyAndTranslationAndUnblockingRestoresThem) {
    std::shared_ptr<ChatMessage> message = Message(R"("side": 1)", "bonjour");
    // The message holds this before the row exists, so the row opens with the translation and
    // offers no button.
    message->TranslatedBody = "hello [b]";
    UITranslatableChatMessage& row = Row(message);
    EXPECT_TRUE(Shown(row.translationHolder.get()));
    EXPECT_FALSE(Shown(row.translateButton.get()));
    EXPECT_EQ(row.translationLabel->text(), w::EscapeSymbols("hello [b]"));

    hub->blockedUsers[42] = std::make_shared<BlockedUser>("", "Bob", 42);
    row.OnOwnerBanStatusChanged();
    EXPECT_EQ(row.bodyLabel->text(), L::BlockedUserMessage());
    EXPECT_FALSE(Shown(row.translationHolder.get()));
    EXPECT_FALSE(Shown(row.translateButton.get()));

    hub->blockedUsers.clear();
    row.OnOwnerBanStatusChanged();
    EXPECT_EQ(row.bodyLabel->text(), "bonjour");
    // With no server to ask, the translation can only have come from what was held before the
    // block.
    EXPECT_TRUE(Shown(row.translationHolder.get()));
    EXPECT_FALSE(Shown(row.translateButton.get()));

    // A blocked sender's row drawn anew offers no translation either.
    hub->blockedUsers[42] = std::make_shared<BlockedUser>("", "Bob", 42);
    // The message still holds its translation; the block has to win over it when a row is first
    // drawn, not only when the block list changes.
    UITranslatableChatMessage& again = Row(message);
    EXPECT_EQ(again.bodyLabel->text(), L::BlockedUserMessage());
    EXPECT_FALSE(Shown(again.translationHolder.get()));
    EXPECT_FALSE(Shown(again.translateButton.get()));
}

TEST_F(ChatRows, LongBodiesAreCut) {
    UITranslatableChatMessage& row = Row(Message(R"("side": 1)", std::string(6000, 'a')));
    // Each letter is one byte and needs no escape, so the cut at 5000 characters gives a size of
    // exactly 5000.
    EXPECT_EQ(row.bodyLabel->text().size(), 5000u);
}

TEST_F(ChatRows, TheAvatarOpensTheUserMenuForOthersOnly) {
    UIUserMenu& menu = *hub->uiScripts->uiUserMenu;
    const auto* overlay = hub->uiWindows->userMenuOverlay.get();
    // Sender 1 is the player's own id. This row is clicked first, while the overlay is closed;
    // after the other row's click an open overlay would prove nothing.
    UITranslatableChatMessage& own = Row(Message(R"("side": 1)", "mine", 1, "Me"));
    own.avatar->gameObject().GetComponent<w::Button>()->Click();
    Step();
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    UITranslatableChatMessage& other =
        Row(Message(R"("side": 2, "avatarId": 3, "allianceAcronym": "DEF",
                       "allianceStatus": "open", "allianceId": 9)",
                    "copy me"));
    other.avatar->gameObject().GetComponent<w::Button>()->Click();
    Step();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(menu.userId, 42);
    EXPECT_EQ(menu.userName, "Bob");
    EXPECT_EQ(menu.allianceAcronym, "<DEF>");
    EXPECT_EQ(menu.allianceId, 9);
    EXPECT_EQ(menu.messageToCopy, "copy me");
    EXPECT_FALSE(menu.isMembersView);
    UIWindow::GoBack();
    Step();
}

TEST_F(ChatRows, AnUnansweredTranslationLeavesTheButton) {
    UITranslatableChatMessage& row = Row(Message(R"("side": 1)", "bonjour"));
    // No server: the request ends with code 0.
    row.translateButton->GetComponent<w::Button>()->Click();
    Step(3);
    // A failed request must leave no text on the row or on the message, so that the button stays
    // and the player can ask again.
    EXPECT_TRUE(row.translatedText.empty());
    EXPECT_TRUE(row.chatMessage->TranslatedBody.empty());
    EXPECT_FALSE(Shown(row.translationHolder.get()));
    EXPECT_TRUE(Shown(row.translateButton.get()));
}

}  // namespace
}  // namespace zolt::test
