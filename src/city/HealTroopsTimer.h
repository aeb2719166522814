// `HealTroopsTimer`: the running healing of wounded troops in the hospital (`Game.HealTimer`),
// which the model's reset keeps across logins. A `QueueTimer` of the healing's seconds left and
// full length, with the batch's troop count and the alliance help counts of the timer. Its bar
// text is the term HealProgressBar with "{Amount}" replaced by the count (by nothing for 0),
// taken when the timer is built; "healTroops" is its type for help, speed-ups and the rewarded
// video. Main thread, like the model.
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <string>

namespace zolt {

class HealTroopsTimer : public QueueTimer {
public:
    // {"time_left", "real_time", "amount", "helps_requested", "helps_received"}; missing keys 0.
    explicit HealTroopsTimer(const engine::Json& node);

    std::uint32_t Amount() const { return m_Amount; }
    std::uint16_t HelpsRequested() const { return m_HelpsRequested; }
    void SetHelpsRequested(std::uint16_t helps) { m_HelpsRequested = helps; }
    std::uint16_t HelpReceived() const { return m_HelpsReceived; }
    void SetHelpReceived(std::uint16_t helps) { m_HelpsReceived = helps; }

    bool isHelpRequested() const override { return m_HelpsRequested != 0; }
    std::string GetStringType() const override { return "healTroops"; }
    std::string GetVideAdStringType() const override { return "healTroops"; }
    // The analytics record of a help request: "Request Help", "Request Help Troops".
    void Log() const override;

private:
    std::uint32_t m_Amount = 0;
    std::uint16_t m_HelpsRequested = 0;
    std::uint16_t m_HelpsReceived = 0;
};

}  // namespace zolt
