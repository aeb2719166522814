// The analytics events that the client logs through `MetricsManager::LogEvent`: their names and
// parameter keys, byte for byte as the analytics dashboards know them, and the few names that
// are built from a value (a retry count, a host). Constants only; safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace zolt::MetricsEvents {

// Start scene and game loading.
inline constexpr std::string_view kStartLoadSplashScreen = "START_LOAD_SPLASH_SCREEN";
inline constexpr std::string_view kStartLoadMainScene = "START_LOAD_MAIN_SCENE";
inline constexpr std::string_view kEndLoadSplashScreen = "END_LOAD_SPLASH_SCREEN";
inline constexpr std::string_view kEndLoadMainScene = "END_LOAD_MAIN_SCENE";
inline constexpr std::string_view kEscapeApplicationQuit = "ESCAPE_APPLICATION_QUIT";
inline constexpr std::string_view kShowUpdateAppPopup = "SHOW_UPDATE_APP_POPUP";
inline constexpr std::string_view kShowMaintenanceScreen = "SHOW_MAINTENANCE_SCREEN";
inline constexpr std::string_view kShowAccountBanned = "SHOW_ACCOUNT_BANNED";
inline constexpr std::string_view kShowAccountOverlay = "SHOW_ACCOUNT_OVERLAY";

// Server session.
inline constexpr std::string_view kStartQueryGate = "START_QUERY_GATE";
inline constexpr std::string_view kEndQueryGate = "END_QUERY_GATE";
inline constexpr std::string_view kGateConnectErrorRetryPrefix = "GATE_CONNECT_ERROR_RETRY_";
inline constexpr std::string_view kStartConnectPomeloClientPrefix = "START_CONNECT_POMELO_CLIENT_";
inline constexpr std::string_view kEndConnectPomeloClientPrefix = "END_CONNECT_POMELO_CLIENT_";
inline constexpr std::string_view kStartConnectorEntry = "START_CONNECTOR_ENTRY";
inline constexpr std::string_view kEndConnectorEntry = "END_CONNECTOR_ENTRY";
inline constexpr std::string_view kOnApplicationQuit = "ON_APPLICATION_QUIT";

// Connectivity watchdog.
inline constexpr std::string_view kNoHeartbeatState = "NO_HEARTBEAT_STATE";
inline constexpr std::string_view kTryToReconnect = "TRY_TO_RECONNECT";
inline constexpr std::string_view kShowServerKickedPopup = "SHOW_SERVER_KICKED_POPUP";

// Hub.
inline constexpr std::string_view kStartOnApplicationPause = "START_ON_APPLICATION_PAUSE";
inline constexpr std::string_view kEndOnApplicationPause = "END_ON_APPLICATION_PAUSE";
inline constexpr std::string_view kStartShowCityView = "START_SHOW_CITY_VIEW";
inline constexpr std::string_view kEndShowCityView = "END_SHOW_CITY_VIEW";
inline constexpr std::string_view kStartSelectUserSide = "START_SELECT_USER_SIDE";

// Side selection: the side's enumerator name under kPlayerSide.
inline constexpr std::string_view kSelectUserSide = "SELECT_USER_SIDE";
inline constexpr std::string_view kPlayerSide = "Player Side";

// Asset bundles: the bundle's name and its download address.
inline constexpr std::string_view kErrorLoadingAssetBundle = "ERROR_LOADING_ASSET_BUNDLE";
inline constexpr std::string_view kProduct = "Product";
inline constexpr std::string_view kUrl = "URL";

// Store: the pack's name.
inline constexpr std::string_view kShowPromoPack = "SHOW_PROMO_PACK";
inline constexpr std::string_view kPromoPack = "Promo pack";

// Onboarding.
inline constexpr std::string_view kStartShowOnboarding = "START_SHOW_ONBOARDING";
inline constexpr std::string_view kEndShowOnboarding = "END_SHOW_ONBOARDING";
inline constexpr std::string_view kOnboardingCompleted = "ONBOARDING_COMPLETED";

// "GATE_CONNECT_ERROR_RETRY_" and the count of failed attempts in a row, in decimal.
std::string GateConnectErrorRetry(int retries);
// "START_CONNECT_POMELO_CLIENT_" / "END_CONNECT_POMELO_CLIENT_" and the host in upper case
// (ASCII letters upper-cased; every other byte kept).
std::string StartConnectPomeloClient(std::string_view host);
std::string EndConnectPomeloClient(std::string_view host);

}  // namespace zolt::MetricsEvents
