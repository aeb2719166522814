/*
 * Reads one builder's timer node once, at construction, and answers later queries from the stored
 * bytes and a ready-made bar text. TileOf runs in the initializer list, so the tile is settled
 * before the other fields are read. The slot alone, not the node, decides the type word and the
 * icon.
 */
#include "city/UpgradeBuildingTimer.h"

#include "core/ModelHooks.h"
#include "data/BuildingsTypes.h"
#include "data/StringExtensions.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

namespace zolt {

namespace {

// "tile_id" as a byte; `kNoCityTile` (logged) for what is no integer from 0 to 255, since the
// byte reading's 0 for those would be the castle's tile.
std::uint8_t TileOf(const engine::Json& node, std::int32_t slot) {
    const engine::Json* value = node.Find("tile_id");
    if (value && !value->IsNull()) {
        const std::uint8_t tile = ConvertJson::ToByte(*value);
        // A byte of 0 is ambiguous, so the number is parsed again: "0" gives 0.0 and tile 0
        // stands, while 300 reads as byte 0 but parses to 300 and falls through to the warning.
        if (tile != 0 || ConvertJson::ParseNumber(value->Text()) == 0.0) return tile;
    }
    engine::Log::Warning(
        "Construction of builder {}: \"tile_id\" ({}) names no tile of the city; the builder "
        "stays busy and no tile shows it",
        slot, value ? value->Write().substr(0, 64) : std::string("absent"));
    return UpgradeBuildingTimer::kNoCityTile;
}

}  // namespace

UpgradeBuildingTimer::UpgradeBuildingTimer(const engine::Json& node, std::int32_t slot)
    : QueueTimer(node), m_TileId(TileOf(node, slot)), m_Index(static_cast<std::uint8_t>(slot)) {
    ReadField(node, "type_id", m_TypeId);
    ReadField(node, "level", m_Level);
    ReadField(node, "helps_requested", m_HelpsRequested);
    ReadField(node, "helps_received", m_HelpsReceived);
    const auto& names = BuildingsTypes::names();
    // An id past the end of the catalogue takes the name at index 0 instead of indexing out of
    // range.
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
    // The hook may be unset; then nothing is recorded.
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "Request Help Build"});
}

}  // namespace zolt
