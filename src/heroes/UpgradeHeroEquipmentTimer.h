// `UpgradeHeroEquipmentTimer`: the running upgrade of a hero equipment piece, kept in
// `Game.UpgradeEquipmentTimer` (one at a time). Built from the server's timer object (the login
// data's "upgradeEquipmentTimer", the upgrade reply): the base reads "time_left" and
// "real_time"; "details" {"id", "level"} gives the piece's id and the level being reached (bytes:
// 0 when absent or not a whole number from 0 to 255); "helps_requested" and "helps_received" are
// unsigned 16-bit counts (clamped), 0 when absent.
//
// The bar text is made once, in the language of that moment: the term
// "EquipmentUpgradeProcessBar" with "{EQUIPMENT_TYPE}" replaced by the term "EquipmentType_" plus
// the item type of the catalogue's piece with that id (empty when the catalogue has none) and
// "{EQUIPMENT_LEVEL}" by the level with digit grouping; it can be replaced. Help requests name it
// "upgradeEquipment", the video speed-up "equipment".
//
// Main thread, like the model (the base's time fields are atomics of their own).
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

class UpgradeHeroEquipmentTimer : public QueueTimer {
public:
    explicit UpgradeHeroEquipmentTimer(const engine::Json& node);

    std::uint8_t EquipmentId = 0;
    std::uint8_t Level = 0;
    std::uint16_t HelpsRequested = 0;
    std::uint16_t HelpReceived = 0;

    std::optional<std::string> Description() const override { return m_BarText; }
    void SetDescription(std::optional<std::string> description) override {
        m_BarText = std::move(description);
    }
    bool isHelpRequested() const override { return HelpsRequested != 0; }
    std::string GetStringType() const override { return "upgradeEquipment"; }
    std::string GetVideAdStringType() const override { return "equipment"; }
    // The city-view analytics record "Request Help", "Request Help Upgrade Equipment".
    void Log() const override;

private:
    std::optional<std::string> m_BarText;
};

}  // namespace zolt
