// `GameManager`: the hub of the game scene. This is its first part: the main-thread task queue,
// the hub's frame step that drains it, the two one-shot refresh hooks and the 47 static change
// events. The hub's lifecycle (start, logins, pushes, pause and resume, `Instance`) completes it.
//
// Task queue: `ScheduleTask` appends a task from any thread; each frame the hub's `Update` runs
// the oldest waiting one on the main thread, so a burst of N pushes reaches the windows over N
// frames. At most 100 wait; a refused task is logged (rate-limited) and lost, which loses no
// model data, since push handlers store their model changes before they queue window work. The
// queue is class-wide, so offering needs no hub instance; tasks offered before the hub exists
// wait for its first frame, and `TaskQueue().Clear()` drops them before each login.
//
// Change events: static, live for the whole run and survive every login; windows subscribe while
// shown (see ChangeEvent.h), from any thread; they are raised on the main thread only. The
// payload types of later subsystems (`User`, `Alliance`, `AllianceMember`, `ChatMessage`) are
// only declared here: the hub includes nothing of theirs.
//
// View and interface flags: static, main thread; the window and modal stacks (ui/) read them and
// the blocker sets `isUIBlocked`.
#pragma once

#include "core/ChangeEvent.h"
#include "account/LoginParams.h"
#include "core/TaskQueue.h"
#include "data/DateTime.h"
#include "data/SpecialEventType.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ReplayValue.h"
#include "engine/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
class Json;
namespace widgets {
class Panel;
}
}  // namespace engine

class Game;
class UIComponents;
class UIComponentsSpecific;
class UIModals;
class UIScripts;
class UIWindows;
class NTPQuery;
class QenEnvironment;

class User;            // core/User.h, the player's own record
class Alliance;        // alliance/
class AllianceMember;  // alliance/, also the leaderboard rows
class ChatMessage;     // comms/

// Which world map the map view shows: the 2D tile map on the window panel `kingdomView`, or the 3D
// map (plain or augmented reality) on `arKingdomView`.
enum class ViewMapMode { Normal2D = 0, Normal3D = 1, AugmentedReality = 2 };

class Building;

class GameManager : public engine::Component {
public:
    // What the modal stack does once the last modal closes: reopen the selected map tile's modal.
    enum class QueueAction { None = 0, OpenTilePopup = 1 };

    // The hub of the running game scene; null before the first hub wakes. The first hub stays
    // the hub for the whole run: a later one neither replaces it nor is destroyed.
    static GameManager* Instance();

    // ===== Lifecycle (GameManager.cpp)
    // The number of city tiles.
    static constexpr std::size_t kCityTiles = 53;
    // The preferences keys the hub reads.
    static constexpr std::string_view kSnowFxKey = "isSnowFXOn";
    static constexpr std::string_view kSideSelectionDisplayedKey = "playerSideSelectionDisplayed";

    // The scene's holders, set where the scene is built (null in a bare hub).
    UIComponents* uiComponents = nullptr;
    UIScripts* uiScripts = nullptr;
    UIWindows* uiWindows = nullptr;
    UIModals* uiModals = nullptr;
    UIComponentsSpecific* uiComponentsSpecific = nullptr;
    QenEnvironment* gameSettings = nullptr;

    // The snow effect's switch, kept in the preferences as the text True or False; a first read
    // stores True.
    static bool IsSnowFXOn();
    static void SetIsSnowFXOn(bool on);

    // Every re-login: the reconnect loop, the kicked and banned screens, the language switch,
    // the account windows, the end of a teleport. `blockUI` is not used: the re-login blocks.
    void InitGame(std::optional<LoginParams> loginParams, bool blockUI);
    void ReInitGame(std::optional<LoginParams> loginParams);
    void CleanView();
    void ReloadGameRoutine() { CleanView(); }

    // The full-screen blocker (uncounted) and the counted bottom loader.
    static void BlockUI();
    static void UnBlockUI();
    void ManageBottomLoader(bool show);
    void ShowGeneralModal(const std::string& title, const std::string& subtitle,
                          const std::string& description, bool hideExisting);
    void ShowComingSoonNotification();

    // The first screens after the login data.
    void CheckUserSide();
    void ShowPlayerSideSelector();
    void ShowDailyRewardModal();
    // Sends the side (1 North, 2 South); on 200 stores it. `callback` gets whether it was taken.
    void SetPlayerSide(int side, std::function<void(bool)> callback);
    // (Re)starts the nag that points a new player at the recommended quest.
    void BugUserForInput();
    void CheckIfRTL(bool forceRefresh);
    // The error sink of observable subscriptions.
    static void LogException(std::string_view what);

    // Before every login: the per-login state of the hub and of the model emptied.
    void ResetData();
    // After every init data: the watchdog, the view, the first screen.
    void FinishedLoadingGameRoutine();
    // The connector's login reply.
    void OnUserData(const engine::Json& data);
    // The gate's configuration into the tables and tuning values; before the init data.
    static void LoadDataFromConfig(const engine::JsonPtr& config);

    Game* m_GameInstance = nullptr;
    // The first pause notice after the hub's creation is the platform's start-up one.
    bool ignoreFirstPause = true;
    // Set when the help-request push added another member's request; the next frame step shows
    // the help-all button.
    bool onHelpRequest = false;
    zolt::SpecialEventType SpecialEventType = zolt::SpecialEventType::None;
    // Feature containers the hub keeps for its subsystems.
    std::map<int, bool> ZoneMapStatus;
    std::map<std::string, bool> mUnlockedAchievements;
    engine::Json stats = engine::Json::Object();
    std::string lastResponse;

    // --- class-wide state (main thread)
    static inline bool isShuttingDown = false;
    static inline bool isResearchInProgress = false;
    static inline bool isTrainingTroopsInProgress = false;
    static inline bool isHealingTroopsInProgress = false;
    static inline bool isDailyQuestInProgress = false;
    static inline bool isAllianceQuestInProgress = false;
    static inline bool isVipQuestInProgress = false;
    static inline bool isEquipmentUpgradeInProgress = false;
    static inline bool isSupplyUpgradeInProgress = false;
    static inline bool isOnboardingActive = false;
    static inline bool isGuideActive = false;
    static inline bool isMailOpen = false;
    static inline bool shouldShowRateMyApp = false;
    static inline bool shouldShowFacebookLike = false;
    static inline int onboardingCellsSubscriptionNr = 0;
    static inline int activeTileId = -1;
    static inline std::vector<int> currentlyBuildingTileId;
    // The city view's tile objects, and what each of the 53 tiles shows.
    static inline std::vector<engine::GameObject*> cityTiles;
    static inline std::array<std::shared_ptr<Building>, kCityTiles> buildingTiles{};
    static inline engine::widgets::Panel* activeView = nullptr;
    static inline DateTime dateForDailyQuestsRefresh = kZeroDateTime;
    static inline DateTime dateForAllianceQuestsRefresh = kZeroDateTime;
    static inline DateTime dateForVipQuestsRefresh = kZeroDateTime;
    static inline bool isInitialising = false;
    static inline bool isGameInit = false;
    static inline bool isKickedActive = false;
    static inline bool isOnboardingTrainAvailable = false;
    static inline bool isOnboardingResearchAvailable = false;

    // ===== Login data (InitData.cpp): the init data's steps in their order
    // Main thread. The hub's subscriber runs it for every init data, then the finished-loading
    // routine.
    void LoadInitData(const engine::Json& data);
    // The init data's step 1: the landmarks by kingdom.
    void LoadInitLandmarks(const engine::Json& landmarks);
    // Step 4: the profile keys of "player".
    void GetPLAYERJsonSpecific(const engine::Json& player);
    // Steps 5 to 26 of "player" (InitDataProfile.cpp).
    void LoadInitProfile(const engine::Json& player);
    // Steps 27 to 32 (InitDataCity.cpp).
    void LoadInitHero(const engine::Json& player);
    // Steps 33 to 35 (InitDataProfile.cpp).
    void LoadInitAccounts(const engine::Json& player);
    // Steps 36 to 42 (InitDataCity.cpp).
    void LoadInitCity(const engine::Json& player);
    // Steps 43 to 67 (InitDataSocial.cpp).
    void LoadInitQuestsAndSocial(const engine::Json& player);
    // The post-init data and the push settings of the init data (InitDataProfile.cpp).
    void LoadPostInitData(const engine::Json& data);
    void CreatePushSettingsObject(const engine::Json& node);

    // ===== Login data: profile, account and post-init (InitDataProfile.cpp)
    // The game-services leaderboards of the kills counters; values of the game-services project,
    // which its set-up may replace.
    static inline std::string leaderboardTroopsKilled = "leaderboard_troops_killed";
    static inline std::string leaderboardMonstersKilled = "leaderboard_monsters_killed";

    // The other members' open help requests from the login data: `helpRequests` (an array)
    // without the player's own entries (and without null or non-object elements, logged)
    // becomes `Game.m_HelpRequests`; the help-all button shows exactly when any is left.
    static void SetHelpRequests(const engine::Json& helpRequests);
    // The events button shows while `Game.GameEvents` holds any event, the jump-to-kingdom-event
    // button while one of them is a kingdom-against-kingdom event.
    static void UpdateEventsInterface();
    // Nothing while `Game.VipState` is null; otherwise the VIP displays redraw (a hook).
    static void UpdateVIPInterface();

    // ===== Login data: city, hero and construction timers (InitDataCity.cpp)

    // ===== Login data: quests, marches and social lists (InitDataSocial.cpp)

    // ===== Pushes (Pushes*.cpp)

    // Any thread. Appends `newTask` while fewer than 100 wait; otherwise drops it (logged).
    static void ScheduleTask(Task newTask);
    static zolt::TaskQueue& TaskQueue();

    // The item push's task: one expected refresh of the item views is used up; the views'
    // callbacks run, and are dropped once no refresh is expected any more.
    void CallUpdatePlayerItems();
    // The resources push's second task: the queued one-shot updates run once and are dropped.
    void CallQueuedUpdates();

    // --- view and interface flags (main thread; `inCityView` below belongs with them)
    static inline zolt::ViewMapMode ViewMapMode = zolt::ViewMapMode::Normal2D;
    // Set by a map tile's action before it opens a modal over the tile; every `UIModal::HideAll`
    // puts it back to None.
    static inline QueueAction ExecuteAfterHideAll = QueueAction::None;
    // Between a `FullScreenPreloader::BlockUI` and the next unblock.
    static inline bool isUIBlocked = false;

    // Item-view refreshes still expected after an item use (1, or 2 for a resource pack); set by
    // the item-use routine. Main thread.
    int refreshCycles = 0;

    // The city, not the world map, is the base view; only the view switch changes it. Main thread.
    static inline bool inCityView = true;

    // --- change events (payload: what the callbacks receive)
    static constinit inline ChangeEvent<std::uint32_t> UpdateGoldAmount;  // Game.GoldAmount
    // Unread conversations + unread reports + unread system messages.
    static constinit inline ChangeEvent<int> UpdateUnreadMessages;
    static constinit inline ChangeEvent<int> UpdateCompletedQuests;  // completed quests
    static constinit inline ChangeEvent<int> UpdateAvailableQuests;  // available quests
    static constinit inline ChangeEvent<> UpdateAlliancePoints;
    static constinit inline ChangeEvent<> UpdateEventPoints;
    static constinit inline ChangeEvent<const engine::Json&> UpdateResources;  // the push message
    static constinit inline ChangeEvent<const engine::Json&> UpdateMessages;   // conversations
    static constinit inline ChangeEvent<const engine::Json&> UpdateSystemMessages;
    static constinit inline ChangeEvent<const User&> InitUser;  // the new Game.User
    static constinit inline ChangeEvent<const std::vector<AllianceMember>&> UpdateAllianceMembers;
    static constinit inline ChangeEvent<const Alliance*> UpdateAlliance;  // null: none
    static constinit inline ChangeEvent<const std::vector<Alliance>&> UpdateJoinAlliances;
    static constinit inline ChangeEvent<bool> UpdateUserName;  // whether the rename succeeded
    static constinit inline ChangeEvent<const std::vector<AllianceMember>&>
        UpdateLeaderboardDetails;
    static constinit inline ChangeEvent<> UpdateActiveMarchesViews;
    static constinit inline ChangeEvent<> UpdateInjuredTroops;
    static constinit inline ChangeEvent<> UpdateDailyQuests;
    static constinit inline ChangeEvent<> UpdateDailyTasks;
    static constinit inline ChangeEvent<> UpdateDailyTaskThresholds;
    static constinit inline ChangeEvent<> UpdateDailyTaskPoints;
    static constinit inline ChangeEvent<> UpdateAllianceQuests;
    static constinit inline ChangeEvent<> UpdateVipQuests;
    static constinit inline ChangeEvent<> UpdatePlayerItemsViews;  // one-shot subscribers
    static constinit inline ChangeEvent<> QueuedUpdates;           // one-shot subscribers
    static constinit inline ChangeEvent<> UpdateHelpRequestsView;
    static constinit inline ChangeEvent<> UpdateIncomingMarches;
    static constinit inline ChangeEvent<const engine::Json&> UpdateLeaderboardsLeaders;
    static constinit inline ChangeEvent<const engine::Json&> UpdateAllianceInvites;
    static constinit inline ChangeEvent<> UpdateHeroSkillPoints;
    static constinit inline ChangeEvent<> UpdateReinforcements;
    static constinit inline ChangeEvent<> UpdateMarchMenu;
    static constinit inline ChangeEvent<> UpdateRally;
    static constinit inline ChangeEvent<std::uint32_t> UpdateRallyMember;  // the member's id
    static constinit inline ChangeEvent<> UpdateKnight;
    static constinit inline ChangeEvent<> UpdateStorePacks;
    static constinit inline ChangeEvent<> UpdateAllianceGifts;
    static constinit inline ChangeEvent<> UpdateAllianceGiftLevel;
    static constinit inline ChangeEvent<> UpdateWonderTitles;
    static constinit inline ChangeEvent<const std::string&> UpdateUserCountry;  // country code
    static constinit inline ChangeEvent<const std::string&> UpdateAllianceCountry;
    static constinit inline ChangeEvent<int> BlockUserEvent;    // the user id
    static constinit inline ChangeEvent<int> UnblockUserEvent;  // the user id
    static constinit inline ChangeEvent<const engine::Json&> UpdateFrequentlyAskedQuestions;
    static constinit inline ChangeEvent<const ChatMessage&> UpdateChatMessage;
    static constinit inline ChangeEvent<const std::vector<ChatMessage>&> UpdateChatHistory;
    static constinit inline ChangeEvent<const engine::Json&> UpdateReports;  // the report array

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The hub's frame step: runs one waiting task.
    void Update() override;

private:
    void StartGameRoutine();
    void CreateSubscribers();
    void OnInitData(engine::JsonPtr data);

    std::vector<engine::Subscription> subscriptions_;
    std::shared_ptr<NTPQuery> ntpQuery_;
    engine::RoutineHandle nagRoutine;
    int m_NrOfRequestsForBottomLoader = 0;
};

}  // namespace zolt
