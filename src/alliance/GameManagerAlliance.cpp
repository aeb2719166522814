// The hub's membership operations: fetch the player's alliance, its members and the join list,
// check a name or an acronym, create, join, leave, and open the alliance entry window. Each is a
// routine on the hub around one request. The server's user push, never these routines, changes
// the player's membership.
//
// A reply code of 0 is no answer (the request was not sent or its connection closed): a fetch
// then raises nothing, so an open window keeps what it shows rather than reading the missing
// answer as "no alliance" or "no members"; every other operation counts it as refused.
#include "alliance/Alliance.h"
#include "alliance/AllianceMember.h"
#include "alliance/AllianceSupport.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Markup.h"
#include "quests/GameEvent.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

using namespace alliance;

// A refusal still counts as answered: its message normally has no "alliance", so listeners then
// receive null, the same as for a player without one. Only code 0 raises nothing.
engine::Routine FetchAlliance() {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().RequestGetAlliance(response);
    if (Answered(response, "getAlliance")) {
        // The routine owns the alliance and listeners get a bare pointer that dies with this
        // block, so a listener that needs it later must copy what it wants during the call.
        const std::unique_ptr<Alliance> alliance = AllianceReply(response);
        GameManager::UpdateAlliance.Raise(alliance.get());
    }
    // Outside the test, so that an unanswered request lifts the block as well.
    GameManager::UnBlockUI();
}

engine::Routine FetchMembers() {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().RequestAllianceMembers(response);
    if (Answered(response, "getAllianceMembers"))
        GameManager::UpdateAllianceMembers.Raise(MembersReply(response));
    GameManager::UnBlockUI();
}

// Unlike the other fetches here, this one never blocks the interface. It is the presence of
// `searchKey` that picks the search by name: a present but empty text still searches, while an
// absent one asks for the general list.
engine::Routine FetchJoinList(std::optional<std::string> searchKey) {
    Response response;
    if (searchKey)
        co_await RequestManager::Instance().RequestGetJoinAlliancesByName(std::move(*searchKey),
                                                                          response);
    else
        co_await RequestManager::Instance().RequestGetJoinAlliances(response);
    // Leaving here keeps both the stored list and what listeners show as they were.
    if (!Answered(response, "join list")) co_return;
    Game& game = Game::Instance();
    // Stored before the event is raised, so a listener that reads `Game::Alliances` sees the same
    // list as the one it is handed.
    game.Alliances = JoinListReply(response);
    GameManager::UpdateJoinAlliances.Raise(game.Alliances);
}

// The taken flag of a name or acronym check: the reply's when it succeeded with the key, else
// taken.
engine::Routine Check(bool acronym, std::string text, std::function<void(bool)> callback) {
    GameManager::BlockUI();
    Response response;
    auto& requests = RequestManager::Instance();
    if (acronym)
        co_await requests.CheckAllianceAcronym(std::move(text), response);
    else
        co_await requests.CheckAllianceName(std::move(text), response);
    // Only an explicit answer clears this. OK with "nameTaken" false gives false; OK without the
    // key, a refusal or code 0 all leave true, so an unconfirmed name is never reported as free.
    bool taken = true;
    if (response.Code == Response::OK) {
        if (const Json* flag = MessageKey(response, acronym ? "acronymTaken" : "nameTaken"))
            taken = GetValue<bool>(flag, "taken", true);
    }
    // Runs while the interface is still blocked; the block is lifted only after the callback
    // returns.
    if (callback) callback(taken);
    GameManager::UnBlockUI();
}

// The callback tells success by a null first argument. A refusal with a message passes that
// message, and a failure without one, such as code 0, passes an empty object, which is still not
// null.
engine::Routine Create(std::string name, std::string acronym,
                       GameManager::CreateAllianceCallback callback) {
    GameManager::BlockUI();
    // Read before the request: the server's user push may update the record while the routine
    // waits, and the flag would then no longer describe the player as they were before creating.
    const bool neverBeenInAlliance = NeverBeenInAlliance();
    Response response;
    co_await RequestManager::Instance().CreateAlliance(std::move(name), std::move(acronym),
                                                       response);
    // A refusal always carries a message, so the form never reads one without it as success.
    engine::JsonPtr failure;
    if (response.Code != Response::OK)
        failure = response.Message ? response.Message : engine::Share(Json::Object());
    if (callback) callback(std::move(failure), neverBeenInAlliance);
    GameManager::UnBlockUI();
}

// Joins by id (`acronym` none) or by acronym.
engine::Routine Join(GameManager& hub, std::int32_t id, std::optional<std::string> acronym) {
    GameManager::BlockUI();
    // Tracked before the answer, so refused joins count too. It must also come before the acronym
    // is moved into the request below.
    AppsFlyerManager::TrackJoinAlliance(acronym ? *acronym : std::to_string(id));
    // Taken before waiting, since a successful join can change the player's record before the
    // reply is handled.
    const bool neverBeenInAlliance = NeverBeenInAlliance();
    Response response;
    // Kept apart because the acronym's text is moved away below, while the messages still depend
    // on which way the player joined.
    const bool byAcronym = acronym.has_value();
    if (byAcronym)
        co_await RequestManager::Instance().RequestJoinAlliance(std::move(*acronym), response);
    else
        co_await RequestManager::Instance().RequestJoinAlliance(id, response);

    const std::string title = ScriptLocalization::JoinAlliance();
    if (response.Code == Response::OK) {
        // The first-alliance notice wins over both other messages: a new player joining by acronym
        // sees only the free-gold dialog. Others get a dialog when they typed an acronym and a
        // toast when they joined by id.
        if (neverBeenInAlliance)
            ShowFreeGoldNotice(hub, title);
        else if (byAcronym)
            hub.ShowGeneralModal(title, "", ScriptLocalization::JoinAllianceSuccess(), true);
        else
            Toast(title, ScriptLocalization::JoinAllianceSuccess(), kAdvisorIcon);
    } else if (byAcronym) {
        std::string text = ScriptLocalization::JoinAllianceFailed();
        const std::string reason = MessageText(response, "errorMessage");
        // The reason is server text placed in a label that reads markup, so its symbols are
        // escaped. With the reason "full" the dialog shows the failure text followed by ": full";
        // without a reason it shows the failure text alone.
        if (!reason.empty()) text += ": " + engine::widgets::EscapeSymbols(reason);
        hub.ShowGeneralModal(title, "", text, true);
    } else {
        Toast(title, ScriptLocalization::JoinAllianceFailed(), kErrorIcon);
    }
    GameManager::UnBlockUI();
}

// Local alliance data is dropped only on OK. After a refusal or no answer the gifts,
// reinforcements and events stay, because the player may still be a member.
engine::Routine Leave() {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().LeaveAlliance(response);
    const std::string title = ScriptLocalization::LeaveAlliance();
    Game& game = Game::Instance();
    if (response.Code == Response::OK) {
        game.PlayerAllianceGifts.clear();
        // Fired after the clearing, so whatever listens finds the gift list already empty.
        ActionExtensions::Fire(ProfileHooks::AllianceGiftsNotifyOnUpdateEvent);
        Toast(title, ScriptLocalization::LeaveAllianceSuccess(), kAdvisorIcon);
        game.ActiveReinforcements.clear();
        // Only alliance events go; events of other types stay in the list, and null entries are
        // left alone.
        std::erase_if(game.GameEvents, [](const std::shared_ptr<GameEvent>& event) {
            return event && event->GameEventType == GameEvent::EventType::AllianceEvent;
        });
        // Has to follow the removal, or the interface would be refreshed from a list that still
        // holds the alliance's events.
        GameManager::UpdateEventsInterface();
    } else if (MessageText(response, "errorMessage") == "King cannot leave alliance") {
        Toast(title, ScriptLocalization::ErrorWonderKingCannotLeaveAlliance(), kAdvisorIcon);
    } else {
        Toast(title, ScriptLocalization::LeaveAllianceFailed(), kAdvisorIcon);
    }
    GameManager::UnBlockUI();
}

// Waits for the end of the frame, then picks the window from the player's record as it stands at
// that moment. Every way out, the early one included, must lift the block.
engine::Routine LaunchEntry(GameManager& hub) {
    GameManager::BlockUI();
    co_await engine::EndOfFrame();
    const auto& user = Game::Instance().User;
    if (!user) {
        Log::Warning("alliance entry: no player record yet; no window shown");
        GameManager::UnBlockUI();
        co_return;
    }
    UIWindows* windows = hub.uiWindows;
    if (user->IsInAlliance()) {
        // ShowClean accepts null and logs it, so a missing window set and a missing window end the
        // same way.
        ShowClean(windows ? windows->allianceProfile.get() : nullptr, "alliance profile");
    } else {
        ShowClean(windows ? windows->joinAlliance.get() : nullptr, "join alliance");
        // The promotion goes on top of the join window, and only for a player who has never had an
        // alliance; one who left an alliance earlier sees the join window alone.
        if (user->NeverBeenInAlliance()) {
            engine::widgets::Panel* promo =
                hub.uiModals ? hub.uiModals->joinAlliancePromo.get() : nullptr;
            if (promo)
                UIModal::HideExistingAndShow(&promo->gameObject(), 0);
            else
                Log::Warning("alliance entry: no join-alliance promotion to show");
        }
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::GetAlliance() {
    StartRoutine(FetchAlliance());
}

void GameManager::GetAllianceMembers() {
    StartRoutine(FetchMembers());
}

void GameManager::GetJoinAlliances(std::optional<std::string> searchKey) {
    StartRoutine(FetchJoinList(std::move(searchKey)));
}

void GameManager::CheckAllianceName(std::string name, std::function<void(bool taken)> callback) {
    StartRoutine(Check(false, std::move(name), std::move(callback)));
}

void GameManager::CheckAllianceAcronym(std::string acronym,
                                       std::function<void(bool taken)> callback) {
    StartRoutine(Check(true, std::move(acronym), std::move(callback)));
}

void GameManager::CreateAlliance(std::string allianceName, std::string allianceAcronym,
                                 CreateAllianceCallback callback) {
    StartRoutine(Create(std::move(allianceName), std::move(allianceAcronym), std::move(callback)));
}

void GameManager::JointAlliance(std::int32_t allianceId) {
    StartRoutine(Join(*this, allianceId, std::nullopt));
}

void GameManager::JointAlliance(std::string allianceAcronym) {
    // The id 0 is a filler: with an acronym present, Join uses the acronym for both the tracking
    // and the request.
    StartRoutine(Join(*this, 0, std::move(allianceAcronym)));
}

void GameManager::LeaveAlliance() {
    StartRoutine(Leave());
    // The alliance room is left whatever the server says of the alliance.
    Game& game = Game::Instance();
    if (game.IsAllianceChatJoined) {
        // Read now, without waiting for the leave reply, since the user push that follows a
        // successful leave can change the alliance id and the room's name is built from it.
        const std::int32_t allianceId = game.User ? game.User->AllianceId() : 0;
        StartRoutine(ILeaveChannel("alliance_" + std::to_string(allianceId)));
        // Cleared at once, so a second call does not leave the room again.
        game.IsAllianceChatJoined = false;
    }
}

void GameManager::LaunchJoinAllianceOrAllianceWindow() {
    StartRoutine(LaunchEntry(*this));
}

}  // namespace zolt
