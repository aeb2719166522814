/*
 * Turns one map reading into a monster record: the base class takes its part first, then level and
 * kingdom kind select the monster kind, and that kind with the running event selects the name.
 */
#include "map/MonsterCacheResource.h"

#include "core/Game.h"
#include "data/Monsters.h"
#include "data/SpecialEventHooks.h"
#include "engine/RecordField.h"
#include "quests/SpecialEventHandler.h"

namespace zolt {

MonsterCacheResource::MonsterCacheResource(const engine::Json& details) {
    ConstructResource(details);
}

void MonsterCacheResource::ConstructResource(const engine::Json& details) {
    MapCacheResource::ConstructResource(details);
    std::int32_t level = 0;
    std::int32_t kingdom = 0;
    // Locals hold both values until both reads succeed, so a level without a type changes nothing
    // below.
    if (!ReadField(details, "level", level) || !ReadField(details, "type", kingdom)) return;
    Level = level;
    kingdomType = kingdom == 2 ? KingdomType::Super : KingdomType::Normal;
    const auto& monsters = Game::Instance().Monsters;
    Type = monsters ? monsters->GetMonsterType(level, kingdomType) : MonsterType::None;
    Name = SpecialEventHandler::GetMonsterTermTranslation(
        MonsterTypeName(Type), SpecialEventHooks::Running(), kingdomType == KingdomType::Super);
}

}  // namespace zolt
