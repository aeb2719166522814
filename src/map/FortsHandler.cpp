/*
 * Builds the fort table from JSON and serves look-ups, which all go through `GetDetails`.
 */
#include "map/FortsHandler.h"

#include "engine/Log.h"
#include "map/MapFields.h"

namespace zolt {

FortsHandler::FortsHandler(const engine::Json& node) {
    for (const auto& member : node.Members())
        GetDetails(map::ReadKey(member.key, "newForts")).UpdateDetails(member.value);
    engine::Log::Debug("Forts: {} fort types", forts.size());
}

FortDetails& FortsHandler::GetDetails(std::int32_t type) {
    // `operator[]` inserts the empty entry, so even a plain read can grow the table.
    return forts[type];
}

FortLevelDetails& FortsHandler::GetFortLevelDetails(std::int32_t type, std::int32_t level) {
    return GetDetails(type == 0 ? 1 : type).GetLevelDetails(level);
}

}  // namespace zolt
