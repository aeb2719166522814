/*
 * Fills a monster hunt record from the report's "details" object and looks up the monster's name
 * on request. The base constructor reads the shared fields first; without details the rest keep
 * their defaults.
 */
#include "comms/MonsterReport.h"

#include "core/Game.h"
#include "data/Monsters.h"
#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

MonsterReport::MonsterReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (!details) return;
    ReadField(*details, "isFirstKill", IsFirstKill);
    Location = Position(Keep(details, "location"));
    const Json* loot = Object(details, "loot");
    // `loot` may be null here: Keep accepts that and gives null, while ReadField takes a reference
    // and needs the test below.
    LootItems = Keep(loot, "items");
    if (loot) ReadField(*loot, "xp", Xp);
    if (const Json* monster = Object(details, "monster"))
        ReadField(*monster, "level", MonsterLevel);
    ReadField(*details, "powerLost", PowerLost);
    HasWon = GetField<std::string>(*details, "result") == "victory";
    ReadField(*details, "troopSent", TroopsSent);
    ReadField(*details, "troopsLost", TroopsLost);
    ReadField(*details, "troopsRemaining", TroopsRemaining);
    std::int32_t event = 0;
    // The cast names the type with its namespace because the member of the same name hides it
    // inside this class.
    if (ReadField(*details, "specialEvent", event))
        SpecialEventType = static_cast<zolt::SpecialEventType>(event);
}

std::string MonsterReport::MonsterName() const {
    const auto& monsters = Game::Instance().Monsters;
    if (!monsters) return {};
    return monsters->GetMonsterNameReport(MonsterLevel, KingdomType::Normal, SpecialEventType);
}

}  // namespace zolt
