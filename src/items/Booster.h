// `Booster`: one running boost of the player's account (a troop attack boost, the peace shield,
// the kingdom pass, a hero supply slot, ...), as the model root lists them in `Game.ActiveBoosts`
// (at most one per name, `Game::AddActiveBoost`). The server applies the effect; the client keeps
// the record to show the boost and its time left, and to test for the boosts with rules of their
// own (the nine `Is...` tests, exact and case-sensitive on `BoosterName`).
//
// The end time is on the server's clock (the device's universal time plus `Game.TimeOffset`);
// the smallest date-time (the zero date-time) means no end set, which reads 0 s left.
// `TimeLeft` is whole seconds, 0 once ended and at most 9999999 (about 115 days).
//
// This is the record as the model's operations and the login data need it; the items subsystem
// adds what its windows need on the same fields. A plain value; the server-corrected clock it
// reads is safe on any thread, but the model's list of boosts is main-thread only.
#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class Booster {
public:
    // The boost names with a test of their own; each enumerator is the name it stands for.
    enum class CustomBoosters : std::int32_t {
        peaceShield = 0,
        kingdomPassBooster = 1,
        antiscoutBooster = 2,
        troopAttackBooster = 3,
        troopAttackDebuffBooster = 4,
        troopDefenseBooster = 5,
        troopDefenseDebuffBooster = 6,
        troopHealthBooster = 7,
        troopHealthDebuffBooster = 8,
    };

    // From a server boost object {"finishAt", "bonus"} (`UpdateBooster`), with that name.
    Booster(const engine::Json& node, std::string boosterName);
    // Ends `seconds` after the server-corrected now, with that bonus and name.
    Booster(std::uint32_t seconds, std::uint32_t bonusValue, std::string boosterName);

    // "finishAt" in the server's date form sets the end (any other text: no end); "bonus" the
    // bonus (unsigned reading; not a number reads 0). A missing key keeps its field.
    void UpdateBooster(const engine::Json& node);
    // A boost without an end, or already ended, starts now; then `seconds` are added to its end
    // (a running boost is extended) and the bonus becomes `bonusValue`.
    void SetupBooster(std::uint32_t seconds, std::uint32_t bonusValue);

    std::int32_t TimeLeft() const;
    DateTime EndTime() const { return endTime_; }

    bool IsPeaceShield() const { return BoosterName == "peaceShield"; }
    bool IsKingdomPassBooster() const { return BoosterName == "kingdomPassBooster"; }
    bool IsAntiscoutBooster() const { return BoosterName == "antiscoutBooster"; }
    bool IsTroopAttackBooster() const { return BoosterName == "troopAttackBooster"; }
    bool IsTroopAttackDebuffBooster() const { return BoosterName == "troopAttackDebuffBooster"; }
    bool IsTroopDefenseBooster() const { return BoosterName == "troopDefenseBooster"; }
    bool IsTroopDefenseDebuffBooster() const { return BoosterName == "troopDefenseDebuffBooster"; }
    bool IsTroopHealthBooster() const { return BoosterName == "troopHealthBooster"; }
    bool IsTroopHealthDebuffBooster() const { return BoosterName == "troopHealthDebuffBooster"; }

    std::string BoosterName;
    std::uint32_t BonusValue = 0;  // percent; 0 for boosts without a strength

private:
    DateTime endTime_ = kZeroDateTime;
};

}  // namespace zolt
