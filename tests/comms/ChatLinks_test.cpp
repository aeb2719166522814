// Map positions in chat and mail texts: the coordinate token read into a row's coordinates, the
// link that replaces it, the tap that goes to the map, and the player's text escaped around it.
#include "comms/ChatCoordinates.h"
#include "comms/UIChatMessage.h"

#include "core/GameManager.h"
#include "core/support/ModelFixture.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "services/GameScene.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::widgets::BoxCollider;
using engine::widgets::ParseMarkup;

std::string Link(const std::string& token) {
    return "[40E0D0][b][url=" + token + "]" + token + "[/url][/b][-]";
}

class ChatLinks : public ModelTest {
protected:
    ChatLinks() {
        // Kingdoms shown as 12 (real 11) and 1 (real 0).
        KingdomsHandler table(engine::Share(
            engine::Json::Parse(R"({"0": {"displayedId": 1}, "11": {"displayedId": 12}})").value));
        engine::GameObject& body = MakeObject("Body");
        tapArea = body.AddComponent<BoxCollider>();
        tapArea->SetEnabled(false);
        coordinates = body.AddComponent<ChatCoordinates>();
    }
    ~ChatLinks() override { KingdomsHandler table(nullptr); }

    std::string Handle(std::string_view text) {
        return UIChatMessage::HandleMessageBody(text, *coordinates);
    }

    BoxCollider* tapArea = nullptr;
    ChatCoordinates* coordinates = nullptr;
    engine::LogCapture log;
};

TEST_F(ChatLinks, TheFirstTokenOfATextBecomesALinkThatCanBeTapped) {
    const struct {
        const char* text;
        std::string shown;
        bool valid;
        int front, x, y;
    } cases[] = {
        // The tilde token between two words: it and its tildes become the link.
        {"meet ~#12:100:200~ now", "meet " + Link("#12:100:200") + " now", true, 12, 100, 200},
        // A bare token runs up to the next blank, its comma and all; that y does not parse.
        {"go #12:100:200, quick", "go " + Link("#12:100:200,") + " quick", true, 12, 100, 0},
        // Every occurrence of the first token is replaced.
        {"#1:5:6 or #1:5:6", Link("#1:5:6") + " or " + Link("#1:5:6"), true, 1, 5, 6},
        {"~#1:5:6~ twice ~#1:5:6~", "", false, 0, 0, 0},  // one greedy group: five parts
        // A single ":" is no token at all.
        {"at #12:100 ok", "at #12:100 ok", false, 0, 0, 0},
        // A kingdom the table lacks stays text and cannot be tapped.
        {"see ~#99:1:2~", "see ~#99:1:2~", false, 99, 1, 2},
        // With "~#" in the text the tilde rule alone decides, even for an invalid token.
        {"~#x:1:2~ and #12:3:4", "~#x:1:2~ and #12:3:4", false, 0, 1, 2},
        // The group runs to the last "~" before a ")".
        {"a ~b~ ~#12:7:8~) c", "", false, 0, 7, 8},  // "b~ ~12" is no kingdom
        {"~#12: 7 :+8~", Link("#12: 7 :+8"), true, 12, 7, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        coordinates->Reset();
        coordinates->IsValidFront = false;
        tapArea->SetEnabled(false);
        const std::string shown = Handle(c.text);
        EXPECT_EQ(shown, c.shown.empty() ? std::string(c.text) : c.shown);
        EXPECT_EQ(coordinates->IsValidFront, c.valid);
        EXPECT_EQ(tapArea->enabled(), c.valid);
        EXPECT_EQ(coordinates->coordFront, c.front);
        EXPECT_EQ(coordinates->coordX, c.x);
        EXPECT_EQ(coordinates->coordY, c.y);
    }
    EXPECT_TRUE(log.Contains("kingdom not found : 99"));
}

TEST_F(ChatLinks, APlayersMarkupShowsAsWrittenAndTheLinkIsTheOnlyTag) {
    const struct {
        const char* text;
        std::string shown;
        const char* printed;  // what the label prints
    } cases[] = {
        {"[FF0000]red[-] [b]~#12:1:2~[/b]", "[[]FF0000]red[[]-] [[]b]" + Link("#12:1:2") + "[[]/b]",
         "[FF0000]red[-] [b]#12:1:2[/b]"},
        // A token holding a bracket would close the link's tag early: it stays text.
        {"~#12:1:2]x~", "~#12:1:2]x~", "~#12:1:2]x~"},
        {"~#12:1:2[b]~", "~#12:1:2[[]b]~", "~#12:1:2[b]~"},
        {"#12:1:[url=x]2 hi", "#12:1:[[]url=x]2 hi", "#12:1:[url=x]2 hi"},
        // A link of the player's own is text; the token after it is the link.
        {"[url=http://x] #12:1:2", "[[]url=http://x] " + Link("#12:1:2"), "[url=http://x] #12:1:2"},
        {"plain [[] text", "plain [[][[]] text", "plain [[] text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string shown = Handle(c.text);
        EXPECT_EQ(shown, c.shown);
        std::string printed;
        for (const auto& run : ParseMarkup(shown)) {
            printed += run.text;
            // Only the link is styled.
            EXPECT_EQ(run.bold, !run.url.empty()) << run.text;
            if (!run.url.empty()) EXPECT_EQ(run.text, run.url);
        }
        EXPECT_EQ(printed, c.printed);
    }
    // A token too long for the label's tag is not made a link either.
    const std::string longToken = "#12:1:2" + std::string(600, 'x');
    EXPECT_EQ(Handle("go " + longToken), "go " + longToken);
}

TEST_F(ChatLinks, ATokenThatDoesNotSplitInThreeChangesNothing) {
    coordinates->Set("#12:100:200");
    ASSERT_TRUE(tapArea->enabled());
    for (const char* token : {"#12:100", "#12:1:2:3", "", "12"}) {
        SCOPED_TRACE(token);
        coordinates->Set(token);
        EXPECT_FALSE(coordinates->IsValidFront);
        EXPECT_TRUE(tapArea->enabled());  // the tap area keeps its state
        EXPECT_EQ(coordinates->coordX, 100);
    }
    // Parts that do not parse keep the values before them; a kingdom that is no number is no
    // kingdom.
    coordinates->Set("#a:b:300");
    EXPECT_FALSE(coordinates->IsValidFront);
    EXPECT_FALSE(tapArea->enabled());
    EXPECT_EQ(coordinates->coordFront, 12);
    EXPECT_EQ(coordinates->coordX, 100);
    EXPECT_EQ(coordinates->coordY, 300);
    coordinates->Reset();
    EXPECT_EQ(coordinates->coordFront + coordinates->coordX + coordinates->coordY, 0);
}

TEST_F(ChatLinks, NumbersAreReadAsTheInvariantCultureReadsIntegers) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12", 12},
        {" 12\t", 12},
        {"+7", 7},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"1.5", {}},
        {"1,000", {}},
        {"", {}},
        {"+", {}},
        {"+-1", {}},
        {"0x10", {}},
        {"12a", {}},
        {"١٢", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChatCoordinates::ParseInt(c.text), c.value) << c.text;
}

TEST_F(ChatLinks, ATapOnAValidTokenGoesToThatPlaceOnTheMap) {
    GameScene::Build();
    Step();
    coordinates->OnClick();  // nothing read yet
    EXPECT_FALSE(log.Contains("Go to the map"));

    Handle("meet ~#12:100:200~ now");
    coordinates->OnClick();
    EXPECT_TRUE(log.Contains("Go to the map: kingdom 12, x 100, y 200"));
    log.Clear();
    Handle("see ~#99:1:2~");
    coordinates->OnClick();
    EXPECT_FALSE(log.Contains("Go to the map"));
}

}  // namespace
}  // namespace zolt::test
