// `MarchCacheResource`: any march on the world map as the map pushes send it, the record a march
// object of the 2D or 3D map shows. A snapshot, replaced whole when the server sends the march
// again; the update stamp tells a changed record from a repeated one. Whose march it is (`Owner`)
// is decided once, when it is built, against the player's record. Main thread only.
#pragma once

#include "engine/Json.h"
#include "marches/MarchRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class MarchCacheResource : public MarchRecord {
public:
    static constexpr std::string_view sstring_userName = "userName";
    static constexpr std::string_view sstring_userId = "userId";
    static constexpr std::string_view sstring_userAllianceId = "userAllianceId";
    static constexpr std::string_view sstring_userAllianceAcronym = "userAllianceAcronym";
    static constexpr std::string_view sstring_speed = "speed";
    static constexpr std::string_view sstring_updatedAt = "updatedAt";

    // Every missing key its zero or none. The owner is `User` for the player's own id, else
    // `Alliance` for the player's alliance id (no alliance on both sides counts as the same),
    // else `Enemy`; without a player record nothing is `User`.
    explicit MarchCacheResource(const engine::Json& node);

    March::MarchOwner Owner() const { return m_MarchOwner; }
    const std::optional<std::string>& UserName() const { return m_UserName; }
    std::int32_t UserId() const { return m_UserId; }
    std::int32_t AllianceId() const { return m_AllianceId; }
    const std::optional<std::string>& AllianceAcronym() const { return m_AllianceAcronym; }
    engine::Vector2 DestinationCoord() const { return CoordFinish(); }
    float Speed() const { return m_Speed; }  // as sent; the drawing follows the times
    const std::string& TimeStamp() const { return m_TimeStamp; }

private:
    std::optional<std::string> m_UserName;
    March::MarchOwner m_MarchOwner = March::MarchOwner::Enemy;
    std::int32_t m_UserId = 0;
    std::int32_t m_AllianceId = 0;
    std::optional<std::string> m_AllianceAcronym;
    float m_Speed = 0;
    std::string m_TimeStamp;
};

}  // namespace zolt
