/*
 * Turns the server's timer object into the fields and bar text of an equipment upgrade, and
 * reports help requests through an analytics hook. The constructor reads the id and level before
 * it makes the text, because both are put into it.
 */
#include "heroes/UpgradeHeroEquipmentTimer.h"

#include "core/Game.h"
#include "core/ModelHooks.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "heroes/EquipmentItemDefinition.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

std::string EquipmentTypeText(std::int32_t equipmentId) {
    // A linear search in which the first match wins; null entries in the catalogue are skipped.
    for (const auto& definition : Game::Instance().AvailableEquipmentItems)
        if (definition && definition->EquipmentId == equipmentId)
            return ScriptLocalization::Translate("EquipmentType_" + definition->ItemType);
    return {};
}

}  // namespace

UpgradeHeroEquipmentTimer::UpgradeHeroEquipmentTimer(const engine::Json& node) : QueueTimer(node) {
    // Without "details" the id and level stay 0, and the text is still made from those zeros.
    if (const engine::Json* details = node.Find("details")) {
        ReadField(*details, "id", EquipmentId);
        ReadField(*details, "level", Level);
    }
    ReadField(node, "helps_requested", HelpsRequested);
    ReadField(node, "helps_received", HelpReceived);
    std::string text = ScriptLocalization::EquipmentUpgradeProcessBar();
    text = ScriptLocalization::Replace(std::move(text), "{EQUIPMENT_TYPE}",
                                       EquipmentTypeText(EquipmentId));
    m_BarText = ScriptLocalization::Replace(std::move(text), "{EQUIPMENT_LEVEL}",
                                            Utils::FormatNumber(Level));
}

void UpgradeHeroEquipmentTimer::Log() const {
    // The hook may be unset, and then nothing is recorded.
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "Request Help Upgrade Equipment"});
}

}  // namespace zolt
