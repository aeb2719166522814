// The construction and research tables built from any JSON document and asked about every kind,
// research and level the document names, plus ids and levels it cannot name: none of it may
// crash, every pair has its value node, and items are only ever an array.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/Requirements.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"

using zolt::JsonPairs;
using zolt::Requirements;
using zolt::engine::Json;

namespace {

// Builds the ids to ask about: nine fixed ones, zero, negative and the int32 limits among them,
// then one per key of the object. The fixed ids come first so that lookups of absent entries run
// even when the document names nothing.
std::vector<std::int32_t> Ids(const Json* object) {
    std::vector<std::int32_t> ids = {0,
                                     -1,
                                     1,
                                     4,
                                     13,
                                     34,
                                     38,
                                     std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min()};
    // A table without a node still gets the fixed ids, so the loops over the result are never
    // empty.
    if (!object) return ids;
    // The conversion's value is taken without asking whether the key was a number, and repeats are
    // kept: a key "4" puts a second 4 in the list.
    for (const auto& member : object->Members())
        ids.push_back(zolt::ConvertJson::ToInt32(std::string_view(member.key)).value);
    return ids;
}

// An empty list passes; only a pair lacking its value node aborts.
void Check(const JsonPairs& pairs) {
    for (const auto pair : pairs)
        if (!pair.value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetConsole(false), true);
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    // The parsed value is moved into shared ownership here, so later code must read the document,
    // not parsed.
    const auto document = zolt::engine::Share(std::move(parsed.value));
    const auto front = Requirements::FromConfiguration(document);
    const auto& buildings = front->ConstructionRequirements();
    const auto& researches = front->ResearchRequirements();

    const auto kinds = Ids(buildings.Node().get());
    for (const auto kind : kinds) {
        (void)buildings.CanDemolish(kind);
        (void)buildings.GetMaxLevel(kind);
        // Levels -1 and 0 are asked as well as 1 to 3, so callers' out-of-range levels are
        // covered.
        for (std::int32_t level = -1; level <= 3; ++level) {
            using Type = Requirements::RequirementType;
            for (const auto type : {Type::None, Type::Construction, Type::Research}) {
                Check(front->getResourcesNeeded(type, kind, level));
                Check(front->getBuildingsNeeded(type, kind, level));
                Check(front->getRewards(type, kind, level));
                Check(front->getBonuses(type, kind, level));
                // Null is an accepted answer for no items; a node of another kind than array
                // aborts.
                const Json* items = front->GetItemsNeeded(type, kind, level);
                if (items && !items->IsArray()) std::abort();
                (void)front->getTimeNeeded(type, kind, level);
            }
            // The narrowing wraps: level -1 is asked as 255, while 0 to 3 stay as they are.
            const auto small = static_cast<std::uint8_t>(level);
            (void)buildings.GetTotalBonusesValue("troopAttack", small, kind, true);
            (void)buildings.GetBonusesValue("troopAttack", small, kind);
            (void)buildings.GetVaultCapacity(kind, level, std::numeric_limits<std::int32_t>::max());
            (void)buildings.GetScoutCost(small);
            (void)buildings.GetKingTax(level);
            (void)buildings.GetTotalPower(kind, level);
        }
    }
    // Research ids come from the research table's own keys, with the same fixed ids in front.
    for (const auto research : Ids(researches.Node().get())) {
        for (std::int32_t level = -1; level <= 3; ++level) {
            Check(researches.getResearchesNeeded(research, level));
            (void)researches.getTotalBonus(research, level);
            (void)researches.getTotalBenefits(research, level);
        }
    }
    (void)researches.GetExtraMarchSlot();
    (void)researches.GetAttackRallyCapacity();
    return 0;
}
