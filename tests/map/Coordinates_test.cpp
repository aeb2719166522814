// The coordinate tools of the game scene: the go-to modal (typing limits, digits only, the
// refusals, the jump and its notice), the coordinates options modal and its button, the copy of a
// position to the clipboard, and the hub's go-to from the map and from the city.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/Clipboard.h"
#include "engine/Device.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapToolsScene.h"
#include "map/UICoordinatesNotification.h"
#include "map/UIModalCoordinatesOptions.h"
#include "map/UIModalCoordonatesButton.h"
#include "map/UIModalGoToCoordinates.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;

// Sets up the game scene the same way for each test: the 2D view, a player at (120, 600) in
// kingdom 0, three listed kingdoms and a recorder in place of the general modal. Screen size,
// kingdoms and the grid measures are shared by the whole program, so the destructor puts them
// back.
class Coordinates : public PushTest {
protected:
    // The old screen size is read in the initialiser list, before the body sets another one.
    Coordinates()
        : width_(engine::Device::ScreenWidth()), height_(engine::Device::ScreenHeight()) {
        engine::Device::SetScreenSize(1280, 720);
        // The grid helper measures the screen once and keeps the result, so the reset has to come
        // after the new size is set.
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1, "name": "Me", "x": 120, "y": 600, "k": 0})"));
        // The key is the kingdom's id, which places it on the map; "displayedId" is the number the
        // player reads and types. They differ only for kingdom 0, shown as 7, so a mix-up of the
        // two becomes visible there.
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(std::make_shared<engine::Json>(
            ParseJson(R"({"0": {"displayedId": 7}, "5": {"displayedId": 5},
                          "33": {"displayedId": 33}})")));
        // Each call becomes one line, title|subtitle|description, with "|replacing" at the end
        // when the dialog hides the ones already open.
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string& subtitle,
                                            const std::string& description, bool hideExisting) {
            dialogs.push_back(title + "|" + subtitle + "|" + description +
                              (hideExisting ? "|replacing" : ""));
        };
        goTo = MapToolsScene::GoToCoordinatesModal();
        options = hub->uiModals->coordinatesOptionModal.get();
    }
    // The screen size goes back before the grid helper is reset, so the next measurement reads the
    // restored size.
    ~Coordinates() override {
        Game::Instance().Kingdoms = nullptr;
        KingdomGridHandler::refreshOnEnable = false;
        engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

    engine::GameObject& MapView() { return *hub->uiComponents->kingdomView; }
    // Opens the map as the view switch would. The refresh flag is read when the view is enabled,
    // so it must be set before SetActive.
    void OpenMap() {
        GameManager::inCityView = false;
        KingdomGridHandler::refreshOnEnable = true;
        MapView().SetActive(true);
        Step(2);
    }
    void ShowGoTo() {
        UIModal::Show(&goTo->gameObject(), 0);
        Step(2);
    }
    // Types into an input as a player does: the field's rules apply to each character.
    static void TypeInto(engine::widgets::Input& input, std::string_view text) {
        // SetValue bypasses the field's rules and serves only to empty it; Type then applies them
        // character by character.
        input.SetValue("");
        input.Type(text);
    }

    UIModalGoToCoordinates* goTo = nullptr;
    UIModalCoordinatesOptions* options = nullptr;
    std::vector<std::string> dialogs;

private:
    int width_, height_;
};

// A kingdom is 512 columns by 1024 rows, so the largest local position is (511, 1023). Going over
// the limit gives the limit itself: 600 becomes 511. A minus sign or a letter is left out and the
// digits around it stay, so "1a2" reads 12. The eleven-digit entry would not fit a 32-bit number
// and still ends at 511.
TEST_F(Coordinates, TypingCapsXAndYAndTakesDigitsOnly) {
    ASSERT_NE(goTo, nullptr);
    ShowGoTo();
    struct Case {
        bool x;
        std::string_view typed, shows;
    };
    const Case cases[] = {{true, "600", "511"},   {false, "1500", "1023"}, {true, "511", "511"},
                          {false, "1023", "1023"}, {true, "-5", "5"},       {false, "1a2", "12"},
                          {true, "", ""},          {true, "99999999999", "511"}};
    for (const Case& c : cases) {
        engine::widgets::Input& input = c.x ? *goTo->xInput : *goTo->yInput;
        TypeInto(input, c.typed);
        EXPECT_EQ(input.value(), c.shows) << c.typed;
    }
    // Emptied after typing: left empty.
    goTo->xInput->Backspace(3);
    // The last x case left 511, so three backspaces take every digit away; the limit must not put
    // a number back.
    EXPECT_EQ(goTo->xInput->value(), "");
}

// Values left from the first showing must be gone at the second, because the same modal object is
// shown again.
TEST_F(Coordinates, ShowingTheModalEmptiesItAndOffersThePlayersKingdom) {
    ShowGoTo();
    goTo->xInput->SetValue("12");
    goTo->errorOutput->SetText("old");
    UIModal::HideAll();
    ShowGoTo();
    EXPECT_EQ(goTo->xInput->value(), "");
    EXPECT_EQ(goTo->yInput->value(), "");
    // The player is in kingdom 0, whose displayed number is 7; the id itself would read "0".
    EXPECT_EQ(goTo->kingdomInput->value(), "7");
    EXPECT_EQ(goTo->errorOutput->text(), "");
}

// There are two kinds of refusal: an entry that cannot be read writes to the modal's error line,
// while a readable number of an unlisted kingdom opens a dialog.
TEST_F(Coordinates, AnEmptyOrUnreadableEntryOrAnUnlistedKingdomMovesNothing) {
    OpenMap();
    ShowGoTo();
    const Vector2 centre = CellSubscriptionManager::ViewCentre();
    struct Case {
        std::string_view x, y, k;
    };
    // Pasted text skips the field's rules: what still is no whole number counts as empty.
    const Case cases[] = {{"", "5", "7"},   {"5", "", "7"}, {"5", "5", ""},
                          {"1x", "5", "7"}, {"5", "5", "99999999999"}, {"[b]", "5", "7"}};
    for (const Case& c : cases) {
        goTo->xInput->SetValue(std::string(c.x));
        goTo->yInput->SetValue(std::string(c.y));
        goTo->kingdomInput->SetValue(std::string(c.k));
        // Emptied before each case, so the message found afterwards was written by this case and
        // not by the one before.
        goTo->errorOutput->SetText("");
        goTo->GoToCoordinates();
        EXPECT_EQ(goTo->errorOutput->text(), ScriptLocalization::EnterValidCoordinates()) << c.x;
    }
    EXPECT_TRUE(dialogs.empty());

    goTo->xInput->SetValue("5");
    goTo->yInput->SetValue("5");
    // 99 is a proper number, but no entry has it as its displayed number.
    goTo->kingdomInput->SetValue("99");
    goTo->GoToCoordinates();
    ASSERT_EQ(dialogs.size(), 1u);
    std::string title = ScriptLocalization::KvkGoToKingdomButton();
    // The expected title has the placeholder cut out rather than filled in; a text without the
    // placeholder is used as it is.
    if (const auto at = title.find("{KINGDOM_NUMBER}"); at != std::string::npos)
        title.erase(at, std::string_view("{KINGDOM_NUMBER}").size());
    EXPECT_EQ(dialogs[0],
              title + "||" + ScriptLocalization::TeleportToNonExistentKingdomErrorMessage() +
                  "|replacing");
    // Covers the whole test: neither the error line nor the dialog moved the view from where it
    // stood at the start.
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), centre);
}

TEST_F(Coordinates, AJumpCentresTheMapClosesTheWindowsAndShowsTheNotice) {
    OpenMap();
    // A window is opened under the modal first, so that the jump has both a modal and a window to
    // close.
    UIWindow::Show(hub->uiWindows->uiBookmarksWindow.get(), false);
    Step(2);
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->uiBookmarksWindow.get());
    ShowGoTo();
    goTo->xInput->SetValue("100");
    // Leading zeros are accepted and the numbers stay decimal: "0200" is 200 and "005" is kingdom
    // 5, as the notice below shows.
    goTo->yInput->SetValue("0200");
    goTo->kingdomInput->SetValue("005");
    goTo->GoToCoordinates();
    EXPECT_EQ(goTo->errorOutput->text(), "");
    // Kingdom 5 starts at column 5 x 512 = 2560 in the lowest row of kingdoms, so local (100, 200)
    // is (2660, 200) on the map.
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), (Vector2{100 + 5 * 512, 200}));
    EXPECT_FALSE(UIModal::HasDisplayedModals());
    EXPECT_NE(UIWindow::current(), hub->uiWindows->uiBookmarksWindow.get());

    UICoordinatesNotification& notice = *goTo->coordinatesNotification;
    EXPECT_TRUE(notice.gameObject().activeSelf());
    EXPECT_EQ(notice.outputLabel->text(), "S: 5   X: 100   Y: 200");
    // The notice is active from the start but transparent. It has faded in by half a second and
    // out again by three, and its object stays active afterwards.
    EXPECT_FLOAT_EQ(notice.widget->alpha(), 0);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(notice.widget->alpha(), 1);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(notice.widget->alpha(), 0);
    EXPECT_TRUE(notice.gameObject().activeSelf());
}

// The token carries kingdom, x and y. 612 - 512 = 100 and 1300 - 1024 = 276, in the second column
// and second row of kingdoms; with 32 kingdoms in a row that is 32 + 1 = 33.
TEST_F(Coordinates, CopyingPutsTheChatTokenOnTheClipboard) {
    hub->CopyCoordinates({612, 1300});
    EXPECT_EQ(engine::Clipboard::Text(), "~#33:100:276~");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::CoordinatesCopiedConfirmationTitle());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::CoordinatesCopiedConfirmationText());
    EXPECT_EQ(toasts[0].icon, "advisor_circle");
}

TEST_F(Coordinates, TheOptionsModalNamesThePositionCopiesItAndGoesThere) {
    ASSERT_NE(options, nullptr);
    UIModal::Show(&options->gameObject(), 0);
    Step(2);
    options->SetInfo(100, 276, 33);
    EXPECT_EQ(options->coordonatesTitle->text(), "Coordinates: [S:33 X:100 Y:276]");
    // The reverse of the copy test: kingdom 33 with local (100, 276) gives map position (612,
    // 1300) again.
    EXPECT_EQ(options->coordinates2D, (Vector2{612, 1300}));
    options->CopyCoordinates();
    EXPECT_EQ(engine::Clipboard::Text(), "~#33:100:276~");
    // The copy also closes the modal, which is checked two frames later.
    Step(2);
    EXPECT_FALSE(options->gameObject().activeSelf());

    // A kingdom the configuration does not list: the grid position (0, 0).
    options->SetInfo(10.5f, 20, 99);
    // The title shows the fraction as given, and the unlisted kingdom's number as well, though no
    // map position follows from it.
    EXPECT_EQ(options->coordonatesTitle->text(), "Coordinates: [S:99 X:10.5 Y:20]");
    EXPECT_EQ(options->coordinates2D, (Vector2{0, 0}));

    OpenMap();
    // The fraction of x is cut off for the jump: 100.9 goes to column 100, not 101.
    options->SetInfo(100.9f, 200, 5);
    options->GoToMap();
    Step(4);
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), (Vector2{100 + 5 * 512, 200}));
}

// SetCoordinates adds a click action on each call and does not replace the earlier one, so the
// order of the actions decides what the modal holds.
TEST_F(Coordinates, AButtonSetUpTwiceRunsBothActionsAndTheLastValuesWin) {
    engine::GameObject& object = hub->uiComponents->uiModalHolder->AddChild("Coordinates Button");
    auto* button = object.AddComponent<UIModalCoordonatesButton>();
    Step();
    EXPECT_EQ(button->view.get(), &options->gameObject());
    int extra = 0;
    button->SetCoordinates(1, 2, 7);
    // Added between the two set-ups, so it runs after the first action and before the second: it
    // still sees (1, 2, 7), and (100, 276, 33) is there only once the click is through.
    button->onClick.Add([&] {
        ++extra;
        EXPECT_EQ(options->coordinates3D, (engine::Vector3{1, 2, 7}));
    });
    button->SetCoordinates(100, 276, 33);
    button->OnClick();
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(options->coordinates3D, (engine::Vector3{100, 276, 33}));
    RunFor(1);
    EXPECT_TRUE(options->gameObject().activeSelf());
}

// The map view is still inactive when the call is made, so the position has to survive the view
// switch and be applied after the map has opened.
TEST_F(Coordinates, GoingToTheMapFromTheCityCentresItOnceTheMapIsUp) {
    ASSERT_TRUE(GameManager::inCityView);
    ASSERT_FALSE(MapView().activeSelf());
    hub->GoToMapCoordinates(100, 200, 5);
    Step(6);
    EXPECT_TRUE(MapView().activeInHierarchy());
    EXPECT_FALSE(GameManager::inCityView);
    // The flag is down again, which shows that the grid used it up when the map was enabled.
    EXPECT_FALSE(KingdomGridHandler::refreshOnEnable);
    EXPECT_EQ(CellSubscriptionManager::ViewCentre(), (Vector2{100 + 5 * 512, 200}));
}

}  // namespace
}  // namespace zolt::test
