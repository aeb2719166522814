/*
 * Reads one rally member from its message and adds up the troops that member sent, using the troop
 * catalogue to decide which entries of the kept troop node count.
 */
#include "marches/RallyMember.h"

#include "city/Troop.h"
#include "engine/RecordField.h"
#include "map/MapFields.h"
#include "marches/MarchFields.h"

#include <limits>
#include <string>

namespace zolt {

RallyMember::RallyMember(const engine::Json& data) {
    if (const engine::Json* player = data.Find("player"); player && player->IsObject()) {
        ReadField(*player, "id", ID);
        ReadField(*player, "name", Name);
        // The present position goes in as the last argument and the result overwrites it.
        Coordinates = marches::ReadPosition(*player, "x", "y", Coordinates);
    }
    if (const engine::Json* march = data.Find("march"); march && march->IsObject())
        March.emplace(*march);
    Troops = map::KeepNode(data, "troops");
}

std::uint32_t RallyMember::GetTotalTroops(
    const std::vector<std::shared_ptr<Troop>>& catalogue) const {
    if (!Troops || !Troops->IsObject()) return 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t total = 0;
    for (const std::shared_ptr<Troop>& troop : catalogue) {
        if (!troop) continue;
        // The node's keys are numbers written as text: a catalogue troop of tier 2 and type 3 is
        // looked up under "2", then "3".
        const engine::Json* tier = Troops->Find(std::to_string(troop->Tier()));
        if (!tier || !tier->IsObject()) continue;
        total += GetField<std::uint32_t>(*tier, std::to_string(troop->Type()));
        // Stopping here also keeps the 64-bit sum from overflowing. For example, 4000000000 plus
        // 500000000 passes the limit and returns 4294967295.
        if (total >= kMax) return static_cast<std::uint32_t>(kMax);
    }
    return static_cast<std::uint32_t>(total);
}

}  // namespace zolt
