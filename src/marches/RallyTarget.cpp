/*
 * Reads what a rally is aimed at from its message. A first reading takes everything; a merge
 * starts from a copy of the earlier target and reads the newer message over it, except for the
 * type and level, which stay as first read.
 */
#include "marches/RallyTarget.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"
#include "marches/MarchFields.h"

namespace zolt {

RallyTarget::RallyTarget(const engine::Json& data) {
    // The level is checked first so that the message is not written out as text when debug logging
    // is off.
    if (engine::Log::Level() <= engine::LogLevel::Debug)
        engine::Log::Debug("--->> {}", data.Write());
    Read(data, true);
}

RallyTarget::RallyTarget(const RallyTarget& existing, const engine::Json& updatedData)
    : RallyTarget(existing) {
    Read(updatedData, false);
}

void RallyTarget::Read(const engine::Json& data, bool typeAndLevel) {
    if (const engine::Json* item = data.Find("item"); item && item->IsObject()) {
        if (typeAndLevel) {
            // A missing or null type is passed over silently; a text that does not parse leaves
            // `Type` as it is and is logged.
            if (const engine::Json* type = item->Find("type"); type && !type->IsNull()) {
                const std::string text = ConvertJson::ToString(type);
                if (auto parsed = ParseReportTargetType(text))
                    Type = *parsed;
                else
                    engine::Log::Warning("rally target: unknown type \"{}\"; kept {}", text,
                                         static_cast<int>(Type));
            }
            ReadField(*item, "level", TargetLevel);
        }
        ReadField(*item, "id", ID);
        ReadField(*item, "name", Name);
        ReadField(*item, "allianceName", AllianceName);
        ReadField(*item, "allianceAcronym", AllianceAcronym);
        ReadField(*item, "allianceId", AllianceId);
        ReadField(*item, "allianceRank", AllianceRank);
        ReadField(*item, "avatarId", AvatarId);
        ReadField(*item, "ownType", SuperKingdomType);
    }
    if (const engine::Json* grid = data.Find("coordinates2D"); grid && grid->IsObject())
        Coordinates = marches::ReadPosition(*grid, "x", "y", Coordinates);
    if (const engine::Json* shown = data.Find("coordinates3D"); shown && shown->IsObject()) {
        DisplayCoordinates = marches::ReadPosition(*shown, "x", "y", DisplayCoordinates);
        // Without "k" both kingdom numbers keep their earlier values, so they always belong
        // together.
        if (ReadField(*shown, "k", RealKingdomId)) {
            const std::int32_t displayed = KingdomsHandler::GetDisplayKingdomId(
                RealKingdomId > 0x7fffffffu ? -1 : static_cast<std::int32_t>(RealKingdomId));
            // A negative result is stored as 0, as the field is unsigned and -1 would read as
            // 4294967295.
            KingdomId = displayed < 0 ? 0 : static_cast<std::uint32_t>(displayed);
        }
    }
}

}  // namespace zolt
