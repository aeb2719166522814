/*
 * Builds the shared report texts: names are joined first and then escaped as one string, and a
 * fort's season is settled before its name is looked up.
 */
#include "comms/ReportTexts.h"

#include "comms/BattleReport.h"
#include "comms/FortReport.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "map/WarZone.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

bool ReportTexts::AtWonder(engine::Vector2 gridPosition) {
    return KingdomsHandler::GetKingdomDisplayGridPosition(gridPosition) ==
           WarZone::GetCenterDisplayCoordinates();
}

std::string ReportTexts::Named(const std::string& acronym, const std::string& name) {
    return engine::widgets::EscapeSymbols(acronym + name);
}

std::string ReportTexts::Opponent(const BattleReport& report, bool atWonder) {
    // Both conditions are needed: a nameless defender away from the wonder still goes through
    // Named, which then shows the acronym alone.
    if (report.DefenderName.empty() && atWonder) return ScriptLocalization::WonderName();
    return Named(report.DefenderAllianceAcronym, report.DefenderName);
}

SpecialEventType ReportTexts::FortVariant(const FortReport& report) {
    const SpecialEventType variant = report.EventType;
    // Type 2 overrides the event, so such a fort gives None even in a season that otherwise has
    // its own name.
    if (variant == SpecialEventType::Halloween || variant == SpecialEventType::fourthofjuly ||
        report.FortType == 2)
        return SpecialEventType::None;
    return variant;
}

std::string ReportTexts::FortName(const FortReport& report) {
    return SpecialEventHandler::GetTermTranslation("MonsterFort", FortVariant(report));
}

}  // namespace zolt
