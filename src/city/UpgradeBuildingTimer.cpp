#include "city/UpgradeBuildingTimer.h"

#include "core/ModelHooks.h"
#include "data/BuildingsTypes.h"
#include "data/StringExtensions.h"
#include "session/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

namespace zolt {

UpgradeBuildingTimer::UpgradeBuildingTimer(const engine::Json& node, std::int32_t slot)
    : QueueTimer(node), m_Index(static_cast<std::uint8_t>(slot)) {
    ReadField(node, "tile_id", m_TileId);
    ReadField(node, "type_id", m_TypeId);
    ReadField(node, "level", m_Level);
    ReadField(node, "helps_requested", m_HelpsRequested);
    ReadField(node, "helps_received", m_HelpsReceived);
    const auto& names = BuildingsTypes::names();
    const std::string& name = m_TypeId < names.size() ? names[m_TypeId] : names[0];
    m_BarText =
        fmt::format("{} {} {} {}", ScriptLocalization::BuildingProgressBar(), name,
                    StringExtensions::ToLowerInvariant(ScriptLocalization::Level()), m_Level);
}

std::string UpgradeBuildingTimer::GetStringType() const {
    return m_Index > 1 ? fmt::format("upgrade{}", m_Index) : std::string("upgrade");
}

std::string UpgradeBuildingTimer::IconName() const {
    return m_Index == 2 ? "second_construction_icon" : "construction_icon";
}

void UpgradeBuildingTimer::Log() const {
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "Request Help Build"});
}

}  // namespace zolt
