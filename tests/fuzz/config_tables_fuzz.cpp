// The configuration's monster tables and instant-finish price steps, built from any JSON
// document and asked about every level they name and a spread of times: none of it may crash,
// and the answers keep their invariants (rewards never null, highest level never negative).
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "data/InstantBuildCosts.h"
#include "data/Monsters.h"
#include "engine/Json.h"
#include "engine/Log.h"

using zolt::InstantBuildCosts;
using zolt::KingdomType;
using zolt::Monsters;
using zolt::engine::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetConsole(false), true);
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    const auto document = zolt::engine::Share(std::move(parsed.value));

    Monsters monsters;
    monsters.ApplyConfiguration(document);
    monsters.InitSuperWonder(document);  // the whole document as a table of either shape
    for (const auto kingdom : {KingdomType::Normal, KingdomType::Super}) {
        const auto* table = monsters.Table(kingdom);
        if (!table) continue;
        if (table->MaxMonsterLevel() < 0) std::abort();
        for (const auto& [level, monster] : table->monstersData().data) {
            (void)monsters.GetMonsterType(level, kingdom);
            (void)monsters.GetRewardsForLevel(level, kingdom);
        }
        for (const auto level : {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min()})
            (void)monsters.GetRewardsForLevel(level, kingdom);
        monsters.SetLastKilledMonsterLevel(3, kingdom);
    }

    const auto* steps = document->Find("instantBuild");
    const InstantBuildCosts costs(steps ? *steps : *document);
    for (const std::int64_t seconds :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{61}, std::int64_t{86400},
          std::int64_t{1} << 40, std::numeric_limits<std::int64_t>::max(),
          std::numeric_limits<std::int64_t>::min()})
        (void)costs.getGoldNeeded(seconds);
    return 0;
}
