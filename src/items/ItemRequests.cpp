// The item requests: the use in its variants (speed-ups, march speed-ups, renames, teleports,
// march recalls, presets), the store purchase and the use of several owned and bought items.
#include "session/RequestManager.h"

#include "core/QueueTimer.h"
#include "items/Item.h"
#include "items/ItemChangeName.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemMarchSpeedUp.h"
#include "items/ItemResetHeroPreset.h"
#include "items/ItemResetMarchPreset.h"
#include "items/ItemSpeedUp.h"
#include "marches/MarchTimer.h"

#include <fmt/format.h>

#include <cmath>

namespace zolt {

namespace {

using engine::Json;

// Every single-item use goes to this one route; the variants differ only in the keys they put into
// the body.
constexpr std::string_view kUseItem = "city.cityHandler.useItem";

Json Body(std::string_view id) {
    Json body = Json::Object();
    body.Set("id", Json::String(std::string(id)));
    return body;
}

void SpendGold(Json& body, bool getAndUse) {
    // The key is left out, not sent as false, when the item is already owned.
    if (getAndUse) body.Set("spendGold", Json::Bool(true));
}

// A grid coordinate as the server reads it: whole tiles as plain digits, any other value in its
// shortest form.
std::string Coordinate(float value) {
    // The bound keeps the cast well inside the 64-bit range. 12.0 is sent as "12", while 12.5
    // fails the whole-number test and is written as "12.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f)
        return fmt::format("{}", static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

// Shared by the three preset requests, which send neither an amount nor a gold flag.
Json Slot(std::string_view id, std::int32_t slotIndex) {
    Json body = Body(id);
    body.Set("slot", Json::Number(slotIndex));
    return body;
}

Json Counts(std::span<const RequestManager::ItemCount> counts) {
    Json list = Json::Array();
    list.Reserve(counts.size());
    // Entries keep the caller's order; equal ids are not merged and zero amounts are not dropped.
    for (const auto& [id, amount] : counts) {
        Json entry = Json::Object();
        entry.Set("id", Json::Number(id));
        entry.Set("amount", Json::Number(amount));
        list.Push(std::move(entry));
    }
    return list;
}

}  // namespace

// Builds the body from the item's runtime type and the timer it is used on. The function is not
// itself a coroutine: item, timer and info are read before `Send` is called, and only `response`
// is handed on by reference.
engine::Routine RequestManager::UseItem(Response& response, const Item& item, std::uint32_t amount,
                                        const QueueTimer* timer, bool getAndUse,
                                        const std::optional<std::string>& info) {
    Json body = Body(item.Id);
    body.Set("amount", Json::Number(amount));
    // This branch wins for an ordinary speed-up on any timer, a march timer included. A march
    // speed-up falls to the next branch, and there adds its keys only if the timer is a
    // `MarchTimer`; a null timer fails both tests.
    if (timer && dynamic_cast<const ItemSpeedUp*>(&item)) {
        // Whatever the speed-up's own type: the timer names what it speeds up.
        std::string type = timer->GetStringType();
        if (!type.empty()) body.Set("speedUpType", Json::String(std::move(type)));
    } else if (const auto* march = dynamic_cast<const MarchTimer*>(timer);
               march && dynamic_cast<const ItemMarchSpeedUp*>(&item)) {
        body.Set("speedUpType", Json::String("marchSpeedUp"));
        // March id 0 is treated as no id and left out, so the body then names only the kind of
        // speed-up.
        if (march->MarchID() != 0) body.Set("marchId", Json::Number(march->MarchID()));
    }
    // `info` is sent for rename items alone; for other items it is ignored even when given.
    if (info && dynamic_cast<const ItemChangeName*>(&item)) body.Set("name", Json::String(*info));
    SpendGold(body, getAndUse);
    return Send(std::string(kUseItem), std::move(body), response);
}

engine::Routine RequestManager::UseItemTeleport(Response& response, std::string id,
                                                engine::Vector2 toPosition, bool getAndUse) {
    // The destination is a nested object whose coordinates are strings, not numbers. No amount is
    // sent with it.
    Json body = Body(id);
    Json destination = Json::Object();
    destination.Set("x", Json::String(Coordinate(toPosition.x)));
    destination.Set("y", Json::String(Coordinate(toPosition.y)));
    body.Set("destination", std::move(destination));
    SpendGold(body, getAndUse);
    return Send(std::string(kUseItem), std::move(body), response);
}

engine::Routine RequestManager::UseItemMarchRecall(Response& response,
                                                   const ItemMarchRecall& itemMarchRecall,
                                                   std::uint64_t marchId, bool getAndUse) {
    Json body = Body(itemMarchRecall.Id);
    // Set unconditionally, unlike in `UseItem`, so the caller has to pass the id of a real march.
    body.Set("marchId", Json::Number(marchId));
    SpendGold(body, getAndUse);
    return Send(std::string(kUseItem), std::move(body), response);
}

engine::Routine RequestManager::UseItemEquipHeroPreset(
    Response& response, const ItemEquipHeroPreset& itemEquipHeroPreset, std::int32_t slotIndex) {
    return Send(std::string(kUseItem), Slot(itemEquipHeroPreset.Id, slotIndex), response);
}

engine::Routine RequestManager::UseItemResetHeroPreset(
    Response& response, const ItemResetHeroPreset& itemResetHeroPreset, std::int32_t slotIndex) {
    return Send(std::string(kUseItem), Slot(itemResetHeroPreset.Id, slotIndex), response);
}

engine::Routine RequestManager::UseItemResetMarchPreset(
    Response& response, const ItemResetMarchPreset& itemResetMarchPreset, std::int32_t slotIndex) {
    return Send(std::string(kUseItem), Slot(itemResetMarchPreset.Id, slotIndex), response);
}

engine::Routine RequestManager::PurchaseItem(Response& response, std::string id,
                                             std::uint32_t amount) {
    // A plain purchase has its own route and never carries the gold flag of the use requests.
    Json body = Body(id);
    body.Set("amount", Json::Number(amount));
    return Send("city.storeItemsHandler.purchaseItem", std::move(body), response);
}

engine::Routine RequestManager::PurchaseUseResourceItems(Response& response,
                                                         std::span<const ItemCount> useItems,
                                                         std::span<const ItemCount> buyItems) {
    Json body = Json::Object();
    // An empty list leaves its key out. With only owned items the body holds "items" alone; with
    // both lists empty, an empty object is still sent.
    if (!useItems.empty()) body.Set("items", Counts(useItems));
    if (!buyItems.empty()) body.Set("buyItems", Counts(buyItems));
    return Send("city.cityHandler.useItems", std::move(body), response);
}

}  // namespace zolt
