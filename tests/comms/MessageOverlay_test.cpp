// The system message overlay without a server: the action each kind offers (none, a plain http:
// link only, the store at the promoted pack, the rewards with Collect), reward rows one per frame,
// the read mark of an unread message, the copy, and a claim that never reached the server.
#include "comms/MailHooks.h"
#include "comms/SystemMessage.h"
#include "comms/UIMessageOverlay.h"
#include "core/support/PushFixture.h"
#include "data/UtilsHooks.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Feeds system messages written as JSON to the real overlay and reads back its widgets, the
// current window, the log and the toasts. The fixture swaps the URL opener and the store's scroll
// hook for lambdas that record into `opened` and `scrolledTo`, so a click on the action button
// leaves a value to compare and starts no browser. Time moves only when a test calls Step, which
// is how the reward rows can be watched arriving. The hooks and the item catalogue are global
// state, so the destructor puts them back.
class MessageOverlay : public PushTest {
protected:
    MessageOverlay() {
        GiveUser(77).SetPlayerSide(PlayerSide::South);
        Game::Instance().Items->ItemDetails(
            SharedJson(R"({"2400": {"category": "resources", "resourceType": 4, "quantity": 1000},)"
                       R"( "1300": {"category": "bookmarkSlots", "amount": 1}})"));
        UtilsHooks::SetUrlOpener([this](std::string_view link) { opened.emplace_back(link); });
        MailHooks::ScrollToPack = [this](std::int32_t pack) { scrolledTo = pack; };
    }
    ~MessageOverlay() override {
        // The window is closed and a frame run while the hooks still point at this fixture. Both
        // lambdas captured `this`, so they must be gone before its members are.
        UIWindow::ShowClean(nullptr, true);
        Step();
        MailHooks::Reset();
        UtilsHooks::SetUrlOpener(nullptr);
        Game::Instance().Items->ItemDetails(SharedJson("{}"));
    }

    UIMessageOverlay& overlay() {
        return *hub->uiWindows->messageOverlay->gameObject().GetComponent<UIMessageOverlay>();
    }
    // Runs one frame after opening. A test that must see the overlay before any frame has passed
    // calls ShowMessage itself.
    void Show(const std::string& json) {
        overlay().ShowMessage(SystemMessage(ParseJson(json)));
        Step();
    }
    bool HasButton() { return overlay().button->gameObject().activeSelf(); }
    std::vector<GameObject*> Rewards() { return overlay().itemsGrid->GetChildList(); }

    std::optional<std::int32_t> scrolledTo;
    std::vector<std::string> opened;
};

TEST_F(MessageOverlay, EachKindOffersItsActionAndOnlyAPlainHttpLinkOpens) {
    struct Case {
        const char* kind;
        const char* link;
        bool button;
        std::string opened;  // empty: no browser
    };
    // The first link is trimmed of its outer blanks before it is opened. The last two rows contain
    // an http: address but are not one as a whole, so they get no button at all.
    for (const Case& c : {
             Case{"normal", "", false, ""},
             Case{"link", "  http://example.com/news?a=1  ", true, "http://example.com/news?a=1"},
             Case{"text around the link", "see http://example.com", false, ""},
             Case{"a blank inside", "http://example.com/a b", false, ""},
         }) {
        SCOPED_TRACE(c.kind);
        opened.clear();
        Show(fmt::format(R"({{"id": 3, "read": true, "subject": "S[b]", "body": "B",)"
                         R"( "timestamp": "2026-12-01", "link": "{}"}})",
                         c.link));
        EXPECT_EQ(UIWindow::current(), hub->uiWindows->messageOverlay.get());
        // The subject "S[b]" is shown with its bracket escaped, so the label prints it and does
        // not take it for markup.
        EXPECT_EQ(overlay().title->text(), "S[[]b]");
        EXPECT_EQ(overlay().adviser->spriteName(), "2_advisor_circle");
        EXPECT_EQ(HasButton(), c.button);
        EXPECT_FALSE(overlay().rewardsHolder->gameObject().activeSelf());
        if (c.button) {
            EXPECT_EQ(overlay().buttonLabel->text(), L::Translate("CrossPromoButton"));
            overlay().button->Click();
        }
        // Compares the whole list, so a second opening by the same click would fail too; `opened`
        // was emptied at the top of the loop.
        EXPECT_EQ(opened, c.opened.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.opened});
        UIWindow::GoBack();
        Step(2);
    }
    EXPECT_TRUE(log.Contains("not a plain http: address"));
}

TEST_F(MessageOverlay, APromotionOpensTheStoreScrolledToItsPack) {
    Show(R"({"id": 4, "read": true, "subject": "Pack", "body": "B", "link": "Pack Id: 201"})");
    ASSERT_TRUE(HasButton());
    EXPECT_EQ(overlay().buttonHolder->bottomAnchor.absolute, -74);  // the link's place
    overlay().button->Click();
    Step();
    // `scrolledTo` starts without a value, so 201 can only have come from this click, read out of
    // the link "Pack Id: 201".
    EXPECT_EQ(scrolledTo, 201);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());
    EXPECT_TRUE(log.Contains("city.trackingHandler.store"));
}

TEST_F(MessageOverlay, RewardsComeOnePerFrameWithTheirAmountsAndCollect) {
    // ShowMessage is called directly because Show would already run the frame that adds the second
    // row. Ids come both as text and as numbers.
    overlay().ShowMessage(SystemMessage(ParseJson(
        R"({"id": 5, "read": true, "subject": "Gift", "body": "B", "items": [)"
        R"({"id": "2400", "amount": 1500}, {"id": 9999, "amount": 1}, {"id": 1300, "amount": 2}]})")));
    EXPECT_TRUE(overlay().rewardsHolder->gameObject().activeSelf());
    EXPECT_EQ(overlay().buttonLabel->text(), L::Translate("Collect"));
    EXPECT_EQ(overlay().frame->bottomAnchor.absolute, -366);
    EXPECT_EQ(Rewards().size(), 1u);  // the first at once
    Step();
    // Three items make two rows: 2400 at once, then 1300 after a single frame, so the unknown 9999
    // between them costs no frame of its own.
    EXPECT_EQ(Rewards().size(), 2u);  // the unknown item made none
    const auto item = Game::Instance().Items->GetItem("2400");
    GameObject* first = Rewards().at(0);
    EXPECT_EQ(first->Find("Amount")->GetComponent<w::Label>()->text(), "1,500");
    EXPECT_EQ(first->Find("Label")->GetComponent<w::Label>()->text(), item->GetTitle());
    EXPECT_EQ(first->Find("Icon")->GetComponent<w::Sprite>()->spriteName(),
              item->GetIconSpriteName());
    EXPECT_TRUE(log.Contains("reward item '9999'"));

    // Already claimed: the items without Collect. Shown again, the rows start afresh.
    UIWindow::GoBack();
    Step(2);
    Show(R"({"id": 6, "read": true, "claimed": true, "items": [{"id": "2400", "amount": 1}]})");
    Step(3);
    EXPECT_FALSE(HasButton());
    // One row, not three: the two rows of the gift shown before are gone.
    EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(MessageOverlay, OnlyAnUnreadMessageIsMarkedAndTheCopyTakesTheBody) {
    const std::string_view read = "city.messagesHandler.readSystemMessage";
    // The message already read has to come first: the log is searched as a whole, and the unread
    // one below puts the request's name in it.
    Show(R"({"id": 7, "read": true, "subject": "Subject", "body": "Body [b]text"})");
    Step(2);
    EXPECT_FALSE(log.Contains(read));
    overlay().CopyMessage();
    // The copy is the body as received, with its markup unescaped, unlike the title on screen.
    EXPECT_EQ(engine::Clipboard::Text(), "Body [b]text");
    UIWindow::GoBack();
    Step(2);

    Game::Instance().UnreadSystemMessages = 1;
    Show(R"({"id": 8, "read": false, "subject": "Subject", "body": "Body"})");
    Step(2);
    EXPECT_TRUE(log.Contains(read));
    // Sending the request is not enough to lower the count or set the mark; without an answer both
    // stay as they were.
    EXPECT_EQ(Game::Instance().UnreadSystemMessages, 1);  // no answer: no change
    EXPECT_FALSE(overlay().activeMessage->IsRead);
}

TEST_F(MessageOverlay, AClaimThatNeverReachedTheServerClosesTheOverlayAndSaysSo) {
    Show(R"({"id": 5, "read": true, "items": [{"id": "2400", "amount": 1}]})");
    overlay().button->Click();
    Step(2);
    EXPECT_NE(UIWindow::current(), hub->uiWindows->messageOverlay.get());
    // Exactly one toast, so the failure is reported once.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::Translate("Error"));
    EXPECT_EQ(toasts[0].icon, "_empty");
}

}  // namespace
}  // namespace zolt::test
