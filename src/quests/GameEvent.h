// `GameEvent`: a running game event, in which players collect points by acting (gathering,
// killing troops, training, building ...) and earn prizes by point tiers and final ranking. The
// base of the three kinds: the player's event (`UserGameEvent`), the alliance event
// (`AllianceGameEvent`) and the kingdom-against-kingdom event (`KvKGameEvent`). The model root
// lists them in `Game.GameEvents`, rebuilt at every login; readers take the first record of the
// kind they want.
//
// Built from the event's object: "startAt" and "finishAt" (server dates; any other text keeps the
// minimum date), "type", "difficulty", "specialEvent" and "howToEarnPoints" {action: points}. The
// record keeps its own copy of the object, which the kinds' scoring parts alias. The titles are
// localized when the record is built. A plain value; main thread (the localization package).
#pragma once

#include "data/DateTime.h"
#include "data/SpecialEventType.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class GameEvent {
public:
    enum class EventType : std::int32_t {
        None = 0,
        UserEvent = 1,
        AllianceEvent = 2,
        KVKEvent = 3
    };

    explicit GameEvent(const engine::Json& json);
    virtual ~GameEvent() = default;

    virtual void AddTopPrizes(const engine::Json&) {}
    virtual void AddRewards(const engine::Json&) {}
    // The event's points become 0 (the windows call it once the finish time has passed).
    virtual void ResetPoints() {}

    // The localized title of a running event of that type word; `specialEventType` is not used:
    // seasonal names follow the hub's running event.
    static std::string GetEventTitle(std::string_view eventType,
                                     zolt::SpecialEventType specialEventType = {});
    // The localized difficulty line of "easy", "normal", "hard" or "impossible"; empty otherwise.
    static std::string GetEventDifficulty(std::string_view eventDifficulty);
    bool IsKillEvent() const { return Type == "killTroops"; }

    DateTime StartDate = kZeroDateTime;
    DateTime FinishDate = kZeroDateTime;
    std::string Type;
    std::string Difficulty;
    EventType GameEventType = EventType::None;
    std::string DifficultyTitle;
    std::string Title;
    zolt::SpecialEventType SpecialEventType = zolt::SpecialEventType::None;
    // How to earn points: action to the points one action earns, in the object's order.
    std::vector<std::pair<std::string, std::int32_t>> Requirements;

protected:
    // The event's own copy of its object.
    const engine::JsonPtr& Node() const { return node_; }

private:
    engine::JsonPtr node_;
};

}  // namespace zolt
