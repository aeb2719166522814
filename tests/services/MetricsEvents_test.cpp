// The analytics event names and parameter keys, byte for byte, and the names built from a value.
#include "services/MetricsEvents.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace zolt {
namespace {

namespace E = MetricsEvents;

// Pins the text of the analytics names: one test compares the MetricsEvents constants with string
// literals, the other checks the functions that append a value to a prefix. The literals are
// written out here and not taken from the header, so a renamed or retyped constant fails the test
// instead of changing what is sent. Nothing is logged or queued, and the tests share no state and
// need no order.
TEST(MetricsEventsTest, NamesAndKeysAreTheOnesTheDashboardsKnow) {
    // Holds the constant beside its expected text. The views point at storage that outlives the
    // loop. Case and spaces count: the event names are upper case with underscores, while keys
    // such as "Player Side" and "Promo pack" are not.
    const std::pair<std::string_view, std::string_view> table[] = {
        {E::kStartLoadSplashScreen, "START_LOAD_SPLASH_SCREEN"},
        {E::kStartLoadMainScene, "START_LOAD_MAIN_SCENE"},
        {E::kEndLoadSplashScreen, "END_LOAD_SPLASH_SCREEN"},
        {E::kEndLoadMainScene, "END_LOAD_MAIN_SCENE"},
        {E::kEscapeApplicationQuit, "ESCAPE_APPLICATION_QUIT"},
        {E::kShowUpdateAppPopup, "SHOW_UPDATE_APP_POPUP"},
        {E::kShowMaintenanceScreen, "SHOW_MAINTENANCE_SCREEN"},
        {E::kShowAccountBanned, "SHOW_ACCOUNT_BANNED"},
        {E::kShowAccountOverlay, "SHOW_ACCOUNT_OVERLAY"},
        {E::kStartQueryGate, "START_QUERY_GATE"},
        {E::kEndQueryGate, "END_QUERY_GATE"},
        {E::kGateConnectErrorRetryPrefix, "GATE_CONNECT_ERROR_RETRY_"},
        {E::kStartConnectPomeloClientPrefix, "START_CONNECT_POMELO_CLIENT_"},
        {E::kEndConnectPomeloClientPrefix, "END_CONNECT_POMELO_CLIENT_"},
        {E::kStartConnectorEntry, "START_CONNECTOR_ENTRY"},
        {E::kEndConnectorEntry, "END_CONNECTOR_ENTRY"},
        {E::kNoHeartbeatState, "NO_HEARTBEAT_STATE"},
        {E::kTryToReconnect, "TRY_TO_RECONNECT"},
        {E::kShowServerKickedPopup, "SHOW_SERVER_KICKED_POPUP"},
        {E::kOnApplicationQuit, "ON_APPLICATION_QUIT"},
        {E::kStartOnApplicationPause, "START_ON_APPLICATION_PAUSE"},
        {E::kEndOnApplicationPause, "END_ON_APPLICATION_PAUSE"},
        {E::kStartShowCityView, "START_SHOW_CITY_VIEW"},
        {E::kEndShowCityView, "END_SHOW_CITY_VIEW"},
        {E::kStartSelectUserSide, "START_SELECT_USER_SIDE"},
        {E::kSelectUserSide, "SELECT_USER_SIDE"},
        {E::kPlayerSide, "Player Side"},
        {E::kErrorLoadingAssetBundle, "ERROR_LOADING_ASSET_BUNDLE"},
        {E::kProduct, "Product"},
        {E::kUrl, "URL"},
        {E::kShowPromoPack, "SHOW_PROMO_PACK"},
        {E::kPromoPack, "Promo pack"},
        {E::kStartShowOnboarding, "START_SHOW_ONBOARDING"},
        {E::kEndShowOnboarding, "END_SHOW_ONBOARDING"},
        {E::kOnboardingCompleted, "ONBOARDING_COMPLETED"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the wrong names.
    for (const auto& [name, expected] : table) EXPECT_EQ(name, expected);
}

TEST(MetricsEventsTest, BuiltNamesCarryTheCountOrTheHostInUpperCase) {
    // Zero is written out like any other count, giving the suffix "0" and not a bare prefix.
    EXPECT_EQ(E::GateConnectErrorRetry(0), "GATE_CONNECT_ERROR_RETRY_0");
    EXPECT_EQ(E::GateConnectErrorRetry(20), "GATE_CONNECT_ERROR_RETRY_20");
    // Only letters change: the dots and the hyphen of the host stay as they are.
    EXPECT_EQ(E::StartConnectPomeloClient("gate.zolt-games.example"),
              "START_CONNECT_POMELO_CLIENT_GATE.ZOLT-GAMES.EXAMPLE");
    EXPECT_EQ(E::EndConnectPomeloClient("127.0.0.1"), "END_CONNECT_POMELO_CLIENT_127.0.0.1");
    // Upper-casing follows no culture: "i" never becomes a dotted capital.
    EXPECT_EQ(E::EndConnectPomeloClient("connector-iii"),
              "END_CONNECT_POMELO_CLIENT_CONNECTOR-III");
}

}  // namespace
}  // namespace zolt
