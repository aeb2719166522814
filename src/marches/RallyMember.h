// `RallyMember`: one player who joined a rally, with the troops they sent and, while those are
// still on their way, their march. `IsRemoved` marks a member the server reported gone while a
// rally window still shows them. Plain value, kept in its rally's member table.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"
#include "marches/RallyMemberMarch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

class Troop;

class RallyMember {
public:
    // {"player" {"id", "name", "x", "y"}, "troops" (kept as it came: tier to troop type to
    // count), "march" (an object while the troops travel)}.
    explicit RallyMember(const engine::Json& data);

    // The member's troops of the kinds the troop catalogue (`GameManager::troops`) lists: for each
    // troop, `Troops`[tier][type]; kinds the catalogue lacks are not counted. Saturates at the
    // 32-bit maximum.
    std::uint32_t GetTotalTroops(const std::vector<std::shared_ptr<Troop>>& catalogue) const;

    std::uint32_t ID = 0;
    std::string Name;
    std::optional<RallyMemberMarch> March;
    engine::JsonPtr Troops;  // null without "troops"
    engine::Vector2 Coordinates;
    bool IsRemoved = false;
};

}  // namespace zolt
