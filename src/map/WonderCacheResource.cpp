/*
 * Fills a wonder record from JSON, the building's fields first and then the wonder's own;
 * construction and later updates take the same path.
 */
#include "map/WonderCacheResource.h"

#include "data/Utils.h"
#include "engine/RecordField.h"

namespace zolt {

WonderCacheResource::WonderCacheResource(const engine::Json& details) {
    // The members already hold their defaults here, so a key missing from the first JSON leaves
    // its default.
    ConstructResource(details);
}

void WonderCacheResource::ConstructResource(const engine::Json& details) {
    BuildingCacheResource::ConstructResource(details);
    std::string status;
    if (ReadField(details, "status", status))
        Status = status == "protected" ? WonderStatus::Protected : WonderStatus::Contested;
    if (const engine::Json* expireAt = details.Find("expireAt")) {
        if (const auto date = Utils::GetDateValue(expireAt)) ExpireAt = *date;
    } else {
        ExpireAt = kZeroDateTime;
    }
    ReadField(details, "kingId", KingId);
    std::string kingName;
    // Read through a local string, so KingName has no value until a name has been read.
    if (ReadField(details, "name", kingName)) KingName = std::move(kingName);
    ReadField(details, "avatarId", AvatarId);
    ReadField(details, "kingX", KingX);
    ReadField(details, "kingY", KingY);
    ReadField(details, "kingK", KingK);
}

}  // namespace zolt
