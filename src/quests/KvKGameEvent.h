// `KvKGameEvent`: the kingdom-against-kingdom running event ("kingdomEvent" of the login data):
// two kingdoms, "kingdoms" [a, b] as real ids, and up to two scoring parts, the player's own
// ("solo": ranking prizes "prizesTop100") and the alliance's ("alliance": "prizesTop10"), each with
// its point tiers "prizes". `MyKingdom` is the side whose displayed number is the player's home
// kingdom (the one they came from while a kingdom pass is active); the other is `OtherKingdom`.
// The event-point pushes with the scope "kvk" write the parts' points. Main thread.
#pragma once

#include "quests/GameEvent.h"
#include "quests/GameEventComponent.h"

#include <cstdint>
#include <optional>

namespace zolt {

class KvKGameEvent : public GameEvent {
public:
    explicit KvKGameEvent(const engine::Json& json);

    // The points of each part there is become 0.
    void ResetPoints() override;

    bool SoloParticipation() const { return SoloDetails.has_value(); }
    bool AllianceParticipation() const { return AllianceDetails.has_value(); }

    // The first kingdom event of `Game.GameEvents`: false without one; otherwise whether the
    // real kingdom is its opposing side, or either side.
    static bool IsOutlander(std::int32_t realKingdomId);
    // The first kingdom event of `Game.GameEvents`, or null.
    static const KvKGameEvent* First();
    static bool IsInvolvedInKvK(std::int32_t realKingdomId);

    std::optional<GameEventComponent> SoloDetails;
    std::optional<GameEventComponent> AllianceDetails;
    std::int32_t MyKingdom = 0;
    std::int32_t OtherKingdom = 0;
};

}  // namespace zolt
