// `MetricsManagerHandler`: the named action hooks that the hub and the windows call where a
// player acts (city and kingdom view actions, constructions, quests, attack results). They
// report nothing: their bodies are empty, and they stay as the points where action reports would
// go. Callable from any thread; no state, no cost beyond building the arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

class MetricsManagerHandler {
public:
    enum class AttackResult { Draw = 0, Win = 1, Lost = 2 };

    // The texts are (category, action, detail).
    static void Log_ActionCityView(const std::vector<std::string>&) {}
    static void Log_ActionKingdomView(const std::vector<std::string>&) {}
    static void Log_StartBuild(const std::string& /*building*/, const std::string& /*level*/) {}
    static void Log_InstantBuild(const std::string& /*building*/, const std::string& /*level*/,
                                 std::int32_t /*gold*/) {}
    static void Log_QuestCompleted(const std::string& /*questType*/, std::int32_t /*questId*/) {}
    static void Log_CollectQuestCompleted(const std::string& /*questType*/,
                                          std::int32_t /*questId*/) {}
    static void Log_DismissQuest(const std::string& /*questType*/, std::int32_t /*questId*/) {}
    static void Log_AttackOffensive(AttackResult, std::int32_t /*soldierVariation*/,
                                    std::int32_t /*powerVariation*/) {}
    static void Log_AttackDefensive(AttackResult, std::int32_t /*soldierVariation*/,
                                    std::int32_t /*powerVariation*/) {}
};

}  // namespace zolt
