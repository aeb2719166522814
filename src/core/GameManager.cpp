#include "core/GameManager.h"
#include "data/ActionExtensions.h"

#include "account/AccountManager.h"
#include "account/LoginParams.h"
#include "city/Research.h"
#include "core/Game.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "core/ServerConfiguration.h"
#include "core/User.h"
#include "data/NTPTime.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "services/SoundManager.h"
#include "services/UIOnboarding.h"
#include "services/VideoAdHandler.h"
#include "session/NetworkConnectionManager.h"
#include "session/PomeloManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"

#include <chrono>
#include <utility>

namespace zolt {

using engine::Json;
using engine::JsonPtr;
using engine::Log;
using engine::Preferences;

namespace {

// The blocker of a re-login: from the reset before it to its login data (or the account or banned
// screen that ends it). Requests of the old connection that end meanwhile (with code 0) do not
// lift it: the model is empty until the login data are in. Main thread only.
bool s_loginBlocksUI = false;

// A weak handle: a hub freed without its destroy step (a test's teardown) reads as none.
engine::Ref<GameManager> s_instance;

void LogEvent(std::string_view name) {
    MetricsManager::LogEvent(std::string(name));
}


}  // namespace

zolt::TaskQueue& GameManager::TaskQueue() {
    // Never freed: socket and pool threads may still offer tasks while the process exits.
    static zolt::TaskQueue* const queue = new zolt::TaskQueue("GameManager");
    return *queue;
}

void GameManager::ScheduleTask(Task newTask) {
    TaskQueue().Schedule(std::move(newTask));
}

GameManager* GameManager::Instance() {
    return s_instance.get();
}

// ===== Engine steps

void GameManager::Awake() {
    CheckIfRTL(false);
    if (s_instance) return;  // a later hub neither replaces the first nor is destroyed
    s_instance = this;
    m_GameInstance = &Game::Instance();
    ModelHooks::Hub = []() -> engine::Component* { return GameManager::Instance(); };
    ModelHooks::CityBuildingOnTile = [](std::int32_t tile) -> std::shared_ptr<Building> {
        if (tile < 0 || static_cast<std::size_t>(tile) >= kCityTiles) return nullptr;
        return buildingTiles[static_cast<std::size_t>(tile)];
    };
    // The configuration's maximum research levels go into the research records.
    auto& configuration = ServerConfiguration::GetHooks();
    if (!configuration.SetResearchMaxLevel)
        configuration.SetResearchMaxLevel = [](std::int32_t type, std::int32_t maxLevel) {
            Research::SetMaxLevelOf(Game::Instance(), type, maxLevel);
        };
}

void GameManager::Start() {
    if (s_instance.get() != this) {
        Log::Warning("GameManager: a second hub stays idle; the first one runs the game");
        return;
    }
    LogEvent(MetricsEvents::kStartShowCityView);
    StartGameRoutine();
    ResetData();
    BlockUI();
    CreateSubscribers();
    VideoAdHandler::Init();
    ActivateGooglePlayPlatform();
}

void GameManager::OnDestroy() {
    // The hub lives to the end of the run; only a torn-down scene (tests, the quit) clears it.
    subscriptions_.clear();
    ntpQuery_.reset();
    if (s_instance.get() != this) return;
    s_instance = nullptr;
    s_loginBlocksUI = false;
    ModelHooks::Hub = nullptr;
}

void GameManager::Update() {
    TaskQueue().RunOne();
    PushesFrameStep();
}

void GameManager::OnApplicationQuit() {
    isShuttingDown = true;
}

void GameManager::OnApplicationPause(bool paused) {
    Log::Info("--------------->>>>> application PAUSE BEFORE");
    if (ignoreFirstPause) {
        ignoreFirstPause = false;
        return;
    }
    const bool leaveSession = HubHooks::KeepsSessionOverPause && HubHooks::KeepsSessionOverPause();
    if (paused) {
        if (!leaveSession) {
            BlockUI();
            if (auto* session = PomeloManager::TryInstance()) session->Disconnect();
            ActionExtensions::Fire(HubHooks::UnwindToBaseWindow);
        }
        ActionExtensions::Fire(HubHooks::HideOnboardingAndGuides);
        LogEvent(MetricsEvents::kStartOnApplicationPause);
    } else {
        if (!leaveSession) {
            ActionExtensions::Fire(HubHooks::HideOnboardingAndGuides);
            ReInitGame(std::nullopt);
        }
        LogEvent(MetricsEvents::kEndOnApplicationPause);
    }
}

// ===== Start-up

void GameManager::StartGameRoutine() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayInGameMusic();
    // The server-corrected clock: asked on a thread of its own, never on the frame. The init
    // data waits for the answer (at most the query's time-out) so its timers read the right now.
    ntpQuery_ = std::make_shared<NTPQuery>(
        [](TimeSpan offset) { Game::Instance().SetTimeOffset(offset); });
}

void GameManager::CreateSubscribers() {
    auto* session = PomeloManager::TryInstance();
    if (!session) {
        Log::Warning("GameManager: no session manager; the hub waits for no login");
        return;
    }
    using engine::Scheduler;
    subscriptions_.push_back(session->UserData.Subscribe(Scheduler::MainThread, [](const JsonPtr& v) {
        if (!v || !s_instance) return;
        Log::Info("GameManager: user data received");
        s_instance->OnUserData(*v);
    }));
    subscriptions_.push_back(session->InitData.Subscribe(Scheduler::MainThread, [](const JsonPtr& v) {
        if (!v || !s_instance) return;
        Log::Info("GameManager: init data received");
        s_instance->OnInitData(v);
    }));
    subscriptions_.push_back(session->ConfigData.Subscribe(Scheduler::MainThread, [](const JsonPtr& v) {
        if (!v) return;
        Log::Info("GameManager: configuration received");
        LoadDataFromConfig(v);
    }));
    subscriptions_.push_back(
        session->PostInitData.Subscribe(Scheduler::MainThread, [](const JsonPtr& v) {
            if (!v || !s_instance) return;
            Log::Info("GameManager: post-init data received");
            // Behind an init data that waits, in its order of arrival.
            RequestManager::Instance().InArrivalOrder([v] {
                if (s_instance) s_instance->LoadPostInitData(*v);
            });
        }));
}

void GameManager::OnUserData(const Json& data) {
    const int code = GetField<std::int32_t>(data, "code");
    const Json* msg = data.Find("msg");
    using Code = RequestManager::ResponseCode;
    if (code == static_cast<int>(Code::UserNotFound) ||
        code == static_cast<int>(Code::UserIsSignedOut)) {
        s_loginBlocksUI = false;  // the road ends on the account screen
        if (auto* start = StartSceneManager::TryInstance()) start->ShowAccountOverlay(code);
        return;
    }
    if (code == static_cast<int>(Code::UserBanned)) {
        static const Json kNoMessage;
        s_loginBlocksUI = false;  // the banned screen lifts the blocker
        if (auto* start = StartSceneManager::TryInstance())
            start->ShowUserBannedOverlay(msg ? *msg : kNoMessage);
        return;
    }
    CleanView();
    DefineGameEventDelegates();
    if (auto* session = PomeloManager::TryInstance()) session->GetGameData();
    if (const Json* user = msg ? msg->Find("user") : nullptr) {
        auto record = std::make_shared<User>(*user);
        Game::Instance().User = record;
        InitUser.Raise(*record);
        // The top bar's portrait is this account's from the login on: no user push comes with it.
        if (uiComponents && uiComponents->userAvatar)
            uiComponents->userAvatar->SetSpriteName(record->ComputeAvatarSpriteName());
    }
    if (const auto& user = Game::Instance().User)
        ActionExtensions::Fire(HubHooks::ShowFreeGoldButton, user->NeverBeenInAlliance());
}

void GameManager::OnInitData(JsonPtr data) {
    RequestManager& requests = RequestManager::Instance();
    // Behind an init data that waits for the clock, a newer one waits in line too.
    if (requests.IsHolding()) {
        requests.InArrivalOrder([data = std::move(data)] {
            if (GameManager* hub = Instance()) hub->OnInitData(data);
        });
        return;
    }
    // The init data's timers count from the server-corrected now: wait for the clock query.
    // The wait is bounded: a name lookup that hangs (which the query's time-out does not cover)
    // must not hold the login. What the server sends meanwhile waits too, so that the older init
    // data never lands on top of a newer push.
    if (ntpQuery_ && !ntpQuery_->Done()) {
        const auto deadline = std::chrono::steady_clock::now() + NTPTime::Settings().timeout +
                              std::chrono::seconds(2);
        initDataHold_ = std::make_shared<bool>(true);
        requests.Hold(initDataHold_);
        initDataWait_ = StartRoutine([](GameManager* self, JsonPtr data,
                                        std::chrono::steady_clock::time_point deadline)
                                         -> engine::Routine {
            co_await engine::Until([self, deadline] {
                return !self->ntpQuery_ || self->ntpQuery_->Done() ||
                       std::chrono::steady_clock::now() >= deadline;
            });
            self->initDataWait_ = {};
            self->LoadInitData(*data);
            self->FinishedLoadingGameRoutine();
            RequestManager::Instance().Release();
            self->initDataHold_.reset();
        }(this, std::move(data), deadline));
        return;
    }
    LoadInitData(*data);
    FinishedLoadingGameRoutine();
}

// ===== Logins

void GameManager::LoadDataFromConfig(const JsonPtr& config) {
    ServerConfiguration::LoadDataFromConfig(config);
}

void GameManager::ResetData() {
    // An init data still waiting for the clock belongs to the login this one replaces, and so
    // does what the server sent after it.
    if (initDataWait_) StopRoutine(initDataWait_);
    initDataWait_ = {};
    if (initDataHold_) {
        initDataHold_.reset();
        RequestManager::Instance().DropHeld();
    }
    ActionExtensions::Fire(HubHooks::ClearCityTiles);
    Research::ResetAll(Game::Instance());
    TaskQueue().Clear();
    // The window work the previous login's pushes left for the frame step goes with its tasks.
    ClearPushWork();
    ActionExtensions::Fire(HubHooks::ClearTimerBarQueue);
    m_PlayerIncomingMarches.clear();
    Game& game = Game::Instance();
    game.ResetGameData();
    AccountManager::ResetData();
    ActionExtensions::Fire(HubHooks::ReevaluateIdleQueueRows);
    buildingTiles = {};
    isTrainingTroopsInProgress = false;
    isResearchInProgress = false;
    isDailyQuestInProgress = false;
    isAllianceQuestInProgress = false;
    isVipQuestInProgress = false;
    isHealingTroopsInProgress = false;
    onHelpRequest = false;
    activeTileId = -1;
    game.InAppPurchaseStoreItems.clear();
    game.Bookmarks.clear();
    game.StorePacks = Json::Array();
    ActionExtensions::Fire(HubHooks::RemoveMapMarches);
    BugUserForInput();
    ActionExtensions::Fire(HubHooks::HideResetButtons);
}

void GameManager::InitGame(std::optional<LoginParams> loginParams, bool /*blockUI*/) {
    ReInitGame(std::move(loginParams));
}

void GameManager::ReInitGame(std::optional<LoginParams> loginParams) {
    LogEvent(MetricsEvents::kStartShowCityView);
    if (auto* watchdog = NetworkConnectionManager::TryInstance())
        watchdog->StopCheckServerHeartbeat();
    ResetData();
    BlockUI();
    s_loginBlocksUI = true;
    ActionExtensions::Fire(HubHooks::UnwindToBaseWindow);
    // What the last account had running ends here: the next login's start decision decides.
    ActionExtensions::Fire(HubHooks::HideOnboardingAndGuides);
    if (auto* session = PomeloManager::TryInstance())
        session->InitGame(std::move(loginParams));
    else
        Log::Warning("GameManager: no session manager to log in with");
}

void GameManager::CleanView() {
    const bool cityView = !HubHooks::IsCityViewActive || HubHooks::IsCityViewActive();
    if (cityView)
        ActionExtensions::Fire(HubHooks::UnwindToBaseWindow);
    else
        ActionExtensions::Fire(HubHooks::SwitchToCityView);
    ActionExtensions::Fire(HubHooks::ClearWindowHistory);
    ActionExtensions::Fire(HubHooks::HideSignInOverlay);
}

void GameManager::FinishedLoadingGameRoutine() {
    ActionExtensions::Fire(HubHooks::RestartMapCellSubscription);
    if (auto* watchdog = NetworkConnectionManager::TryInstance()) watchdog->StartHeartbeatCheck();
    ActionExtensions::Fire(HubHooks::ResetCityScrollView);
    ActionExtensions::Fire(HubHooks::FillTroopTables);
    ActionExtensions::Fire(HubHooks::ShowTimerBarPanel);
    isOnboardingActive = false;
    ActionExtensions::Fire(HubHooks::SelectMainOnboarding);
    ActionExtensions::Fire(HubHooks::AfterLoginAccountLinks);
    s_loginBlocksUI = false;
    UnBlockUI();

    const auto& user = Game::Instance().User;
    const bool sideChosen = user && user->PlayerSide() != PlayerSide::None;
    if (sideChosen || Preferences::HasKey(kSideSelectionDisplayedKey)) {
        if (UIOnboarding::IsOnboardCompleted() || (user && user->Power() > 37)) {
            ShowDailyRewardModal();
        } else {
            ActionExtensions::Fire(HubHooks::ActivateOnboarding);
            isOnboardingActive = true;
        }
    } else if (user && user->ShowSelectPlayerSide()) {
        CheckUserSide();
    }
    ActionExtensions::Fire(HubHooks::ChatPreviewToAlliance);
    VideoAdHandler::CheckForVideoAdsCallback();
    for (const auto& check : HubHooks::AfterLoginButtons) ActionExtensions::Fire(check);
    LogEvent(MetricsEvents::kEndShowCityView);
}

// ===== First screens

void GameManager::ShowDailyRewardModal() {
    if (Game::Instance().isDailyBonusAvailable && !isOnboardingActive)
        ActionExtensions::Fire(HubHooks::ShowDailyRewardsWindow);
}

void GameManager::CheckUserSide() {
    LogEvent(MetricsEvents::kStartSelectUserSide);
    const auto& user = Game::Instance().User;
    const bool noSide = !user || user->PlayerSide() == PlayerSide::None;
    if (noSide && !Preferences::HasKey(kSideSelectionDisplayedKey)) ShowPlayerSideSelector();
}

void GameManager::ShowPlayerSideSelector() {
    ActionExtensions::Fire(HubHooks::ShowPlayerSideSelector);
}

void GameManager::SetPlayerSide(int side, std::function<void(bool)> callback) {
    StartRoutine([](int side, std::function<void(bool)> callback) -> engine::Routine {
        BlockUI();
        Response response;
        Json body = Json::Object();
        body.Set("side", Json::Number(side));
        co_await RequestManager::Instance().Send("city.cityHandler.setSide", std::move(body),
                                                 response);
        UnBlockUI();
        const bool taken = response.Code == Response::OK;
        if (taken) {
            if (const auto& user = Game::Instance().User)
                user->SetPlayerSide(static_cast<PlayerSide>(side));
        }
        if (callback) callback(taken);
    }(side, std::move(callback)));
}

void GameManager::BugUserForInput() {
    const auto heroLevel = [] {
        const auto& handler = Game::Instance().HeroHandler;
        return handler && handler->Hero ? handler->Hero->Level : 0;
    };
    if (heroLevel() > 2) return;
    if (nagRoutine) StopRoutine(nagRoutine);
    if (!gameObject().activeInHierarchy()) return;
    nagRoutine = StartRoutine([](std::function<int()> heroLevel) -> engine::Routine {
        for (int i = 0; i < 30; ++i) co_await engine::Seconds(1.0);
        co_await engine::Until([] { return !isOnboardingActive && !isGuideActive; });
        if (heroLevel() <= 2) ActionExtensions::Fire(HubHooks::ShowRecommendedQuestArrow);
    }(heroLevel));
}

// ===== Shared interface services

void GameManager::BlockUI() {
    if (HubHooks::BlockUI)
        HubHooks::BlockUI();
    else
        isUIBlocked = true;
}

void GameManager::UnBlockUI() {
    if (s_loginBlocksUI) {
        Log::Debug("GameManager: the login's blocker stays until its login data are in");
        return;
    }
    if (HubHooks::UnBlockUI)
        HubHooks::UnBlockUI();
    else
        isUIBlocked = false;
}

void GameManager::ManageBottomLoader(bool show) {
    ActionExtensions::Fire(HubHooks::ManageBottomLoader, show);
}

void GameManager::ShowGeneralModal(const std::string& title, const std::string& subtitle,
                                   const std::string& description, bool hideExisting) {
    ActionExtensions::Fire(HubHooks::ShowGeneralModal, title, subtitle, description, hideExisting);
}

void GameManager::ShowComingSoonNotification() {
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::FeatureUnavailable(),
         ScriptLocalization::ComingSoon(), std::string("advisor_circle"));
}

void GameManager::CheckIfRTL(bool forceRefresh) {
    const bool rtl = HubHooks::IsRightToLeft && HubHooks::IsRightToLeft();
    ActionExtensions::Fire(HubHooks::SetCameraMirrored, rtl);
    if (rtl) ActionExtensions::Fire(HubHooks::RefreshUIRoot);
    if (forceRefresh) ActionExtensions::Fire(HubHooks::RefreshUIRoot);
}

void GameManager::LogException(std::string_view what) {
    Log::Error("[Exception]: {}", what);
}

bool GameManager::IsSnowFXOn() {
    if (!Preferences::HasKey(kSnowFxKey)) SetIsSnowFXOn(true);
    return Preferences::GetString(kSnowFxKey) == "True";
}

void GameManager::SetIsSnowFXOn(bool on) {
    Preferences::SetString(kSnowFxKey, on ? "True" : "False");
    Preferences::Save();
}

// ===== Task hooks

void GameManager::CallUpdatePlayerItems() {
    --refreshCycles;
    if (refreshCycles == 0)
        UpdatePlayerItemsViews.RaiseOnce();
    else
        UpdatePlayerItemsViews.Raise();
}

void GameManager::CallQueuedUpdates() {
    QueuedUpdates.RaiseOnce();
}

}  // namespace zolt
