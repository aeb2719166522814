// `UpgradeBuildingTimer`: a running construction or upgrade on one builder slot (1, or 2 with the
// second builder), kept in `Game.BuildingTimers` under its slot. Built from the server's timer
// object (the login data's "upgradeTimer" / "upgrade2Timer", the start reply's "upgradeTimer"):
// the base reads "time_left" and "real_time"; then "type_id" and "level" are read as bytes (0
// when absent or beyond a byte) and "helps_requested" and "helps_received" as unsigned 16-bit
// counts (clamped), each keeping 0 when absent. "tile_id" is read as a byte too, but one that is
// no integer from 0 to 255 (absent, null, a text, -1, 300) is `kNoCityTile`, beyond the city's
// tiles, logged: the builder stays busy and no tile, least of all the castle's tile 0, is drawn
// or replaced.
//
// The bar text is fixed when the timer is made, in the language of that moment: the term
// "BuildingProgressBar", the catalogue's name of the type, the term "Level" in lower case and
// the level. The type word of a slot (help requests, item and video speed-ups) is "upgrade" for
// slot 1 and "upgrade" followed by the slot number for the others.
//
// Main thread, like the model (the base's time fields are atomics of their own).
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class UpgradeBuildingTimer : public QueueTimer {
public:
    UpgradeBuildingTimer(const engine::Json& node, std::int32_t slot);

    // The tile of a timer whose "tile_id" could not be read: no tile of the city.
    static constexpr std::uint8_t kNoCityTile = 255;

    std::uint8_t TileId() const { return m_TileId; }
    std::uint8_t TypeId() const { return m_TypeId; }
    // The level being built; 1 for a new building.
    std::uint8_t Level() const { return m_Level; }
    // The builder slot.
    std::uint8_t Index() const { return m_Index; }
    std::uint16_t HelpsRequested() const { return m_HelpsRequested; }
    void SetHelpsRequested(std::uint16_t count) { m_HelpsRequested = count; }
    std::uint16_t HelpReceived() const { return m_HelpsReceived; }
    void SetHelpReceived(std::uint16_t count) { m_HelpsReceived = count; }
    // The bar icon: "second_construction_icon" for slot 2, else "construction_icon".
    std::string IconName() const;

    std::optional<std::string> Description() const override { return m_BarText; }
    bool isHelpRequested() const override { return m_HelpsRequested != 0; }
    std::string GetStringType() const override;
    std::string GetVideAdStringType() const override { return GetStringType(); }
    // The city-view analytics record "Request Help", "Request Help Build".
    void Log() const override;

private:
    std::uint8_t m_TileId = 0;
    std::uint8_t m_TypeId = 0;
    std::uint8_t m_Level = 0;
    std::uint8_t m_Index = 0;
    std::uint16_t m_HelpsRequested = 0;
    std::uint16_t m_HelpsReceived = 0;
    std::string m_BarText;
};

}  // namespace zolt
