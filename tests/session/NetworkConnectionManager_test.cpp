/*
 * Runs the connection watchdog with no socket: the session link, the init hook and the
 * reachability probe are lambdas that read or count fields of the fixture. A test brings the
 * manager to a state by answering the stored probe, then changes the silence or the kick flag,
 * moves the frames with Step or RunFor, and reads state, popups, overlay and counters. The link,
 * the hooks and the popups are static, so the fixture installs them in its constructor and clears
 * them in its destructor. The last test reuses this setup for the kick panel, whose button depends
 * on the same verified network.
 */
#include "session/NetworkConnectionManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/NativePopup.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zolt {
namespace {

using engine::ReachabilityStatus;
using engine::ReachabilityVerifier;
using engine::sdk::NativePopup;

class NetworkConnectionManagerTest : public test::EngineTest {
protected:
    // Components are added to inactive objects so that their probe, verifier and overlay are in
    // place before they start. The manager is switched on before the verifier, so it is already
    // there for the verifier's first status.
    NetworkConnectionManagerTest() {
        NativePopup::Reset();
        UIHooks::Reset();
        UIHooks::SetInitGame([this] { ++hubInits; });
        SessionLink link;
        // Reads the field at each call, so a test changes the silence just by assigning silenceMs;
        // nullopt stands for having no client.
        link.millisecondsSinceHeartbeat = [this]() -> std::optional<std::int64_t> {
            return silenceMs;
        };
        link.initGame = [this] { ++logins; };
        link.startGameLoading = [this] { ++loadings; };
        link.hubExists = [this] { return hub; };
        NetworkConnectionManager::SetSessionLink(std::move(link));

        auto& verifierObject = MakeObject("Reachability");
        verifierObject.SetActive(false);
        verifier = verifierObject.AddComponent<ReachabilityVerifier>();
        // The stub keeps the answer function instead of calling it. The network therefore stays
        // unverified until a test calls Answer.
        verifier->SetProbe([this](const std::string&, int, ReachabilityVerifier::Answer answer) {
            probes.push_back(std::move(answer));
        });

        auto& managerObject = MakeObject("NetworkConnectionManager");
        managerObject.SetActive(false);
        overlay = &MakeObject("warningOverlay", &managerObject);
        manager = managerObject.AddComponent<NetworkConnectionManager>();
        manager->internetReachabilityVerifier = verifier;
        manager->warningOverlay = overlay;
        managerObject.SetActive(true);
        verifierObject.SetActive(true);
        Step();
    }
    // The static link and hook hold lambdas that captured this. They are cleared here, before the
    // members they refer to are destroyed.
    ~NetworkConnectionManagerTest() override {
        NetworkConnectionManager::SetSessionLink({});
        UIHooks::Reset();
        NativePopup::Reset();
    }

    // Answers the newest probe only, and needs one to have been asked, since back() on an empty
    // vector is undefined. The Step gives the manager a frame to act on the new status.
    void Answer(ReachabilityStatus status) {
        probes.back()(status);
        Step();
    }
    // The game scene running with a live session and the watchdog started.
    void InGame() {
        // Must be set before the answer: on a verified network without a hub the manager takes the
        // start scene's road and counts a loading and a login.
        hub = true;
        Answer(ReachabilityStatus::NetVerified);  // Init with the hub: a reconnect tick
        manager->StartHeartbeatCheck();
        ASSERT_EQ(manager->CurrentState(), GameStates::Connected);
        // Reaching Init with the hub already made one reconnect tick. Log and counter start again
        // here so that the tests count from zero.
        log.Clear();
        hubInits = 0;
    }

    engine::LogCapture log;
    ReachabilityVerifier* verifier = nullptr;
    NetworkConnectionManager* manager = nullptr;
    engine::GameObject* overlay = nullptr;
    std::vector<ReachabilityVerifier::Answer> probes;
    std::optional<std::int64_t> silenceMs = 0;
    bool hub = false;
    int logins = 0, loadings = 0, hubInits = 0;
};

// With no hub, being offline gives a popup and neither loading nor login. The button press leads
// to a second probe answer, and the verified network then loads and logs in exactly once, through
// the link and not through the hub's hook.
TEST_F(NetworkConnectionManagerTest, StartSceneWaitsForTheNetworkThenLoadsAndLogsInOnce) {
    EXPECT_EQ(manager->CurrentState(), GameStates::WaitingForNetwork);
    Answer(ReachabilityStatus::Offline);
    EXPECT_EQ(manager->CurrentState(), GameStates::NoInternet);
    ASSERT_TRUE(NativePopup::Top());
    EXPECT_EQ(NativePopup::Top()->title, ScriptLocalization::NoInternetConnectionTitle());
    EXPECT_EQ(NativePopup::Top()->button, ScriptLocalization::TryAgain());
    EXPECT_FALSE(overlay->activeSelf()) << "the start scene shows the popup, not the overlay";
    EXPECT_EQ(logins + loadings, 0);

    ASSERT_TRUE(NativePopup::PressButton());  // listens again and verifies anew
    EXPECT_EQ(manager->CurrentState(), GameStates::WaitingForNetwork);
    Answer(ReachabilityStatus::NetVerified);
    EXPECT_EQ(manager->CurrentState(), GameStates::Init);
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(hubInits, 0);
}

// Each row starts the check anew, and the verdict is expected as soon as the call returns, with no
// frame in between. The limit is inclusive: 14,999 ms is still Connected, 15,000 ms is
// NoHeartbeat. The last row shows the way back, with the overlay hidden again.
TEST_F(NetworkConnectionManagerTest, WatchdogComparesTheSilenceWithTheTimeoutEveryTwoSeconds) {
    InGame();
    struct Case {
        std::optional<std::int64_t> silenceMs;
        GameStates expected;
    };
    const std::vector<Case> cases = {
        {14'000, GameStates::Connected},
        {14'999, GameStates::Connected},
        {15'000, GameStates::NoHeartbeat},
        {std::nullopt, GameStates::NoHeartbeat},  // no client
        {0, GameStates::Connected},
    };
    for (const Case& c : cases) {
        silenceMs = c.silenceMs;
        manager->StartHeartbeatCheck();
        EXPECT_EQ(manager->CurrentState(), c.expected) << c.silenceMs.value_or(-1);
        EXPECT_EQ(overlay->activeSelf(), c.expected == GameStates::NoHeartbeat);
    }
}

TEST_F(NetworkConnectionManagerTest, SilenceEntersNoHeartbeatOnceAndReconnectsEveryTwentySeconds) {
    InGame();
    silenceMs = 15'000;
    RunFor(2.05);  // the next 2-s tick
    EXPECT_EQ(manager->CurrentState(), GameStates::NoHeartbeat);
    EXPECT_TRUE(manager->IsConnectionProblemOverlayVisible());
    EXPECT_TRUE(UIHooks::IsConnectionProblemOverlayVisible());
    EXPECT_EQ(log.Count("Network state: NoHeartbeat"), 1u);
    EXPECT_EQ(hubInits, 1);
    EXPECT_FALSE(manager->IsHeartbeatCheckRunning()) << "the reconnect stops the watchdog";

    manager->TryToReconnect();  // a loop runs already: nothing changes
    EXPECT_EQ(hubInits, 1);
    // The first reconnect came with the tick at about 2 s. After 19.9 s more the next one is not
    // yet due; 0.2 s later a little over 20 s have passed and the count goes to 2.
    RunFor(19.9);
    EXPECT_EQ(hubInits, 1);
    RunFor(0.2);
    EXPECT_EQ(hubInits, 2);
    RunFor(20);
    EXPECT_EQ(hubInits, 3);
    EXPECT_EQ(log.Count("TRY_TO_RECONNECT"), 3u);

    // The hub logs in again and starts the watchdog, which finds the heartbeat: the loop ends.
    silenceMs = 100;
    // The check judges the silence within this call, so silenceMs has to be low before it; a value
    // still at 15,000 would leave the loop running.
    manager->StartHeartbeatCheck();
    EXPECT_EQ(manager->CurrentState(), GameStates::Connected);
    EXPECT_FALSE(manager->IsReconnecting());
    EXPECT_FALSE(overlay->activeSelf());
    // A loop still alive would reconnect about three more times in 60 s.
    RunFor(60);
    EXPECT_EQ(hubInits, 3);
    EXPECT_EQ(log.Count("Network state: NoHeartbeat"), 1u);
}

TEST_F(NetworkConnectionManagerTest, KickShowsItsPopupOnceAndReconnectsOnlyFromItsButton) {
    InGame();
    // Only sets a flag. The popup comes with the next frame, which also clears the flag, so one
    // kick cannot show a second popup.
    manager->SetHasBeenServerKicked(true);  // from the socket thread, in the real client
    Step();
    ASSERT_EQ(NativePopup::Count(), 1u);
    EXPECT_EQ(NativePopup::Top()->title, ScriptLocalization::LostConnection());
    EXPECT_EQ(NativePopup::Top()->message, ScriptLocalization::ReconnectPopupMessage());
    EXPECT_EQ(NativePopup::Top()->button, ScriptLocalization::Reconnect());
    EXPECT_FALSE(manager->HasBeenServerKicked());
    EXPECT_FALSE(manager->IsHeartbeatCheckRunning());
    RunFor(60);
    EXPECT_EQ(NativePopup::History().size(), 1u);
    EXPECT_EQ(hubInits, 0);
    EXPECT_FALSE(manager->IsReconnecting());

    ASSERT_TRUE(NativePopup::PressButton());
    EXPECT_EQ(hubInits, 1);
    EXPECT_TRUE(manager->IsReconnecting());
}

// The same loss that gives a popup in the start scene gives the overlay here, because the hub
// exists. Error counts as no internet just as Offline does, and the watchdog stops meanwhile.
TEST_F(NetworkConnectionManagerTest, NetworkLossInTheGameShowsTheOverlayAndItsReturnReconnects) {
    InGame();
    verifier->ForceReverification();
    Step();
    EXPECT_EQ(manager->CurrentState(), GameStates::WaitingForNetwork);
    Answer(ReachabilityStatus::Error);
    EXPECT_EQ(manager->CurrentState(), GameStates::NoInternet);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(NativePopup::Count(), 0u);
    EXPECT_FALSE(manager->IsHeartbeatCheckRunning());
    manager->TryToReconnect();  // without internet: nothing
    EXPECT_EQ(hubInits, 0);

    verifier->ForceReverification();
    Answer(ReachabilityStatus::NetVerified);
    EXPECT_EQ(manager->CurrentState(), GameStates::Init);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(hubInits, 1);
    EXPECT_EQ(logins, 0) << "the hub logs in, not the start scene's first login";
}

}  // namespace
}  // namespace zolt

#include "session/UIKickedFromServer.h"

namespace zolt {
namespace {

// The hub flags capture locals of this test by reference, so the last line has to clear them
// before the locals go.
TEST_F(NetworkConnectionManagerTest, KickPanelWaitsForTheInitialisationThenClosesOrShowsItself) {
    bool initialising = true, gameInit = false;
    int cleared = 0;
    UIKickedFromServer::SetHubFlags({[&] { return initialising; }, [&] { return gameInit; },
                                     [&] { ++cleared; }});
    auto& object = MakeObject("KickedFromServer");
    auto& inner = MakeObject("actualPanel", &object);
    auto* panel = object.AddComponent<UIKickedFromServer>();
    panel->actualPanel = &inner;
    object.SetActive(false);
    // Switching the object off calls the clearing function, so the setup above may have counted
    // already.
    cleared = 0;

    panel->ShowKickPanel(true);
    EXPECT_TRUE(inner.activeSelf());
    object.SetActive(false);
    EXPECT_EQ(cleared, 1);

    panel->ShowKickPanel(false);
    // Checks run once a second starting at 0 s: those at 0 to 9 s make ten, and the one at 10 s is
    // past the limit.
    RunFor(9.5);   // ten checks while initialising: the inner panel stays hidden
    EXPECT_EQ(panel->timerTimeOut, 10);
    EXPECT_FALSE(inner.activeSelf());
    RunFor(1);  // past the limit, not yet initialised: shown
    EXPECT_TRUE(inner.activeSelf());
    gameInit = true;
    RunFor(1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(panel->IsChecking());

    panel->ShowKickPanel(true);
    panel->TryAgain();  // the network is not verified here: only a toast
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(hubInits, 0);
    // Answers the probe the fixture left open at its start, which is why the first TryAgain found
    // the network unverified.
    probes.back()(ReachabilityStatus::NetVerified);
    Step();
    hubInits = 0;
    panel->TryAgain();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(hubInits, 1);
    UIKickedFromServer::SetHubFlags({});
}

}  // namespace
}  // namespace zolt
