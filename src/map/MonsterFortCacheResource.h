// `MonsterFortCacheResource`: a monster fort on the world map, attacked by rallies. Its name and
// sprites follow its type and level and the running seasonal event; a FortsAssaultHalloween fort
// disappears at `ExpireAt` and counts down to it. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "data/SpecialEventType.h"
#include "map/FortDetails.h"
#include "map/MapCacheResource.h"

#include <cstdint>
#include <string>

namespace zolt {

class MonsterFortCacheResource final : public MapCacheResource {
public:
    explicit MonsterFortCacheResource(const engine::Json& details);

    // "level" (-1 when missing), "type" (kept when missing), "expireAt" (kept when missing or
    // unparseable); the name follows from them and the running event.
    void ConstructResource(const engine::Json& details) override;
    // The fort's map sprite in the running event.
    std::string GetSpriteName() const override;

    // The localized name of a fort: "Monster" "FortsAssaultHalloween" + level, the super-wonder
    // fort's, or "MonsterFort" with the event's lower-case name when the event themes forts;
    // empty for any other type or a term without a text.
    static std::string GetFortName(FortDetails::Type type, std::int32_t level,
                                   SpecialEventType event);
    static std::string GetFortMapSpriteName(FortDetails::Type type, std::int32_t level,
                                            SpecialEventType event);
    static std::string GetFortUISpriteName(FortDetails::Type type, std::int32_t level,
                                           SpecialEventType event);
    // Halloween, Christmas, Chinese, stPatrick and easter theme the normal fort.
    static bool HasEventTheme(SpecialEventType event);

    bool HasExpireTimer() const { return Type == FortDetails::Type::FortsAssaultHalloween; }
    // Whole seconds from the server's now to `ExpireAt`; 0 once passed and for every type but
    // FortsAssaultHalloween.
    std::int64_t GetRemainingTime() const;

    FortDetails::Type Type = static_cast<FortDetails::Type>(0);
    DateTime ExpireAt = kZeroDateTime;
    std::string Name;
};

}  // namespace zolt
