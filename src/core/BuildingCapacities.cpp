/*
 * Copies two capacities out of a JSON node at construction.
 */
#include "core/BuildingCapacities.h"

#include "engine/RecordField.h"

#include <utility>

namespace zolt {

BuildingCapacities::BuildingCapacities(engine::JsonPtr node)
    : m_BuildingCapacitiesJson(std::move(node)) {
    // `node` is already moved from, so the check and reads use the member; null leaves both zeros.
    if (!m_BuildingCapacitiesJson) return;
    ReadField(*m_BuildingCapacitiesJson, "1", hospitalBeds_);
    ReadField(*m_BuildingCapacitiesJson, "2", baracksSlots_);
}

}  // namespace zolt
