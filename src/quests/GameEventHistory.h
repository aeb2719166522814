// `GameEventHistory`: one finished game event of a history reply, as the event history window
// shows it: the dates as local display texts ("d MMMM - HH:mm"; a text that does not parse shows
// the local now), the type word and its history title, the id, and the rankings: "winners", or for
// a kingdom-against-kingdom event the player ranking "players" with the alliance ranking
// "alliances" beside it and the two kingdoms of "kingdoms".
//
// Built leniently from any element: a missing key keeps its default; a ranking that is not an
// array reads as an empty one; a "kingdoms" list shorter than two (or not a list, or with an
// element that is no object) reads each missing side as kingdom 0 with 0 points. Each such
// repair is logged. The rankings alias the reply's document. A plain value; main thread (the
// localization package).
#pragma once

#include "engine/Json.h"
#include "quests/ParticipantKingdom.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class GameEventHistory {
public:
    // `json` is one element of a history reply's array (aliased).
    explicit GameEventHistory(const engine::JsonPtr& json);

    // The localized title of a finished event of that type word: its own table, with "challenge"
    // and "flag" and without "research", "build" or "superWonder"; the empty text for any other
    // word. Seasonal names follow the hub's running seasonal event.
    static std::string GetEventTitle(std::string_view eventType);

    // A kingdom-against-kingdom entry exactly when it carries an alliance ranking.
    bool isKvKEvent() const { return AdditionalAllianceWinners != nullptr; }

    std::string StartDate;
    std::string FinishDate;
    std::string Type;
    std::string Title;
    std::int32_t Id = 0;
    engine::JsonPtr Winners;                    // an array, or null
    engine::JsonPtr AdditionalAllianceWinners;  // an array, or null
    std::optional<std::array<ParticipantKingdom, 2>> Kingdoms;
};

}  // namespace zolt
