// Requirement look-ups on a full-size configuration: 17 building kinds of 30 levels and 70
// researches of 20 levels, each level with its full set of keys, built here in the same shape
// as the server's. Each look-up walks the document from the top, as a window redraw does.
#include "data/Requirements.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/ConvertJson.h"
#include "engine/Json.h"

namespace {

using namespace zolt;
using engine::Json;

// These give 17 * 30 = 510 building levels and 70 * 20 = 1,400 research levels. The loops that
// build the tables and most of the look-ups wrap on the same constants, so changing one moves
// both.
constexpr std::int32_t kKinds = 17;
constexpr std::int32_t kBuildingLevels = 30;
constexpr std::int32_t kResearches = 70;
constexpr std::int32_t kResearchLevels = 20;

// Keys are the ids as decimal text and values are base times id: Numbers(3, 20) gives "1": 20,
// "2": 40, "3": 60. A count below 1 gives an empty object.
Json Numbers(std::int32_t count, std::int32_t base) {
    Json object = Json::Object();
    for (std::int32_t id = 1; id <= count; ++id)
        object.Set(std::to_string(id), Json::Number(base * id));
    return object;
}

// Figures grow with the level so that levels can be told apart; kind changes only the capacity.
// Level 10 has a time of 60 * 10 * 10 = 6000, a totalPower of 500 and a troopAttack total of 20.
Json BuildingLevel(std::int32_t kind, std::int32_t level) {
    Json entry = Json::Object();
    entry.Set("resources", Numbers(5, 1000 * level));
    entry.Set("buildings", Numbers(3, level));
    // Nested values are completed first and then moved into their parent, so a child must be
    // filled before the Set that hands it over, and the local is not read afterwards.
    Json items = Json::Array();
    Json item = Json::Object();
    item.Set("id", Json::String("hammer"));
    item.Set("amount", Json::Number(level));
    items.Push(std::move(item));
    Json requirements = Json::Object();
    requirements.Set("items", std::move(items));
    entry.Set("requirements", std::move(requirements));
    entry.Set("time", Json::Number(60 * level * level));
    Json rewards = Json::Object();
    for (const char* key : {"power", "xp", "reinforceCapacity", "collectionLimit"})
        rewards.Set(key, Json::Number(level * 10));
    entry.Set("rewards", std::move(rewards));
    Json bonuses = Json::Object();
    Json totals = Json::Object();
    for (const char* key : {"trainingSpeed", "researchSpeed", "troopDefense", "troopAttack"}) {
        // The level's own bonus drops to 0 at every third level while the total keeps rising:
        // level 9 has a bonus of 0 and a total of 18.
        bonuses.Set(key, Json::Number(level % 3));
        totals.Set(key, Json::Number(level * 2));
    }
    entry.Set("bonuses", std::move(bonuses));
    entry.Set("totalBonuses", std::move(totals));
    entry.Set("production", Json::Number(level * 100));
    // Kind 4 holds one capacity per id instead of a single number: at level 2 it is an object
    // running from 10000 to 50000, where other kinds have plain 2000.
    entry.Set("capacity", kind == 4 ? Numbers(5, level * 5000) : Json::Number(level * 1000));
    entry.Set("totalPower", Json::Number(level * 50));
    for (const char* key : {"marchCapacity", "maxAllianceHelp", "activeMarchesCapacity",
                            "totalScout", "totalCollectionLimit", "totalRallyCapacity"})
        entry.Set(key, Json::Number(level * 7));
    return entry;
}

// Unlike a building level, the resources and buildings sit inside "requirements" here. The totals
// include fractions: level 3 has a totalBonus of 4.5 and a totalBenefits of 1.5.
Json ResearchLevel(std::int32_t level) {
    Json requirements = Json::Object();
    requirements.Set("resources", Numbers(5, 500 * level));
    requirements.Set("buildings", Numbers(2, level));
    requirements.Set("researches", Numbers(3, level));
    Json entry = Json::Object();
    entry.Set("requirements", std::move(requirements));
    entry.Set("timeToComplete", Json::Number(120 * level));
    Json rewards = Json::Object();
    rewards.Set("power", Json::Number(level * 5));
    entry.Set("rewards", std::move(rewards));
    entry.Set("bonus", Json::Number(level));
    entry.Set("totalBonus", Json::Number(level * 1.5));
    entry.Set("benefits", Json::Number(1));
    entry.Set("totalBenefits", Json::Number(level * 0.5));
    return entry;
}

std::shared_ptr<Requirements> FullSize() {
    Json buildings = Json::Object();
    for (std::int32_t kind = 1; kind <= kKinds; ++kind) {
        Json levels = Json::Object();
        for (std::int32_t level = 1; level <= kBuildingLevels; ++level)
            levels.Set(std::to_string(level), BuildingLevel(kind, level));
        Json entry = Json::Object();
        // Kinds 1 and 2 can be neither demolished nor repeated, 3 to 5 can only be demolished, and
        // 6 upwards allow both.
        entry.Set("canDemolish", Json::Bool(kind > 2));
        entry.Set("canBuildMoreThanOne", Json::Bool(kind > 5));
        entry.Set("levels", std::move(levels));
        buildings.Set(std::to_string(kind), std::move(entry));
    }
    Json researches = Json::Object();
    for (std::int32_t research = 1; research <= kResearches; ++research) {
        Json levels = Json::Object();
        for (std::int32_t level = 1; level <= kResearchLevels; ++level)
            levels.Set(std::to_string(level), ResearchLevel(level));
        // A research maps straight to its levels, without the "levels" key that a building entry
        // has in between.
        researches.Set(std::to_string(research), std::move(levels));
    }
    Json configuration = Json::Object();
    configuration.Set("buildings", std::move(buildings));
    configuration.Set("researches", std::move(researches));
    return Requirements::FromConfiguration(engine::Share(std::move(configuration)));
}

// Built on the first call and kept until the process ends. The benchmarks call it before their
// loops, so the build is not timed, and the references they take into it stay valid.
const std::shared_ptr<Requirements>& Front() {
    static const auto front = FullSize();
    return front;
}

// Kinds and levels cycled so that each look-up lands on a different level.
void BM_TotalBonusesValue(benchmark::State& state) {
    const auto& table = Front()->ConstructionRequirements();
    std::uint32_t i = 0;
    for (auto _ : state) {
        // 17 and 30 share no factor, so all 510 pairs of kind and level come up before one
        // repeats; i = 17 gives kind 1 at level 18.
        const auto kind = static_cast<std::int32_t>(i % kKinds) + 1;
        const auto level = static_cast<std::uint8_t>(i % kBuildingLevels + 1);
        benchmark::DoNotOptimize(table.GetTotalBonusesValue("troopAttack", level, kind, true));
        ++i;
    }
}
BENCHMARK(BM_TotalBonusesValue);

void BM_ScoutCost(benchmark::State& state) {
    const auto& table = Front()->ConstructionRequirements();
    std::uint32_t i = 0;
    for (auto _ : state) {
        // The argument runs from 1 to 31 while the built levels stop at 30, so one call in 31
        // passes a number that has no building level.
        benchmark::DoNotOptimize(table.GetScoutCost(static_cast<std::uint8_t>(i % 31 + 1)));
        ++i;
    }
}
BENCHMARK(BM_ScoutCost);

// A requirements window line: the front's resources of a building or research level, summed.
void BM_FrontResourcesNeeded(benchmark::State& state) {
    const auto& front = *Front();
    std::uint32_t i = 0;
    for (auto _ : state) {
        // Even steps ask for a building, odd ones for a research: i = 35 gives research 36 at
        // level 16. The level wraps at 20, the smaller of the two level counts, so it exists for
        // both types.
        const bool research = i % 2 != 0;
        const auto type = research ? Requirements::RequirementType::Research
                                   : Requirements::RequirementType::Construction;
        const auto object = static_cast<std::int32_t>(i % (research ? kResearches : kKinds)) + 1;
        const auto level = static_cast<std::int32_t>(i % kResearchLevels) + 1;
        std::uint64_t total = 0;
        // Adding up the values forces each one to be read and converted; the 64-bit total leaves
        // room for several 32-bit amounts.
        for (const auto pair : front.getResourcesNeeded(type, object, level))
            total += ConvertJson::ToUInt32(pair.value).value;
        benchmark::DoNotOptimize(total);
        ++i;
    }
}
BENCHMARK(BM_FrontResourcesNeeded);

void BM_ExtraMarchSlot(benchmark::State& state) {
    // The level source is set on the class, not on this table, so it would outlast the benchmark;
    // it is set back to null after the loop. The stub answers 7 for whichever research is asked.
    ResearchRequirements::SetResearchLevel([](std::int32_t) -> std::uint8_t { return 7; });
    const auto& table = Front()->ResearchRequirements();
    for (auto _ : state) benchmark::DoNotOptimize(table.GetExtraMarchSlot());
    ResearchRequirements::SetResearchLevel(nullptr);
}
BENCHMARK(BM_ExtraMarchSlot);

}  // namespace
