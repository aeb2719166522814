/*
 * Turns an event's JSON object into a record with its dates, type, difficulty, requirements and
 * display titles. The constructor reads each field on its own, so one that is absent keeps its
 * default and does not stop the rest. The two static functions map the server's words to text, and
 * the constructor calls each right after reading the word it needs.
 */
#include "quests/GameEvent.h"

#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

// The object is cloned, so the record does not depend on how long the caller keeps `json`, and
// parts that alias `node_` stay valid.
GameEvent::GameEvent(const engine::Json& json) : node_(engine::Share(json.Clone())) {
    if (auto finish = Utils::GetDateValue(json.Find("finishAt"))) FinishDate = *finish;
    if (auto start = Utils::GetDateValue(json.Find("startAt"))) StartDate = *start;
    // Read as a plain number first, since the field is an enum; without a value `SpecialEventType`
    // stays None.
    std::int32_t special = 0;
    if (ReadField(json, "specialEvent", special))
        SpecialEventType = static_cast<zolt::SpecialEventType>(special);
    ReadField(json, "type", Type);
    // Must follow the read of `Type`; the title is not updated if `Type` changes later.
    Title = GetEventTitle(Type);
    ReadField(json, "difficulty", Difficulty);
    DifficultyTitle = GetEventDifficulty(Difficulty);
    if (const engine::Json* earn = json.Find("howToEarnPoints"); earn && !earn->IsNull()) {
        if (!earn->IsObject()) {
            engine::Log::Warning("game event: \"howToEarnPoints\" is not an object; ignored");
        } else {
            for (const auto& member : earn->Members())
                Requirements.emplace_back(member.key,
                                          GetValue<std::int32_t>(&member.value, member.key));
        }
    }
}

std::string GameEvent::GetEventTitle(std::string_view eventType, zolt::SpecialEventType) {
    const auto running = SpecialEventHooks::Running();
    if (eventType == "gatherResources") return ScriptLocalization::EventNameGather();
    if (eventType == "killTroops") return ScriptLocalization::EventNameKill();
    if (eventType == "research") return ScriptLocalization::EventNameResearch();
    if (eventType == "train") return ScriptLocalization::EventNameTrain();
    // The translated sentence carries the placeholder "{MONSTER}", which is replaced by the
    // monster's name for the running special event.
    if (eventType == "defeatMonsters")
        return ScriptLocalization::Replace(
            ScriptLocalization::EventNameKillMonstersDynamic(), "{MONSTER}",
            SpecialEventHandler::GetMonsterTermTranslation("Monster", running, false));
    if (eventType == "rallyMonsters")
        return ScriptLocalization::Replace(
            ScriptLocalization::EventNameRallyMonsterDynamic(), "{MONSTER_FORT}",
            SpecialEventHandler::GetMonsterTermTranslation("MonsterFort", running, false));
    if (eventType == "build") return ScriptLocalization::EventNameBuild();
    if (eventType == "superWonder") return "SUPER WONDER @#$";
    // Any other word, an empty one included, gets the general challenge title.
    return ScriptLocalization::EventNameChallenge();
}

std::string GameEvent::GetEventDifficulty(std::string_view eventDifficulty) {
    std::string level;
    if (eventDifficulty == "easy")
        level = ScriptLocalization::EventsDifficultyEasy();
    else if (eventDifficulty == "normal")
        level = ScriptLocalization::EventsDifficultyNormal();
    else if (eventDifficulty == "hard")
        level = ScriptLocalization::EventsDifficultyHard();
    else if (eventDifficulty == "impossible")
        level = ScriptLocalization::EventsDifficultyImpossible();
    else
        return {};
    // For "hard", the translated word for hard takes the place of "{DIFFICULTY}" in the translated
    // line.
    return ScriptLocalization::Replace(ScriptLocalization::EventsDifficulty(), "{DIFFICULTY}",
                                       level);
}

}  // namespace zolt
