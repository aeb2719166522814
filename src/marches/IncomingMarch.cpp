/*
 * Reads one incoming-march object into a record and answers two kinds of question from it: how
 * long until arrival, and which troops are coming. The constructor and every later refresh go
 * through `UpdateObject`, which also stamps the monotonic clock, so `TimeLeft` can work out the
 * countdown from the stamp and the value read with it. The troop rows are built anew on each call
 * from the kept "troops" node, which may be keyed by type or by tier and then type.
 */
#include "marches/IncomingMarch.h"

#include "city/TroopTypes.h"
#include "core/Game.h"
#include "core/QueueTimer.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/RecordField.h"
#include "map/MapFields.h"
#include "marches/MarchFields.h"

#include <algorithm>
#include <string>

namespace zolt {

namespace {

// The monotonic clock counts in units of 100 nanoseconds; integer division by this drops the part
// of a second not yet completed.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// A missing key or a value that is not an object gives (0, 0), which `HasTargetCoordinates` takes
// for an unknown position.
engine::Vector2 ReadCoordinates(const engine::Json& node, std::string_view key) {
    const engine::Json* coordinates = node.Find(key);
    if (!coordinates || !coordinates->IsObject()) return {};
    return marches::ReadPosition(*coordinates, "x", "y", {});
}

// A troop count of a troops object: its number, 0 for a missing key or a value of another kind.
std::int64_t CountOf(const engine::Json& troops, std::uint32_t key) {
    const engine::Json* value = troops.Find(std::to_string(key));
    if (!value || value->IsObject() || value->IsArray() || value->IsNull()) return 0;
    return ConvertJson::ToInt64(value).value;
}

// A count of 0 becomes empty text, so its row still shows the troop name but no number.
std::string CountText(std::int64_t count) {
    return count == 0 ? std::string() : Utils::FormatNumber(count);
}

}  // namespace

IncomingMarch::IncomingMarch(const engine::Json& node) {
    UpdateObject(node);
}

void IncomingMarch::UpdateObject(const engine::Json& node) {
    PlayerName.clear();
    AllianceName.clear();
    PlayerCoordinates = {};
    TargetCoordinates = {};
    MarchType = March::Type::None;
    AttackingTroopsNumber = 0;
    Id = 0;
    std::int32_t timeLeft = 0;
    RealTime = 0;
    PlayerMarchID = 0;
    HasTimer = false;

    ReadField(node, "id", Id);
    ReadField(node, "playerName", PlayerName);
    ReadField(node, "allianceName", AllianceName);
    ReadField(node, "allianceAcronym", AllianceAcronym);
    PlayerCoordinates = ReadCoordinates(node, "playerCoordinates");
    TargetCoordinates = ReadCoordinates(node, "targetCoordinates");
    // Cleared on each reading, so a march whose object no longer names the wonder stops counting
    // as one.
    IsWonderMarch = false;
    if (const engine::Json* target = node.Find("target"); target && !target->IsNull())
        IsWonderMarch = ConvertJson::ToString(target) == "wonder";
    MarchType = static_cast<March::Type>(GetField<std::int32_t>(node, "type"));
    HasTimer = ReadField(node, "time_left", timeLeft);
    ReadField(node, "real_time", RealTime);
    ReadField(node, "estimatedTroopsNumber", AttackingTroopsNumber);
    // An object without "heroLevel" leaves both hero fields as they were; a level of 0 that is
    // present clears `HeroInBattle`.
    if (ReadField(node, "heroLevel", HeroLevel)) HeroInBattle = HeroLevel != 0;
    if (node.Has("troops")) IncomingTroops = map::KeepNode(node, "troops");
    if (node.Has("researches")) MilitaryResearches = map::KeepNode(node, "researches");
    ReadField(node, "playerMarchId", PlayerMarchID);

    // The stamp and the value must be set together: `TimeLeft` subtracts the time since this stamp
    // from this value.
    readAt_ = QueueTimer::MonotonicNow();
    timeLeftRead_ = timeLeft;
}

// Read 5: after 3.7 seconds 3 steps have passed and 2 is left; after 9 seconds the steps stop at 5
// and 0 is left. Read 0: the limit is 1 step, so the answer is -1 from the first full second on.
std::int32_t IncomingMarch::TimeLeft() const {
    const std::int32_t read = timeLeftRead_;
    if (!HasTimer) return read;
    const std::int64_t ticks =
        std::max<std::int64_t>(0, (QueueTimer::MonotonicNow() - readAt_) / kTicksPerSecond);
    // One step a second; the count stops at the first value of 0 or less (after one step when it
    // started there).
    const std::int64_t steps = std::min<std::int64_t>(ticks, std::max<std::int32_t>(read, 1));
    return static_cast<std::int32_t>(read - steps);
}

IncomingMarch::TroopRows IncomingMarch::GetTroopsTypesBasic() const {
    TroopRows rows;
    if (!IncomingTroops || !IncomingTroops->IsObject()) return rows;
    // Here the top-level keys are types. On an object keyed by tier the same keys hold objects,
    // which `CountOf` turns into 0, so the caller has to pick the method that fits the shape.
    for (std::uint32_t type = TroopTypes::INFANTRY; type <= TroopTypes::SIEGE; ++type)
        if (IncomingTroops->Has(std::to_string(type)))
            rows.emplace_back(TroopTypes::TypeNameOf(type),
                              CountText(CountOf(*IncomingTroops, type)));
    return rows;
}

IncomingMarch::TroopRows IncomingMarch::GetTroopsTypesAdvanced() const {
    TroopRows rows;
    if (!IncomingTroops || !IncomingTroops->IsObject()) return rows;
    const std::int32_t maxTier = Game::Instance().MaxTroopsTierLevel;
    for (std::int32_t tier = 1; tier <= maxTier; ++tier) {
        const engine::Json* types = IncomingTroops->Find(std::to_string(tier));
        // A tier that is missing or holds a plain number is skipped, so an object keyed by type
        // alone gives no rows here.
        if (!types || !types->IsObject()) continue;
        for (std::uint32_t type = TroopTypes::INFANTRY; type <= TroopTypes::SIEGE; ++type)
            if (types->Has(std::to_string(type)))
                rows.emplace_back(
                    TroopTypes::GetNameFromTierAndType(static_cast<std::uint32_t>(tier), type),
                    CountText(CountOf(*types, type)));
    }
    return rows;
}

}  // namespace zolt
