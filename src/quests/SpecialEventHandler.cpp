#include "quests/SpecialEventHandler.h"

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

}  // namespace zolt
