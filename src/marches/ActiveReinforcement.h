// `ActiveReinforcement`: troops the player sent to stand in an alliance member's castle or on the
// kingdom's wonder, while they stand there (`Game.ActiveReinforcements`, by `PlayerID`). Each
// takes one of the player's march slots. A reinforcement on the wonder is kept under the negative
// of the player id it carries, which marks it as the wonder's. Plain value.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class ActiveReinforcement {
public:
    // {"allianceAcronym", "player", "playerId", "k", "x", "y", "troopCount"}; missing keys read 0
    // or the empty text. A target at the wonder's kingdom-local centre (256, 512) negates the id.
    explicit ActiveReinforcement(const engine::Json& message);

    // The wonder's kingdom-local centre.
    static constexpr std::uint32_t kWonderDisplayX = 256;
    static constexpr std::uint32_t kWonderDisplayY = 512;

    std::string PlayerName;  // "<" + acronym + ">" + the reinforced player's name
    std::int32_t PlayerID = 0;
    std::uint32_t DisplayK = 0;  // the displayed number of the real kingdom "k"
    std::uint32_t DisplayX = 0;
    std::uint32_t DisplayY = 0;
    std::uint32_t Troops = 0;
};

}  // namespace zolt
