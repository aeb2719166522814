// `Troop`: one troop definition of the server's configuration (one element of "troops"): its
// type and tier, combat values, upkeep, power and load, and what training and healing one troop
// costs. The hub keeps one per element, in array order, in `GameManager::troops`. Read-only once
// built; `Name` and `TypeName` are translated when it is built, in the language active then.
// Main thread (the translation reads the localization package).
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace zolt {

class Troop {
public:
    // Missing keys give 0; a missing "trainRequirements" or "healRequirements" leaves that pair
    // empty. A type outside 1 to 4 keeps its numbers but has no names.
    explicit Troop(const engine::Json& troop);

    std::uint32_t Type() const { return m_Type; }
    const std::string& Name() const { return m_Name; }
    const std::string& TypeName() const { return m_TypeName; }
    std::uint32_t Tier() const { return m_Tier; }
    std::uint32_t Attack() const { return m_Attack; }
    std::uint32_t Defense() const { return m_Defense; }
    std::uint32_t Health() const { return m_Health; }
    std::uint32_t Speed() const { return m_Speed; }
    float RealSpeed() const { return m_RealSpeed; }
    std::uint32_t Upkeep() const { return m_Upkeep; }
    std::uint32_t Power() const { return m_Power; }
    std::uint32_t Load() const { return m_Load; }
    // Resource key ("food", "wood", "iron", "stone", "silver") to the amount for one troop, as
    // the server sent it; none when the definition has no such node.
    const engine::JsonPtr& ResourcesNeededToTrain() const { return m_ResourcesNeededToTrain; }
    std::uint32_t TimeNeededToTrain() const { return m_TimeNeededToTrain; }
    const engine::JsonPtr& ResourcesNeededToHeal() const { return m_ResourcesNeededToHeal; }
    double TimeNeededToHeal() const { return m_TimeNeededToHeal; }

private:
    std::uint32_t m_Type = 0;
    std::string m_Name;
    std::string m_TypeName;
    std::uint32_t m_Tier = 0;
    std::uint32_t m_Attack = 0;
    std::uint32_t m_Defense = 0;
    std::uint32_t m_Health = 0;
    std::uint32_t m_Speed = 0;
    float m_RealSpeed = 0;
    std::uint32_t m_Upkeep = 0;
    std::uint32_t m_Power = 0;
    std::uint32_t m_Load = 0;
    engine::JsonPtr m_ResourcesNeededToTrain;
    std::uint32_t m_TimeNeededToTrain = 0;
    engine::JsonPtr m_ResourcesNeededToHeal;
    double m_TimeNeededToHeal = 0;
};

}  // namespace zolt
