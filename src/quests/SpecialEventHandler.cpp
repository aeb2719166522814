#include "quests/SpecialEventHandler.h"

#include "data/SpecialEventHooks.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

std::string SpecialEventHandler::GetTermTranslation(std::string_view baseText,
                                                    SpecialEventType eventType,
                                                    std::optional<std::string_view> suffixText) {
    std::string term(baseText);
    if (suffixText)
        term += *suffixText;
    else if (eventType != SpecialEventType::None)
        term += SpecialEventName(eventType);
    if (term == "MonsterHalloween") term = "Monsterhalloween";
    return ScriptLocalization::Translate(term);
}

bool SpecialEventHandler::IgnoreForts(SpecialEventType eventType) {
    return eventType != SpecialEventType::stPatrick &&
           SpecialEventHooks::Running() != SpecialEventType::Christmas;
}

std::string SpecialEventHandler::GetFortTermTranslation(SpecialEventType eventType,
                                                        bool isSuperKingdom) {
    const std::string_view base = isSuperKingdom ? "SuperWonderMonsterFort" : "MonsterFort";
    if (eventType == SpecialEventType::None || IgnoreForts(eventType))
        return GetTermTranslation(base, eventType, std::string_view());
    return GetTermTranslation(base, eventType);
}

std::string SpecialEventHandler::GetMonsterFortName(SpecialEventType eventType,
                                                    bool isSuperKingdom) {
    return GetFortTermTranslation(eventType, isSuperKingdom);
}

}  // namespace zolt
