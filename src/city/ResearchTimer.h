// `ResearchTimer`: the running research, kept in `Game.ResearchTimer` and shown by the research
// row of the queue and of the requirements window. Built from the research timer object of the
// research refresh push: the base reads "time_left" and "real_time"; "type" (the research id)
// and "level" are read as bytes (0 when absent or beyond a byte), "helps_requested" and
// "helps_received" as unsigned 16-bit counts (0 when absent).
//
// The bar text is fixed when the record is made, in the language of that moment: the term
// "Research", the research's name, the term "Level" and the level. A type outside the catalogue
// (0 to 70) leaves the name out. The type word of help requests and speed-ups is "research".
//
// Main thread, like the model (the base's time fields are atomics of their own).
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class ResearchTimer : public QueueTimer {
public:
    explicit ResearchTimer(const engine::Json& node);

    std::uint8_t TypeId() const { return m_TypeId; }
    std::uint8_t Level() const { return m_Level; }
    std::uint16_t HelpsRequested() const { return m_HelpsRequested; }
    void SetHelpsRequested(std::uint16_t count) { m_HelpsRequested = count; }
    std::uint16_t HelpReceived() const { return m_HelpsReceived; }
    void SetHelpReceived(std::uint16_t count) { m_HelpsReceived = count; }

    bool isHelpRequested() const override { return m_HelpsRequested != 0; }
    std::string GetStringType() const override { return "research"; }
    std::string GetVideAdStringType() const override { return "research"; }
    // The city-view analytics record "Request Help", "Request Help Research".
    void Log() const override;

private:
    std::uint8_t m_TypeId = 0;
    std::uint8_t m_Level = 0;
    std::uint16_t m_HelpsRequested = 0;
    std::uint16_t m_HelpsReceived = 0;
};

}  // namespace zolt
