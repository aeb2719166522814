// `GameManager`: the hub of the game scene "Main", one live instance for the whole run
// (`Instance`). It starts the game once the scene is up, resets the model before every login,
// follows the four values the session publishes (the login reply, the configuration, the init and
// post-init data) on the main thread, registers the push handlers on every login, chooses the
// first screen, closes and reopens the session over a pause, and offers the shared interface
// services (blocker, bottom loader, general dialog). What it asks of the interface and of the
// later subsystems goes through slots (core/HubHooks.h and the hook classes beside it) that they
// fill when the game scene is built. Its parts live in files of their own: the lifecycle in
// GameManager.cpp, the login data in InitData*.cpp, the pushes in Pushes*.cpp.
//
// Task queue: `ScheduleTask` appends a task from any thread; each frame the hub's `Update` runs
// the oldest waiting one on the main thread, so a burst of N pushes reaches the windows over N
// frames. At most 100 wait; a refused task is logged (rate-limited) and lost, which loses no
// model data, since push handlers store their model changes before they queue window work. The
// queue is class-wide, so offering needs no hub instance; the hub's reset before each login (the
// first one at its start) drops the tasks that wait.
//
// Change events: static, live for the whole run and survive every login; windows subscribe while
// shown (see ChangeEvent.h), from any thread; they are raised on the main thread only. The
// payload types of later subsystems (`Alliance`, `AllianceMember`, `ChatMessage`) are only
// declared here.
//
// Everything else is main thread only.
#pragma once

#include "account/LoginParams.h"
#include "core/ChangeEvent.h"
#include "core/TaskQueue.h"
#include "data/DateTime.h"
#include "data/SpecialEventHooks.h"
#include "data/SpecialEventType.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ReplayValue.h"
#include "engine/Routine.h"
#include "engine/sdk/RewardedVideo.h"
#include "engine/sdk/SocialNetwork.h"
#include "marches/March.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class AnimatorController;
class GameObject;
class Json;
namespace widgets {
class Panel;
}
namespace sdk {
enum class RateDialogAnswer : int;  // engine/sdk/NativeRateDialog.h
}
}  // namespace engine

class Game;
class PushSettingsItem;
class UIComponents;
class UIComponentsSpecific;
class UIModals;
class UIScripts;
class UIAnimations;
class UIWindows;
class NTPQuery;
class QenEnvironment;

enum class LeaderboardActionType;  // quests/LeaderboardRows.h
enum class LeaderboardRequestFor;
class User;            // core/User.h, the player's own record
class Alliance;        // alliance/
class AllianceMember;  // alliance/, also the leaderboard rows
class ChatMessage;     // comms/

// Which world map the map view shows: the 2D tile map on the window panel `kingdomView`, or the 3D
// map (plain or augmented reality) on `arKingdomView`.
enum class ViewMapMode { Normal2D = 0, Normal3D = 1, AugmentedReality = 2 };

// The records of the hub's quest, march and social lists.
class AllianceQuest;
class AllianceQuestTimer;
class BlockedUser;
class CityQuest;
class DailyQuest;
class DailyQuestTimer;
class DailyTask;
class DailyTaskThreshold;
class FBGoldReceived;
class GatheringTimer;
class HealTroopsTimer;
class IncomingMarch;
class ItemMarchRecall;
class ItemEquipHeroPreset;
class ItemResetHeroPreset;
class ItemResetHeroSkills;
class ItemResetMarchPreset;
class MapCacheResource;
class MarchCacheResource;
class MarchTimer;
class WorldTile;
class PlayerGatheringCacheResource;
class PlayerMarchCacheResource;
class QuestDisplay;
class StartRallyTimer;
class TrainTroopsTimer;
class Troop;
class VipQuestTimer;

class Building;
class DestinationUser;
class Item;
class ItemTeleport;
class QueueTimer;
class ResearchTimer;
class Response;
class UpgradeBuildingTimer;
class UpgradeHeroEquipmentTimer;
class UpgradeHeroSuppliesTimer;
class SuppliesItemState;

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
    // The animation sets of the map's marches and monsters (map/UIAnimations.h).
    UIAnimations* uiAnimations = nullptr;
    // The monsters' animation sets in the running seasonal event (map/GameManagerMonsters.cpp);
    // null without the holder.
    std::shared_ptr<const engine::AnimatorController> MonsterOgreAnimator() const;
    std::shared_ptr<const engine::AnimatorController> MonsterWraithAnimator() const;
    std::shared_ptr<const engine::AnimatorController> MonsterDragonAnimator() const;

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

    // The full-screen blocker (uncounted) and the bottom loader, which the interface counts.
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
    // The account requests (account/GameManagerAccount.cpp). Each runs one request on the hub
    // with a fresh `Response` and hands it to `callback` (none: nothing); none of them blocks
    // the UI or reads the code, the caller does. The e-mail and password go into the body only.
    // "auth.authHandler.register" {"email", "password"}.
    void CreateNewAccount(std::string email, std::string password,
                          std::function<void(const Response&)> callback);
    // "auth.authHandler.logOut" {}.
    void LogOutAccount(std::function<void(const Response&)> callback);
    // "connector.accountHandler.resetPassword" {"email"}.
    void ForgotAccountPassword(std::string account, std::function<void(const Response&)> callback);
    // The profile (account/GameManagerProfile.cpp). Each blocks the UI while its request runs.
    // "city.cityHandler.changePlayerName" {"name"}; raises `UpdateUserName(code == 200)`.
    void SetUserName(std::string name);
    engine::Routine ISetUserName(std::string name);
    // "city.cityHandler.changePlayerAvatar" {"avatarId": the type on the player's side, a
    // number}; on 200 `User.AvatarId` takes it. `callback` gets whether it was taken.
    void ChangeUserAvatar(std::int32_t avatarType, std::function<void(bool)> callback);
    engine::Routine IChangeUserAvatar(std::int32_t avatarType, std::function<void(bool)> callback);
    // The player's or the alliance's country code; on 200 the player's record takes the code and
    // `UpdateUserCountry` is raised, or `UpdateAllianceCountry` for the alliance (whose record
    // waits for the next alliance refresh).
    void SetCountryCode(std::string code, bool isAlliance);
    engine::Routine ISetCountryCode(std::string code, bool isAlliance);
    // The device's country detection (`uiComponentsSpecific.countryDetection`), for a player the
    // login data gives no country: its code goes into the player's record at once and then to
    // the server. Without a detector the code is "XX".
    void GetUserCountry();
    engine::Routine IGetUserCountry();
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
    // The seasonal event running now, which the configuration sets; one value for every reader
    // (`SpecialEventHooks::Running`).
    zolt::SpecialEventType SpecialEventType() const { return SpecialEventHooks::Running(); }
    void SetSpecialEventType(zolt::SpecialEventType type) { SpecialEventHooks::SetRunning(type); }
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
    // The HUD's hero level label and experience bar from the current hero (login data, hero
    // push).
    static void ShowHeroLevel();
    // The gold check before a purchase: true when `Game.GoldAmount` covers `amount`; otherwise
    // the not-enough-gold prompt (whose confirm opens the store) and false (store/).
    static bool CheckIfEnoughGoldAvailable(std::int32_t amount);
    // The same check while a modal is open: when short, the prompt is stacked over that modal
    // at once (store/GameManagerGoToStore.cpp).
    static bool CheckIfEnoughGoldAvailableModal(std::int32_t amount);
    // The not-enough-gold prompt alone, every open modal closed (the shared confirmation dialog,
    // shown on a later frame; store/GameManagerGoToStore.cpp); its confirm opens the store.
    static void ShowGoToStoreModal();
    // The VIP activation modal (`uiModals.activateVIPModal`), shown through the modal stack at
    // the end of the frame under a blocked UI (store/GameManagerActivateVip.cpp).
    void LaunchActivateVIPWindow();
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
    // The other members' open help requests from the login data: `helpRequests` (an array)
    // without the player's own entries (and without null or non-object elements, logged)
    // becomes `Game.m_HelpRequests`; the help-all button shows exactly when any is left.
    static void SetHelpRequests(const engine::Json& helpRequests);
    // The events button shows while `Game.GameEvents` holds any event, the jump-to-kingdom-event
    // button while one of them is a kingdom-against-kingdom event.
    static void UpdateEventsInterface();
    // Nothing while `Game.VipState` is null; otherwise the VIP displays redraw (a hook).
    static void UpdateVIPInterface();
    // The VIP push's work: `Game.VipState` replaced by the state the node holds, then the VIP
    // displays' redraw queued (PushesPlayer.cpp).
    void RefreshVip(const engine::Json& node);

    // ===== Login data: city, hero and construction timers (InitDataCity.cpp)
    // The hub's city and hero-upgrade operations (GameManagerCity.cpp); main thread.
    // Installs a construction timer in its builder slot: a timer already there is expired, the
    // new one stored, its tile listed in `currentlyBuildingTileId`, a building of its type and
    // level put in the tile's empty view slot and drawn under construction, and its bar shown.
    // A tile beyond the city's tiles, or a type that is none of the seventeen kinds, keeps the
    // timer (the builder is busy) but puts nothing in a view slot and draws nothing (logged).
    // Null: nothing (logged).
    static void SetUpgradeTimer(std::shared_ptr<UpgradeBuildingTimer> timer);
    // Draws the building on the city tile object `cityTiles[tileId]` (finished: name, level and
    // sprite; otherwise the scaffold); nothing without that tile object, and nothing but a log
    // line for an id outside 0 to 52.
    static void SetBuildingTile(const std::shared_ptr<Building>& building, int tileId,
                                bool isFinished, bool force);
    // The player's own help entry of a construction timer, from the timer's object: see
    // `UpdateUserHelpEntry`, with the timer's type word, "what" its building type and "level" its
    // target level.
    static void UpdateUserHelp(const UpgradeBuildingTimer& timer, const engine::Json& data);
    // The own-entry rule of every timer that can ask the alliance for help. In
    // `Game.UserHelpRequests`, the first entry with the player's "userId" (as a number) and this
    // "type" takes "helps_requested" (the object's, 1 when absent) and "helps_received" (0 when
    // absent) as decimal texts; without one, unless both counts are 0, an entry {"helps_requested",
    // "helps_received", "playerName", "type", "userId", ["what"], ["level"]} of decimal texts is
    // appended. Either way `UpdateHelpRequestsView` is raised; no entry and both counts 0 change
    // nothing. Without a player record nothing changes (logged).
    static void UpdateUserHelpEntry(std::string_view type, const engine::Json& data,
                                    std::optional<std::int32_t> what,
                                    std::optional<std::int32_t> level);
    // Stores the running supplies upgrade in `Game.UpgradeSuppliesTimer`, shows its bar and makes
    // the piece it produces the supplies' upgrading item (not without a supplies state: logged).
    static void setUpgradeSuppliesTimer(std::shared_ptr<UpgradeHeroSuppliesTimer> upgradeTimer);
    // Stores the running equipment upgrade in `Game.UpgradeEquipmentTimer` and shows its bar.
    static void SetUpgradeEquipmentTimer(std::shared_ptr<UpgradeHeroEquipmentTimer> upgradeTimer);
    // Equipment id to its level, from the login data's equipment.
    static inline std::map<std::int32_t, float> equipmentSkills;
    // The own-entry rule without the event: true when the entry was changed or appended (the
    // caller raises `UpdateHelpRequestsView`, or queues it).
    static bool MergeUserHelpEntry(std::string_view type, const engine::Json& data,
                                   std::optional<std::int32_t> what,
                                   std::optional<std::int32_t> level);

    // ===== Heroes: equipment and supplies (heroes/GameManagerEquipment.cpp,
    // heroes/GameManagerSupplies.cpp); main thread
    // Each request operation starts a routine on this hub that blocks the interface, sends one
    // request, applies an accepted reply (code 200; code 0 is never one) and unblocks; it returns
    // at once. A refusal shows no message.
    // The upgrade of the piece `equipmentType` (its copies already taken by
    // `EquipmentItemState::SendUpgradeStart`): accepted, the upgrade is flagged and the reply's
    // "upgradeEquipmentTimer" stored; refused, the piece gets its copies back.
    void UpgradeEquipment(std::int32_t equipmentType);
    // The equip and unequip of an edit's commit; a refusal runs `onRefused` (the edit's worn
    // states put back).
    void EquipEquipment(std::int32_t equipmentType, std::int32_t slotId,
                        std::function<void()> onRefused = nullptr);
    void UnequipEquipment(std::int32_t equipmentType, std::int32_t slotId,
                          std::function<void()> onRefused = nullptr);
    // An opened equipment chest's "chestEquipment" array {"id", "amount"}: the copies of each
    // known piece added (new pieces level 1, slot 1, not worn), then the received modal with one
    // row per known element. Not an array: nothing added, no modal (logged).
    static void EquipmentChestOpened(const engine::Json& data);
    // Puts `newSupply` on `slotId` (`oldSupply` the stack there, or null): accepted, the slot's
    // boost runs to the reply's "finishAt" and the slot rules apply. In every case the current
    // window closes and the slot's choice window reloads while the supplies window is active.
    void EquipSupply(std::shared_ptr<SuppliesItemState> oldSupply,
                     std::shared_ptr<SuppliesItemState> newSupply, std::int32_t slotId);
    // Takes the supply off `slotId`: accepted, the slot rule applies and the slot's boost goes.
    // With `reloadWindow`, the supplies windows that are active reload in every case.
    void UnequipSupply(std::shared_ptr<SuppliesItemState> supply, std::int32_t slotId,
                       bool reloadWindow);
    // The upgrade of the kind `supplyId` to `nextLevel`: accepted, the upgrade is flagged and the
    // reply's "upgradeSupplyTimer" stored, its pieces taken.
    void UpgradeSupply(std::int32_t supplyId, std::int32_t nextLevel);
    // An opened supplies chest's "supplies" array {"id", "amount"}: the pieces of each known kind
    // added to its fresh level-1 stack, then the received modal. Not an array: nothing added, no
    // modal (logged).
    static void SuppliesChestOpened(const engine::Json& data);

    // ===== Heroes: skill points (heroes/GameManagerSkillPoints.cpp); main thread
    // Neither blocks the interface; both return at once. Only code 200 counts as done.
    // Sends a set of placed points {skill id: "points"}: done, the value-player count; refused,
    // the fixed failure dialog and every point of the set taken off its skill and given back.
    void AddHeroSkillPoints(std::shared_ptr<const engine::Json> skillPoints);
    // Every modal hidden, then one unit of the skill-reset item used: done, `OnSucces`; refused,
    // the fixed failure dialog and nothing changed.
    void ResetSkillPoints(std::shared_ptr<ItemResetHeroSkills> item,
                          std::function<void()> OnSucces);

    // ===== Heroes: presets (heroes/GameManagerHeroPresets.cpp); main thread
    // Each starts a routine on this hub that blocks the interface, sends one request and
    // unblocks; it returns at once. Only code 200 changes the model.
    // Saves a hero preset: `skillPreset` and `equipmentPreset` are objects of decimal-text keys
    // to decimal texts. Accepted: the slot holds the saved equipment preset under `presetName`,
    // every slot's unsaved equipment edits are emptied and the success toast shows. Refused: only
    // logged; the slot stays unsaved with its edits.
    void SaveHeroPreset(std::string presetType, std::string presetName, std::int32_t presetSlot,
                        engine::Json skillPreset, engine::Json equipmentPreset);
    // Every modal hidden, then one unit of the item used on the slot. Accepted: the preset laid
    // onto the hero, "PresetIndex" set to the slot and the profile refreshed; refused: the
    // failure toast, the hero unchanged. Then back one window while the presets window is shown.
    void EquipHeroPreset(std::shared_ptr<ItemEquipHeroPreset> itemEquipHeroPreset,
                         std::int32_t slotIndex);
    // Every modal hidden, then one unit of the item used on the slot. Accepted: the slot's saved
    // presets (or its unsaved skills) removed, and "PresetIndex" deleted when it names the slot;
    // refused: only logged. Then back one window.
    void ResetHeroPreset(std::shared_ptr<ItemResetHeroPreset> itemResetHeroPreset,
                         std::int32_t slotIndex);

    // ===== City: the construction queue (city/GameManagerConstruction.cpp,
    // city/ConstructionPushes.cpp) and the embassy's send-home (city/GameManagerEmbassy.cpp)
    // The four construction actions on `activeTileId`, each a routine on this hub that blocks the
    // interface, sends one request, applies the reply and unblocks; they return at once. An
    // active tile outside the city's tiles sends nothing (logged). A code of 0 (not sent, or the
    // connection closed) never counts as done.
    // Starts a construction or upgrade of `type` on the first free builder.
    void CreateBuilding(std::int32_t type);
    // Finishes the tile's next level of `type` at once, for gold.
    void InstantBuild(std::int32_t type);
    // Demolishes the tile's building; an embassy first sends its reinforcements home.
    void InstantDemolish();
    // The free speed-up of a running timer (the construction's builder slot, or any other).
    void UseFreeSpeedUp(std::shared_ptr<QueueTimer> timer);
    // Sends every received reinforcement home; on 200 the embassy's received troops are emptied,
    // otherwise the not-completed toast. Neither blocks nor redraws. Awaited by the demolish.
    static engine::Routine ISendReinforcementsHome();
    // The construction pushes of a builder slot with the slot's current timer (null: the slot is
    // empty and the push changes nothing). The refresh moves the timer and the player's help
    // entry at once, and a timer that has run out closes the windows on a later frame. The
    // finish frees the slot, takes the tile off `currentlyBuildingTileId`, puts the finished
    // building in the tile's view slot and the model, and stores the message's "resource" at
    // once (a waiting resources message, being older, loses that type); the drawing, the toast and
    // the rest follow in one task (kept per builder slot when the queue refuses it). A timer of a
    // type that is none of the seventeen kinds, or of a tile without a view slot, finishes without
    // a building (logged).
    static void OnRefreshTimerUpdate(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                     const engine::Json& payload);
    void OnFinishUpgradeTimer(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                              const engine::Json& payload);

    // ===== City: the view's hub operations (city/GameManagerCityView.cpp); main thread
    // The level plate of every built tile with a tile object: "level_display_panel_arrow" while a
    // builder is free, the next level's requirements are met and it is within
    // `Game.constructionMaxLevel`, else "level_display_panel"; a sprite is written only when its
    // name changes, and the loop allocates nothing. The top bar runs it on every resources
    // refresh in the city.
    static void SetUpgradeArrowsForAvailableUpgrade();
    // Every counted building (tiles 0 to 52 with a building and a tile object; never tile 2, never
    // a gold mine) stands at `Game.constructionMaxLevel`; true with no building at all.
    static bool BuildingsMaxLevelReached();
    // Every research record of the slots from 1 on stands at its maximum level; a record whose
    // maximum is 0 (the configuration gave none) keeps the answer false (city/GameManagerResearch.cpp).
    static bool ResearchesMaxLevelReached();
    // The quest guidance towards a building of a kind: the tile of the kind's building to raise
    // (the best below `maxLevel`, or the last at or above it) scrolled to and pulsed; without one,
    // the first empty tile of the kind's area ("Urban" or "Rural") scrolled to and highlighted.
    // `GuideBuildingUpgrade` points the quest guide (upgrade or build) at the tile instead of the
    // empty tile's highlight.
    static void HighlighBuilding(std::int32_t buildingType, std::int32_t maxLevel);
    static void GuideBuildingUpgrade(std::int32_t buildingType, std::int32_t maxLevel);
    // The state markers of the tiles' "Indicator Sprite": the heal marker of every hospital while
    // injured troops wait, the reinforcements marker of every embassy while reinforcements are
    // present, the research marker of the first university while no research runs.
    static void SetHospitalIndicatorForInjuredTroops();
    static void SetEmbassyIndicatorForReinforcements();
    static void SetResearchIndicatorForAvailableResearch();

    // ===== City: research (city/GameManagerResearch.cpp); main thread
    // Starts the research `researchType` at `level` (the player's level plus one), or finishes it
    // at once for `goldCost`; each a routine on this hub that sends one request.
    // A code other than 200 changes nothing; a timed research's record comes by its refresh push,
    // an instant one's level by "onRefreshResearches".
    void StartResearch(std::int32_t researchType, std::int32_t level);
    void StartInstantResearch(std::int32_t researchType, std::int32_t level, std::int32_t goldCost);
    // Installs a research record: while a research runs only its time left and full length are
    // copied into `Game.ResearchTimer` (which keeps its kind, level, help counts, text and bar);
    // otherwise the old record is expired, the new one stored and its bar shown. True when the
    // new record was stored. The return to the root window is the refresh push's window work.
    static bool SetResearchTimer(std::shared_ptr<ResearchTimer> researchTimer);

    // ===== City: troops and training (city/GameManagerTraining.cpp); main thread
    // The troop definitions, one per element of the configuration's "troops", in its order;
    // every configuration rebuilds it.
    static inline std::vector<std::shared_ptr<Troop>> troops;
    // Starts a batch of `amount` troops of a (tier, type): a routine on this hub that blocks the
    // interface, sends one request and unblocks; the timer and the troops come by their pushes.
    void StartTrain(std::uint32_t tier, std::uint32_t type, std::uint32_t amount);
    // Heals the hospital's selection ({tier: {type: "count"}}), at once for gold when `instant`:
    // a routine on this hub that blocks the interface, sends one request and unblocks
    // (city/GameManagerHealing.cpp). The timer and the healed troops come by their pushes, so the
    // reply's code changes nothing.
    void StartHeal(const engine::Json& selection, bool instant);

    // ===== Items and alliance (core/GameManagerBlackMarket.cpp, alliance/GameManagerHelp.cpp)
    // Asks for the day's black-market offers; outside the background the interface is blocked
    // meanwhile. A reply with "blackMarket" and a code other than 0 or 500 rebuilds the offers.
    // `onComplete` runs at the end in every case.
    void RequestNewBlackMarketItem(bool inBackground, std::function<void()> onComplete);
    // `Game.BlackMarketItem` afresh from a "blackMarket" object {"refreshes", "firstItem", ...}:
    // one offer per position whose item the black-market prices name, in the object's order.
    static void SetBlackMarket(const engine::Json& blackMarket, std::string_view where);
    // (items/GameManagerBlackMarketItems.cpp) Each a routine on the hub, the interface blocked
    // meanwhile; a code that is neither 500 nor 0 is a success, and a reply's "blackMarket"
    // rebuilds the offers. None checks the gold: the callers do.
    // Buys one offer at `price` from `position` ("firstItem" ...). A failure shows the
    // not-completed dialog; the black-market window's list is redrawn in every case.
    void BuyBlackMarketItem(std::shared_ptr<Item> item, std::int32_t price, std::string position);
    // Redraws the offers; `count` is the redraws done so far. `onComplete` runs in every case.
    void RefreshBlackMarketItem(std::int32_t count, std::function<void()> onComplete);
    // Collects the secret gift: a success toasts the reward the widget showed ("2x " in front
    // during Halloween) and hands the reply's next gift to the widget.
    void CollectSecretGift();
    // Asks the alliance for help on a running timer; a code other than 0 or 500 stores the reply's
    // "helps_requested" on the model's timer of the same kind and counts the action.
    void RequestHelp(std::shared_ptr<QueueTimer> timer);
    // Helps the members' requests in `users` (entries as held), the player's own left out; the
    // reply is not shown and nothing is restored on a failure. A code other than 0 or 500 counts
    // the action.
    void HelpUsers(engine::Json users);

    // ===== Items: use and purchase (items/GameManagerItems.cpp)
    // Each starts a routine on the hub and returns at once; the owned counts and the gold change
    // only by the server's pushes, and the open item windows refresh when the items push comes
    // (once, twice for a chest). A code that is neither 500 nor 0 is a success; code 0 (not
    // sent, or the connection closed) is a failure. None of them checks the gold: the callers do.
    // Uses `amount` owned items (on the speed-up window's `timer`; `info` the new name of a
    // rename item). Refused before sending: a peace shield while the castle stands in the
    // forest war zone (a toast), a random teleport while a march, gathering, reinforcement or
    // offensive rally is out (the general dialog). A beginner or advanced teleport starts the
    // tile teleport instead, with no plain use. A success runs the kind's `AfterUseItem` and, for
    // more than one unit, a toast; a rename's outcome is raised on `UpdateUserName`, and its
    // failure toasted.
    void UseItem(std::shared_ptr<Item> item, std::uint32_t amount,
                 std::shared_ptr<QueueTimer> timer, std::optional<std::string> info);
    // The same, paid with gold ("spendGold").
    void BuyAndUseItem(std::shared_ptr<Item> item, std::uint32_t amount,
                       std::shared_ptr<QueueTimer> timer, std::optional<std::string> info);
    // Buys `amount` store items into the inventory; a failure shows the general dialog, a
    // success of more than one unit a toast, and counts towards the value-player score.
    void BuyItem(std::shared_ptr<Item> item, std::uint32_t amount);
    // Uses the owned items and buys and uses the store items listed (numeric item id, count) in
    // one request; `totalQuantity`, `resourceName` and `iconName` feed the toast. The
    // requirements window checks again after the next resources push. Bookmark-slot items
    // (recognised by their kind, or by the name "Bookmark Slots") raise `Game.BookmarksCapacity`
    // by `totalQuantity` at once.
    void BuyAndUseAmountItems(std::vector<std::pair<std::int32_t, std::uint32_t>> useItems,
                              std::vector<std::pair<std::int32_t, std::uint32_t>> buyItems,
                              std::int32_t totalQuantity, std::string resourceName,
                              std::string iconName);

    // ===== Marches: the player's marches (marches/GameManagerMarchActions.cpp); main thread
    // The selected tile of the 2D and of the 3D map and the march last tapped on each, set by
    // the maps' touch handlers; null: none.
    engine::Ref<WorldTile> activeKingdomTile;
    engine::Ref<engine::Component> arActiveKingdomTile;
    engine::Ref<March> lastSelectedMarch;
    engine::Ref<engine::Component> arLastSelectedMarch;
    // Of the map the view mode selects (0 the 2D map, 1 and 2 the 3D map; any other: empty):
    // the selected tile's record (null) and grid position ((0, 0)), the last tapped march's
    // record (null) and seconds left (0).
    std::shared_ptr<MapCacheResource> GetActiveTileCacheResource() const;
    engine::Vector2 GetActiveTileGridPosition() const;
    std::shared_ptr<const MarchCacheResource> GetLastSelectedMarchCacheResource() const;
    float GetLastSelectedMarchTimeLeft() const;
    // The gate in front of the troop selection: it opens while a march slot is free
    // (`MarchManager.NrOfAvailableMarchesLeft` above 0), else the general modal
    // MaxMarchCapacityReached. The plain forms open it for no kind, target or size cap.
    void ShowSelectMarchTroopsWindow();
    void ShowSelectMarchTroopsWindowUIButton();
    void ShowSelectMarchTroopsWindow(March::Type marchType, engine::Vector2 targetCoordinates,
                                     std::uint32_t maxTargetMarchSize, bool isFortRally,
                                     std::int32_t fortLevel);
    // Sends a march (every kind but the two rally starts): the peace shield dropped for the
    // hostile kinds, then "city.cityHandler.startMarch" with the UI blocked. The march arrives by
    // push; a refusal shows the toasts its message names, and gives back a dropped shield, which
    // the server still holds.
    void StartMarch(engine::Vector2 coordFinished, March::Type type, float duration,
                    const engine::Json& troopsJson, bool usedQueueMax, bool lordInMarch,
                    bool isRallyFort);
    // Starts a rally of `minutes` against `coordFinished` with the troops of the selection;
    // `canKeepShield` for a fort rally, which keeps the peace shield.
    void StartRally(std::int32_t minutes, engine::Vector2 coordFinished,
                    const engine::Json& troopsJson, bool usedQueueMax, bool lordInMarch,
                    bool canKeepShield, std::optional<std::string> fortName);
    // March presets (marches/GameManagerMarchPresets.cpp). The save: "city.presetsHandler.save"
    // with the UI blocked. The caller has put the preset into its slot already; a refusal (any
    // code but 200) empties the slot again, as long as it still holds the preset sent, so the
    // slot reads unsaved and can be saved again.
    void SaveMarchPreset(std::string presetType, std::string presetName, std::int32_t presetSlot,
                         const engine::Json& marchPreset, bool lordActive);
    // The reset: all modals hidden, the item used on the slot with the UI blocked; the slot is
    // emptied when the server accepts; the window goes back either way.
    void ResetMarchPreset(std::shared_ptr<ItemResetMarchPreset> itemResetMarchPreset,
                          std::int32_t slotIndex);
    // Drops the player's peace-shield boosts before a hostile march (none for a fort rally) and
    // hides all modals; other kinds change nothing.
    void CheckForShield(March::Type type, bool isRallyFort);
    void CheckForShield(March::Type type);
    // The scout modal's button: a scout to the selected tile of the current map.
    void StartScout(bool areCostsMet);
    // The send-resources window's march (no shield check).
    void StartTradeMarch(engine::Vector2 coordFinished, float duration,
                         const engine::Json& contentJson);
    // A march called home with a recall item (`getAndUse`: bought at once); no item: nothing.
    // The UI is not kept blocked while the reply is awaited.
    void StartMarchRecall(std::shared_ptr<ItemMarchRecall> item, std::uint64_t marchId,
                          bool getAndUse);
    // A gathering called home ("city.cityHandler.goHome"); the pushes end it.
    void StartGatheringRecall(std::uint64_t gatheringId);

    // ===== Marches: the peace shield (marches/GameManagerPeaceShield.cpp)
    // After a peace shield was used: the incoming attacks and scouts dropped, the shield's
    // notification shown; the item is not read.
    void AddPieceShield(std::shared_ptr<Item> item);

    // ===== Marches: the teleport (marches/GameManagerTeleport.cpp)
    // The full teleport of the castle to the map's selected tile with the item (the teleport
    // flow's last step, and the item use's hand-over): the shield dropped for a forest
    // destination, the landmarks and the kingdom chat of a new kingdom, the map centred, and
    // during a kingdom-versus-kingdom event a reload when the castle left its two kingdoms or
    // crossed with a beginner teleport. Hides all modals; null or no map: nothing else.
    void StartTeleport(std::shared_ptr<ItemTeleport> itemTeleport);
    // The teleport from a tile: the gold check when `buyAndUse`, then the request (paid with
    // gold when buying) and the map centred; the shield is kept. Hides all modals.
    void StartTeleport(std::shared_ptr<ItemTeleport> itemTeleport, bool buyAndUse);
    // 3 s, then the game loaded again (`InitGame` with no login variant).
    void WaitForTeleportToFinish();
    // The beginner teleport's question when it would carry more of a resource than
    // `Game.LimitJumpersResources` into another kingdom; its confirm runs the full teleport.
    void ShowLimitResourcesConfirmationPopup(std::shared_ptr<ItemTeleport> itemTeleport);

    // ===== Marches: the incoming marches (marches/GameManagerIncomingMarches.cpp)
    // The hub's list of the marches heading for the player (`m_PlayerIncomingMarches`), changed
    // here only, on the main thread; each change is followed by `UpdateIncomingMarches`, raised
    // by the caller. The record of the march's "id" (0 when absent) read again in place, or a new
    // one appended; the record.
    std::shared_ptr<IncomingMarch> RefreshIncomingMarch(const engine::Json& march);
    // Every record of the id removed (duplicates of the login data too); how many went.
    std::size_t RemoveIncomingMarches(std::int32_t id);
    // Every record of one of these kinds removed (a peace shield: attacks and scouts); how many.
    std::size_t RemoveIncomingMarches(std::initializer_list<March::Type> types);
    // The incoming-marches button shown when marches are incoming and the city has a
    // watchtower; left as it is otherwise.
    void ShowIncomingMarchButtonWhileIncoming() const;

    // ===== Login data: quests, marches and social lists (InitDataSocial.cpp)
    // The hub's lists of the quests, marches and social features: created empty with the hub,
    // rebuilt by the login data's steps that carry them and changed by the pushes. Main thread.
    // The quest lists, replaced whole by their steps and pushes.
    std::vector<std::shared_ptr<CityQuest>> cityQuests;
    std::vector<std::shared_ptr<DailyQuest>> dailyQuests;
    std::vector<std::shared_ptr<DailyTask>> dailyTasks;  // the collectable ones first
    std::vector<std::shared_ptr<DailyTaskThreshold>> dailyTaskThresholds;
    // Chest points to the chest's "rewards" array; emptied with the chests before each rebuild.
    std::map<std::int32_t, engine::Json> dailyTasksThresholdRewards;
    std::vector<std::shared_ptr<AllianceQuest>> allianceQuests;
    std::vector<std::shared_ptr<AllianceQuest>> vipQuests;
    // The player's own marches and gatherings (at most one record per id) and the marches heading
    // for the player.
    std::vector<std::shared_ptr<PlayerMarchCacheResource>> m_PlayerMarchesInfo;
    std::vector<std::shared_ptr<PlayerGatheringCacheResource>> m_PlayerGatheringsInfo;
    std::vector<std::shared_ptr<IncomingMarch>> m_PlayerIncomingMarches;
    const auto& PlayerMarchesInfo() const { return m_PlayerMarchesInfo; }
    const auto& PlayerGatheringsInfo() const { return m_PlayerGatheringsInfo; }
    const auto& PlayerIncomingMarches() const { return m_PlayerIncomingMarches; }
    // Friends' gold gifts in arrival order, and the blocked players by user id.
    std::vector<std::shared_ptr<FBGoldReceived>> fbGoldReceived;
    std::map<std::int32_t, std::shared_ptr<BlockedUser>> blockedUsers;
    bool CheckIfUserIsBlocked(std::int32_t userId) const { return blockedUsers.contains(userId); }

    // The quests button's tick and `UpdateCompletedQuests`: the completed city, daily, alliance
    // and VIP quests.
    void UpdateAllCompletedQuests();
    // While `UpdateAvailableQuests` has subscribers: raises it with the available daily, alliance
    // and VIP quests, the collectable daily tasks and the reached, uncollected chests, then
    // redraws the VIP indicator.
    void UpdateAllAvailableQuests();
    // The quest and healing timers. While the kind's in-progress flag is set, the held timer only
    // takes the new one's time left and real time; otherwise the held one ends, the new one is
    // stored in `Game`, its bar is shown and the windows go back to the first one. Null: ignored.
    void SetDailyQuestTimer(std::shared_ptr<DailyQuestTimer> timer);
    void SetAllianceQuestTimer(std::shared_ptr<AllianceQuestTimer> timer);
    void SetVipQuestTimer(std::shared_ptr<VipQuestTimer> timer);
    void SetHealTroopsTimer(std::shared_ptr<HealTroopsTimer> timer);
    void SetTrainTimer(std::shared_ptr<TrainTroopsTimer> trainTimer);
    // The point chests afresh from an object of chest points to chests {"status", "rewards"}
    // (the chests and their rewards emptied first). A member whose points are not a number, whose
    // chest is not an object or repeats earlier points is skipped with one line; with
    // `skipEmpty` an empty chest ({} or null) is skipped silently. `where` names the source.
    void SetDailyTaskThresholds(const engine::Json& thresholds, std::string_view where,
                                bool skipEmpty);

    // ===== Quests (quests/GameManagerCityQuests.cpp, quests/GameManagerTimedQuests.cpp)
    // Every operation starts its routine on the hub and returns at once; each routine blocks the
    // interface while it waits for the server. Main thread.
    // The adviser's quest; none until the first city quests of a login arrive.
    std::shared_ptr<CityQuest> recommendedQuest;
    // Replaces `recommendedQuest` and `cityQuests` from the "quests" object of "onRefreshQuests":
    // {"recommendedQuest", "questsLists" {"completed", "build", "train", "research",
    // "miscellaneous"}}, the lists in that order.
    void SetCityQuests(const engine::Json& quests);
    // Collect (with the rewards toast) or dismiss a city quest; `row` is its row in the city
    // quests window, or null. Whatever the server's code, the quest leaves the list, the counters
    // run and the quest views refresh; a request that never got an answer (code 0) changes
    // nothing.
    void CollectCityQuest(std::shared_ptr<CityQuest> quest, engine::Ref<QuestDisplay> row);
    void DismissCityQuest(std::shared_ptr<CityQuest> quest, engine::Ref<QuestDisplay> row);
    // After the end of the frame: the completed-quests badge, the quests menu, the city quests
    // window and the adviser's row redrawn from the hub's quests.
    engine::Routine IUpdateQuestsWindows();

    // Starting a timed quest: `callback` gets true on 200, false on 500, and is not called for
    // any other code. The timer and the new status come by push.
    using QuestStarted = std::function<void(bool success)>;
    void StartDailyQuest(std::shared_ptr<DailyQuest> quest, QuestStarted callback);
    void StartAllianceQuest(std::shared_ptr<AllianceQuest> quest, QuestStarted callback);
    void StartVipQuest(std::shared_ptr<AllianceQuest> quest, QuestStarted callback);
    engine::Routine IStartDailyQuest(std::shared_ptr<DailyQuest> quest, QuestStarted callback);
    engine::Routine IStartAllianceQuest(std::shared_ptr<AllianceQuest> quest,
                                        QuestStarted callback);
    engine::Routine IStartVipQuest(std::shared_ptr<AllianceQuest> quest, QuestStarted callback);
    // Collecting: `callback` gets (code == 200, quest) for each quest; one rewards toast shows
    // the quest's rewards (a list: their sums) whatever the code, then the counters run. The
    // lists are left to the callers' callbacks and the pushes. A request that never got an
    // answer (code 0) adds no rewards; a collect of one such quest shows no toast.
    template <typename Quest>
    using QuestCollected = std::function<void(bool success, const std::shared_ptr<Quest>& quest)>;
    void CollectDailyQuest(std::shared_ptr<DailyQuest> quest, QuestCollected<DailyQuest> callback);
    void CollectAllianceQuest(std::shared_ptr<AllianceQuest> quest,
                              QuestCollected<AllianceQuest> callback);
    void CollectVipQuest(std::shared_ptr<AllianceQuest> quest,
                         QuestCollected<AllianceQuest> callback);
    void CollectDailyQuests(std::vector<std::shared_ptr<DailyQuest>> quests,
                            QuestCollected<DailyQuest> callback);
    void CollectAllianceQuests(std::vector<std::shared_ptr<AllianceQuest>> quests,
                               QuestCollected<AllianceQuest> callback);
    void CollectVipQuests(std::vector<std::shared_ptr<AllianceQuest>> quests,
                          QuestCollected<AllianceQuest> callback);
    // Asks the server for the next day's tasks (quests/GameManagerDailyTasks.cpp); a refusal
    // (500) shows the `Error` toast with the server's message; the new tasks come by push.
    engine::Routine IResetDailyTasks();
    // The daily login reward collected (quests/GameManagerDailyBonus.cpp): `videoAd` after a
    // watched video (the double reward), `facebookLike` for the social page's like, `autoClose`
    // when the calendar was closed without a video. A code other than 200 opens the general
    // dialog `ActionNotCompleted` / `PleaseTryAgainLater`; then the callback gets whether it was
    // collected and the reply's code (0: nothing reached the server).
    using DailyBonusCollected = std::function<void(bool collected, int code)>;
    void CollectDailyBonus(DailyBonusCollected callback, bool videoAd, bool facebookLike,
                           bool autoClose);
    engine::Routine ICollectDailyBonus(DailyBonusCollected callback, bool videoAd,
                                       bool facebookLike, bool autoClose);

    // ===== Rankings (quests/GameManagerLeaderboards.cpp)
    // Each starts its routine on the hub and returns at once. A board (and the two power lists)
    // blocks the interface until its reply, then raises `UpdateLeaderboardDetails` with the rows
    // read from it, whatever the code (none without "rows"); the leaders raise
    // `UpdateLeaderboardsLeaders` with the reply's message on 200, else with an empty object,
    // without blocking. Either only while the event has subscribers.
    void GetLeaderboard(LeaderboardActionType action, LeaderboardRequestFor forWho);
    void GetLeaderboardsLeaders();
    void GetPlayersByPowerForLeaderboard();
    void GetAlliancesByPowerForLeaderboard();
    engine::Routine IGetLeaderboard(LeaderboardActionType action, LeaderboardRequestFor forWho);
    engine::Routine IGetLeaderboardsLeaders();
    engine::Routine IGetPlayersByPowerForLeaderboard();
    engine::Routine IGetAlliancesByPowerForLeaderboard();

    // ===== Game-services quests (quests/GameManagerGoogleQuests.cpp)
    // The entry points of the game-services quest integration; nothing in the client calls them
    // yet. Each starts its routine on the hub and returns at once; neither blocks nor changes the
    // model (the rewards come by the usual pushes). A start (UTC dates) is only logged; a
    // claimed reward shows the general dialog in place of any open one.
    void StartGoogleQuest(std::string questId, std::string eventId, DateTime startDate,
                          DateTime endDate, std::int32_t milestone);
    void ClaimGoogleQuestReward(std::string questId);
    engine::Routine IStartGoogleQuest(std::string questId, std::string eventId, DateTime startDate,
                                      DateTime endDate, std::int32_t milestone);
    engine::Routine IClaimGoogleQuestReward(std::string questId);

    // Whether the player is signed in to game services: the game-services SDK's own state.
    static bool isSocialAuthenticated();

    // ===== Social network (account/GameManagerSocial.cpp)
    // Every contact with the social-network SDK about the player's own account. Main thread; the
    // SDK calls back there. Login results and tokens never reach the log.
    // Retries spent on the name query; never reset while the application runs.
    static inline int currentRetries = 0;
    // A user logged in (initialising the SDK first when needed), then `callbackLogin(logged in)`.
    void CallFBLogin(std::function<void(bool)> callbackLogin);
    // The login with read permissions and one recovery (revoke, log in again).
    void FBLoginLogic(std::function<void(bool)> callback);
    // Signs into the game with the social account: the re-login with `loginParams` once a user
    // is logged in; a failed social login shows a toast.
    void LogInWithFacebook(LoginParams loginParams);
    // The account's display name into `Game.FBUserName`, unless already known; at most two
    // retries for the whole run.
    void GetFBUserName();
    // The SDK logged out; a token that has not expired yet has its permissions revoked first.
    void RemovePermissionsAndLogout(std::optional<engine::sdk::SocialNetwork::AccessToken> token);
    void CallFBLogout();
    // Initialises the SDK once and then fetches the name of a logged-in user.
    void CheckFBInitStatus();

    // ===== Friend invitations (account/GameManagerInvites.cpp)
    // Logs one confirmed invitation batch ({"request", "to", "inviteTokens"}) to the server with
    // the UI blocked; the reply is not read. Runs on the hub, so hiding the window that sent the
    // batch never leaves the UI blocked.
    void SaveReferrer(engine::Json data);
    engine::Routine ISaveReferrer(engine::Json data);

    // ===== Game services (account/GameManagerGameServices.cpp)
    // Sign-in, achievements, leaderboards, player statistics and sign-out. Main thread; the SDK
    // answers on other threads, and every answer reaches the main thread through the engine's
    // inbox (never the bounded task queue, which could refuse it). Neither the user id nor an
    // auth code reaches the log.
    static constexpr std::string_view kGooglePlayConnectedKey = "googlePlayConnected";
    static constexpr std::string_view kDeclinedGooglePlayConnectKey = "declinedGooglePlayConnect";
    static constexpr std::string_view kSignOutGooglePlayConnectKey = "signOutGooglePlayConnect";
    static constexpr std::string_view kGoogleProgressSavedKey = "googleProgressSaved";
    // A sign-in is under way.
    static inline bool mAuthenticating = false;
    static bool isSocialAuthenticating() { return mAuthenticating; }
    // Once, when the game scene starts: auth codes without a forced refresh, active platform.
    void ActivateGooglePlayPlatform();
    // The sign-in; `isLogin` tells the link dialog it comes from a login path, `forceToken` asks
    // for a freshly refreshed auth code; `callback` (may be empty) gets the outcome. Ignored
    // (logged, no callback) while signed in or while one runs.
    void SocialAuthenticate(bool isLogin, bool forceToken, std::function<void(bool)> callback);
    // The statistics into `stats` and on to the server.
    void GetGooglePlayerStats();
    engine::Routine ISendGooglePlayerStats();
    // Progress 100 once per run for each achievement, while signed in.
    void UnlockAchievement(std::string_view achId);
    // The score to the leaderboard, while signed in.
    void PostToLeaderboard(std::string_view leaderboardHash, std::uint32_t score);
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    // The achievements of the completed quests and of the player's power and hero, caught up.
    void CheckCompletedAchievments();
    engine::Routine ICheckCompletedAchievments();
    void SocialSignOut();

    // ===== Account links (account/GameManagerAccountLinks.cpp)
    // The link requests. Only code 500 and code 0 (not sent, or the connection closed) fail;
    // every other code succeeds. Routines named I... are started by the caller on the hub.
    using LinkFailed = std::function<void()>;
    using LinkSucceeded = std::function<void(engine::JsonPtr msg, bool reload)>;
    using LinkReload = std::function<void(bool reload)>;
    void FacebookLinkAccount(std::string fbUserId, std::string fbUserAccessToken,
                             LinkFailed FailedResponse, LinkSucceeded SuccesfulResponse);
    engine::Routine IChooseFacebookLinkAccount(std::string account, LinkFailed FailedResponse,
                                               LinkSucceeded SuccesfulResponse);
    void DisconnectFacebookAccount();
    void GooglePlayLinkAccount(std::string gpUserId, std::string gpUserAccessToken,
                               LinkFailed FailedResponse, LinkSucceeded SuccesfulResponse);
    engine::Routine ISwitchGooglePlayAccount(LinkFailed FailedResponse,
                                             LinkReload SuccesfulResponse);
    engine::Routine IChooseGooglePlayLinkAccount(std::string account, LinkFailed FailedResponse,
                                                 LinkReload SuccesfulResponse);
    engine::Routine IDisconectGooglePlayAccount();
    void DisconnectGooglePlayAccount();
    // The store-rating prompt (services/GameManagerRateMyApp.cpp): the native rate dialog with
    // the texts of `Game.RateAppBehaviour`; its answer goes to `OnRatePopUpClose`, which reports
    // rated, declined and remind to the server without waiting (rated and declined end the
    // prompts of this login; dismissing sends nothing). `OpenUpdateUrl` opens the edition's store
    // page.
    void RateMyAppNativePopUp();
    void OnRatePopUpClose(engine::sdk::RateDialogAnswer answer);
    void OpenUpdateUrl();
    // The support window's questions (services/GameManagerSupport.cpp): blocks the interface,
    // asks the server, raises `UpdateFrequentlyAskedQuestions` with the "faq" array of a reply
    // other than 500 that holds one, and unblocks whatever the outcome.
    void GetFrequentlyAskedQuestions();
    // Claims the speed-up of a watched rewarded video (services/GameManagerVideoAds.cpp): sends
    // the type kept under "videoAdSpeedupType"; a reply refreshes the speed-up window, starts the
    // video cool-down and deletes the key; no reply (code 0) keeps the key for the next login.
    void VideoAdSuccessView();
    // Shows a rewarded video (services/GameManagerVideoAds.cpp): when one is ready, under a
    // blocked interface until the end of the frame, `onResult` getting how it ended; otherwise
    // the toast that none is available.
    void WatchVideoAd(engine::sdk::RewardedVideo::Handler onResult);

    // The own-march bookkeeping (GameManagerMarches.cpp). Adding builds the record and its timer
    // from one march (gathering) object, drops earlier records of that id, keeps one timer per id
    // (a known one takes the new time) and raises `UpdateActiveMarchesViews`, `UpdateMarchMenu`.
    void AddPlayerMarchInfo(const engine::Json& node);
    // Drops every record of that id (not its timer) and raises `UpdateMarchMenu`.
    void RemovePlayerMarchInfo(std::uint64_t id);
    void SetMarchTimer(std::shared_ptr<MarchTimer> timer, std::uint64_t marchId);
    void AddPlayerGatheringInfo(const engine::Json& node);
    // Drops every record of that id, ends its timers and raises `UpdateMarchMenu`.
    void RemovePlayerGatheringInfo(std::uint64_t id);
    void SetGatheringTimer(std::shared_ptr<GatheringTimer> timer, std::uint64_t gatheringId);
    // One start timer per rally id in `Game.StartRallyTimers`: a known rally's timer takes the new
    // real time and time left; a new one is added and its bar shown. Null: ignored.
    void SetStartRallyTimer(std::shared_ptr<StartRallyTimer> rallyTimer, std::uint32_t rallyID);
    // The rally sign of the hall of war: shown while a rally or defensive rally waits 5 to 15
    // minutes.
    void SetRallyIndicator();

    // The rally pushes (GameManagerRallies.cpp). Main thread. Each applies its model changes at
    // once (the rally tables, the member tables, the start timers) and queues its window part
    // (toasts, events, the rally sign), so a refused task loses no model change.
    // A rally message: with "cancelled" (any value) the rally of "owner"."id" leaves its table
    // and its start timer ends; otherwise it is merged into the rally of that owner held in
    // either table, or added to the table of its own side. Then `UpdateRally` (not for a
    // cancellation without an owner), `UpdateMarchMenu` and the rally sign; a new rally with a
    // target is announced by a toast.
    void RefreshRally(const engine::Json& data);
    // A member message {"rallyId", "member", "isRemoved"}: the member flagged removed (and taken
    // out of its rally unless the rally window is current), or added to or replaced in its
    // rally (the player's own entry starts the rally's start timer); then `UpdateRallyMember`
    // with the member's id. Without "member" nothing happens. A member of a rally not yet held
    // waits (`CheckAndWaitForRally`) and is applied once the rally arrives.
    void RefreshRallyMember(const engine::Json& data);
    // Every 0.25 s, until either table holds the rally or `noOfChecks` has passed 10, then hands
    // the message to `RefreshRallyMember`. The waits end with the login: the tables they wait on
    // are the previous connection's.
    void CheckAndWaitForRally(engine::Json data);
    // The checks of all running rally waits together.
    std::int32_t noOfChecks = 0;

    // ===== World map (map/GameManagerMap.cpp)
    // The 2D map's cell requests, each a routine on the hub that shows the bottom loader while it
    // waits (at most about 6 s); the reply is not read. `cellsArray` holds the cell ids.
    void SubscribeToMapZone(engine::Json cellsArray, bool isFirstSubscribe);
    void UnsubscribeTpMapZone(engine::Json cellsArray, bool isLastUnsubscribe);

    // ===== Alliance (alliance/GameManagerAlliance.cpp, alliance/GameManagerAllianceManagement.cpp)
    // Each operation starts its routine on this hub and returns at once; the routines run side by
    // side and none ends with a window. None writes the player's membership: a change arrives as
    // the user push. The blocking ones (all but the three list fetches) lift the blocker once
    // their reply is handled; a request that was not sent, or whose connection closed, ends with
    // code 0 and then counts as refused (a fetch raises nothing on it).
    // The player's alliance: `UpdateAlliance` with the reply's "alliance" (null without one).
    void GetAlliance();
    // `UpdateAllianceMembers` with one member per element of "members" (the player's own
    // highlighted; an empty list when the reply has none).
    void GetAllianceMembers();
    // The join list: by name with a search key (the empty text included), else every open one;
    // stored as `Game.Alliances` and raised with `UpdateJoinAlliances`. Does not block.
    void GetJoinAlliances(std::optional<std::string> searchKey);
    // `callback` gets whether the name (acronym) is taken; a failed check reads as taken.
    void CheckAllianceName(std::string name, std::function<void(bool taken)> callback);
    void CheckAllianceAcronym(std::string acronym, std::function<void(bool taken)> callback);
    // `callback` gets null on success, else the failure message (an empty object when the reply
    // carried none), and whether the player had never been in an alliance before.
    using CreateAllianceCallback =
        std::function<void(engine::JsonPtr failure, bool neverBeenInAlliance)>;
    void CreateAlliance(std::string allianceName, std::string allianceAcronym,
                        CreateAllianceCallback callback);
    // Joins by id (a join-list row) or by acronym (the player menu), with the outcome's toast or
    // dialog; the first alliance shows the free-gold notice and hides its button.
    void JointAlliance(std::int32_t allianceId);
    void JointAlliance(std::string allianceAcronym);
    // Leaves the alliance chat channel at once (when joined) and the alliance; on success the
    // gifts, the active reinforcements and the alliance events go.
    void LeaveAlliance();
    // The alliance profile for a member, else the join window (with its promotion for a player
    // who never was in one), on a clean window stack.
    void LaunchJoinAllianceOrAllianceWindow();
    // Management. The kick and the rank change block; the list fetches do not.
    void KickAllianceUser(std::int32_t userId);
    void SetAllianceUserRank(std::int32_t userId, std::int32_t newRank,
                             std::function<void(bool success)> callback);
    // `UpdateAllianceInvites` with the reply's "invites" ("applications"); nothing on success
    // without the key; an empty object when refused.
    void GetAllianceInvites();
    void GetAllianceApplications();
    // The alliance's answers to players ("invite", "accept", "reject", "cancel") and the
    // player's to alliances ("apply", "accept", "reject"), with their toasts.
    void AllianceMemberActions(std::string action, std::int32_t userId);
    void PlayerAllianceActions(std::string action, std::int32_t allianceId);
    // Kingdom titles (alliance/GameManagerWonder.cpp), each blocking until its reply is handled.
    // Who holds the titles of the real kingdom: every holder of `Game.WonderTitles` is emptied,
    // then a 200 reply with "titles" assigns them and raises `UpdateWonderTitles`.
    void GetWonderTitles(std::int32_t realKingdomId);
    // Gives the player a title; `callback` gets whether the server answered 200. The holders are
    // not changed: the next fetch brings them.
    void AssignTitle(std::int32_t kingdomId, std::int32_t userId, std::int32_t titleId,
                     std::function<void(bool success)> callback);

    // ===== Chat channels (comms/GameManagerChat.cpp). Main thread.
    // Joins a channel unless a join of its room is already in flight; returns at once. The reply
    // replaces the room's history (`UpdateChatHistory`) and sets its joined flag, unless it is
    // 500 or code 0 (not sent, or cut off), which leave the room as it was; any reply ends every
    // join's started flag.
    void JoinChannel(std::string channelId);
    engine::Routine IJoinChannel(std::string channelId);
    // Leave under the blocker; the reply is not examined, the histories and flags are the
    // caller's.
    void LeaveChannel(std::string channelId);
    engine::Routine ILeaveChannel(std::string channelId);
    // One message under the blocker; it is shown when the server pushes it back. A reply other
    // than 500 or code 0 counts the value-player action.
    void SendChatMessage(std::string channelId, std::string body);
    engine::Routine IChatSendMessage(std::string channelId, std::string body);

    // ===== Store visits (store/GameManagerStoreTracking.cpp). Main thread.
    // Each tells the server, in the background, where a visit to the store came from: a plain
    // visit (the gold button), a system message or the event pack button promoting pack
    // `packId`, a pack's details opened (`externalId`: the pack's internal id text). The flag
    // and the pack id go as JSON strings of their decimal digits; the reply is not read.
    void LogEnterStore();
    void LogEnterStoreFromSystemMasage(std::int32_t packId);
    void LogEnterStoreFromPromoButton(std::int32_t packId);
    void LogEnterMoreDetailsStorePack(std::string externalId);

    // ===== Store catalogue (store/GameManagerStorePacks.cpp). Main thread.
    // Rebuilds the catalogue from `Game.StorePacks` at once (model work): the item maps of the
    // packs' temporary boosts emptied, one pack per record (a record with "downloadPath" a
    // promotional one, listed under its own tier, every other under tier 0), sorted by position
    // keeping the server's order among equals; the price routine restarted
    // (`IAPStoreManager.LoadProducts`); the raise of `UpdateStorePacks` queued as window work.
    void RefreshStorePacks();
    // The decimal-digit characters of `input`, in order.
    static std::string GetNumbers(std::string_view input);

    // ===== Onboarding step reports (services/GameManagerOnboarding.cpp). Main thread.
    // In the background, nothing read of the reply: an onboarding step (with the server's
    // onboarding type and whether it is the skip) and a training or research tutorial's step.
    void LogOnboardingStep(std::int32_t onboardingStep, std::int32_t onboardingType, bool skip);
    void LogTutorialStep(std::int32_t onboardingStep, std::optional<std::string> onboardingType);

    // ===== Push-notification settings (services/GameManagerPushSettings.cpp). Main thread.
    // In the background: the items' wire values by item id to the server; the reply's code
    // changes nothing (the client keeps its values).
    void ChangePushNotificationSettings(
        const std::vector<std::shared_ptr<PushSettingsItem>>& items);

    // ===== Mail (comms/GameManagerMail.cpp). Main thread.
    // Opens the mail window, at the end of the frame, on its compose view addressed to the
    // recipient; the window history is emptied down to the bottom window either way, and
    // `showClean` hides that window at once rather than on the next frame.
    void ComposeMessage(DestinationUser destinationUser, bool showClean);
    engine::Routine IComposeMessage(DestinationUser destinationUser, bool showClean);
    // Opens the mail window on a clean window stack, on the reports when only reports are unread,
    // else on the inbox. Nothing while the mail window is open.
    void OpenMail();
    // Fetches the inbox under the blocker and raises `UpdateMessages` ("conversations"), then
    // `UpdateSystemMessages` ("systemMessages"). The inbox view lifts the blocker once it has read
    // the conversations; a reply without them (500, code 0, the key missing) or nothing listening
    // to `UpdateMessages` lifts it here. Returns at once.
    void GetInbox();
    engine::Routine StartGetInbox();
    // Sends a new mail under the blocker (recipient 0: the player's whole alliance) and reports
    // it with a toast: sent on 200, not sent on 500 or code 0. Returns at once.
    void StartConversation(std::int32_t recipientId, std::string recipientName,
                           std::string subject, std::string body);
    engine::Routine IStartConversation(std::int32_t recipientId, std::string recipientName,
                                       std::string subject, std::string body);
    // A reply under the blocker; the outcome is not reported.
    void SendReply(std::int32_t conversationId, std::string body);
    engine::Routine ISendReply(std::int32_t conversationId, std::string body);
    // Leaves a conversation without blocking; on 200 with `goBack`, one window back.
    void LeaveConversation(std::int32_t conversationId, bool goBack);
    engine::Routine ILeaveConversation(std::int32_t conversationId, bool goBack);
    // The adviser's shown name: the South side's for a South player, else the North side's.
    static std::string AdviserName();

    // ===== Blocking players (comms/GameManagerBlocking.cpp). Main thread. Each asks for
    // confirmation first; the routine runs under the blocker and changes `blockedUsers` only on
    // code 200, raising `BlockUserEvent` or `UnblockUserEvent`. The acronym is the bare one.
    void BlockUser(std::string allianceAcronym, std::string userName, std::int32_t userId);
    engine::Routine IBlockUser(std::string allianceAcronym, std::string userName,
                               std::int32_t userId);
    void UnblockUser(std::int32_t userId);
    engine::Routine IUnblockUser(std::int32_t userId);

    // ===== Reports (comms/GameManagerReports.cpp). Main thread.
    // Fetches the report list under the blocker and raises `UpdateReports` with its "reports"
    // array, whose rebuild lifts the blocker; a reply of 500 or code 0, one without the array, or
    // no list to rebuild raise nothing and lift the blocker here. Returns at once.
    void GetReports();
    engine::Routine StartGetReports();

    // ===== World map navigation (map/)
    // Leaves the city or the open windows and centres the kingdom map on (displayX, displayY) of
    // the displayed kingdom `displayK`; returns at once.
    void GoToMapCoordinates(int displayX, int displayY, int displayK);
    engine::Routine IGoToMapCoordinates(int displayX, int displayY, int displayK);
    // Puts the chat token of the grid position ("~#" kingdom ":" x ":" y "~", in display form) on
    // the clipboard and confirms it with a toast.
    void CopyCoordinates(engine::Vector2 gridPosition);

    // ===== Bookmarks (map/GameManagerBookmarks.cpp). Main thread. Each runs its routine under
    // the blocker and returns at once; only a reply with code 200 changes `Game.Bookmarks`, and
    // the UI is unblocked one frame after the reply. A save with slot 0 is a new bookmark: the
    // reply's "msg"."slot" names its slot; a save without that key replaces the bookmarks of the
    // requested slot with the saved one, at the end of the list.
    void SaveBookmark(std::int32_t coordinates1D, std::int32_t category, std::string name,
                      std::int32_t slot);
    engine::Routine ISaveBookmark(std::int32_t coordinates1D, std::int32_t category,
                                  std::string name, std::int32_t slot);
    void DeleteBookmark(std::int32_t slot);
    engine::Routine IDeleteBookmark(std::int32_t slot);

    // ===== Pushes (Pushes*.cpp)
    // Server pushes reach these handlers on the main thread, through the inbox, in arrival
    // order. A handler applies every model change of its push itself, when it runs; what it
    // queues with `ScheduleTask` is window work only (events, toasts, sounds, redraws), so a
    // task refused by the full queue loses no model change. A push whose message (or a record
    // in it) is not of the kind its route needs is dropped with one log line.
    //
    // Window refreshes that redraw from the model when they run (gold, power, the user record,
    // unread counters, help requests, reinforcements, rallies, events, ...) go through
    // `ScheduleRefresh`: one the queue refuses waits in its slot, the latest per kind, and the
    // frame step runs it once no earlier task of its kind waits in the queue; while it waits, the
    // kind's newer refreshes wait in the slot too, so a kind's redraws never overtake each other.
    // The item views count their refreshes, so each refused item refresh is kept and run. Chat
    // messages wait in one line, in their order, which one task (or, when the queue refused it,
    // the frame step) hands to the chat whole: none is dropped on its way. The resources message
    // is coalesced: every key of the messages not yet raised waits in `pendingResources_` with
    // the latest value a message gave it, raised by the one resources task waiting in the queue
    // or, when the queue refused it, by the frame step, so the top bar (which stores the
    // resources in the model) always ends on the latest value of each key. The reset before a
    // login drops all of it.

    // One general push route and the hub's handler of it.
    struct PushRoute {
        std::string_view route;
        void (GameManager::*handler)(const engine::Json& message);
    };
    // The 43 general routes in their order of registration.
    static const std::vector<PushRoute>& GeneralPushRoutes();

    // Main thread, on every login while the login reply is handled: the feature families'
    // routes (timers, map, quests, hero equipment, hero supplies; the map's in map/, the quests'
    // in quests/, the heroes' in heroes/), then the 43 general ones, all on
    // the new connection's client (`RequestManager::On`). A push for a route is handled by the
    // hub of the moment.
    void DefineGameEventDelegates();
    // The ten routes of the city's timers (city/ConstructionPushes.cpp), in their order: for
    // builder slot 1 and then 2 the construction refresh and finish, then research, training and
    // healing (whose handlers are `PushHooks` slots).
    void DefineGameEventDelegatesTimers();
    static const std::vector<PushRoute>& TimerPushRoutes();
    void DefineGameEventDelegatesMap();  // the map's and marches' ten (map/MapPushes.cpp)
    // The seventeen quest routes (quests/QuestPushes.cpp), in their order.
    void DefineGameEventDelegatesQuests();
    static const std::vector<PushRoute>& QuestPushRoutes();
    // The hero equipment's three routes and the supplies' three (heroes/GameManagerEquipment.cpp,
    // heroes/GameManagerSupplies.cpp), in their order.
    void DefineGameEventDelegatesHeroEquipment();
    void DefineGameEventDelegatesHeroSupplies();
    static const std::vector<PushRoute>& HeroEquipmentPushRoutes();
    static const std::vector<PushRoute>& HeroSuppliesPushRoutes();
    // "onRefreshEquipment" {"id", "items", "slotId"}: the piece's copies (a new piece appended);
    // "items" 0 changes nothing, nor does a negative count (logged).
    void OnRefreshEquipment(const engine::Json& message);
    // "onRefreshEquipmentTimer" {"time_left", "real_time", "helps_requested", "helps_received"},
    // while an equipment upgrade is flagged: the help entry and the held timer at once, the
    // help-requests event and (for a timer run out) the return to the first window queued.
    void OnRefreshEquipmentTimer(const engine::Json& message);
    // "onFinishEquipmentTimer": the flag cleared, the interface unblocked, the held timer's piece
    // one level higher and the timer expired and dropped at once; the toast queued. Without a
    // held timer only the flag and the blocker change.
    void OnFinishEquipmentTimer(const engine::Json& message);
    // "onRefreshSupply" {"id", "level", "amount"}: the fresh stack's count, the upgrading piece
    // arrived; "amount" 0 changes nothing, nor does a negative amount (logged).
    void OnRefreshSupply(const engine::Json& message);
    // "onRefreshSupplyTimer": as the equipment's, for the supplies upgrade.
    void OnRefreshSupplyTimer(const engine::Json& message);
    // "onFinishSupplyTimer": the flag cleared; with a held timer, the interface unblocked and the
    // timer expired and dropped at once, the toast queued.
    void OnFinishSupplyTimer(const engine::Json& message);

    // The push part of the hub's frame step, after its task: the latest resources when no task
    // waits to raise them, the waiting refreshes, then the help-all button when a push added
    // another member's request and the list still has one.
    void PushesFrameStep();
    // Raises `UpdateUnreadMessages` with the sum of the three unread counters, when it has
    // subscribers. Main thread.
    static void UpdateUnreadMessagesDelegates();

    // The refreshes that keep a slot for a refused task.
    enum class PushRefresh : std::uint8_t {
        GoldAmount,
        Power,
        UnreadMessages,
        HelpRequests,
        HelpRequestsView,
        Reinforcements,  // the embassy indicators and `UpdateReinforcements`
        MarchMenu,
        EventPoints,
        EventsInterface,
        Rally,  // the marches menu, `UpdateRally`, `UpdateMarchMenu`, the rally sign
        RallyMember,
        Knight,
        AllianceGifts,
        Subscriptions,
        CollectGold,
        User,  // the power, the avatar, the side graphics and an alliance change
        Hero,
        InjuredTroops,
        Leaderboards,
        Vip,
        AlliancePoints,
        AllianceGiftLevel,
        BuildingFinished1,  // a finished construction of builder slot 1: drawing and toast
        BuildingFinished2,  // of builder slot 2
        BuildRow,           // the timer queue's idle rows, offered or withdrawn
        ResearchRow,
        TrainRow,
        TrainTimer,  // the return to the root window of a training that ended
        ResearchRefresh,   // a research refresh's return to the root window and indicator
        ResearchFinished,  // a finished research's indicator, toast and achievement
        HealTimer,  // the return to the root window of a healing that ended
        IncomingMarches,  // the incoming-marches button, `UpdateIncomingMarches`, the menu
        StorePacks,       // `UpdateStorePacks` after a catalogue rebuild
        StoreList,        // the open store list's rebuild once prices are in
        Count,
    };
    // Offers `task` to the queue; when refused (or while an older refresh of `kind` waits in its
    // slot) it waits in the slot of `kind`, replacing the older one there, for the frame step.
    // True when the queue took it. Main thread.
    bool ScheduleRefresh(PushRefresh kind, Task task);
    // The same, but a refused `task` leaves `whenRefused` in the slot: the redraw part of a task
    // that also shows a toast, or the union of the redraws of the kind's pushes.
    bool ScheduleRefresh(PushRefresh kind, Task task, Task whenRefused);

    // --- player state (PushesPlayer.cpp)
    void OnRefreshResources(const engine::Json& message);
    void OnRefreshBonuses(const engine::Json& message);
    void OnRefreshPower(const engine::Json& message);
    void OnRefreshUser(const engine::Json& message);
    void OnRefreshKingdomPass(const engine::Json& message);
    void OnRefreshHero(const engine::Json& message);
    void OnRefreshGold(const engine::Json& message);
    void OnRefreshTroops(const engine::Json& message);
    void OnRefreshTroopsInjured(const engine::Json& message);
    void OnRefreshBuildingsCapacities(const engine::Json& message);
    void OnRefreshCounters(const engine::Json& message);
    void OnRefreshVip(const engine::Json& message);
    void OnRefreshStorePacks(const engine::Json& message);
    void OnPeaceShieldExpired(const engine::Json& message);
    void OnRefreshItems(const engine::Json& message);
    void OnRefreshStamina(const engine::Json& message);
    void OnRefreshResearches(const engine::Json& message);
    void OnSubscriptionUpdated(const engine::Json& message);
    // --- alliance, social and world (PushesSocial.cpp)
    void OnHelpRequest(const engine::Json& message);
    void OnHelpReceived(const engine::Json& message);
    void OnRefreshAlliancePoints(const engine::Json& message);
    void OnNewMessage(const engine::Json& message);
    void OnNewReport(const engine::Json& message);
    void OnRefreshUnreadMessages(const engine::Json& message);
    void OnChatMessage(const engine::Json& message);
    void OnRefreshAllianceGiftLevel(const engine::Json& message);
    void OnWonderEnteredContestedMode(const engine::Json& message);
    void OnWonderEnteredProtectedMode(const engine::Json& message);
    void OnRefreshTitle(const engine::Json& message);
    void OnFbGoldReceived(const engine::Json& message);
    void OnRefreshAllianceGift(const engine::Json& message);
    void OnRefreshEvent(const engine::Json& message);
    void OnRefreshAllianceEventPoints(const engine::Json& message);
    void OnRefreshAllianceEvent(const engine::Json& message);
    // --- troops abroad and at home: embassy, reinforcements, rallies, knights (PushesTroops.cpp)
    void OnReinforcementsReceived(const engine::Json& message);
    void OnReinforcementsReleased(const engine::Json& message);
    void OnRefreshEmbassy(const engine::Json& message);
    void OnRefreshReinforcementsSent(const engine::Json& message);
    void OnReinforcementsSent(const engine::Json& message);
    void OnRefreshRally(const engine::Json& message);
    void OnRefreshRallyMember(const engine::Json& message);
    void OnRefreshKnight(const engine::Json& message);
    void OnRemoveKnight(const engine::Json& message);
    // --- the city's timers (city/ConstructionPushes.cpp): builder slots 1 and 2, then the
    // research pushes (city/ResearchPushes.cpp), and the training and healing pushes, handed to
    // their `PushHooks` slots (logged and dropped while a slot is empty)
    void OnRefreshUpgradeTimer(const engine::Json& message);
    void OnUpgradeTimerFinished(const engine::Json& message);
    void OnRefreshUpgrade2Timer(const engine::Json& message);
    void OnUpgrade2TimerFinished(const engine::Json& message);
    void OnRefreshResearchTimer(const engine::Json& message);
    void OnFinishResearchTimer(const engine::Json& message);
    void OnFinishTrainTimer(const engine::Json& message);
    void OnRefreshTrainTimer(const engine::Json& message);
    void OnRefreshHealTroopsTimer(const engine::Json& message);
    void OnFinishHealTroopsTimer(const engine::Json& message);
    // --- quests, daily tasks and their chests (quests/QuestPushes.cpp)
    void OnQuestCompleted(const engine::Json& message);
    void OnRefreshDailyQuests(const engine::Json& message);
    void OnUpdatedDailyTask(const engine::Json& message);
    void OnRefreshDailyTasks(const engine::Json& message);
    void OnRefreshPoints(const engine::Json& message);
    void OnRefreshThreshold(const engine::Json& message);
    void OnCollectThresholdChest(const engine::Json& message);
    void OnRefreshAllianceQuests(const engine::Json& message);
    void OnRefreshVipQuests(const engine::Json& message);
    void OnRefreshDailyQuestsTimer(const engine::Json& message);
    void OnRefreshAllianceQuestsTimer(const engine::Json& message);
    void OnRefreshVipQuestsTimer(const engine::Json& message);
    void OnDailyQuestCompleted(const engine::Json& message);
    void OnAllianceQuestCompleted(const engine::Json& message);
    void OnVipQuestCompleted(const engine::Json& message);
    void OnRefreshQuests(const engine::Json& message);
    void OnRefreshGoogleEvent(const engine::Json& message);

    // Main thread; see above.
    std::array<Task, static_cast<std::size_t>(PushRefresh::Count)> parkedRefreshes_;
    // Per kind, alive while a refresh of that kind waits in the queue.
    std::array<std::weak_ptr<void>, static_cast<std::size_t>(PushRefresh::Count)> refreshesWaiting_;
    // The player's alliance before the oldest user push whose redraw waits in its slot.
    std::optional<std::int32_t> parkedAllianceBefore_;
    // Item refreshes the queue refused, each run by the frame step.
    int parkedItemRefreshes_ = 0;
    // Chat messages not yet raised, oldest first, and the token of the task that raises them.
    std::vector<std::shared_ptr<ChatMessage>> waitingChat_;
    std::weak_ptr<void> chatTaskWaiting_;
    // The running rally waits with the rally id each waits for, stopped by the reset before the
    // next login, or by the end of their rally.
    std::vector<std::pair<engine::RoutineHandle, std::uint32_t>> rallyWaits_;
    // Stops the waits for that rally id (one log line when there was any).
    void EndRallyWaits(std::uint32_t rallyId);
    // Resource key to the latest value given by a message not yet raised.
    std::map<std::string, engine::Json, std::less<>> pendingResources_;
    bool pendingQueuedUpdates_ = false;
    // Alive while the resources task waits in the queue (expires when it runs or is dropped).
    std::weak_ptr<void> resourcesTaskWaiting_;
    // Drops the window work of the pushes that waits for a frame step, and the rally waits.
    void ClearPushWork();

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
    // Game.Alliances, the join list.
    static constinit inline ChangeEvent<const std::vector<std::shared_ptr<Alliance>>&>
        UpdateJoinAlliances;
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
    // The pushed message, and the joined room's history list of `Game` itself: the records are
    // shared, so a translation stored on one stays with it in the history.
    static constinit inline ChangeEvent<const std::shared_ptr<ChatMessage>&> UpdateChatMessage;
    static constinit inline ChangeEvent<const std::vector<std::shared_ptr<ChatMessage>>&>
        UpdateChatHistory;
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
    // While an init data waits for the clock: its routine, and the hold on what the server sends
    // after it (`RequestManager::Hold`).
    engine::RoutineHandle initDataWait_;
    std::shared_ptr<bool> initDataHold_;
    engine::RoutineHandle nagRoutine;
};

}  // namespace zolt
