// Any JSON document as a report member (and each of its members and elements as one, as a side's
// "members" array makes them), with every tier and type of each troop object read back: the member
// is built leniently and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "comms/RallyMemberReport.h"
#include "engine/Json.h"
#include "engine/Log.h"

using zolt::engine::Json;

namespace {

void CheckMember(const Json& node) {
    const zolt::RallyMemberReport member(node, "<ACR>");
    for (std::int32_t tier = 0; tier <= 11; ++tier) {
        for (std::int32_t type = 0; type <= 5; ++type) {
            (void)zolt::RallyMemberReport::TroopCount(member.Troops, tier, type);
            (void)zolt::RallyMemberReport::TroopCount(member.TroopsKilledObject, tier, type);
            (void)zolt::RallyMemberReport::TroopCount(member.TroopsSurvivedObject, tier, type);
        }
    }
    for (const zolt::FortRallyMemberReward& loot : member.LootItems) (void)loot.ItemAmount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zolt::engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;
    CheckMember(doc);
    for (const auto& member : doc.Members()) CheckMember(member.value);
    for (const auto& element : doc.Elements()) CheckMember(element);
    zolt::RallyMemberReports side;
    side.AddAll(doc, "");
    for (const auto& member : side) (void)side.Contains(member.ID);
    return 0;
}
