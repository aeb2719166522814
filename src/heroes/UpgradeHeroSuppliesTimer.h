// `UpgradeHeroSuppliesTimer`: the running upgrade of a hero supply, kept in
// `Game.UpgradeSuppliesTimer` (one at a time). Built from the server's timer object (the login
// data's "upgradeSupplyTimer", the upgrade reply): the base reads "time_left" and "real_time";
// "details" {"id", "level"} gives the supply kind and the level being reached (bytes: 0 when
// absent or beyond a byte); "helps_requested" and "helps_received" are unsigned 16-bit counts
// (clamped), 0 when absent.
//
// The bar text is made once, in the language of that moment: the term "SuppliesUpgradeProcessBar"
// with "{SUPPLY_TYPE}" replaced by the term "SupplyItem<id>" and "{SUPPLY_LEVEL}" by the level
// with digit grouping; it can be replaced. Help requests name it "upgradeSupply", the video
// speed-up "supply".
//
// Main thread, like the model (the base's time fields are atomics of their own).
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

class UpgradeHeroSuppliesTimer : public QueueTimer {
public:
    explicit UpgradeHeroSuppliesTimer(const engine::Json& node);

    std::uint8_t SuppliesId = 0;
    std::uint8_t Level = 0;
    std::uint16_t HelpsRequested = 0;
    std::uint16_t HelpsReceived = 0;

    std::optional<std::string> Description() const override { return m_BarText; }
    void SetDescription(std::optional<std::string> description) override {
        m_BarText = std::move(description);
    }
    bool isHelpRequested() const override { return HelpsRequested != 0; }
    std::string GetStringType() const override { return "upgradeSupply"; }
    std::string GetVideAdStringType() const override { return "supply"; }
    // The city-view analytics record "Request Help", "request Help Upgrade Supplies".
    void Log() const override;

private:
    std::optional<std::string> m_BarText;
};

}  // namespace zolt
