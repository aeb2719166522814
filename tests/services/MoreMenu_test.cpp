// The more menu of the game scene and what it opens: the entries the player sees, the sub-windows
// in the more-windows host under their titles, the edition's links, the building jumps, the
// session kept over a pause, the options window's switches and language table, the snow effect,
// the support window's question list and mail, the FAQ overlay, the about window and the
// gesture and button trackers.
#include "account/AccountHooks.h"
#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "data/BuildingsTypes.h"
#include "data/UtilsHooks.h"
#include "data/ZOLT_Utils.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/UrlLauncher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "marches/MarchHooks.h"
#include "services/MetricsDrag.h"
#include "services/MetricsPinch.h"
#include "services/MoreMenuHooks.h"
#include "services/SnowFX.h"
#include "services/SoundManager.h"
#include "services/UIFAQOverlay.h"
#include "services/UIFrequentlyAskedQuestion.h"
#include "services/UIMoreMenu.h"
#include "services/UIMoreWindows.h"
#include "services/UIOptions.h"
#include "services/UISupport.h"
#include "session/QenEnvironment.h"
#include "store/IAPSettings.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIToggleButtons.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::sdk::UrlLauncher;

// Exercises the more menu and the windows behind it in a headless game scene, with recorders
// standing in for links, toasts, touches and sound. Most tests show the menu or call OpenWindow
// with a slot of the more-windows host, step frames so that the window stack settles, then read
// widgets and recorders. Much of the state is static (GameManager, IAPSettings, Game, the hooks),
// so the fixture resets what it uses around each test. Slots filled by other features, such as
// MarchHooks and AccountHooks, are called directly to prove that they lead to the same windows.
class MoreMenuTest : public PushTest {
protected:
    // Sets the static values that decide which entries and links appear, so that a test starts
    // from the default store, no rating entry, no sign-in and visible coupons whatever ran before
    // it.
    MoreMenuTest() {
        UrlLauncher::Reset();
        MoreMenuHooks::Reset();
        IAPSettings::DeployStore = DeployStores::GoogleIOS;
        GameManager::shouldShowRateMyApp = false;
        engine::sdk::GameServices::Reset();
        Game::Instance().AreCouponsHidden = false;
    }
    // Clears the recorders and hooks again for suites that do not use this fixture. The tiles must
    // be emptied too: buildings put there by Place are owned by the static array and would outlive
    // the test.
    ~MoreMenuTest() override {
        UrlLauncher::Reset();
        MoreMenuHooks::Reset();
        GameManager::buildingTiles = {};
        GameManager::shouldShowRateMyApp = false;
        engine::sdk::GameServices::Reset();
    }

    UIMoreMenu& Menu() { return *hub->uiScripts->uiMoreMenu; }
    UIMoreWindows& Host() { return *hub->uiScripts->uiMoreWindows; }
    // The window change is not complete when Show returns, so two frames are run before anything
    // is read.
    void ShowMenu() {
        UIWindow::Show(hub->uiWindows->moreMenu.get(), true);
        Step(2);
    }
    // Looks the entry up by its object name on each call, so a caller gets null if the listing has
    // no such child.
    GameObject* Entry(const char* name) { return Menu().moreMenuListing->Find(name); }
    // A missing entry counts as not shown. A misspelt name would therefore satisfy an EXPECT_FALSE
    // on this function.
    bool Shown(const char* entry) { return Entry(entry) && Entry(entry)->activeSelf(); }
    // Turns a missing label into "-", so that the comparison fails with a readable text instead of
    // dereferencing null.
    static std::string TextOf(engine::widgets::Label* label) { return label ? label->text() : "-"; }
    // The tile serves both as the building's own tile and as its index in the static array, so it
    // must lie within that array. A building already there is replaced.
    static void Place(int type, int tile, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = std::move(building);
    }
};

TEST_F(MoreMenuTest, ShowsTheEntriesThePlayerMayUseAndFadesTheGridInOnce) {
    // The two rows put every condition on opposite sides, so an entry that ignores its condition
    // fails in one of them.
    struct Case {
        const char* name;
        bool couponsHidden, rate, signedIn;
        Game::RateMyAppBehaviour behaviour;
        const char* icon;
    };
    const Case cases[] = {
        {"plain", false, false, false, Game::RateMyAppBehaviour::Default,
         UIMoreMenu::kRateIconNoStars},
        {"everything", true, true, true, Game::RateMyAppBehaviour::Intrusive,
         UIMoreMenu::kRateIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the menu left open by the previous case, because the entries are checked against
        // the settings in force at the next showing.
        UIWindow::ShowClean(nullptr, true);
        Step();
        Game::Instance().AreCouponsHidden = c.couponsHidden;
        Game::Instance().RateAppBehaviour = c.behaviour;
        GameManager::shouldShowRateMyApp = c.rate;
        // Drops the sign-in of an earlier case, so a row with signedIn false does not depend on
        // its place in the table.
        engine::sdk::GameServices::Reset();
        if (c.signedIn) {
            // Inline delivery answers within Authenticate itself, so the assertion below needs no
            // frame in between.
            engine::sdk::GameServices::SetDelivery(engine::sdk::GameServices::Delivery::Inline);
            engine::sdk::GameServices::ScriptSignIn(true);
            engine::sdk::GameServices::Authenticate([](bool) {});
        }
        ASSERT_EQ(GameManager::isSocialAuthenticated(), c.signedIn);
        ShowMenu();
        EXPECT_EQ(Shown("Redeem Code"), !c.couponsHidden);
        EXPECT_EQ(Shown("Rate Us"), c.rate);
        // The icon follows the rating behaviour and not the flag that shows the entry, so it is
        // set even in the row where "Rate Us" is hidden.
        EXPECT_EQ(Menu().rateMyAppIcon->spriteName(), c.icon);
        EXPECT_EQ(Shown("Leaderboards"), c.signedIn);
        EXPECT_EQ(Shown("Achievements"), c.signedIn);
        // Hidden in both rows, whatever the settings.
        EXPECT_FALSE(Shown("Quests"));
    }
    // Faded in over a second the first time, and not again.
    auto* grid = Menu().moreMenuListing->GetComponent<engine::widgets::Widget>();
    // Runs just past the one-second fade, so the alpha has reached exactly 1.
    RunFor(1.1);
    EXPECT_FLOAT_EQ(grid->alpha(), 1.0f);
    EXPECT_FALSE(Menu().isFirstReposition);
}

TEST_F(MoreMenuTest, OpensOneSubWindowAtATimeUnderItsTitleAndComesBackWithItsEntries) {
    ShowMenu();
    // Opening a sub-window swaps the whole menu for the host window, which is why the menu's own
    // object is inactive afterwards.
    Menu().OpenWindow(Host().windows.options.get());
    Step();
    EXPECT_TRUE(hub->uiWindows->moreWindows->gameObject().activeInHierarchy());
    EXPECT_FALSE(hub->uiWindows->moreMenu->gameObject().activeSelf());
    EXPECT_TRUE(Host().windows.options->activeSelf());
    EXPECT_EQ(Host().windowTitle->text(), "Options");

    // Opened from within the host: the previous sub-window is switched off at once, without a
    // frame, and the title changes with it.
    Menu().OpenWindow(Host().windows.about.get());
    EXPECT_FALSE(Host().windows.options->activeSelf());
    EXPECT_TRUE(Host().windows.about->activeSelf());
    EXPECT_EQ(Host().windowTitle->text(), "About");
    ASSERT_TRUE(Host().windows.blockedUsers);  // the comms scene's window, now titled
    Menu().OpenWindow(Host().windows.blockedUsers.get());
    EXPECT_EQ(Host().windowTitle->text(), "Blocked Lords");
    // The account scene's connectivity window, which its button opens through the menu.
    ASSERT_TRUE(Host().windows.connectivity);
    ASSERT_TRUE(AccountHooks::OpenMoreWindow);
    // Goes through the account feature's slot instead of Menu().OpenWindow, and must have the same
    // effect on the previous window and the title.
    AccountHooks::OpenMoreWindow(*Host().windows.connectivity);
    EXPECT_TRUE(Host().windows.connectivity->activeSelf());
    EXPECT_FALSE(Host().windows.blockedUsers->activeSelf());
    EXPECT_EQ(Host().windowTitle->text(), "Connect Account");

    // One step back reaches the menu although four sub-windows were opened in turn. They share one
    // host window, so changing between them adds no steps to the way back.
    UIWindow::GoBack();
    Step(2);
    EXPECT_TRUE(hub->uiWindows->moreMenu->gameObject().activeSelf());
    EXPECT_TRUE(Menu().moreMenuListing->activeSelf());

    // A sub-window no feature has built: the coming-soon toast, nothing opens.
    toasts.clear();
    Entry("My Account")->GetComponent<engine::widgets::Button>()->onClick.Invoke();
    // The count is checked before the hook is set, so the toast belongs to the click made while
    // the slot was empty.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(hub->uiWindows->moreMenu->gameObject().activeSelf());
    // Once its feature fills the slot, the entry opens it.
    GameObject& account = GameObject::Create("My Account", &Host().gameObject());
    account.SetActive(false);
    // The hook captures a local reference. The fixture's destructor resets the hooks, so it is not
    // kept for the next test.
    MoreMenuHooks::MyAccountWindow = [&account] { return &account; };
    Entry("My Account")->GetComponent<engine::widgets::Button>()->onClick.Invoke();
    EXPECT_TRUE(account.activeSelf());
    // The window supplied by the hook has also been stored in the host's own slot.
    EXPECT_EQ(Host().windows.myAccount.get(), &account);
}

TEST_F(MoreMenuTest, EachEditionTakesItsLinksAndAnEmptyOneFallsBackToTheDefault) {
    // As the cases below show, the first text is the default, the fourth belongs to NAVER and the
    // fifth to GoogleKoreea. Empty texts are left in on purpose to exercise the fallback.
    Menu().qenWebsiteUrlText = OSSpecificString("https://site", "", "", "https://naver-site", "");
    Menu().qenForumUrlText = OSSpecificString("https://forum", "", "", "", "https://kr-forum");
    Menu().playStoreUrlText = OSSpecificString("https://store", "", "", "https://naver-store",
                                               "https://kr-store");
    // The links are listed in the order of the clicks: website, forum, store. NAVER has no forum
    // of its own here, so its row mixes two NAVER links with the default forum.
    struct Case {
        DeployStores store;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {DeployStores::GoogleIOS, {"https://site", "https://forum", "https://store"}},
        {DeployStores::NAVER, {"https://naver-site", "https://forum", "https://naver-store"}},
        {DeployStores::GoogleKoreea, {"https://site", "https://kr-forum", "https://kr-store"}},
        {DeployStores::OneStore, {"https://site", "https://forum", "https://store"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        // The store is changed after the menu was built, so the link has to be chosen at the click
        // and not stored in the button.
        IAPSettings::DeployStore = c.store;
        UrlLauncher::Reset();
        for (const char* entry : {"Website", "Forum", "More Games"})
            Entry(entry)->GetComponent<engine::widgets::Button>()->onClick.Invoke();
        // Comparing the whole list also catches a click that opens two links or none.
        EXPECT_EQ(UrlLauncher::Opened(), c.links);
    }
    // A link nobody set opens nothing.
    UrlLauncher::Reset();
    UIMoreMenu::OpenUrl("");
    EXPECT_TRUE(UrlLauncher::Opened().empty());
    // The link buttons of the earlier windows open through the same platform launcher.
    UtilsHooks::OpenUrl("https://forum/rules");
    EXPECT_EQ(UrlLauncher::Opened(), std::vector<std::string>{"https://forum/rules"});
}

TEST_F(MoreMenuTest, TheBuildingJumpOpensTheHighestBuildingOrSaysThereIsNone) {
    // An arbitrary tile that must survive the failed jump: without a building there is nothing to
    // select.
    GameManager::activeTileId = 7;
    UIMoreMenu::OpenBuildingMenu(BuildingsTypes::BARRACKS);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, "Building Missing");
    EXPECT_EQ(toasts[0].icon, "advisor_circle");
    EXPECT_EQ(GameManager::activeTileId, 7);
    // The toast replaces the window; a details window without a building behind it must not open.
    EXPECT_FALSE(hub->uiWindows->buildingDetails->gameObject().activeSelf());

    // The marches' slot, with the window stack cleared first.
    Place(BuildingsTypes::UNIVERSITY, 30, 5);
    // Same type and level as the building on tile 30, so level alone cannot decide. The jump is
    // expected to take tile 12, the lower of the two, though it was placed last.
    Place(BuildingsTypes::UNIVERSITY, 12, 5);
    ShowMenu();
    ASSERT_TRUE(MarchHooks::OpenBuildingView);
    // The second argument asks for the window stack to be cleared, which is why the menu shown
    // just before is inactive afterwards.
    MarchHooks::OpenBuildingView(BuildingsTypes::UNIVERSITY, true);
    Step();
    EXPECT_EQ(GameManager::activeTileId, 12);
    EXPECT_TRUE(hub->uiWindows->buildingDetails->gameObject().activeSelf());
    EXPECT_FALSE(hub->uiWindows->moreMenu->gameObject().activeSelf());
    // Still the single toast from the failed jump above; a successful one adds none.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(MoreMenuTest, TheShownMenuKeepsTheSessionOverAPause) {
    ASSERT_TRUE(HubHooks::KeepsSessionOverPause);
    // The slot is filled but answers false as long as the menu is not shown.
    EXPECT_FALSE(HubHooks::KeepsSessionOverPause());
    ShowMenu();
    EXPECT_TRUE(HubHooks::KeepsSessionOverPause());
    Menu().OpenWindow(Host().windows.about.get());
    // The menu itself is inactive now, so the answer has to cover its sub-windows as well.
    EXPECT_TRUE(HubHooks::KeepsSessionOverPause());
    UIWindow::ShowClean(nullptr, true);
    Step();
    EXPECT_FALSE(HubHooks::KeepsSessionOverPause());
}

TEST_F(MoreMenuTest, TheOptionsSwitchesChangeOnlyWhatIsNotAlreadySo) {
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->IsGameMusicOn());
    UIOptions& options = *hub->uiScripts->uiOptions;
    // Set before the window opens, because the switch takes its position from the stored value at
    // that point.
    GameManager::SetIsSnowFXOn(false);
    Menu().OpenWindow(Host().windows.options.get());
    Step();
    engine::widgets::Toggle& music = *options.soundOptions.musicToggle->toggle;
    engine::widgets::Toggle& snow = *options.miscOptions.snowFXToggle->toggle;
    EXPECT_TRUE(music.value());
    EXPECT_FALSE(snow.value());  // shown from the stored switch

    // On while the music already plays: nothing restarts it.
    const std::size_t plays = engine::Audio::Played().size();
    // Moves the switch to off without telling the options window, so the music keeps playing. The
    // next SetValue(true) is then a real change of the switch that asks for what is already so.
    music.Set(false, false);
    music.SetValue(true);
    // An unchanged count of played sounds shows that the music was not started a second time.
    EXPECT_EQ(engine::Audio::Played().size(), plays);
    music.SetValue(false);
    EXPECT_FALSE(sound->IsGameMusicOn());
    // The stored setting and the audio source are checked separately, since either could change
    // without the other.
    EXPECT_FALSE(sound->audioSourceMusic->isPlaying());
    music.SetValue(true);
    EXPECT_TRUE(sound->IsGameMusicOn());
    EXPECT_TRUE(sound->audioSourceMusic->isPlaying());

    // Snow: stored at once, applied to the city's snow when it is shown again.
    snow.SetValue(true);
    EXPECT_TRUE(GameManager::IsSnowFXOn());
    UIWindow::ShowClean(nullptr, true);
    Step();
    GameObject* holder = hub->uiComponents->cityView->Find("Snow FX");
    ASSERT_NE(holder, nullptr);
    GameObject& effect = *holder->GetComponent<SnowFX>()->snowFx;
    // Hiding and showing the holder stands in for the player leaving and re-entering the city, the
    // moment at which the effect reads the setting.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(effect.activeSelf());
    snow.SetValue(false);
    // Switching off leaves a running effect alone until the holder is next shown, as the following
    // lines confirm.
    EXPECT_TRUE(effect.activeSelf());
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(MoreMenuTest, TheLanguageTablePairsThePackagesLanguagesWithTheirOwnNames) {
    auto& localization = engine::LocalizationManager::Instance();
    const std::vector<std::string> all = localization.GetAllLanguages();
    // The entries at 0 to 3 are read below, so fewer than four languages must stop the test here.
    ASSERT_GE(all.size(), 4u);
    const LanguageNames list = UIHooks::LanguageNameList();
    // The table has names for nine languages at most: a package with 12 gives 9 pairs, one with 5
    // gives 5.
    ASSERT_EQ(list.size(), std::min<std::size_t>(all.size(), 9));
    EXPECT_EQ(list[0], (std::pair<std::string, std::string>{all[0], "English"}));
    EXPECT_EQ(list[1].second, "Español");
    EXPECT_EQ(list[2].second, "Português");
    // Two combining acute accents (U+0301) in the Russian name.
    EXPECT_EQ(list[3].second, "\xD0\xA0\xD1\x83\xCC\x81\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9\xCC\x81");
    // Compares addresses, not contents: the accessor must hand out the member itself and not a
    // copy.
    EXPECT_EQ(&hub->uiScripts->uiOptions->LanguageNameList(),
              &hub->uiScripts->uiOptions->languageNameList);
}

TEST_F(MoreMenuTest, TheSupportWindowListsTheQuestionsOnceAndComposesTheMail) {
    UISupport& support = *Host().windows.support->GetComponent<UISupport>();
    // Counts afresh on each call, as rows come and go during the test.
    const auto rows = [&] { return support.faqGrid->gameObject().childCount(); };
    // No server here: the request fails, the list stays hidden and the interface unblocked.
    Menu().OpenWindow(Host().windows.support.get());
    Step(2);
    EXPECT_FALSE(GameManager::isUIBlocked);
    // An empty list is a valid answer, yet it must not leave a header standing over nothing.
    GameManager::UpdateFrequentlyAskedQuestions.Raise(ParseJson("[]"));
    EXPECT_FALSE(support.faqHeader->activeSelf());
    EXPECT_FALSE(support.faqContent->activeSelf());

    GameManager::BlockUI();
    // Three elements make two rows: the number 7 is not an object and is skipped, while the
    // question without an answer still gets its row. The event also lifts the block set just
    // before.
    GameManager::UpdateFrequentlyAskedQuestions.Raise(ParseJson(
        R"([{"question": "[ff0000]Why?", "answer": "Because."}, 7, {"question": "How?"}])"));
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_TRUE(support.faqHeader->activeSelf());
    ASSERT_EQ(rows(), 2u);
    auto* first = support.faqGrid->gameObject().GetChild(0)->GetComponent<UIFrequentlyAskedQuestion>();
    // The opening bracket is escaped as "[[]", so the label does not take "[ff0000]" for a colour
    // code and swallow it.
    EXPECT_EQ(first->questionLabel->text(), "[[]ff0000]Why?");  // shown as written

    // The row opens the overlay, which reveals the answer after its loading line.
    first->ShowFAQOverlay();
    Step();
    UIFAQOverlay& overlay = *hub->uiWindows->faqOverlay->gameObject().GetComponent<UIFAQOverlay>();
    EXPECT_TRUE(overlay.gameObject().activeInHierarchy());
    // The answer text is in place from the start; what changes during the wait is the loading line
    // and the answer's alpha.
    EXPECT_EQ(overlay.answerLabel->text(), "Because.");
    EXPECT_TRUE(overlay.loadingLabel->gameObject().activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(overlay.loadingLabel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(overlay.answerLabel->alpha(), 1.0f);
    UIWindow::GoBack();
    Step();
    // Closing empties the label, so the next question does not open on the old answer.
    EXPECT_EQ(overlay.answerLabel->text(), "");

    // Closing destroys the rows: the next opening shows one copy.
    UIWindow::ShowClean(nullptr, true);
    Step(2);
    // Checked after two frames, since the rows are destroyed by then and not necessarily within
    // the closing call.
    EXPECT_EQ(rows(), 0u);

    // The mail: the player's name, " ### " and eleven digits, the device, spaces as %20.
    GiveUser(54321);
    support.email = "help@example.com";
    // Fixes the random digits so that a failure can be repeated. The pattern below does not depend
    // on the seed.
    ZOLT_Utils::defaultRng().seed(7);
    support.SendSupporttMail("Payment Issues");
    // The eleven digits are three random ones, the five of the user id 54321, and three more. Each
    // random group starts at 1 or above, so it lies between 100 and 999 and keeps its length.
    EXPECT_TRUE(std::regex_match(support.m_emailMessage,
                                 std::regex("Hello, I am Me and I need help with: ### "
                                            "[1-9][0-9]{2}54321[1-9][0-9]{2}\n---\n")));
    ASSERT_EQ(UrlLauncher::Opened().size(), 1u);
    const std::string mail = UrlLauncher::Opened()[0];
    // A search for the text at position 0 only, that is, a test for how the link begins. What
    // follows the name varies with the random digits.
    EXPECT_EQ(mail.rfind("mailto:help@example.com?subject=Payment%20Issues&body=Hello%2C%20I%20am%20Me", 0), 0u);
    // Form encoding would write spaces as "+", which a mail program shows as a plus sign. A real
    // plus would appear as %2B, so none may be left.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_NE(mail.find("Model%3A%20Headless%20client%0A%0AOS%3A%20Linux"), std::string::npos);
    // Traced: the space gives %20, the plus %2B, the slash %2F, and "é" gives %C3%A9, one escape
    // for each of its two UTF-8 bytes. Letters stay as they are.
    EXPECT_EQ(UISupport::MyEscapeURL("a b+c/é"), "a%20b%2Bc%2F%C3%A9");
}

TEST_F(MoreMenuTest, TheAboutWindowShowsTheEnvironmentsVersion) {
    // Both parts are set before the window opens, and the label joins them with a plus sign.
    QenEnvironment::SetQenVersionName("2.4.1");
    QenEnvironment::SetQenVersionCode("317");
    Menu().OpenWindow(Host().windows.about.get());
    EXPECT_EQ(TextOf(Host().windows.about->GetComponentInChildren<engine::widgets::Label>()),
              "Version: 2.4.1+317");
}

TEST_F(MoreMenuTest, AGestureIsNamedOncePerTouchWhileItsViewIsActive) {
    GameObject& city = *hub->uiComponents->cityScrollView;
    auto* drag = city.GetComponent<MetricsDrag>();
    auto* pinch = city.GetComponent<MetricsPinch>();
    ASSERT_TRUE(drag && pinch);
    // Feeds one finger, always with the same id, so that the calls for the phases describe a
    // single touch.
    const auto move = [](engine::TouchPhase phase, float x) {
        engine::Input::InjectTouch({0, {x, 100}, {5, 0}, phase});
    };
    move(engine::TouchPhase::Began, 100);
    Step();
    // Three frames of movement, each with a pinch as well. Without the once-per-touch rule both
    // counters would read 3.
    for (float x : {110.0f, 120.0f, 130.0f}) {
        move(engine::TouchPhase::Moved, x);
        engine::Input::InjectPinch(4);
        Step();
    }
    EXPECT_EQ(drag->namedCount(), 1);
    EXPECT_EQ(pinch->namedCount(), 1);
    move(engine::TouchPhase::Ended, 130);
    // Lifting the finger is what arms the trackers again; moving on within the same touch would
    // not raise the count.
    Step(2);  // no finger left: armed again
    move(engine::TouchPhase::Began, 100);
    Step();
    move(engine::TouchPhase::Moved, 110);
    Step();
    // A second touch, a second naming. No pinch was injected this time, so that counter stays at
    // 1.
    EXPECT_EQ(drag->namedCount(), 2);
    move(engine::TouchPhase::Ended, 110);
    Step(2);
    // Not while the view is hidden.
    city.SetActive(false);
    // No finger is down and the tracker is armed, so the hidden view is the reason the count stays
    // at 1.
    engine::Input::InjectPinch(4);
    Step();
    EXPECT_EQ(pinch->namedCount(), 1);
}

}  // namespace
}  // namespace zolt::test
