// The alliance's request operations of `RequestManager`: each builds its body and sends it on its
// route (see RequestManager.h). Every value goes as a JSON string; numbers as their decimal
// digits in full.
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

// Builds a flat object of text values: the pair "id" and "42" becomes {"id":"42"}. The elements of
// an initializer list are const, so each value is copied from it, even where the caller moved its
// text into the list.
Json Body(std::initializer_list<std::pair<const char*, std::string>> values) {
    Json body = Json::Object();
    for (const auto& [key, value] : values) body.Set(key, Json::String(value));
    return body;
}

}  // namespace

// Not a coroutine itself: it returns the routine of `Send`, as the other operations here do. Only
// a reference to `response` is passed on, so the caller must keep it alive until that routine
// ends. A request without input sends an empty object.
engine::Routine RequestManager::RequestGetAlliance(Response& response) {
    return Send("city.cityHandler.getAlliance", Json::Object(), response);
}

engine::Routine RequestManager::RequestAllianceMembers(Response& response) {
    return Send("city.cityHandler.getAllianceMembers", Json::Object(), response);
}

// The route differs from that of `RequestGetAlliance` only by the final "s", so a slip there asks
// for the wrong thing without any compile error.
engine::Routine RequestManager::RequestGetJoinAlliances(Response& response) {
    return Send("city.cityHandler.getAlliances", Json::Object(), response);
}

// `key` is the search text, not a field name; it goes out under "name".
engine::Routine RequestManager::RequestGetJoinAlliancesByName(std::string key, Response& response) {
    return Send("city.allianceHandler.getByName", Body({{"name", std::move(key)}}), response);
}

// Sends the same body as the search by name, so the route alone makes it a check.
engine::Routine RequestManager::CheckAllianceName(std::string name, Response& response) {
    return Send("city.allianceHandler.checkName", Body({{"name", std::move(name)}}), response);
}

// The field is "acronym" here and when creating an alliance, but "allianceAcronym" when joining
// one.
engine::Routine RequestManager::CheckAllianceAcronym(std::string allianceAcronym,
                                                     Response& response) {
    return Send("city.allianceHandler.checkAcronym",
                Body({{"acronym", std::move(allianceAcronym)}}), response);
}

engine::Routine RequestManager::CreateAlliance(std::string allianceName,
                                               std::string allianceAcronym, Response& response) {
    return Send("city.allianceHandler.createAlliance",
                Body({{"name", std::move(allianceName)}, {"acronym", std::move(allianceAcronym)}}),
                response);
}

// The argument's type picks the overload, and both share one route: the number 42 sends
// {"id":"42"}, while the text "42" sends {"allianceAcronym":"42"}. The field name is what tells
// the two apart.
engine::Routine RequestManager::RequestJoinAlliance(std::int32_t id, Response& response) {
    return Send("city.allianceHandler.join", Body({{"id", std::to_string(id)}}), response);
}

engine::Routine RequestManager::RequestJoinAlliance(std::string allianceAcronym,
                                                    Response& response) {
    return Send("city.allianceHandler.join",
                Body({{"allianceAcronym", std::move(allianceAcronym)}}), response);
}

// The body names neither the alliance nor the player.
engine::Routine RequestManager::LeaveAlliance(Response& response) {
    return Send("city.allianceHandler.leave", Json::Object(), response);
}

engine::Routine RequestManager::KickAllianceMember(std::int32_t memberId, Response& response) {
    return Send("city.allianceHandler.kick", Body({{"memberId", std::to_string(memberId)}}),
                response);
}

// Both numbers go as given, with no range check here: member 7 and rank 4 send
// {"memberId":"7","newRank":"4"}.
engine::Routine RequestManager::SetAllianceUserRank(std::int32_t memberId, std::int32_t newRank,
                                                    Response& response) {
    return Send(
        "city.allianceHandler.setUserRank",
        Body({{"memberId", std::to_string(memberId)}, {"newRank", std::to_string(newRank)}}),
        response);
}

// Passes the word on unchecked and does not block the interface; `SetAllianceStatusRoutine` wraps
// it for that.
engine::Routine RequestManager::SetAllianceStatus(std::string status, Response& response) {
    return Send("city.allianceHandler.setStatus", Body({{"status", std::move(status)}}), response);
}

engine::Routine RequestManager::GetAllianceInvites(Response& response) {
    return Send("city.allianceHandler.invites", Json::Object(), response);
}

engine::Routine RequestManager::GetAllianceApplications(Response& response) {
    return Send("city.allianceHandler.applications", Json::Object(), response);
}

// One route serves several actions, chosen by the `action` word. The player goes as "userId" here,
// not as "memberId" as in the kick and rank requests.
engine::Routine RequestManager::AllianceMemberManagement(std::string action, std::int32_t userId,
                                                         Response& response) {
    return Send("city.allianceHandler.allianceManagement",
                Body({{"action", std::move(action)}, {"userId", std::to_string(userId)}}),
                response);
}

// The counterpart that names an alliance instead of a player, on its own route.
engine::Routine RequestManager::AlliancePlayerManagement(std::string action,
                                                         std::int32_t allianceId,
                                                         Response& response) {
    return Send("city.allianceHandler.playerManagement",
                Body({{"action", std::move(action)}, {"allianceId", std::to_string(allianceId)}}),
                response);
}

// The id is unsigned, so one above 2147483647 keeps its value: 3000000000 goes as "3000000000",
// not as a negative number.
engine::Routine RequestManager::CollectAllianceGift(std::uint32_t id, Response& response) {
    return Send("city.allianceHandler.collectGift", Body({{"id", std::to_string(id)}}), response);
}

engine::Routine RequestManager::CollectAllAllianceGifts(Response& response) {
    return Send("city.allianceHandler.collectAllGifts", Json::Object(), response);
}

// The body is the same as for collecting a gift; only the route separates the two.
engine::Routine RequestManager::ClearAllianceGift(std::uint32_t id, Response& response) {
    return Send("city.allianceHandler.clearGift", Body({{"id", std::to_string(id)}}), response);
}

// Sends no ids, so the choice of gifts is left to the receiver.
engine::Routine RequestManager::ClearOpenAndExpiredGifts(Response& response) {
    return Send("city.allianceHandler.clearExpiredGifts", Json::Object(), response);
}

}  // namespace zolt
