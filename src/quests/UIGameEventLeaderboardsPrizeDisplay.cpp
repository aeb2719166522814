/*
 * Turns one prize's JSON into a name, amount and icon on this row. `UIGameEventPrizeListing` does
 * the reading and the drawing; when it returns no prize, nothing on the row is touched.
 */
#include "quests/UIGameEventLeaderboardsPrizeDisplay.h"

#include "quests/UIGameEventPrizeListing.h"

namespace zolt {

void UIGameEventLeaderboardsPrizeDisplay::SetItem(const engine::Json& prize) {
    if (const auto shown = UIGameEventPrizeListing::ItemPrize(prize))
        UIGameEventPrizeListing::Show(*shown, gameObject(), prizeName.get(), multiplier.get(),
                                      icon.get());
}

void UIGameEventLeaderboardsPrizeDisplay::SetGift(const engine::Json& prize) {
    // The gift's kind is read from the "giftType" key of the prize.
    if (const auto shown = UIGameEventPrizeListing::GiftPrize(prize, "giftType", true))
        UIGameEventPrizeListing::Show(*shown, gameObject(), prizeName.get(), multiplier.get(),
                                      icon.get());
}

}  // namespace zolt
