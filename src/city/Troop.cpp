/*
 * Builds a troop definition from one configuration element. Type and tier come first because both
 * names are looked up from them; the plain numbers follow, then the two optional requirement
 * nodes. Resource nodes are cloned, so the troop does not depend on the lifetime of the JSON it
 * was built from.
 */
#include "city/Troop.h"

#include "city/TroopTypes.h"
#include "engine/RecordField.h"

#include <memory>

namespace zolt {

namespace {

// An absent node stays null, which callers can tell apart from an empty resource object.
engine::JsonPtr CopyOf(const engine::Json* node) {
    return node ? std::make_shared<const engine::Json>(node->Clone()) : nullptr;
}

}  // namespace

Troop::Troop(const engine::Json& troop) {
    ReadField(troop, "type", m_Type);
    ReadField(troop, "tier", m_Tier);
    // The default type 0 fails this test too, so an element without a type gets no names.
    if (TroopTypes::IsType(m_Type)) {
        m_TypeName = TroopTypes::TypeNameOf(m_Type);
        m_Name = TroopTypes::GetNameFromTierAndType(m_Tier, m_Type);
    }
    ReadField(troop, "attack", m_Attack);
    ReadField(troop, "defense", m_Defense);
    ReadField(troop, "health", m_Health);
    ReadField(troop, "speed", m_Speed);
    ReadField(troop, "realSpeed", m_RealSpeed);
    ReadField(troop, "upkeep", m_Upkeep);
    ReadField(troop, "power", m_Power);
    ReadField(troop, "load", m_Load);
    if (const engine::Json* train = troop.Find("trainRequirements")) {
        // "resources" and "time" are independent: a node with only "time" leaves the pointer null
        // and still sets the duration.
        m_ResourcesNeededToTrain = CopyOf(train->Find("resources"));
        ReadField(*train, "time", m_TimeNeededToTrain);
    }
    if (const engine::Json* heal = troop.Find("healRequirements")) {
        m_ResourcesNeededToHeal = CopyOf(heal->Find("resources"));
        ReadField(*heal, "time", m_TimeNeededToHeal);
    }
}

}  // namespace zolt
