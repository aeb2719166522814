/*
 * Helpers without state of their own for the steps around using and buying an item: judging the
 * reply, reporting a failure, describing the purchase and asking before an action. A caller asks
 * through `Confirm`, whose action runs only from the OK handler. `PurchaseRow` picks the kind by
 * the item's runtime type, not by its category.
 */
#include "items/ItemOperations.h"

#include "core/GameManager.h"
#include "data/ResourcesTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/Item.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemTeleport.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <fmt/format.h>

#include <array>

namespace zolt {

bool ItemOperations::Accepted(const Response& response) {
    // Every code other than these two counts as done, 200 for instance; the text of the reply is
    // not looked at.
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
    // A speed-up of quantity 60 gives "Items", `what`, "Speed Ups", "60". A resource row is one
    // column longer, because its gather type stands before the quantity.
    if (dynamic_cast<const ItemSpeedUp*>(&item)) {
        row.insert(row.end(), {"Speed Ups", fmt::format("{}", item.Quantity)});
    } else if (const auto* resource = dynamic_cast<const ItemResource*>(&item)) {
        // The result indexes `kGatherTypes` directly, so it has to stay within 0 to 6, in the
        // order of that table.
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

void ItemOperations::Confirm(std::string_view who, const std::string& header,
                             const std::string& statement, std::function<void()> action) {
    const UIHolders* holders = UIHooks::Hub();
    UIGeneralModalWithConfirmation* dialog =
        holders && holders->uiModals ? holders->uiModals->generalModalWithConfirmation.get()
                                     : nullptr;
    // The action is dropped here without being run, so a missing dialog never counts as consent.
    if (!dialog) {
        engine::Log::Warning("{}: no confirmation dialog in the scene; nothing done", who);
        return;
    }
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    // Both handlers keep a `Ref` and test it at click time. OK runs the action before it closes
    // the dialog, hence the test after the action; an empty action just closes it.
    dialog->SetValues(
        [held, action = std::move(action)] {
            if (action) action();
            if (held) held->CloseModal();
        },
        [held] {
            if (held) held->CloseModal();
        },
        header, statement);
    UIModal::Show(&dialog->gameObject(), 0, /*useOverlay=*/true);
}

}  // namespace zolt
