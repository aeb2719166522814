// The seasonal events the server can run (`GameManager.SpecialEventType`, and the event that
// reports and game events carry), and their names as the term lookups spell them: a seasonal
// term is a base term followed by the name exactly as listed ("WraithHalloween", "MonsterFort"
// + "stPatrick"). Pure values: safe from any thread.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

enum class SpecialEventType : std::int32_t {
    None = 0,
    Halloween = 1,
    Christmas = 2,
    ThanksGiving = 3,
    Chinese = 4,
    stPatrick = 5,
    easter = 6,
    fourthofjuly = 7,
    supershop = 8,
};

// The enumerator's name ("stPatrick"); a value the server sent outside the list gives its decimal
// text, as an unknown value prints.
inline std::string SpecialEventName(SpecialEventType type) {
    switch (type) {
        case SpecialEventType::None:
            return "None";
        case SpecialEventType::Halloween:
            return "Halloween";
        case SpecialEventType::Christmas:
            return "Christmas";
        case SpecialEventType::ThanksGiving:
            return "ThanksGiving";
        case SpecialEventType::Chinese:
            return "Chinese";
        case SpecialEventType::stPatrick:
            return "stPatrick";
        case SpecialEventType::easter:
            return "easter";
        case SpecialEventType::fourthofjuly:
            return "fourthofjuly";
        case SpecialEventType::supershop:
            return "supershop";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace zolt
