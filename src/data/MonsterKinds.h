// The kinds the monster tables answer in: the monster kind of a level (the map's
// `MonsterCacheResource::MonsterType`) and the kind of kingdom that picks a table (the map's
// `KingdomsHandler::KingdomType`). The map subsystem names these types inside its own classes;
// they live here because the monster tables, which come first, answer in them. Pure values.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

enum class MonsterType : std::int32_t { None = 0, Wraith = 1, Ogre = 2, Dragon = 3, Fort = 4 };

// Normal kingdoms and the super-wonder kingdom.
enum class KingdomType : std::int32_t { Normal = 1, Super = 2 };

// The enumerator's name, which is also the monster's name term ("Wraith"); a kind outside the
// list (the configuration's number) gives its decimal text.
inline std::string MonsterTypeName(MonsterType type) {
    switch (type) {
        case MonsterType::None:
            return "None";
        case MonsterType::Wraith:
            return "Wraith";
        case MonsterType::Ogre:
            return "Ogre";
        case MonsterType::Dragon:
            return "Dragon";
        case MonsterType::Fort:
            return "Fort";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace zolt
