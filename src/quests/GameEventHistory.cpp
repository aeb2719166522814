/*
 * Reads one past event into display texts, rankings and, for events between kingdoms, the two
 * sides. Fields of the wrong shape are logged and replaced by an empty or zero value, so a bad
 * element still gives a record. The rankings are pointers into the shared document, which they
 * keep alive.
 */
#include "quests/GameEventHistory.h"

#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

using engine::Json;
using engine::JsonPtr;
using engine::Log;

namespace {

// Treats an explicit null like an absent key, so the callers have one case to test.
const Json* Present(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

std::string DateText(const Json& object, std::string_view key) {
    const Json* value = Present(object, key);
    return Utils::FormatTimeToLocalFromString(value ? value->Text() : std::string_view());
}

// A ranking that is not an array reads as an empty one.
JsonPtr Ranking(const JsonPtr& document, const Json* value, std::string_view key) {
    // Null means the event has no such ranking, which differs from the empty array returned below
    // for a malformed one.
    if (!value) return nullptr;
    if (value->IsArray()) return JsonPtr(document, value);
    Log::Warning("event history: \"{}\" is not an array; read as an empty ranking", key);
    // One empty array is shared by all malformed rankings.
    static const JsonPtr empty = engine::Share(Json::Array());
    return empty;
}

std::array<ParticipantKingdom, 2> ReadKingdoms(const Json& kingdoms) {
    std::array<ParticipantKingdom, 2> sides{};
    const std::size_t count = kingdoms.IsArray() ? kingdoms.Size() : 0;
    if (count < 2)
        Log::Warning("event history: \"kingdoms\" holds {} of the two sides; a missing one is "
                     "kingdom 0 with 0 points",
                     count);
    // Bounded by both sizes: with three entries the third is ignored, and with one the second side
    // keeps its zeros.
    for (std::size_t i = 0; i < sides.size() && i < count; ++i) {
        const Json& side = kingdoms.Elements()[i];
        if (!side.IsObject()) {
            Log::Warning("event history: kingdom {} is not an object; kingdom 0 with 0 points", i);
            continue;
        }
        ReadField(side, "k", sides[i].k);
        ReadField(side, "points", sides[i].points);
    }
    return sides;
}

}  // namespace

GameEventHistory::GameEventHistory(const JsonPtr& json) {
    static const Json none = Json::Object();
    // A null or non-object element is read as an empty object, so the code below needs no null
    // checks; the result has no rankings and no kingdoms.
    const Json& object = json && json->IsObject() ? *json : none;
    if (json && !json->IsObject()) Log::Warning("event history: an element is not an object");
    StartDate = DateText(object, "startAt");
    FinishDate = DateText(object, "finishAt");
    ReadField(object, "type", Type);
    Title = GetEventTitle(Type);
    ReadField(object, "id", Id);
    // "winners" takes precedence: when it is present, "players" and "alliances" are not read.
    if (const Json* winners = Present(object, "winners")) {
        Winners = Ranking(json, winners, "winners");
    } else {
        const Json* players = Present(object, "players");
        const Json* alliances = Present(object, "alliances");
        if (players || alliances) {
            // Either may be missing. With only "alliances" sent, `Winners` is null and
            // `AdditionalAllianceWinners` holds the ranking.
            Winners = Ranking(json, players, "players");
            AdditionalAllianceWinners = Ranking(json, alliances, "alliances");
        }
    }
    if (const Json* kingdoms = Present(object, "kingdoms")) Kingdoms = ReadKingdoms(*kingdoms);
}

// Unlike `GameEvent::GetEventTitle`, "challenge" is a word of its own here, and an unknown word
// gives an empty title instead of the challenge one.
std::string GameEventHistory::GetEventTitle(std::string_view eventType) {
    const auto running = SpecialEventHooks::Running();
    if (eventType == "challenge") return ScriptLocalization::EventNameChallenge();
    if (eventType == "gatherResources") return ScriptLocalization::EventNameGather();
    if (eventType == "killTroops") return ScriptLocalization::EventNameKill();
    if (eventType == "train") return ScriptLocalization::EventNameTrain();
    if (eventType == "defeatMonsters")
        return ScriptLocalization::Replace(
            ScriptLocalization::EventNameKillMonstersDynamic(), "{MONSTER}",
            SpecialEventHandler::GetTermTranslation("Monster", running));
    if (eventType == "rallyMonsters")
        return ScriptLocalization::Replace(
            ScriptLocalization::EventNameRallyMonsterDynamic(), "{MONSTER_FORT}",
            SpecialEventHandler::GetTermTranslation("MonsterFort", running));
    if (eventType == "flag") return ScriptLocalization::FlagsWorldDomination();
    return {};
}

}  // namespace zolt
