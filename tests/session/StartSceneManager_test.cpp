/*
 * Drives the start scene frame by frame, from the loading bar through the gate reply that lets the
 * main scene activate to the update, account and ban screens. The fixture puts its own
 * reachability probe and its own quit and login hooks in place before it loads the scene, so a
 * test decides when the network counts as verified and can count the outcomes. Loading begins
 * after a NetVerified answer and holds at 0.9 until StartMainScene has been called; the two can
 * come in either order. Hooks, popups and opened links are static state, so the fixture resets
 * them before and after each test.
 */
#include "session/StartSceneManager.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/ReachabilityVerifier.h"
#include "engine/SceneManager.h"
#include "engine/sdk/NativePopup.h"
#include "engine/sdk/UrlLauncher.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "session/NetworkConnectionManager.h"
#include "session/QenEnvironment.h"
#include "session/StartScene.h"
#include "session/UIUserBanned.h"
#include "store/IAPSettings.h"
#include "data/TextureHandler.h"
#include "data/UtilsHooks.h"
#include "engine/widgets/Texture.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::sdk::NativePopup;

// Built from the localized text, so the expected labels hold in whatever language is current.
std::string Loading() { return StartSceneManager::ToUpper(ScriptLocalization::LoadingGame()); }

TEST(StartSceneProgress, LabelShowsTheRoundedPercentAndFullFromTheReadyMark) {
    struct Case {
        float progress;
        std::string suffix;
        float fill;
    };
    // Halves go to the even number: 0.125 is 12.5 percent and shows 12, 0.375 is 37.5 and shows
    // 38. Both are exact in binary, so these are true ties. From 0.9, where a load waits for
    // activation, text and bar show full, and negative progress is held at 0.
    const std::vector<Case> cases = {
        {0.0f, " 0%", 0.0f},      {0.5f, " 50%", 0.5f},     {0.125f, " 12%", 0.125f},
        {0.375f, " 38%", 0.375f}, {0.9f, " 100%", 1.0f},    {0.95f, " 100%", 1.0f},
        {1.0f, " 100%", 1.0f},    {-0.5f, " 0%", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartSceneManager::ProgressText(c.progress), Loading() + c.suffix) << c.progress;
        EXPECT_FLOAT_EQ(StartSceneManager::ProgressFill(c.progress), c.fill) << c.progress;
    }
    EXPECT_EQ(StartSceneManager::ToUpper("loading game"), "LOADING GAME");
}

class StartSceneTest : public test::EngineTest {
protected:
    StartSceneTest() {
        NativePopup::Reset();
        engine::sdk::UrlLauncher::Reset();
        UIHooks::Reset();
        UIHooks::SetQuit([this] { ++quits; });
        UIHooks::SetInitGame([this] { ++logins; });
        NetworkConnectionManager::SetSessionLink({});
        QenEnvironment::SetQenVersionName("1.2.3");
        QenEnvironment::SetQenVersionCode("45");
        // The test's own probe in place of the TCP one, for the scene's verifier.
        engine::ReachabilityVerifier::SetDefaultProbe(
            [this](const std::string&, int, engine::ReachabilityVerifier::Answer a) {
                // Stores the callback instead of answering, so the test chooses the moment and the
                // status. A new verification replaces the stored one.
                probe = std::move(a);
            });
        // The probe, the hooks and this registration all have to be in place before LoadScene,
        // because the scene's objects pick them up as they are made.
        StartScene::Register([] { engine::GameObject::Create("Hub"); });
        engine::SceneManager::LoadScene(StartSceneManager::kStartSceneName);
        // The managers read below exist only after this frame has brought the scene in.
        Step();
        manager = StartSceneManager::Instance();
        verifier = NetworkConnectionManager::Instance()->internetReachabilityVerifier;
    }
    ~StartSceneTest() override {
        // The default probe captures this fixture, so it must not stay installed after it. The
        // store edition is put back as well, since one test changes it.
        engine::ReachabilityVerifier::SetDefaultProbe({});
        IAPSettings::DeployStore = DeployStores::GoogleIOS;
        NetworkConnectionManager::SetSessionLink({});
        UIHooks::Reset();
        NativePopup::Reset();
        engine::sdk::UrlLauncher::Reset();
    }

    // The network verified: the watchdog's Init starts the loading.
    void NetworkUp() {
        // Verification has to be restarted first: that is what makes the verifier ask again and
        // hand over the callback that the next line answers.
        verifier->ForceReverification();
        probe(engine::ReachabilityStatus::NetVerified);
        Step();
    }
    // Frames until the load waits at the ready mark.
    void RunToReady() {
        // The operation is null until loading has begun, so it is tested before its progress. The
        // limit of 60 frames ends the loop if the load never gets there and leaves the failure to
        // the test's own checks.
        for (int i = 0; i < 60 && !(manager->sceneAO && manager->sceneAO->progress() >= 0.9f); ++i)
            Step();
        Step();  // the bar's frame after the last load step
    }
    bool InMain() const { return engine::SceneManager::GetActiveSceneName() == "Main"; }

    StartSceneManager* manager = nullptr;
    engine::ReachabilityVerifier* verifier = nullptr;
    engine::ReachabilityVerifier::Answer probe;
    int quits = 0, logins = 0;
};

TEST_F(StartSceneTest, LoadWaitsAtTheReadyMarkUntilTheGateAnswersThenActivatesAtOnce) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->versionLabel->text(), "1.2.3+45");
    EXPECT_TRUE(manager->splashScreen->activeInHierarchy());
    NetworkUp();
    RunToReady();
    ASSERT_TRUE(manager->sceneAO);
    EXPECT_EQ(manager->progressBarText->text(), Loading() + " 100%");
    EXPECT_FLOAT_EQ(manager->progressSprite->value(), 1.0f);
    // Five seconds at the ready mark show that time alone does not activate the scene.
    RunFor(5);
    EXPECT_FALSE(InMain()) << "no activation before the gate's 200";

    manager->StartMainScene();  // the session's gate reply, from its socket thread
    Step(2);
    EXPECT_TRUE(InMain());
    // The finished operation is let go, and the start scene's camera and splash are hidden, while
    // the manager itself stays.
    EXPECT_FALSE(manager->sceneAO);
    EXPECT_FALSE(manager->uiCamera->activeSelf());
    EXPECT_FALSE(manager->splashScreen->activeSelf());
    EXPECT_EQ(StartSceneManager::Instance(), manager) << "kept across the load";
}

TEST_F(StartSceneTest, NoInternetMarkerFollowsTheVerifierFromTheEndOfTheFirstFrame) {
    engine::GameObject* noInternet = manager->uiCamera->Find("NoInternet");
    ASSERT_NE(noInternet, nullptr);
    EXPECT_TRUE(noInternet->activeSelf()) << "not verified when the first frame ended";
    struct Case {
        engine::ReachabilityStatus status;
        bool shown;
    };
    using S = engine::ReachabilityStatus;
    // NetVerified stands between Mismatch and Offline so that the marker has to go off and come on
    // again. Error follows Offline directly and must leave it on.
    for (const Case c : {Case{S::NetVerified, false}, Case{S::Mismatch, true},
                         Case{S::NetVerified, false}, Case{S::Offline, true},
                         Case{S::Error, true}}) {
        verifier->ForceReverification();  // PendingVerification leaves the marker as it is
        probe(c.status);
        Step();
        EXPECT_EQ(noInternet->activeSelf(), c.shown) << engine::ToString(c.status);
        // Drops any popup raised for this status, so that none is carried into the next case.
        NativePopup::Reset();
    }
}

TEST_F(StartSceneTest, KoreanStoreEditionsGetTheKoreanSplash) {
    struct Case {
        DeployStores edition;
        bool korean;
    };
    for (const Case c : {Case{DeployStores::NAVER, true}, Case{DeployStores::GoogleKoreea, true},
                         Case{DeployStores::OneStore, false}, Case{DeployStores::GoogleIOS, false}}) {
        IAPSettings::DeployStore = c.edition;
        // The edition is read on each call, so one manager can be taken through all four without
        // reloading the scene.
        manager->HandleSplashForWPAndMobile();
        EXPECT_EQ(manager->splashTexture->texture(), c.korean
                                                         ? TextureHandler::GetSplashScreenKorea()
                                                         : TextureHandler::GetSplashScreen())
            << static_cast<int>(c.edition);
        EXPECT_TRUE(manager->splashScreen->activeSelf());
    }
}

TEST_F(StartSceneTest, GateAnswerBeforeTheLoadLetsTheSceneActivateAsSoonAsItIsLoaded) {
    manager->StartMainScene();
    NetworkUp();
    // The early gate answer must be remembered until there is a load to release. Leaving the loop
    // within 40 frames, without a second StartMainScene, proves it.
    for (int i = 0; i < 40 && !InMain(); ++i) Step();
    EXPECT_TRUE(InMain());
    EXPECT_FALSE(manager->uiCamera->activeSelf());
}

TEST_F(StartSceneTest, BackKeyQuitsOnlyWhileTheSceneCannotLoadOrANoticeIsShown) {
    // The flags only ever go from false to true, so the cases run in that order on one manager.
    engine::Input::PressKey(engine::KeyCode::Escape);
    // The key press is seen by the manager's update, so each press needs a frame before the count
    // is checked.
    Step();
    EXPECT_EQ(quits, 1) << "loading, no gate answer yet";
    manager->StartMainScene();
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(quits, 1) << "the gate accepted the client";
    // A notice outweighs the accepted gate: the press ignored a moment ago now quits, taking the
    // count from 1 to 2.
    manager->ShowMaintenanceScreen();
    EXPECT_TRUE(manager->maintenanceScreen->activeSelf());
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(quits, 2) << "a notice is shown";
}

TEST_F(StartSceneTest, UpdatePopupOpensTheStorePageAndAccountOverlayShowsTheLoginError) {
    manager->GoUpdateAppNativePopup();
    ASSERT_TRUE(NativePopup::Top());
    EXPECT_EQ(NativePopup::Top()->title, ScriptLocalization::UpdateAvailableTitle());
    EXPECT_EQ(NativePopup::Top()->button, ScriptLocalization::UpdateAvailableOk());
    // The store page opens from the button's callback, not when the popup is shown.
    NativePopup::PressButton();
    ASSERT_EQ(engine::sdk::UrlLauncher::Opened().size(), 1u);
    EXPECT_EQ(engine::sdk::UrlLauncher::Opened()[0], manager->updateUrl);

    // Code 1004, a signed-out user, brings up the overlay with no error text. Code 1003, an
    // unknown user, shows the same overlay with the invalid credentials message.
    manager->ShowAccountOverlay(1004);
    EXPECT_TRUE(manager->AccountOverlay->activeSelf());
    ASSERT_NE(UIHooks::SignInOverlay(), nullptr);
    EXPECT_EQ(&UIHooks::SignInOverlay()->gameObject(), manager->AccountOverlay);
    EXPECT_FALSE(manager->accountSignInError->gameObject().activeSelf());
    manager->ShowAccountOverlay(1003);
    EXPECT_TRUE(manager->accountSignInError->gameObject().activeSelf());
    EXPECT_EQ(manager->accountSignInError->text(), ScriptLocalization::InvalidLoginCredentials());
}

TEST_F(StartSceneTest, BanWithoutAnEndIsIndefiniteAndOneNinetySecondsAheadCountsDownToALogin) {
    UIUserBanned& banned = *manager->userBanned;
    struct Case {
        std::string msg;
        bool countsDown;
    };
    // The end is missing, not a date, not a string, or the message is not even an object. Each
    // must give the indefinite text without starting a countdown.
    const std::vector<Case> indefinite = {
        {R"({"message":"cheating"})", false},
        {R"({"bannedUntil":"tomorrow","message":"cheating"})", false},
        {R"({"bannedUntil":12})", false},
        {R"([])", false},
    };
    for (const Case& c : indefinite) {
        auto msg = engine::Json::Parse(c.msg);
        ASSERT_TRUE(msg) << c.msg;
        manager->ShowUserBannedOverlay(msg.value);
        EXPECT_TRUE(banned.gameObject().activeInHierarchy()) << c.msg;
        EXPECT_EQ(banned.timmerLabel->text(), "indefinitely") << c.msg;
        EXPECT_FALSE(banned.IsCountingDown()) << c.msg;
    }
    // Two minutes pass without a login: an indefinite ban does not run out by itself.
    RunFor(120);
    EXPECT_EQ(logins, 0);

    // Cut to whole seconds because the text is written with a fixed .000, which puts the end
    // between 89 and 90 seconds ahead. After 60 s the ban still stands, and 31 s more carry it
    // past the end.
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow());
    const std::string until = fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", now + std::chrono::seconds(90));
    auto msg = engine::Json::Parse(R"({"bannedUntil":")" + until + R"(","message":"bots"})");
    ASSERT_TRUE(msg);
    manager->ShowUserBannedOverlay(msg.value);
    EXPECT_EQ(banned.reasonLabel->text(), "bots");
    EXPECT_TRUE(banned.IsCountingDown());
    Step();
    EXPECT_NE(banned.timmerLabel->text(), "indefinitely");
    RunFor(60);
    EXPECT_TRUE(banned.gameObject().activeSelf());
    EXPECT_EQ(logins, 0);
    RunFor(31);
    EXPECT_FALSE(banned.gameObject().activeSelf());
    EXPECT_FALSE(banned.IsCountingDown());
    EXPECT_EQ(logins, 1);
    // Ten more seconds would show a countdown that went on ticking and logged in again.
    RunFor(10);
    EXPECT_EQ(logins, 1);

    banned.SendBannedSupportMail();
    ASSERT_EQ(engine::sdk::UrlLauncher::Opened().size(), 1u);
    const std::string link = engine::sdk::UrlLauncher::Opened()[0];
    // Searching only at position 0 makes this a test for the prefix, which leaves the rest of the
    // mail body free.
    EXPECT_EQ(link.rfind("mailto:" + banned.supportAddress + "?subject=Account%20banned&body="
                         "Account%20banned%20for%3A%20bots%0A%0A",
                         0),
              0u)
        << link;
    // In a mailto link a plus sign is literal and does not mean a space, so spaces have to be
    // written as %20 and a real plus as %2B.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(UIUserBanned::EscapeForMail("a+b c"), "a%2Bb%20c");
}

TEST_F(StartSceneTest, ABanCountdownLogsInOnlyOnceFewerThanOneSecondRemains) {
    UIUserBanned& banned = *manager->userBanned;
    // Whole seconds on the device clock; the countdown ticks 0.001 s after it starts (in the
    // next frame) and every second after that, so its 90th tick finds 0.97 s left.
    clock.SetUtcNow(std::chrono::floor<std::chrono::seconds>(clock.UtcNow()));
    for (const int offset : {0, 30}) {
        SCOPED_TRACE(offset);
        logins = 0;
        UtilsHooks::SetTimeOffset(std::chrono::seconds(offset));  // the server's clock is ahead
        // The end moves with the server's clock, so about 90 s remain in both passes. With an
        // offset of 30 the end is 120 s ahead on the device clock, of which the server's clock has
        // already used 30; a countdown that ignored the offset would still show half a minute
        // here.
        const auto end = std::chrono::floor<std::chrono::seconds>(clock.UtcNow()) +
                         std::chrono::seconds(90 + offset);
        auto msg = engine::Json::Parse(R"({"bannedUntil":")" +
                                       fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", end) + R"("})");
        ASSERT_TRUE(msg);
        manager->ShowUserBannedOverlay(msg.value);
        RunFor(88.5);
        EXPECT_EQ(banned.timmerLabel->text(), "00:01");  // 1.97 s left at the last tick
        EXPECT_TRUE(banned.gameObject().activeSelf());
        EXPECT_EQ(logins, 0);
        // One more tick falls in this second and finds less than a second left. That is what
        // closes the overlay and logs in, before the end itself is reached.
        RunFor(1.0);
        EXPECT_FALSE(banned.gameObject().activeSelf());
        EXPECT_EQ(logins, 1);
    }
    // The offset is static and the fixture does not reset it, so it is put back here for the tests
    // that follow.
    UtilsHooks::SetTimeOffset(TimeSpan::zero());
}

}  // namespace
}  // namespace zolt

namespace zolt {
namespace {

TEST_F(StartSceneTest, TheWholeStartSceneGoesWithItsStepsInAnyOrder) {
    // Verifying first means that loading is under way when the scene is destroyed, so there are
    // running steps to take down.
    NetworkUp();
    engine::GameObject* root = manager->gameObject().parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Start Scene");
    // The verifier is made before the managers that listen to it, so it goes first.
    engine::Object::DestroyImmediate(root);
    // A step that outlived its objects would run in this frame and touch the destroyed verifier.
    // From here on the fixture's manager and verifier pointers dangle, which is harmless only
    // because its destructor uses neither.
    Step();
    EXPECT_EQ(NetworkConnectionManager::Instance(), nullptr);
}

}  // namespace
}  // namespace zolt
