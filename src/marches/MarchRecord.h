// `MarchRecord`: what every march object the server sends carries, read the same way for the
// map's marches (`MarchCacheResource`) and the player's own (`PlayerMarchCacheResource`): the
// start and the target (-1 each for a missing coordinate), the kind, the id (unsigned 64-bit),
// and the seconds left when it was sent out of the whole travel time. Numbers beyond the float
// range are clamped with one line. Main thread.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"
#include "marches/March.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class MarchRecord {
public:
    static constexpr std::string_view sstring_xStart = "xStart";
    static constexpr std::string_view sstring_yStart = "yStart";
    static constexpr std::string_view sstring_xFinish = "xFinish";
    static constexpr std::string_view sstring_yFinish = "yFinish";
    static constexpr std::string_view sstring_type = "type";
    static constexpr std::string_view sstring_id = "id";
    static constexpr std::string_view sstring_time_left = "time_left";
    static constexpr std::string_view sstring_real_time = "real_time";

    std::uint64_t MarchID() const { return m_MarchId; }
    March::Type MarchType() const { return m_Type; }
    engine::Vector2 CoordInitMarch() const { return m_CoordInitMarch; }
    engine::Vector2 CoordFinish() const { return m_CoordFinish; }
    float InitialTimeLeft() const { return m_TimeLeft; }
    float RealTime() const { return m_RealTime; }

protected:
    explicit MarchRecord(const engine::Json& node);

private:
    engine::Vector2 m_CoordInitMarch{-1, -1};
    engine::Vector2 m_CoordFinish{-1, -1};
    March::Type m_Type = March::Type::None;
    std::uint64_t m_MarchId = 0;
    float m_TimeLeft = 0;
    float m_RealTime = 0;
};

}  // namespace zolt
