// `ReportTexts`: the texts the report list's rows and the report details share: where a battle
// counts as at the wonder, a side's name as shown (its acronym and name, escaped for labels that
// read markup, so a name is shown as written and can never restyle the label), the opponent of a
// battle, and a fort's name with the season it is shown in. Main thread only (terms).
#pragma once

#include "data/SpecialEventType.h"
#include "engine/Math.h"

#include <string>

namespace zolt {

class BattleReport;
class FortReport;

class ReportTexts {
public:
    // The kingdom-local position is the wonder's centre.
    static bool AtWonder(engine::Vector2 gridPosition);
    // Acronym (with its brackets, or empty) and name, escaped.
    static std::string Named(const std::string& acronym, const std::string& name);
    // The defender as the player's opponent: the wonder's name for a nameless defender at the
    // wonder, else the defender named.
    static std::string Opponent(const BattleReport& report, bool atWonder);
    // The season a fort is named in: its event, except that Halloween, the Fourth of July and forts
    // of type 2 use the plain name.
    static SpecialEventType FortVariant(const FortReport& report);
    // The fort's name in that season.
    static std::string FortName(const FortReport& report);
};

}  // namespace zolt
