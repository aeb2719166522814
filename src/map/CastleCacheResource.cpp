/*
 * Adds the castle's own fields after the building and map bases have read theirs. Reading again
 * into the same object overwrites what the new record sends, while the kingdom id and the titles
 * never carry over.
 */
#include "map/CastleCacheResource.h"

#include "engine/ConvertJson.h"
#include "engine/RecordField.h"
#include "map/MapFields.h"

namespace zolt {

CastleCacheResource::CastleCacheResource(const engine::Json& details) {
    // A virtual call in a constructor resolves to this class's own version, which in turn runs the
    // base readers.
    ConstructResource(details);
}

void CastleCacheResource::ConstructResource(const engine::Json& details) {
    BuildingCacheResource::ConstructResource(details);
    ReadField(details, "id", m_OwnerID);
    ReadField(details, "name", m_OwnerName);
    ReadField(details, "level", Level);
    FromKingdomId = GetField<std::int32_t>(details, "fromKingdomId");
    ReadField(details, "power", Power);
    std::int32_t side = 0;
    if (ReadField(details, "side", side)) PlayerSide = static_cast<zolt::PlayerSide>(side);

    if (const engine::Json* state = details.Find("castleState")) {
        const std::string text = state->IsNull() ? std::string() : ConvertJson::ToString(*state);
        HasShield = text == "shield";
        HasFire = text == "fire";
        HasSmoke = text == "smoke";
    }
    ReadField(details, "kills", Kills);

    // Cleared before the key is looked up, so a record without titles empties the list.
    TitleIds.clear();
    if (const engine::Json* titles = details.Find("titles")) {
        for (const auto& title : titles->Members())
            TitleIds.emplace_back(map::ReadKey(title.key, "titles"),
                                  GetValue<std::int32_t>(&title.value, "titles"));
    }
}

}  // namespace zolt
