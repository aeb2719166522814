#include "quests/SpecialEventHandler.h"

#include "data/SpecialEventHooks.h"
#include "data/StringExtensions.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

std::string LowerName(SpecialEventType eventType) {
    return StringExtensions::ToLowerInvariant(SpecialEventName(eventType));
}

}  // namespace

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

bool SpecialEventHandler::IgnoreMonsters(SpecialEventType /*eventType*/) {
    return SpecialEventHooks::Running() != SpecialEventType::Christmas;
}

bool SpecialEventHandler::IgnoreForts(SpecialEventType eventType) {
    return eventType != SpecialEventType::stPatrick &&
           SpecialEventHooks::Running() != SpecialEventType::Christmas;
}

std::string SpecialEventHandler::GetMonsterTermTranslation(std::string_view baseText,
                                                           SpecialEventType eventType,
                                                           bool isSuperKingdom) {
    if (isSuperKingdom)
        return GetTermTranslation("SuperWonder" + std::string(baseText), eventType,
                                  std::string_view());
    std::string suffix;
    if (eventType != SpecialEventType::None && !IgnoreMonsters(eventType))
        suffix = StringExtensions::FirstCharToUpper(SpecialEventName(eventType));
    return GetTermTranslation(baseText, eventType, std::string_view(suffix));
}

std::string SpecialEventHandler::GetMonsterName(SpecialEventType eventType, bool isSuperKingdom) {
    return GetMonsterTermTranslation("Monster", eventType, isSuperKingdom);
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

std::string SpecialEventHandler::GetReportSpriteName(SpecialEventType eventType,
                                                     std::string_view sprite) {
    if (eventType == SpecialEventType::None || IgnoreForts(eventType)) return std::string(sprite);
    return LowerName(eventType) + "_" + std::string(sprite);
}

std::string SpecialEventHandler::GetReportSpriteName(SpecialEventType eventType,
                                                     MonsterType monsterType) {
    std::string name;
    if (eventType != SpecialEventType::None && !IgnoreMonsters(eventType))
        name = LowerName(eventType) + "_";
    switch (monsterType) {
        case MonsterType::Wraith:
            return name + "wraith_monster";
        case MonsterType::Ogre:
            return name + "ogre_monster";
        case MonsterType::Dragon:
            return name + "dragon_monster";
        default:
            return name;
    }
}

}  // namespace zolt
