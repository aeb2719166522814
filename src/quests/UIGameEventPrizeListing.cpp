/*
 * Turns a prize's JSON into the texts, icon and object name of a row, then writes them into the
 * row's widgets. ItemPrize and GiftPrize do the lookup and return nothing when it fails; Show only
 * writes, so a row with other widgets can use both halves. SetItem and SetGift join the two for
 * this row and skip Show after a failed lookup.
 */
#include "quests/UIGameEventPrizeListing.h"

#include "alliance/AllianceGiftItem.h"
#include "core/Game.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Markup.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// The gold prize of an alliance event: its name holds "{AMOUNT}".
constexpr std::uint32_t kGoldGift = 100;

// A prize that is not an object counts 0.
std::int64_t AmountOf(const Json& prize) {
    return prize.IsObject() ? GetField<std::int64_t>(prize, "amount") : 0;
}

}  // namespace

std::optional<UIGameEventPrizeListing::Shown> UIGameEventPrizeListing::ItemPrize(
    const Json& prize) {
    const std::string id = prize.IsObject() ? GetField<std::string>(prize, "id") : std::string();
    const auto& items = Game::Instance().Items;
    // An empty id is not looked up; it ends in the log line below with nothing between the
    // brackets.
    const std::shared_ptr<Item> item = items && !id.empty() ? items->GetItem(id) : nullptr;
    if (!item) {
        Log::Error("Item does not exist. [{}]", id);
        return std::nullopt;
    }
    Shown shown{item->GetTitle(), item->GetIconSpriteName(), AmountOf(prize), {}};
    shown.rowName = std::to_string(shown.amount) + " " + shown.name;
    return shown;
}

std::optional<UIGameEventPrizeListing::Shown> UIGameEventPrizeListing::GiftPrize(
    const Json& prize, std::string_view kindKey, bool goldAmountInName) {
    // A prize that is not an object looks up kind 0, which fails unless the table has an entry for
    // 0.
    const auto kind = prize.IsObject() ? GetField<std::uint32_t>(prize, kindKey) : 0u;
    const auto found = Game::AllianceGifts.find(kind);
    if (found == Game::AllianceGifts.end() || !found->second) {
        Log::Error("Item does not exist. [{}]", kind);
        return std::nullopt;
    }
    const AllianceGiftItem& gift = *found->second;
    // The name for the label is escaped because labels read markup; the object name is built from
    // the plain one.
    Shown shown{engine::widgets::EscapeSymbols(gift.Name), gift.Icon, AmountOf(prize), {}};
    std::string plainName = gift.Name;
    // With an amount of 5 and the name "{AMOUNT} Gold", the row shows "5 Gold" and "1x", and its
    // object is named "1 5 Gold".
    if (goldAmountInName && gift.Type == kGoldGift) {
        const std::string amount = Utils::FormatNumber(shown.amount);
        shown.name = ScriptLocalization::Replace(shown.name, "{AMOUNT}", amount);
        plainName = ScriptLocalization::Replace(plainName, "{AMOUNT}", amount);
        shown.amount = 1;
    }
    shown.rowName = std::to_string(shown.amount) + " " + plainName;
    return shown;
}

void UIGameEventPrizeListing::Show(const Shown& shown, engine::GameObject& row,
                                   engine::widgets::Label* name,
                                   engine::widgets::Label* multiplier,
                                   engine::widgets::Sprite* icon) {
    if (name) name->SetText(shown.name);
    if (icon) icon->SetSpriteName(shown.icon);
    if (multiplier) multiplier->SetText(std::to_string(shown.amount) + "x");
    row.SetName(shown.rowName);
}

void UIGameEventPrizeListing::SetItem(const Json& prize) {
    if (const auto shown = ItemPrize(prize))
        Show(*shown, gameObject(), itemName.get(), multiplierLabel.get(), icon.get());
}

void UIGameEventPrizeListing::SetGift(const Json& prize) {
    if (const auto shown = GiftPrize(prize, "type", false))
        Show(*shown, gameObject(), itemName.get(), multiplierLabel.get(), icon.get());
}

}  // namespace zolt
