// The city's connectivity button and the more menu's connectivity window, in the built game
// scene: which offer the button makes for the castle level, the links and the configuration;
// what a press opens; the window's blocks, the escaped name, the sign-out noticed while it is
// shown; and the two disconnects without a connection.
#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "account/UIConnectivityMenuButton.h"
#include "account/UIConnectivityOptions.h"
#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "data/ActionExtensions.h"
#include "data/BuildingsTypes.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "support/GameServicesStandIn.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Preferences;

// Puts links, castle, configuration and preferences into static or global game state, pokes the
// button or the window, and reads back what the scene shows. AccountManager holds the two link
// flags, Game the castle and the social name, and GameManager the loaded configuration. A test
// sets these first and then triggers a refresh through HandleConnectivity, an action hook or
// ShowWindow, because setting a flag is not expected to redraw anything by itself. Offer turns the
// button's icons into one word for comparison. Since the state outlives a test, the fixture resets
// it on both sides.
class ConnectivityTest : public PushTest {
protected:
    // Runs after PushTest and gameServices are constructed, so it also wipes link state they may
    // have left. The sign-out key matters here: one test expects it to become 1 and another
    // expects it to be absent, so a leftover would decide their results.
    ConnectivityTest() {
        AccountManager::ResetData();
        AccountHooks::Reset();
        Game::Instance().FBUserName.reset();
        Preferences::DeleteKey(GameManager::kSignOutGooglePlayConnectKey);
    }
    // The press test stores hooks that capture its local vector by reference. That vector is gone
    // by the time this runs, so the hooks must be reset here, before a later test can call them.
    ~ConnectivityTest() override {
        AccountHooks::Reset();
        AccountManager::ResetData();
        Game::Instance().FBUserName.reset();
    }
    UIConnectivityMenuButton& Button() { return *hub->uiScripts->uiConnectivityButton; }
    UIConnectivityOptions& Window() { return *UIConnectivityOptions::Instance(); }
    // The window shown inside the more menu's panel, as the more menu shows it.
    void ShowWindow() {
        // The panel is activated before the window so that the window comes up inside an active
        // parent. The step afterwards lets the scene run once before a test reads it.
        hub->uiWindows->moreWindows->gameObject().SetActive(true);
        Window().gameObject().SetActive(true);
        Step();
    }
    // "hidden", "social" or "game services": what the button shows now.
    std::string Offer() {
        UIConnectivityMenuButton& b = Button();
        // The icons are compared only while the button is shown, so their state under a hidden
        // button is not checked. If both icons were on, EXPECT_NE would record the failure and the
        // method would still return "social".
        if (!b.connectivityButton->gameObject().activeSelf()) return "hidden";
        EXPECT_NE(b.facebookIcon->activeSelf(), b.googlePlayIcon->activeSelf());
        return b.facebookIcon->activeSelf() ? "social" : "game services";
    }
    // Makes a new castle on each call and never looks for an earlier one. The level is set before
    // the building is added, so the game never sees the castle at its starting level.
    static void Castle(int level) {
        auto castle = BuildingFactory::make(BuildingsTypes::CASTLE, 0);
        castle->SetLevel(level);
        Game::Instance().AddBuilding(castle);
    }
    // A configuration without a key has to undo an earlier one: the table's first row loads
    // priority 1, and its second row loads "{}" and expects "game services" again.
    static void Configure(std::string_view config) {
        GameManager::LoadDataFromConfig(engine::Share(ParseJson(config)));
    }

    GameServicesStandIn gameServices;
};

TEST_F(ConnectivityTest, TheButtonOffersWhatIsNotLinkedWhileTheCastleIsYoung) {
    struct Case {
        const char* name;
        int castle;  // 0: no castle
        bool facebook, googlePlay;
        const char* config;
        const char* offer;
    };
    const Case cases[] = {
        {"no castle yet", 0, false, false, R"({"connectivityPriority": 1})", "social"},
        {"nothing linked, no priority", 14, false, false, "{}", "game services"},
        {"nothing linked, social first", 14, false, false, R"({"connectivityPriority": 1})",
         "social"},
        {"game services linked", 3, false, true, "{}", "social"},
        {"social linked", 3, true, false, R"({"connectivityPriority": 1})", "game services"},
        {"both linked", 3, true, true, "{}", "hidden"},
        {"castle 15, nothing linked", 15, false, false, "{}", "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the button back to showing nothing, so that a row's offer comes from its own
        // refresh and not from the row before.
        Button().showingFacebook = Button().showingGooglePlay = false;
        Button().connectivityButton->gameObject().SetActive(false);
        // Zero adds no castle. That row has to stay first, because no row takes a castle away
        // again.
        if (c.castle) Castle(c.castle);
        Configure(c.config);
        // With an argument these calls set the flag, without one they read it. Both are set in
        // every row, so no link carries over.
        AccountManager::IsFbAuthentificated(c.facebook);
        AccountManager::IsGPAuthentificated(c.googlePlay);
        // Firing the hook instead of calling HandleConnectivity also checks that the button
        // listens to it.
        ActionExtensions::Fire(HubHooks::AfterLoginAccountLinks);
        EXPECT_EQ(Offer(), c.offer);
    }
    // Two rows end hidden, but only the one with both links may write this line; the castle 15 row
    // hides for its level.
    EXPECT_EQ(log.Count("The user is connected to both services, disabling the button"), 1u);
}

TEST_F(ConnectivityTest, UnlinkingTheSocialAccountBringsTheSocialOfferBack) {
    Castle(5);
    AccountManager::IsFbAuthentificated(true);
    AccountManager::IsGPAuthentificated(true);
    Button().HandleConnectivity();
    // Without this check, the "social" at the end could be an offer that had never gone away.
    ASSERT_EQ(Offer(), "hidden");
    AccountManager::IsFbAuthentificated(false);
    // HandleConnectivity is not called again, so the refreshed options have to bring the button up
    // to date themselves.
    Window().RefreshFacebookOptions();  // what the disconnect runs
    EXPECT_EQ(Offer(), "social");
}

TEST_F(ConnectivityTest, APressOpensTheWindowAndTheOfferedLinkDialog) {
    std::vector<std::string> opened;
    // The hooks record instead of opening anything. All three write into one vector, so its order
    // shows that the window opens before the dialog.
    AccountHooks::OpenMoreWindow = [&](engine::GameObject& window) {
        opened.push_back(window.name());
    };
    AccountHooks::ShowFacebookLinkModal = [&] { opened.push_back("social dialog"); };
    AccountHooks::ShowGooglePlayLinkModal = [&] { opened.push_back("game services dialog"); };
    Configure("{}");
    Button().HandleConnectivity();
    Button().connectivityButton->onClick.Invoke();
    // Linking game services turns the offer to the social side, so the same button must open the
    // other dialog on the second press.
    AccountManager::IsGPAuthentificated(true);
    Button().HandleConnectivity();
    Button().connectivityButton->onClick.Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"Connectivity", "game services dialog",
                                                "Connectivity", "social dialog"}));
}

TEST_F(ConnectivityTest, TheWindowShowsTheLinksAndTheEscapedName) {
    AccountManager::IsFbAuthentificated(true);
    Game::Instance().FBUserName = "[ff0000]Ada";
    ShowWindow();
    const UIConnectivityOptions& w = Window();
    EXPECT_TRUE(w.facebookOptions.loggedInState->activeSelf());
    EXPECT_FALSE(w.facebookOptions.loggedOutState->activeSelf());
    EXPECT_FALSE(w.googlePlayOptions.loggedInState->activeSelf());
    EXPECT_TRUE(w.googlePlayOptions.loggedOutState->activeSelf());
    // The opening bracket is written as "[[]", so "[ff0000]Ada" becomes "[[]ff0000]Ada" and shows
    // as typed instead of colouring the label.
    EXPECT_EQ(w.facebookOptions.loggedInUserName->text(), "You are logged in as [[]ff0000]Ada");
}

TEST_F(ConnectivityTest, ASignOutInThePlatformsViewIsRecordedOnceWithinASecond) {
    GameServicesStandIn::SignIn();
    Preferences::SetInt(GameManager::kGooglePlayConnectedKey, 1);
    Preferences::SetString(GameManager::kGoogleProgressSavedKey, "g-1");
    ShowWindow();
    // The sign-out happens outside the game's own code, so the window has to find it by checking
    // while shown. Running 1.1 seconds leaves room for a check made once a second.
    engine::sdk::GameServices::SignOutFromOutside();
    RunFor(1.1);
    EXPECT_EQ(Preferences::GetInt(GameManager::kSignOutGooglePlayConnectKey), 1);
    EXPECT_FALSE(Preferences::HasKey(GameManager::kGooglePlayConnectedKey));
    EXPECT_FALSE(Preferences::HasKey(GameManager::kGoogleProgressSavedKey));
    // Three more seconds give further checks the chance to record the same sign-out twice; the
    // count must stay at one.
    RunFor(3);
    EXPECT_EQ(log.Count("signout"), 1u);

    // A sign-in while shown arms the check again.
    GameServicesStandIn::SignIn();
    Window().RefreshGooglePlayOptions();
    engine::sdk::GameServices::SignOutFromOutside();
    RunFor(1.1);
    // The log is not cleared in between, so 2 means one line for each of the two sign-outs.
    EXPECT_EQ(log.Count("signout"), 2u);
}

TEST_F(ConnectivityTest, DisconnectingGameServicesWhileSignedOutOnlyClearsTheLink) {
    AccountManager::IsGPAuthentificated(true);
    hub->DisconnectGooglePlayAccount();
    EXPECT_FALSE(AccountManager::IsGPAuthentificated());
    // Nobody is signed in, so the platform's sign-out must not be called, and the key that records
    // a sign-out must stay unset. Only the link flag and the toast change.
    EXPECT_EQ(engine::sdk::GameServices::CountCalls("SignOut"), 0);
    EXPECT_FALSE(Preferences::HasKey(GameManager::kSignOutGooglePlayConnectKey));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, "Google Play account disconnected");
    EXPECT_EQ(toasts[0].text, "You have successfully disconnected your Goole Play account");
    EXPECT_EQ(toasts[0].icon, "google_play_services_button");
}

TEST_F(ConnectivityTest, ALinkThatCouldNotBeSentFails) {
    std::vector<std::string> outcome;
    hub->GooglePlayLinkAccount(
        "g-1", "secret-code", [&] { outcome.push_back("failed"); },
        [&](engine::JsonPtr, bool) { outcome.push_back("linked"); });
    Step(2);
    EXPECT_EQ(outcome, std::vector<std::string>{"failed"});
    EXPECT_EQ(log.Count("Google Play  link account error: "), 1u);
    // The failure is logged, but the code passed to the link call must not appear in any captured
    // line.
    EXPECT_EQ(log.Count("secret-code"), 0u);
}

}  // namespace
}  // namespace zolt::test
