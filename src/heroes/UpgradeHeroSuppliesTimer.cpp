/*
 * Turns the server's timer object into the fields and bar text of a supply upgrade, and reports
 * help requests through an analytics hook. The id and level must be read before the text that
 * names them.
 */
#include "heroes/UpgradeHeroSuppliesTimer.h"

#include "core/ModelHooks.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

namespace zolt {

UpgradeHeroSuppliesTimer::UpgradeHeroSuppliesTimer(const engine::Json& node) : QueueTimer(node) {
    if (const engine::Json* details = node.Find("details")) {
        ReadField(*details, "id", SuppliesId);
        ReadField(*details, "level", Level);
    }
    ReadField(node, "helps_requested", HelpsRequested);
    ReadField(node, "helps_received", HelpsReceived);
    std::string text = ScriptLocalization::SuppliesUpgradeProcessBar();
    // The id is formatted as a number, so id 3 looks up the term "SupplyItem3"; no catalogue is
    // searched.
    text = ScriptLocalization::Replace(
        std::move(text), "{SUPPLY_TYPE}",
        ScriptLocalization::Translate(fmt::format("SupplyItem{}", SuppliesId)));
    m_BarText =
        ScriptLocalization::Replace(std::move(text), "{SUPPLY_LEVEL}", Utils::FormatNumber(Level));
}

void UpgradeHeroSuppliesTimer::Log() const {
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "request Help Upgrade Supplies"});
}

}  // namespace zolt
