// `RequestManager`: the front through which game code talks to the server. Every request
// operation of a feature (one per route, a method named after its action) builds its body and
// returns `Send(route, body, response)`: a routine the caller runs and awaits; when it has ended,
// `response` holds the reply. `On` binds a push route to a handler. Both go out on the session's
// current client (`PomeloManager::Client`, read afresh each time), so they follow every new
// connection; a handler belongs to the client it was registered on, and the hub registers its
// handlers again after every login.
//
// No routine waits forever: with no current client it ends at once with code 0 (one log line);
// a request the client cannot send, or whose connection closes first, is answered with code 0 by
// the client. A reply with any code ends the routine like any other; the caller reads `Code`.
//
// Threads: game code, main thread only. Reply callbacks and push handlers are registered to run
// on the main thread (the client posts them to the inbox in arrival order), so `Response` and
// every handler may touch the model. Waiting costs one check per frame.
#pragma once

#include "data/DateTime.h"
#include "session/EventManager.h"
#include "session/Response.h"

#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class Item;
class ItemEquipHeroPreset;
class ItemMarchRecall;
class ItemResetHeroPreset;
class ItemResetMarchPreset;
class PomeloClient;
class QueueTimer;

// How the player signed in, for the login-data code (nothing changes it yet).
enum class LoginType { None = 0, Email = 1, Facebook = 2, Googleplay = 3 };

// How long a request routine waits.
enum class RequestWait {
    UntilReply,  // until the reply (or the client's code 0)
    // At most about 6.1 s: 61 waits of 0.1 s, counted in 32-bit steps of 0.1, as the map-zone
    // subscriptions do; a routine that gives up leaves the response as it was, and a late reply
    // still fills it while it lives.
    GiveUpAfter6s,
};

class RequestManager {
public:
    // The server's result codes; gate, connector and feature replies use them by name.
    enum class ResponseCode : int {
        Error = 0,
        Success = 200,
        Fail = 500,
        TokenInvalid = 1001,
        TokenExpired = 1002,
        UserNotFound = 1003,
        UserIsSignedOut = 1004,
        UserBanned = 1005,
        NoServerAvailable = 2001,
        Maintenance = 2002,
        OutdatedClient = 2003,
        ChannelCantCreate = 3001,
        ChannelDoesntExist = 3002,
        UnknownConnector = 3003,
        UserNotOnline = 3004,
    };
    // A code's text in error messages: its name above ("Maintenance"), or its number ("418").
    static std::string CodeName(int code);

    // Made on first use, kept for the whole run.
    static RequestManager& Instance();

    RequestManager(const RequestManager&) = delete;
    RequestManager& operator=(const RequestManager&) = delete;

    bool isLoggedIn = false;
    LoginType loginType = LoginType::None;

    // The session's current client (`m_PomeloClient`): none before the first connection or after
    // a close report, possibly a closed one after `PomeloManager::Disconnect`.
    std::shared_ptr<PomeloClient> m_PomeloClient() const;

    // Adds a handler for the push route on the current client, run on the main thread; without a
    // client it is dropped (logged).
    void On(std::string route, PushHandler handler);

    // Holding (the hub's init data waits for the clock): what the server sends after it waits
    // too, so everything lands in arrival order. While held, a push bound with `On` is kept with
    // its message instead of handled, and so is the work given to `InArrivalOrder`; `Release`
    // ends the hold and runs what was kept, oldest first; `DropHeld` ends it and drops what was
    // kept (a new login replaces the connection it came from). The hold also ends, dropping what
    // it kept, once `owner` is gone. Main thread.
    void Hold(std::weak_ptr<const void> owner);
    void Release();
    void DropHeld();
    bool IsHolding();
    // Runs `work` now, or keeps it behind what is held.
    void InArrivalOrder(std::function<void()> work);

    // The world map's cell subscription (map/MapRequests.cpp), each waiting at most about 6 s:
    // "map.mapHandler.subscribe" {"zones": [ids], "firstSubscribe": true only when asked} and
    // "map.mapHandler.unSubscribe" {"zones": [ids], "lastUnsubscribe": true only when asked}.
    engine::Routine SubscribeOnMapZone(engine::Json zones, Response& response,
                                       bool isFirstSubscribe);
    engine::Routine UnsubscribeOnMapZone(engine::Json zones, Response& response,
                                         bool isLastUnsubscribe);

    // The chat's requests (comms/ChatRequests.cpp), each waiting until its reply:
    // "chat.chatHandler.joinChannel" {"channelId"} (the reply's "msg"."channelHistory"),
    // "chat.chatHandler.leaveChannel" {"channelId"}, "chat.chatHandler.sendMessage"
    // {"channelId", "body"} and "chat.chatHandler.translateMessage" {"messageId" (a number),
    // "languageCode", "channelId"} (the reply's "msg"."translation").
    engine::Routine ChatJoinChannel(std::string channelId, Response& response);
    engine::Routine ChatLeaveChannel(std::string channelId, Response& response);
    engine::Routine ChatSendMessage(std::string channelId, std::string body, Response& response);
    engine::Routine ChatTranslateMessage(std::uint64_t messageId, std::string channelId,
                                         std::string languageCode, Response& response);

    // The reports' requests (comms/ReportRequests.cpp), each waiting until its reply:
    // "city.cityHandler.getReports" {} (the reply's "msg"."reports") and
    // "city.messagesHandler.readReport" {"reportId" (a number)}.
    engine::Routine GetReports(Response& response);
    engine::Routine ReadReport(std::int32_t reportId, Response& response);

    // The mail's requests (comms/MailRequests.cpp), each waiting until its reply. Ids marked
    // "text" travel as JSON strings of their decimal digits, the others as JSON numbers:
    // "city.cityHandler.getInbox" {} (the reply's "msg"."conversations" and "systemMessages"),
    // "city.messagesHandler.readConversation" {"conversationId" text},
    // "city.messagesHandler.readSystemMessage" {"messageId" text},
    // "city.messagesHandler.claimItemsFromSystemMessage" {"messageId"},
    // "city.messagesHandler.startConversation" {"recipientId" (0: the alliance), "subject",
    // "body"}, "city.messagesHandler.replyToConversation" {"conversation_id" text, "body"},
    // "city.messagesHandler.leaveConversation" {"conversationId" text},
    // "city.messagesHandler.deleteMessages" {"ids" (an array of numbers), "type" ("conversation"
    // or "report")}, "city.messagesHandler.blockUser" and "city.messagesHandler.unblockUser"
    // {"userId" text}.
    engine::Routine GetInbox(Response& response);
    engine::Routine ReadConversation(std::int32_t conversationId, Response& response);
    engine::Routine ReadSystemMessage(std::int32_t messageId, Response& response);
    engine::Routine ClaimItemsFromSystemMessage(std::int32_t messageId, Response& response);
    engine::Routine StartConversation(std::int32_t recipientId, std::string subject,
                                      std::string body, Response& response);
    engine::Routine ReplyToConversation(std::int32_t conversationId, std::string body,
                                        Response& response);
    engine::Routine LeaveConversation(std::int32_t conversationId, Response& response);
    engine::Routine DeleteMessages(engine::Json messageIds, std::string type, Response& response);
    engine::Routine BlockUser(std::int32_t userId, Response& response);
    engine::Routine UnblockUser(std::int32_t userId, Response& response);

    // The shape of every request operation: sends `body` (an object) on `route` and waits; the
    // reply is stored with `Response::Set`. `response` must outlive the routine's wait (keep it
    // in the awaiting routine's frame); the routine owns copies of the route and body.
    engine::Routine Send(std::string route, engine::Json body, Response& response,
                         RequestWait wait = RequestWait::UntilReply);

    // ===== The features' requests, each defined in its feature's folder
    // The construction queue (city/CityRequests.cpp); every value travels as a JSON number.
    // "city.cityHandler.startUpgrade" {"tile_id", "type_id", "slot"}.
    engine::Routine CreateBuilding(Response& response, std::int32_t tileId,
                                   std::int32_t buildingTypeId, std::int32_t index);
    // "city.cityHandler.instantBuild" {"tile_id", "type_id", "level", "realTime"}.
    engine::Routine InstantBuild(Response& response, std::int32_t tileId,
                                 std::int32_t buildingTypeId, std::int32_t level,
                                 std::int32_t realTime);
    // "city.cityHandler.instantDemolish" {"tileId"}.
    engine::Routine InstantDemolish(std::int32_t tileId, Response& response);
    // "city.cityHandler.rewardVideoAdd" {"speedUpType"} (services/VideoAdRequests.cpp): the
    // speed-up of a watched rewarded video on the timer of that type.
    engine::Routine SendVideoAdWatchedSuccesseful(Response& response, std::string speedUpType);
    // "city.couponsHandler.validate" {"code"} (store/CouponRequests.cpp): the server's check of a
    // redeem code; "msg" {"gold", "items"} when valid.
    engine::Routine ConsumeCoupon(Response& response, std::string couponCode);
    // "city.cityHandler.collectDailySubscription" {"packId": the pack id's decimal text}
    // (store/SubscriptionCollect.cpp): today's chest of a subscription; "msg" is not read.
    engine::Routine CollectDailySubscription(Response& response, std::string packId);
    // "city.cityHandler.useFreeSpeedUp" {"slot"} for a construction, {} for any other timer.
    engine::Routine UseFreeSpeedUpUpgrade(Response& response, std::int32_t index);
    engine::Routine UseFreeSpeedUp(Response& response);
    // "city.cityHandler.startTrain" {"tier", "type", "amount"}, each a JSON number.
    engine::Routine Train(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                          Response& response);
    // "city.cityHandler.startHeal" {"troops": the selection's text, "instant": a boolean}.
    engine::Routine StartHeal(Response& response, const engine::Json& selection, bool instant);
    // Research (city/ResearchRequests.cpp): the research id, the level and the gold price travel
    // as JSON texts of their exact decimal numbers, the real time as a JSON number.
    // "city.researchHandler.start" {"researchType", "level"}.
    engine::Routine Research(std::int32_t researchId, std::int32_t level, Response& response);
    // "city.researchHandler.instantResearch" {"researchType", "level", "goldCost", "realTime"}.
    engine::Routine InstantResearch(std::int32_t researchId, std::int32_t level,
                                    std::int32_t realTime, std::int32_t gold, Response& response);
    // Bookmarks (map/BookmarkRequests.cpp): "city.bookmarkHandler.save" {"coordinate",
    // "avatar", "name", and "slot" only when it is not 0}; "city.bookmarkHandler.delete" {"slot"}.
    engine::Routine SaveBookmark(Response& response, std::int32_t coordinates1D,
                                 std::int32_t avatar, std::string name, std::int32_t slot);
    engine::Routine DeleteBookmark(std::int32_t slot, Response& response);
    // Knights (heroes/HeroRequests.cpp): "city.cityHandler.hireKnight" {"knightId"}.
    engine::Routine HireKnight(std::uint32_t knightID, Response& response);
    // Hero equipment and supplies (heroes/HeroRequests.cpp), every value a JSON number:
    // "city.heroHandler.upgradeEquipment" {"equipmentId"}, "city.heroHandler.equip" and
    // "city.heroHandler.unequip" {"equipmentId", "slot"}, "city.heroHandler.equipSupply" {"id",
    // "level", "slot"}, "city.heroHandler.unequipSupply" {"slot"} and
    // "city.heroHandler.upgradeSupply" {"id", "level"} (the level to reach).
    engine::Routine UpgradeEquipment(Response& response, std::int32_t equipmentId);
    engine::Routine EquipEquipment(Response& response, std::int32_t equipmentId,
                                   std::int32_t slotId);
    engine::Routine UnequipEquipment(Response& response, std::int32_t equipmentId,
                                     std::int32_t slotId);
    engine::Routine EquipSupplyIEnum(Response& response, std::int32_t supplyId,
                                     std::int32_t supplyLevel, std::int32_t supplySlot);
    engine::Routine UnequipSupplyIEnum(Response& response, std::int32_t supplySlot);
    engine::Routine UpgradeSupply(Response& response, std::int32_t supplyId,
                                  std::int32_t nextLevel);
    // "city.cityHandler.useHeroSkillPoints" {"skills": {skill id: "points"}}.
    engine::Routine AddSkillPoints(const engine::Json& skillPoints, Response& response);
    // "city.presetsHandler.save" {"type", "name", "slot" (a number), "preset": {"equipment",
    // "skills"}}: both objects as given.
    engine::Routine SaveHeroPreset(Response& response, std::string presetType,
                                   std::string presetName, std::int32_t presetSlot,
                                   const engine::Json& skillPreses,
                                   const engine::Json& equipmentPreset);
    // Reinforcements (marches/ReinforcementRequests.cpp): "city.cityHandler.releaseReinforcements"
    // with {}.
    engine::Routine SendReinforcementsHome(Response& response);
    // "city.cityHandler.getTargetEmbassy" {"x", "y"} (numbers): the embassy of the castle there.
    engine::Routine CheckTargetEmbassy(std::uint32_t x, std::uint32_t y, Response& response);
    // "city.cityHandler.recallReinforcements": {"playerId"} for an id of 1 or more, else
    // {"kingdomId"} (the wonder's reinforcement).
    engine::Routine RecallReinforcements(std::int32_t playerID, Response& response,
                                         std::int32_t kingdomId);
    // Marches (marches/MarchRequests.cpp). "city.cityHandler.startMarch" with the body the hub
    // builds; "city.cityHandler.goHome" {"gatheringId"}, the id a number.
    engine::Routine StartMarch(engine::Json marchJson, Response& response);
    engine::Routine StartGatheringRecall(std::uint64_t gatheringId, Response& response);
    // Rallies (marches/MarchRequests.cpp): "city.cityHandler.startRally" with the body
    // `GameManager.StartRally` builds; "city.cityHandler.cancelRally" with {} (a player owns at
    // most one rally, so the request names none).
    engine::Routine StartRally(engine::Json marchJson, Response& response);
    engine::Routine CancelStartRally(Response& response);
    // March presets (marches/MarchRequests.cpp): "city.presetsHandler.save" {"type", "name",
    // "slot", "preset": {"troops", "hero": 1 only when the hero goes}}, the same node the slot
    // keeps (`MarchPresetBody`).
    engine::Routine SaveMarchPreset(Response& response, std::string presetType,
                                    std::string presetName, std::int32_t presetSlot,
                                    const engine::Json& marchPreset, bool lordActive);
    static engine::Json MarchPresetBody(std::string presetType, std::string presetName,
                                        std::int32_t presetSlot, const engine::Json& marchPreset,
                                        bool lordActive);
    // Alliance help (alliance/GameManagerHelp.cpp): "city.cityHandler.requestHelp" {"type"}.
    engine::Routine RequestHelp(std::string type, Response& response);
    // "city.cityHandler.helpAll" {"helpRequests"}: the given entries, or the whole members' list.
    engine::Routine HelpUsers(engine::Json users, Response& response);
    engine::Routine HelpAll(Response& response);
    // The black market (core/GameManagerBlackMarket.cpp): "city.blackMarketHandler.init" with {}.
    engine::Routine RequestNewBlackMarketItem(Response& response);
    // Black-market offers and the secret gift (items/GameManagerBlackMarketItems.cpp):
    // "city.blackMarketHandler.purchaseItem" {"itemId", "price", "position"},
    // "city.blackMarketHandler.refresh" {"count"}, "city.cityHandler.collectSecretGift" {}.
    engine::Routine PurchaseBlackMarketItem(Response& response, std::int32_t id, std::int32_t price,
                                            std::string position);
    engine::Routine RefreshBlackMarketItem(Response& response, std::int32_t count);
    engine::Routine CollectSecretGift(Response& response);
    // Quests (quests/QuestRequests.cpp): {"questId"}, the id's decimal digits as a JSON string.
    // "city.cityHandler.collectQuest" and "city.cityHandler.skipQuest" for a city quest.
    engine::Routine CollectCityQuest(std::int32_t questId, Response& response);
    engine::Routine DismissCityQuest(std::int32_t questId, Response& response);
    // "city.cityHandler.startDailyQuest", "startAllianceQuest", "startVipQuest".
    engine::Routine StartDailyQuest(std::int32_t questId, Response& response);
    engine::Routine StartAllianceQuest(std::int32_t questId, Response& response);
    engine::Routine StartVipQuest(std::int32_t questId, Response& response);
    // "city.cityHandler.collectDailyQuest", "collectAllianceQuest", "collectVipQuest".
    engine::Routine CollectDailyQuest(std::int32_t questId, Response& response);
    engine::Routine CollectAllianceQuest(std::int32_t questId, Response& response);
    engine::Routine CollectVipQuest(std::int32_t questId, Response& response);
    // Daily tasks: "city.cityHandler.collectDailyTask" {"taskId"} and
    // "city.cityHandler.collectThresholdChest" {"threshold"}, both JSON numbers;
    // "city.cityHandler.resetDailyTasks" with an empty object.
    engine::Routine CollectDailyTask(std::int32_t taskId, Response& response);
    engine::Routine CollectThresholdChest(std::int32_t threshold, Response& response);
    engine::Routine ResetDailyTasks(Response& response);
    // {"videoAd": true, "facebookLike": true, "autoClose": true}, each key only when its flag is
    // set.
    engine::Routine CollectDailyReward(Response& response, bool videoAd, bool facebookLike,
                                       bool autoClose);
    // The rankings (quests/LeaderboardRequests.cpp): "city.leaderboardHandler.getLeaderboard"
    // {"type": the board's type name}; "getLeaderboards", "getPlayersByPower",
    // "getAlliancesByPower" and the four boards of gathered resources and killed troops with {}.
    engine::Routine RequestLeaderboard(std::string name, Response& response);
    engine::Routine RequestLeaderboardsLeaders(Response& response);
    engine::Routine RequestPlayersByPower(Response& response);
    engine::Routine RequestAlliancesByPower(Response& response);
    engine::Routine RequestPlayersByResourcesGathered(Response& response);
    engine::Routine RequestAlliancesByResourcesGathered(Response& response);
    engine::Routine RequestPlayersByTroopsKilled(Response& response);
    engine::Routine RequestAlliancesByTroopsKilled(Response& response);
    // The finished events (quests/EventHistoryRequests.cpp), each with {}:
    // "city.cityHandler.getEventsHistory" (the reply's "msg"."events"),
    // "city.allianceHandler.getEventsHistory" ("allianceEvents") and
    // "city.cityHandler.getKingdomEventsHistory" ("events").
    engine::Routine GetUserEventHistory(Response& response);
    engine::Routine GetAllianceEventHistory(Response& response);
    engine::Routine GetKvKEventHistory(Response& response);
    // The members' points of the running event (quests/EventHistoryRequests.cpp), each with {}:
    // "city.allianceHandler.eventMembers" (the alliance event) and
    // "city.allianceHandler.kvkEventMembers" (the alliance part of the kingdom event); the
    // reply's "msg"."members" is an array of {"id", "name", "points"}.
    engine::Routine GetAllianceEventMembers(Response& response);
    engine::Routine GetAllianceKVKEventMembers(Response& response);
    // Game-services quests (quests/GoogleQuestRequests.cpp): "city.googleQuestsHandler.start"
    // {"startAt", "finishAt" (UTC as "2024-03-01T08:00:00.000Z"), "milestone" (its decimal digits
    // as a JSON string), "questId", "eventId"}; "city.googleQuestsHandler.collect" {"questId"}.
    engine::Routine StartGoogleQuest(Response& response, std::string questId, std::string eventId,
                                     DateTime startDate, DateTime endDate, std::int32_t milestone);
    engine::Routine ClaimGoogleQuestReward(Response& response, std::string questId);
    // "city.googleQuestsHandler.getCompletedQuests" {}: "msg"."quests", objects whose "id" is a
    // completed city quest's id.
    engine::Routine GetCompletedQuests(Response& response);
    // The alliance's membership and management (alliance/AllianceRequests.cpp): every value
    // travels as a JSON string, numbers as their decimal digits; a request without keys sends {}.
    // Membership: "city.cityHandler.getAlliance", "city.cityHandler.getAllianceMembers",
    // "city.cityHandler.getAlliances"; "city.allianceHandler.getByName" {"name"}, "checkName"
    // {"name"}, "checkAcronym" {"acronym"}, "createAlliance" {"name", "acronym"}, "join" {"id"}
    // or {"allianceAcronym"}, "leave".
    engine::Routine RequestGetAlliance(Response& response);
    engine::Routine RequestAllianceMembers(Response& response);
    engine::Routine RequestGetJoinAlliances(Response& response);
    engine::Routine RequestGetJoinAlliancesByName(std::string key, Response& response);
    engine::Routine CheckAllianceName(std::string name, Response& response);
    engine::Routine CheckAllianceAcronym(std::string allianceAcronym, Response& response);
    engine::Routine CreateAlliance(std::string allianceName, std::string allianceAcronym,
                                   Response& response);
    engine::Routine RequestJoinAlliance(std::int32_t id, Response& response);
    engine::Routine RequestJoinAlliance(std::string allianceAcronym, Response& response);
    engine::Routine LeaveAlliance(Response& response);
    // Management, all on "city.allianceHandler.": "kick" {"memberId"}, "setUserRank"
    // {"memberId", "newRank"}, "setStatus" {"status"}, "invites", "applications",
    // "allianceManagement" {"action", "userId"}, "playerManagement" {"action", "allianceId"}.
    engine::Routine KickAllianceMember(std::int32_t memberId, Response& response);
    engine::Routine SetAllianceUserRank(std::int32_t memberId, std::int32_t newRank,
                                        Response& response);
    engine::Routine SetAllianceStatus(std::string status, Response& response);
    engine::Routine GetAllianceInvites(Response& response);
    engine::Routine GetAllianceApplications(Response& response);
    engine::Routine AllianceMemberManagement(std::string action, std::int32_t userId,
                                             Response& response);
    engine::Routine AlliancePlayerManagement(std::string action, std::int32_t allianceId,
                                             Response& response);
    // Alliance gifts (alliance/AllianceRequests.cpp), on "city.allianceHandler.":
    // "collectGift" {"id"}, "collectAllGifts" {}, "clearGift" {"id"}, "clearExpiredGifts" {}; the
    // id as a JSON string of its decimal digits.
    engine::Routine CollectAllianceGift(std::uint32_t id, Response& response);
    engine::Routine CollectAllAllianceGifts(Response& response);
    engine::Routine ClearAllianceGift(std::uint32_t id, Response& response);
    engine::Routine ClearOpenAndExpiredGifts(Response& response);
    // The alliance store and the kingdom titles (alliance/WonderRequests.cpp):
    // "city.storeItemsHandler.purchaseItem" {"id", "amount" (its decimal digits as a JSON
    // string), "store": "alliance"}; "city.wonderHandler.getTitles" {"kingdomId" (the real
    // kingdom's decimal digits as a JSON string)}; "city.wonderHandler.assignTitle" {"kingdomId",
    // "userId", "titleId"} (numbers).
    engine::Routine PurchaseAllianceStoreItem(Response& response, std::string id,
                                              std::uint32_t amount);
    engine::Routine RequestGetWonderTitles(std::string kingdomId, Response& response);
    engine::Routine AssignWonderTitle(std::int32_t kingdomId, std::int32_t userId,
                                      std::int32_t titleId, Response& response);
    // Items (items/ItemRequests.cpp). Ids travel as text, except in "useItems"; counts, slots
    // and march ids as numbers; "spendGold" (true) only when the item is bought and used.
    // "city.cityHandler.useItem" {"id", "amount", ["speedUpType"], ["marchId"], ["name"],
    // ["spendGold"]}: a speed-up names its timer's type (none for a timer without one); a march
    // speed-up on a march's timer sends "speedUpType" "marchSpeedUp" and the march's id (not 0);
    // a rename item sends `info` as "name".
    engine::Routine UseItem(Response& response, const Item& item, std::uint32_t amount,
                            const QueueTimer* timer, bool getAndUse,
                            const std::optional<std::string>& info);
    // "city.cityHandler.useItem" {"id", "destination": {"x", "y"} as text, ["spendGold"]}.
    engine::Routine UseItemTeleport(Response& response, std::string id, engine::Vector2 toPosition,
                                    bool getAndUse);
    // "city.cityHandler.useItem" {"id", "marchId", ["spendGold"]}.
    engine::Routine UseItemMarchRecall(Response& response, const ItemMarchRecall& itemMarchRecall,
                                       std::uint64_t marchId, bool getAndUse);
    // "city.cityHandler.useItem" {"id", "slot"}.
    engine::Routine UseItemEquipHeroPreset(Response& response,
                                           const ItemEquipHeroPreset& itemEquipHeroPreset,
                                           std::int32_t slotIndex);
    engine::Routine UseItemResetHeroPreset(Response& response,
                                           const ItemResetHeroPreset& itemResetHeroPreset,
                                           std::int32_t slotIndex);
    engine::Routine UseItemResetMarchPreset(Response& response,
                                            const ItemResetMarchPreset& itemResetMarchPreset,
                                            std::int32_t slotIndex);
    // The account (account/AccountRequests.cpp); the e-mail and password go into the body only.
    // "auth.authHandler.register" {"email", "password"} (texts).
    engine::Routine RegisterAccount(Response& response, std::string email, std::string password);
    // "auth.authHandler.logOut" {}.
    engine::Routine LogOutAccount(Response& response);
    // "connector.accountHandler.resetPassword" {"email"}.
    engine::Routine ResetAccountPassword(Response& response, std::string email);
    // The profile (account/ProfileRequests.cpp). "city.cityHandler.setCountryCode", or
    // "city.allianceHandler.setCountryCode" for the alliance, {"code"} (text).
    engine::Routine SetCountryCode(std::string countryCode, Response& response, bool isAlliance);
    // "city.facebookHandler.setReferrer" {"referralCode"} (text): only 500 refuses, with "msg"
    // {"errorMessage"}.
    engine::Routine SetReferrer(Response& response, std::string refferalCode);
    // "city.facebookHandler.getReferrals" {}: "msg" {"referrals": [{"id", "name",
    // "allianceAcronym", "castleLevel"}]}.
    engine::Routine GetReferrals(Response& response);
    // Friends' gold gifts (account/GoldGiftRequests.cpp); callers read the codes themselves.
    // "city.facebookHandler.getGoldSent" {}: "goldSent" [{"receiverId", "timeLeft"}].
    engine::Routine RequestGoldSent(Response& response);
    // "city.facebookHandler.sendGold" {"fbUsers": the receivers' ids (an array of texts),
    // "fbName": the sender's social-network name}.
    engine::Routine SendGold(Response& response, engine::Json users, std::string myFBUserName);
    // "city.facebookHandler.collectGoldReceived" {}: "collectCount".
    engine::Routine CollectGoldReceived(Response& response);
    // Tracking (services/TrackingRequests.cpp): ends on any reply, which is not read.
    // "city.trackingHandler.tapSearchMapResources" {"searchType", "searchLevel",
    // "searchResults"}, all numbers.
    engine::Routine LogTapSearchMapResources(std::int32_t type, std::int32_t level,
                                             std::int32_t hasResults);
    // "city.trackingHandler.onboarding" {"onboardingType", "onboardingStep", "skip": "True" or
    // "False"} and "city.trackingHandler.tutorial" {"type" (null while no tutorial type is known),
    // "step"}; the numbers as JSON strings of their decimal digits.
    engine::Routine LogOnboardingStep(Response& response, std::int32_t onboardingStep,
                                      std::int32_t onboardingType, bool skip);
    engine::Routine LogTutorialStep(Response& response, std::int32_t onboardingStep,
                                    std::optional<std::string> onboardingType);
    // "city.cityHandler.changePushNotificationSettings" {"pushNotificationSettings": settings},
    // `settings` mapping each item id's decimal text to its wire value.
    engine::Routine ChangePushNotificationSettings(Response& response, engine::Json settings);
    static engine::Json OnboardingStepBody(std::int32_t onboardingStep,
                                           std::int32_t onboardingType, bool skip);
    static engine::Json TutorialStepBody(std::int32_t onboardingStep,
                                         std::optional<std::string> onboardingType);
    // "city.trackingHandler.store" with the caller's object unchanged, and with
    // {"externalId": the text}; the reply goes into `response`.
    engine::Routine LogEnterStore(Response& response, engine::Json body);
    engine::Routine LogMoreDetailsStorePack(Response& response, std::string externalId);
    // "city.trackingHandler.rateMyApp" {"rated": "yes", "no" or "later"}.
    engine::Routine TrackRateMyApp(Response& response, std::string answer);
    // The friend invitations' log (account/AccountRequests.cpp):
    // "city.facebookHandler.logInviteRequest" with the caller's object unchanged.
    engine::Routine SetFBReferrer(engine::Json data, Response& response);
    // "city.cityHandler.getFaq" {} (services/SupportRequests.cpp).
    engine::Routine GetFrequentlyAskedQuestions(Response& response);
    // "city.storeItemsHandler.purchaseItem" {"id", "amount"}.
    engine::Routine PurchaseItem(Response& response, std::string id, std::uint32_t amount);
    // "city.cityHandler.useItems" {["items"], ["buyItems"]}: arrays of {"id", "amount"}, both
    // numbers, the owned items to use and the store items to buy and use; each left out when
    // empty.
    using ItemCount = std::pair<std::int32_t, std::uint32_t>;
    engine::Routine PurchaseUseResourceItems(Response& response,
                                             std::span<const ItemCount> useItems,
                                             std::span<const ItemCount> buyItems);

private:
    RequestManager() = default;

    bool holding_ = false;
    std::weak_ptr<const void> holdOwner_;
    std::vector<std::function<void()>> held_;
};

}  // namespace zolt
