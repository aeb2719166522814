#include "items/ItemOperations.h"

#include "core/GameManager.h"
#include "data/ResourcesTypes.h"
#include "items/Item.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemTeleport.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <array>

namespace zolt {

bool ItemOperations::Accepted(const Response& response) {
    return response.Code != 0 && response.Code != Response::FAIL;
}

void ItemOperations::NotCompletedDialog(GameManager& hub) {
    hub.ShowGeneralModal(ScriptLocalization::ActionNotCompleted(), {},
                         ScriptLocalization::PleaseTryAgainLater(), /*hideExisting=*/true);
}

std::vector<std::string> ItemOperations::PurchaseRow(const Item& item, std::string_view what) {
    std::vector<std::string> row{"Items", std::string(what)};
    static constexpr std::array<std::string_view, 7> kGatherTypes{
        "Empty", "Stone", "Wood", "Iron", "Food", "Silver", "GoldKvK"};
    if (dynamic_cast<const ItemSpeedUp*>(&item)) {
        row.insert(row.end(), {"Speed Ups", fmt::format("{}", item.Quantity)});
    } else if (const auto* resource = dynamic_cast<const ItemResource*>(&item)) {
        const int type = ResourcesTypes::GetMapGatherResourceType(resource->Type);
        row.insert(row.end(),
                   {"Resources", std::string(kGatherTypes[static_cast<std::size_t>(type)]),
                    fmt::format("{}", item.Quantity)});
    } else if (dynamic_cast<const ItemResourcePack*>(&item)) {
        row.insert(row.end(), {"Resource Packs", item.Id});
    } else if (dynamic_cast<const ItemTeleport*>(&item)) {
        row.insert(row.end(), {"Teleport", item.Id});
    }
    return row;
}

}  // namespace zolt
