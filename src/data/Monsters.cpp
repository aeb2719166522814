/*
 * Keeps up to two monster tables and routes each look-up to the one its kingdom type picks.
 * ApplyConfiguration finds the table nodes and hands them to the Init methods, which build a fresh
 * MonsterHandler. The look-ups then go through Table and supply a neutral answer themselves when
 * it returns null, so callers need no check of their own before the first configuration arrives.
 */
#include "data/Monsters.h"

#include <string_view>

#include "engine/Log.h"

namespace zolt {

namespace {

const engine::Json* Present(const engine::Json* node, std::string_view key) {
    const auto* value = node ? node->Find(key) : nullptr;
    return value && !value->IsNull() ? value : nullptr;
}

}  // namespace

// The old handler is destroyed here, so a pointer obtained earlier from Table or DefaultMonsters
// must not be kept across a configuration.
void Monsters::InitDefault(engine::JsonPtr table) {
    defaultMonsters_ = std::make_unique<MonsterHandler>(std::move(table));
}

void Monsters::InitSuperWonder(engine::JsonPtr table) {
    superWonderMonsters_ = std::make_unique<MonsterHandler>(std::move(table));
}

// A null "newMonsters" counts as absent and lets "monsters" apply. One that is present but has
// neither "1" nor "2" changes nothing, even if "monsters" is there too. The handlers share
// ownership of the document through the aliasing pointers.
void Monsters::ApplyConfiguration(const engine::JsonPtr& configuration) {
    if (const auto* tables = Present(configuration.get(), "newMonsters")) {
        if (const auto* table = Present(tables, "1"))
            InitDefault(engine::JsonPtr(configuration, table));
        if (const auto* table = Present(tables, "2"))
            InitSuperWonder(engine::JsonPtr(configuration, table));
    } else if (const auto* table = Present(configuration.get(), "monsters")) {
        InitDefault(engine::JsonPtr(configuration, table));
    }
}

// A missing super-wonder table gives null; there is no fallback to the default one.
const MonsterHandler* Monsters::Table(KingdomType kingdomType) const {
    return kingdomType == KingdomType::Super ? superWonderMonsters_.get() : defaultMonsters_.get();
}

MonsterHandler* Monsters::Table(KingdomType kingdomType) {
    return kingdomType == KingdomType::Super ? superWonderMonsters_.get() : defaultMonsters_.get();
}

MonsterType Monsters::GetMonsterType(std::int32_t level, KingdomType kingdomType) const {
    const auto* table = Table(kingdomType);
    return table ? table->GetMonsterType(level) : MonsterType::None;
}

std::vector<std::int32_t> Monsters::GetRewardsForLevel(std::int32_t level,
                                                       KingdomType kingdomType) const {
    const auto* table = Table(kingdomType);
    return table ? table->GetRewardsForLevel(level) : std::vector<std::int32_t>{};
}

std::int32_t Monsters::MaxMonsterLevel(KingdomType kingdomType) const {
    const auto* table = Table(kingdomType);
    return table ? table->MaxMonsterLevel() : 0;
}

std::int32_t Monsters::GetStaminaCost(KingdomType kingdomType) const {
    const auto* table = Table(kingdomType);
    // 0 means that there is no table; a table that names no cost answers 2000 instead.
    return table ? table->StaminaCost() : 0;
}

std::int32_t Monsters::GetLastKilledMonsterLevel(KingdomType kingdomType) const {
    const auto* table = Table(kingdomType);
    return table ? table->LastKilledMonsterLevel() : 0;
}

void Monsters::SetLastKilledMonsterLevel(std::int32_t level, KingdomType kingdomType) {
    auto* table = Table(kingdomType);
    if (!table) {
        engine::Log::Warning("Monsters: no monster table of kingdom type {} for killed level {}",
                             static_cast<std::int32_t>(kingdomType), level);
        return;
    }
    table->SetLastKilledMonsterLevel(level);
}

std::string Monsters::GetMonsterNameReport(std::int32_t level, KingdomType kingdomType,
                                           std::optional<SpecialEventType> reportEvent) const {
    const auto* table = Table(kingdomType);
    if (!table) return {};
    // The flag uses the same comparison as Table, so the name's form matches the table that the
    // level was read from.
    return table->GetMonsterNameReport(level, reportEvent, kingdomType == KingdomType::Super);
}

}  // namespace zolt
